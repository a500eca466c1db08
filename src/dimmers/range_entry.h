// dimmers/range_entry.h: a dimmer range row and a control system's own
// fields, as the Dimmers window's boxes hold them, checked and taken into the
// tables, and the texts that show them again.
#pragma once
#include <cstdint>
#include <string>

namespace DimNotes {

// The edit row's five boxes.
struct RangeRowTexts {
    std::string label;
    std::string rackSize;
    std::string start;
    std::string end;  // an end number, or "+" and a count of dimmers
    std::string capacity;
};

// The six boxes of the system's own fields.
struct SystemFieldTexts {
    std::string note;
    std::string highChannel;
    std::string highCircuit;
    std::string voltage;
    std::string twoferAmps;
    std::string circuitAmps;
};

// Takes the texts into range CurrentDimRange (when 1-60) of system gSysNum:
// label and rack size always; numbers, capacity and the range's dimmer
// entries unless a number is invalid, the dimmers would pass 5000 or the
// range mixes dimmers and non-dims (each refused with a message). Then gHD of
// the system is recounted.
void TakeRangeRow(const RangeRowTexts& texts);
// The texts of range CurrentDimRange (1-60) of system gSysNum.
RangeRowTexts RangeRowShown();
// The texts of range r (1-60) of system s (0-5).
RangeRowTexts RangeRowOf(int16_t s, int r);

// Whether a take of the system fields warns of high ratings. A take made to
// draw a window is quiet: the warning's box would expose the window again,
// and its paint would take and warn again.
enum class RatingsWarning { Warn, Quiet };

// Takes the texts into system gSysNum; a bad highest number is refused with
// its warning, and ratings above 100 amps or 600 volts warn at every take
// that is not quiet.
void TakeSystemFields(const SystemFieldTexts& texts, RatingsWarning warning = RatingsWarning::Warn);
// The texts of system gSysNum's own fields.
SystemFieldTexts SystemFieldsShown();

}  // namespace DimNotes
