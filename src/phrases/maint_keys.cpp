// phrases/maint_keys.cpp: List Maintenance's arrow keys.
//
// While the user types in the edit field (ArrowKeysNavigate 0) Left and Right
// move its caret, and Up and Down first commit the text into the entry.
#include "phrases/maint_keys.h"

#include "core/error_trap.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/maint_commands.h"
#include "phrases/maint_list.h"
#include "phrases/maint_mouse.h"
#include "platform/windows/key_codes.h"
#include "prefs/function_keys.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"

namespace Lists {

namespace {

MaintenanceWnd* Window() { return LoadedWindow<MaintenanceWnd>(); }

// The last column the list's entries have.
int16_t LastColumn() {
    if (gSC == InstrumentTypeList) return EditStock;
    if (gSC == PositionList || gSC == CircuitNameList) return EditNoteOrWatts;
    return EditName;
}

// Up or Down moves the one selected entry; with none or several selected
// the key goes on to the edit field.
void StepEntry(MaintenanceWnd& w, int& keyCode) {
    int selected = 0, s = 0;
    for (int p = 0; p <= gEX(gSC); ++p) {
        if (GroupChoice(p) != -1) continue;
        if (++selected == 1) s = p;
    }
    if (selected != 1) return;
    const bool up = keyCode == pf::vbKeyUp;
    const int top = MaintFirstRowOffset(gSC);
    const int to = up ? s - 1 : s + 1;
    if (to >= 1 && to <= gEX(gSC)) {
        DoMaintListInverts(gSC);
        GroupChoice(s) = 0;
        GroupChoice(to) = -1;
        CurrentListPos = int16_t(to);
        FillMaintEditField();
        // A row scrolled in when the entry steps past the rows shown; the
        // redraw shows the selection.
        if (up && to < top + 1) w.MaintListScrollBar.SetValue(top - 1);
        else if (!up && to >= top + MaintVisibleRows() + 1) w.MaintListScrollBar.SetValue(top + 1);
        else DoMaintListInverts(gSC);
    }
    ArrowKeysNavigate = -1;
    w.RefocusEditField();
    keyCode = 0;
}

// Left or Right switches the edited column, round the list's columns.
void SwitchColumn(MaintenanceWnd& w, int& keyCode) {
    const int16_t last = LastColumn();
    const bool left = keyCode == pf::vbKeyLeft;
    if (last > EditName) {
        DoMaintListInverts(gSC);
        MaintEditColumn = int16_t(MaintEditColumn + (left ? -1 : 1));
        if (MaintEditColumn < EditName) MaintEditColumn = last;
        if (MaintEditColumn > last) MaintEditColumn = EditName;
        DoMaintListInverts(gSC);
    }
    // Right is spent on every list, Left only where there is a column to go to.
    if (!left || last > EditName) keyCode = 0;
    if (CurrentListPos >= 1) FillMaintEditField();
    w.RefocusEditField();
}

}  // namespace

void MaintKeyDown(int& keyCode) {
    ErrorTrap trap("Form_KeyDown", "MaintenanceWnd");
    bool played = false;
    trap(1, [&] { played = Display4::FNFKeyPlayback(keyCode); });
    MaintenanceWnd* w = Window();
    if (played || !w || gSC < 0 || gSC >= PhraseListCount) return;
    const bool vertical = keyCode == pf::vbKeyUp || keyCode == pf::vbKeyDown;
    const bool across = keyCode == pf::vbKeyLeft || keyCode == pf::vbKeyRight;
    if (!vertical && !across) return;
    if (ArrowKeysNavigate == 0) {
        if (across) return;
        trap(2, [] { MaintenanceReturn(); });
        ArrowKeysNavigate = -1;
    }
    if (vertical) trap(3, [&] { StepEntry(*w, keyCode); });
    else trap(4, [&] { SwitchColumn(*w, keyCode); });
}

}  // namespace Lists
