// phrases/maint_commands.h: the List Maintenance commands on a list's
// entries (adding, removing, the kind, committing the edit field into the
// current entry), and the Setup menu's List Maintenance items.
#pragma once
#include <cstdint>
#include <string_view>

namespace Lists {

// Adds the text to the list unless it is there; the new or found entry
// becomes the one selected and current, scrolled into view.
void AddName(std::string_view text, int16_t list);
// Removes the entry at the display position unless an item uses it; a stock
// instrument type only when the user confirms. The slot keeps its kind.
void RemoveName(int16_t position, int16_t list);
// The kind of the Instrument Type entry last pressed (ClickedRow).
void SetDeviceKind(int16_t kind);
// Commits the edit field into the current entry's detail that
// MaintEditColumn names: its name, its note or default wattage (the
// wattage to every selected entry), or its stock quantity (likewise).
void MaintenanceReturn();

// Setup > List Maintenance: items 0 to 9 open the window on their list,
// item 11 removes the unused names of every list.
void MaintItem_Click(int16_t index);
constexpr int16_t RemoveAllUnusedItem = 11;

}  // namespace Lists
