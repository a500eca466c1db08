// dimmers/auto_assign_options.h: what the Automatic Dimmer Assigning window
// makes of its fields, the checks its OK asks before a run, and the dimmer
// groups it presets.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// A capacity field in kilowatts as watts: its leading number times 1000,
// halves to even (no leading number is 0). False when the watts do not fit
// in 16 bits.
bool FNCapacityWatts(std::string_view text, int16_t& watts);
// The spares field's leading number rounded (halves to even), a negative one
// 0. False when it is above 32767.
bool FNSparesWanted(std::string_view text, int16_t& spares);
// The mark field as a mark letter: upper-cased, trimmed, cut to its first
// character; "" when that is not one of MarkSymbols.
std::string FNMarkLetterStr(std::string_view text);
// The largest Wattage of all items as the worksheet writes it; "" below 1.
std::string FNHighestLoadStr();
// The largest capacity in watts the run may use for Dimmers: of the chosen
// capacities (adding ranges) or of the current system's ranges of type
// Dimmer; 0 for none above 0.
int16_t FNMaxCapacity();
// Whether the twofer choice asks the user to make the groups.
bool TwofersByUserGroups();
// Sets AutoAssignGroupList by the twofer choice and gives each name of that
// list in display order its group: its display position for By Positions
// and By Circuit Names, else 1.
void PresetDimmerGroups();
// The slots of the list's names that some item uses, in display order.
std::vector<int16_t> FNNamesInUse(int16_t list);

}  // namespace Utilities
