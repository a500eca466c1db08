// phrases/maint_commands.cpp: adding, removing and editing the entries of a
// phrase list in List Maintenance.
#include "phrases/maint_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/doc_slots.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "model/ucase.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/choose_list.h"
#include "phrases/maint_list.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_tables.h"

namespace Lists {

namespace {

// In twips; AddName divides it by the row pitch to get a number of rows.
constexpr int AddedRowSpan = 2835;  // an added entry is scrolled to the row this far down
// The upper limit for both wattage and stock. It lies below 32767, so the casts to int16_t after
// the range checks cannot overflow.
constexpr double LargestDetail = 32000;

MaintenanceWnd* Window() { return LoadedWindow<MaintenanceWnd>(); }

// The display positions selected, as their slots.
std::vector<int16_t> SelectedSlots(int list) {
    // Selection flags belong to display positions, which change with a sort or a removal. Slots
    // are returned because they stay with their entries and index the detail tables.
    std::vector<int16_t> slots;
    for (int p = 1; p <= gEX(list); ++p)
        if (GroupChoice(p) == -1) slots.push_back(CategoryOrderPointers(p, list));
    return slots;
}

// A typed name or note as the lists keep them: control characters blanked
// and the ends trimmed, so that the stored text is the one lookups compare.
std::string Cleaned(std::string_view typed) { return QW2::TrimAll(qw::CleanControlChars(typed)); }

// Renames the entry in the slot unless the name is blank or already listed. The lookup leaves its
// answer in gHIX: the entry's own slot means there is nothing to do, another slot means a
// duplicate and is refused, and 0 lets the rename go on.
void Rename(const std::string& typed, int16_t slot) {
    std::string name = Cleaned(typed);
    if (name.empty()) return;
    QW1::FNOneFifty(typed, gSC, 1);
    if (gHIX == slot) return;
    if (gHIX != 0) {
        pf::MsgBox("SORRY!\r\nThat phrase is already\r\non the list", pf::vbCritical);
        return;
    }
    // Trimmed a second time because the cut can fall just after a space and leave it at the end.
    if (name.size() > std::size_t(PhraseWidth)) name = QW2::TrimAll(name.substr(0, PhraseWidth));
    RenamePhrase(slot, gSC, name);
    // A re-sort moves the renamed entry: the current entry and the selection
    // go with their entries, so that the next commit lands where it is meant to.
    const std::vector<int16_t> selected = SelectedSlots(gSC);
    // Sorting and HardToSorted come before the reverse pointers are read below, since those must
    // give the new positions. An entry in slot 7 that moves from position 2 to 5 gets its flag
    // back at 5.
    QW1::Asortex(gSC, 1);
    QW2::HardToSorted(gSC);
    ClearListSelection();
    for (int16_t s : selected) GroupChoice(CategoryReversePointers(s, gSC)) = -1;
    CurrentListPos = CategoryReversePointers(slot, gSC);
}

// Stores the note for one slot. An overlong note is announced in full, then cut and stored all the
// same; an empty one is stored too, which clears the old note.
void SetNote(const std::string& typed, int16_t slot) {
    std::string note = Cleaned(typed);
    if (note.size() > std::size_t(PhraseNoteWidth)) {
        pf::MsgBox({"SORRY!\r\n" + note + "\r\nhas been shortened to the 40\r\ncharacters maximum allowed", pf::Here()},
                   pf::vbCritical);
        note.resize(PhraseNoteWidth);
    }
    // Any list other than PositionList is taken as the circuit names here, so the caller must
    // first make sure that gSC is one of the two, as MaintenanceReturn does.
    SetPhraseNote(gSC == PositionList ? PositionNotes(slot) : CircuitNotes(slot), note);
}

// Into the row of every selected entry.
void SetSelectedDetails(int row, int16_t value) {
    for (int16_t s : SelectedSlots(gSC)) TypeDetails(s, row) = value;
}

// Reads a number with an optional K anywhere in the text, in either case: "2.5k" becomes 2500. The
// limit is tested after the multiplication, so "40k" is refused as 40000. A fraction is dropped
// only after that test: 575.9 is stored as 575.
void SetDefaultWattage(const std::string& typed) {
    const std::string upper = UCase(typed);
    float watts = pf::SngUnbounded(pf::ValUnbounded(upper));
    if (upper.find('K') != std::string::npos) watts *= 1000.0f;
    if (watts < 0 || watts > LargestDetail) {
        pf::MsgBox("SORRY!\r\nDefault wattage must be\r\nbetween 0-32000.", pf::vbCritical);
        return;
    }
    SetSelectedDetails(TypeDefaultWatts, int16_t(std::floor(watts)));
}

void SetStock(const std::string& typed) {
    // Halves go to the even neighbour.
    const double stock = std::nearbyint(pf::ValUnbounded(QW2::TrimAll(typed)));
    // The value is already rounded here, so 32000.4 passes as 32000 and -0.4 as 0, whereas the
    // wattage check sees the unrounded number and refuses both.
    if (stock < 0 || stock > LargestDetail) {
        pf::MsgBox("SORRY!\r\nStock number must be\r\nbetween 0-32000.", pf::vbCritical);
        return;
    }
    SetSelectedDetails(TypeStock, int16_t(stock));
}

}  // namespace

// Each stage has its own trap step and depends on the one before: the lookup sets gHIX, the sort
// places the entry, and the reverse pointer then turns the slot into the display position to
// select and scroll to.
void AddName(std::string_view text, int16_t list) {
    ErrorTrap trap("AddName", "Lists");
    if (text.empty() || list < 0) return;
    int16_t p = 0;
    trap(1, [&] { QW1::FNOneFifty(text, list, 2); });
    trap(2, [&] { QW1::Asortex(list, 1); });
    trap(3, [&] { QW2::HardToSorted(list); });
    trap(4, [&] {
        ClearListSelection();
        p = CategoryReversePointers(gHIX, list);
        // Position 0 means that no position was found. No flag is set then, and a CurrentListPos
        // of 0 makes MaintenanceReturn commit nothing.
        if (p > 0) GroupChoice(p) = -1;
        CurrentListPos = p;
    });
    trap(5, [&] {
        MaintenanceWnd* w = Window();
        if (!w) return;
        // With a pitch of 270 twips this gives 10 rows: an entry at position 25 sets the scroll
        // value to 15, so row 16 comes first and the entry is the tenth shown. An entry near the
        // start, such as position 4, gives 0.
        const int rows = AddedRowSpan / MaintRowPitch();
        // The maximum goes first, so that the position of an entry just added to the end lies
        // inside the bar's range when the value is set.
        w->MaintListScrollBar.SetMax(std::max(0, gEX(list) - 1));
        w->MaintListScrollBar.SetValue(std::max(0, p - rows));
    });
    // Draws the list here as well, so that the new selection shows even when the scroll value has
    // stayed the same.
    trap(6, [&] { ShowMaintList(list); });
}

void RemoveName(int16_t position, int16_t list) {
    ErrorTrap trap("RemoveName", "Lists");
    if (list < 0 || list >= PhraseListCount || position < 1 || position > gEX(list) || gEX(list) <= 0) return;
    int16_t slot = 0;
    bool inUse = false, stock = false;
    trap(1, [&] { slot = CategoryOrderPointers(position, list); });
    trap(2, [&] {
        // Items hold the slot of a phrase, not its text or position, so use is found by comparing
        // slots. The scan ends at the first item that matches.
        const int field = FirstListCategory + list;
        for (int item = gTN - 1; item >= 0 && !inUse; --item) inUse = ItemTable(item, field) == slot;
        stock = !inUse && list == InstrumentTypeList && TypeDetails(slot, TypeStock) > 0;
    });
    // Leaves before anything is removed, because inUse and stock may not have been worked out.
    if (trap.Left()) return;
    if (inUse) {
        trap(3, [] { pf::MsgBox("SORRY!\r\nThat phrase is being used", pf::vbExclamation); });
        return;
    }
    if (stock) {
        // Starts as No, so the entry stays if the message box fails. No is also the default
        // button.
        int answer = pf::vbNo;
        trap(4, [&] {
            answer =
                pf::MsgBox("Caution!\r\nThat is a stock instrument\r\ntype.  Are you sure you\r\nwant to remove it?",
                           pf::vbInformation | pf::vbYesNo | pf::vbDefaultButton2);
        });
        if (answer != pf::vbYes) return;
    }
    trap(5, [&] {
        // The flags go by position, and the entries after the removed one move up; flags left
        // standing would select other entries.
        ClearListSelection();
        // The kind stays: a name added into the slot later starts with it.
        qw::RemovePhraseAt(list, position, true);
    });
    trap(6, [&] {
        QW2::HardToSorted(list);
        QW2::MarkAllChanged();
        DataChanged = -1;
    });
}

// Works on the row last pressed rather than on the selection, and only while the Instrument Type
// list is the current one. The row is a display position, so it is mapped to its slot before the
// kind is stored.
void SetDeviceKind(int16_t kind) {
    ErrorTrap trap("SetDeviceKind", "Lists");
    const int row = ClickedRow;
    if (row < 1 || gSC != InstrumentTypeList || row > gEX(gSC)) return;
    trap(1, [&] { TypeDetails(CategoryOrderPointers(row, gSC), TypeKind) = kind; });
    trap(2, [] {
        ShowKindsOnly();
        if (MaintenanceWnd* w = Window()) w->RedrawKindIcons();
    });
    trap(3, [] { QW2::MarkShowChanged(); });
}

// Reads the field first, then finds the slot of the current entry and lets the edited column and
// the list decide which setter runs. A rename can re-sort the list and change CurrentListPos, so
// the slot is not to be kept for use after a commit.
void MaintenanceReturn() {
    ErrorTrap trap("MaintenanceReturn", "Lists");
    MaintenanceWnd* w = Window();
    std::string typed;
    trap(1, [&] { typed = w ? w->MaintEditField.Text() : std::string(); });
    // Past the last entry (the last one removed) no entry is current.
    if (gSC < 0 || gSC >= PhraseListCount || CurrentListPos < 1 || CurrentListPos > gEX(gSC)) return;
    int16_t slot = 0;
    trap(2, [&] { slot = CategoryOrderPointers(CurrentListPos, gSC); });
    trap(3, [] { QW2::MarkAllChanged(); });
    trap(4, [&] {
        // A detail column on a list that lacks it commits nothing; a column value that is neither
        // of the two detail columns is treated as the name.
        if (MaintEditColumn == EditNoteOrWatts) {
            if (gSC == PositionList || gSC == CircuitNameList) SetNote(typed, slot);
            else if (gSC == InstrumentTypeList) SetDefaultWattage(typed);
        } else if (MaintEditColumn == EditStock) {
            if (gSC == InstrumentTypeList) SetStock(typed);
        } else {
            Rename(typed, slot);
        }
    });
    // The whole table is redrawn, since a rename may have moved entries and a wattage or stock
    // figure may have gone into several rows.
    trap(5, [] { ShowMaintList(gSC); });
}

void MaintItem_Click(int16_t index) {
    if (index != RemoveAllUnusedItem) {
        MaintenanceWnd::OpenFromSetupMenu(index);
        return;
    }
    ErrorTrap trap("MaintItem_Click", "DisplayWnd");
    for (int list = 0; list < PhraseListCount; ++list) {
        // Pending window messages are handled before each list, so that the program keeps
        // responding during the run.
        trap(1, [] { pf::DoEvents(); });
        trap(2, [&] { qw::Unused(int16_t(list), -1); });
    }
}

}  // namespace Lists
