// prefs/SortingWnd.cpp: the Sorting Order window: its controls, its life
// cycle, the drag between its lists and its buttons. The drag follows the
// window's mouse moves and ends at its mouse-up.
#include "prefs/SortingWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/default_sorts.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "draw/drag_rect.h"
#include "draw/invalidate.h"
#include "layouts/worksheet_restore.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "platform/windows/wheel.h"
#include "prefs/captions.h"
#include "prefs/sort_lists.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "worksheet/PopWnd.h"
#include "worksheet/popup_fields.h"

namespace {

// The Sorted-by field: where it is drawn and pressed.
constexpr int16_t SortMenuLeft = 4080, SortMenuTop = 360, SortMenuRight = 6580, SortMenuBottom = 675;
// Equal to SortMenuRight - SortMenuLeft, 6580 - 4080. Change them together, or the drawn field and
// the area Form_MouseDown tests will differ.
constexpr int16_t SortMenuWidth = 2500;
// The menu's entries 0 to 17 name these categories; 18 is "Mark", 19 "Custom".
constexpr int EntryCategories[18] = {12, 1, 2, 11, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20};
// Serves both as the index of "Mark" and as the number of category entries before it, which is how
// the loop in Form_Load uses it.
constexpr int MarkEntry = 18;

// Rounding first, with halves going away from zero, hands CInt a whole number, so how CInt treats
// halves does not matter: 100.5 becomes 101.
int16_t Twips(float v) { return pf::CInt(std::round(v)); }

}  // namespace

SortingWnd& TheSortingWnd() { return OneWindow<SortingWnd>(); }

SortingWnd::SortingWnd() : Form("SortingWnd", 8310, 4980) {
    SetCaption("Sorting Order");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label1.Move(1485, 390, 2385, 285);
    Label1.SetCaption("Sorted by:");
    Label1.SetAlignment(pf::vbRightJustify);
    Label1.SetFont(pf::FontSpec{"Arial", 9.75, true});
    Label2.Move(240, 825, 7800, 255);
    Label2.SetCaption("For each kind of sort, drag categories into the appropriate box and row.");
    Label3.Move(945, 1035, 2640, 465);
    Label3.SetCaption("Sort by these categories, in this order of importance:");
    Label4.Move(4680, 1035, 2640, 465);
    Label4.SetCaption("Do not sort by these categories:");
    Label5.Move(240, 3900, 3975, 255);
    Label5.SetCaption("Sort orders are stored in paperwork layouts");
    SortLScroll.Move(3615, 1515, 300, 1950);
    // The area takes in the list and its bar: 945 + 2970 = 3915, which is the bar's right edge,
    // 3615 + 300. The right list's area ends with its own bar in the same way, at 7650.
    pf::SetWheelArea(SortLScroll, 945, 1515, 2970, 1950);
    SortLScroll.SetMin(1);
    SortLScroll.Change = [] { Sort::SortRefresh(); };
    SortRScroll.Move(7350, 1530, 300, 1950);
    pf::SetWheelArea(SortRScroll, 4680, 1515, 2970, 1965);
    SortRScroll.SetMin(1);
    SortRScroll.Change = [] { Sort::SortRefresh(); };
    SortRestoreBtn.Move(4365, 3840, 2100, 360);
    SortRestoreBtn.SetCaption("Restore Default");
    SortRestoreBtn.Click = [this] { SortRestoreBtn_Click(); };
    SortOKBtn.Move(6735, 3840, 1065, 360);
    SortOKBtn.SetCaption("OK");
    SortOKBtn.SetDefault(true);
    SortOKBtn.Click = [this] { SortOKBtn_Click(); };
    // Kept out of the menu bar; Form_MouseDown opens it as a popup under the Sorted-by field.
    SortedByMenu109.SetVisible(false);
    Sort109Item.Wire([this](pf::Menu& item, int e) { item.Click = [this, e] { Sort109Item_Click(e); }; });
}

// Saves the worksheet, which SortOKBtn_Click restores, and starts at the menu's first entry.
// gSortBy is set before SortInit, as in Sort109Item_Click, and the lists are ready before the
// window's first paint draws them. SpecialsOnHold stays on until OK clears it.
void SortingWnd::OpenFromSetupMenu() {
    Misc::WorksheetSave();
    gSortBy = 0;
    SpecialsOnHold = -1;
    Sort::SortInit();
    SortingWnd& window = TheSortingWnd();
    if (!window.Visible()) window.Show(pf::vbModal);
}

void SortingWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "SortingWnd");
    trap(1, [] { WindowOpen(WindowSorting) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] {
        // The captions are read again at each load, since the category names can be edited.
        // Entries do not follow category numbers: entry 0 shows category 12 and entry 3 category
        // 11.
        for (int e = 0; e < MarkEntry; ++e)
            Sort109Item[e].SetCaption(QW2::PlainCaption(QW2::TrimAll(CategoryNames(EntryCategories[e], LongName))));
        Sort109Item[MarkEntry].SetCaption("Mark");
        Sort109Item[Sort::CustomOrder].SetCaption("Custom");
    });
    // Form_MouseMove and Form_MouseUp act while this is -1, so a drag left over from an earlier
    // opening must not carry on.
    trap(4, [] { SortDrag.dragging = 0; });
}

void SortingWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "SortingWnd");
    trap(1, [this] {
        // The shared output form and its twips per pixel are set at each paint, ahead of the steps
        // that draw.
        OutputForm = this;
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Sort::SortRefresh(); });
    trap(3, [this] { DrawSortMenu109(gSortBy); });
}

void SortingWnd::DrawSortMenu109(int16_t index) {
    ErrorTrap trap("DrawSortMenu109", "SortingWnd");
    // Declared outside the steps because the first one fills it and the second one draws it.
    std::string caption;
    trap(1, [&] {
        CheckOneEntry(Sort109Item, index);
        caption = Pops::ShownCaption(Sort109Item[index].Caption());
    });
    trap(2, [&] { Pops::DrawWholePopUp(Surface(), caption, SortMenuTop, SortMenuLeft, SortMenuWidth, true); });
}

// A press on the Sorted-by field opens its menu and ends there. A press on a line of either list
// starts a drag, which Form_MouseMove and Form_MouseUp carry on through SortDrag.
void SortingWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "SortingWnd");
    if (pf::ActiveFormName() != Name()) return;
    bool onField = false;
    int16_t line = 0;
    trap(1, [&] {
        // FNSortMouseFind is given no coordinates: the point goes in through SortDrag, and the
        // list hit and the line's edges come back the same way.
        SortDrag.hitX = Twips(x);
        SortDrag.hitY = Twips(y);
    });
    trap(2, [&] {
        // The left and top edges belong to the field, the right and bottom ones do not: x = 6579
        // is a hit, 6580 is not.
        onField = SortDrag.hitX >= SortMenuLeft && SortDrag.hitX < SortMenuRight && SortDrag.hitY >= SortMenuTop &&
                  SortDrag.hitY < SortMenuBottom;
        if (!onField) return;
        PopupMenu(SortedByMenu109, SortMenuLeft, SortMenuTop);
        QW2::InvalidateWindow(*this);
    });
    // A return inside a step leaves that step alone, so the method has to test the flag again
    // here.
    if (onField) return;
    trap(3, [&] { line = Sort::FNSortMouseFind(-1); });
    trap(4, [&] {
        if (SortDrag.hitList == 0 || line == 0) return;
        // The source is kept apart from hitList, which the search at mouse-up sets anew for the
        // drop.
        SortDrag.fromList = SortDrag.hitList;
        SortDrag.fromLine = line;
        DragRect = {SortDrag.lineLeft, SortDrag.lineTop, SortDrag.lineRight, SortDrag.lineBottom};
        SortDrag.lastX = SortDrag.hitX;
        SortDrag.lastY = SortDrag.hitY;
        // False means that the picked line's outline is the one outline on the window; the first
        // move adds the second.
        SortDrag.outlineMoved = false;
        SortDrag.dragging = -1;
        // The picked line stays outlined while a second outline follows the pointer.
        Lists::DrawDragRect(Surface());
    });
}

void SortingWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (SortDrag.dragging != -1) return;
    IgnoreErrors([&] {
        const int16_t nowX = Twips(x), nowY = Twips(y);
        // The first move must leave the picked line's outline standing, so it shifts DragRect by
        // hand and draws it as a second outline. Later moves shift that second one through
        // MoveDragRect. A press at x = 1000 followed by a move to 1030 shifts both sides by 30.
        if (SortDrag.outlineMoved) {
            Lists::MoveDragRect(Surface(), nowX - SortDrag.lastX, nowY - SortDrag.lastY);
        } else {
            DragRect.left += nowX - SortDrag.lastX;
            DragRect.right += nowX - SortDrag.lastX;
            DragRect.top += nowY - SortDrag.lastY;
            DragRect.bottom += nowY - SortDrag.lastY;
            Lists::DrawDragRect(Surface());
            SortDrag.outlineMoved = true;
        }
        // Shifts are measured from the last point, not from the press, so it has to be updated at
        // each move.
        SortDrag.lastX = nowX;
        SortDrag.lastY = nowY;
    });
}

void SortingWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (SortDrag.dragging != -1) return;
    SortDrag.dragging = 0;
    pf::Surface& s = Surface();
    // Drawing an outline again where it stands takes it off. The moving one goes first, if there
    // is one, then the picked line's, rebuilt from the edges in SortDrag. Both must go before
    // FNSortMouseFind runs, as it works on the same record.
    if (SortDrag.outlineMoved) Lists::DrawDragRect(s);
    DragRect = {SortDrag.lineLeft, SortDrag.lineTop, SortDrag.lineRight, SortDrag.lineBottom};
    Lists::DrawDragRect(s);
    SortDrag.hitX = Twips(x);
    SortDrag.hitY = Twips(y);
    const int16_t line = Sort::FNSortMouseFind(0);
    if (SortDrag.hitList != 0) Sort::DropSortCategory(SortDrag.fromList, SortDrag.fromLine, SortDrag.hitList, line);
    Sort::SortRefresh();
    SortDrag.fromList = SortDrag.fromLine = 0;
}

// The keys are stored before gSortBy changes, while they still belong to the sort that was
// selected. SortInit then sets up the lists for the new one, and the repaint shows them with the
// field's new caption.
void SortingWnd::Sort109Item_Click(int index) {
    ErrorTrap trap("Sort109Item_Click", "SortingWnd");
    trap(1, [] { Sort::StoreSortKeys(); });
    trap(2, [&] {
        gSortBy = pf::ToInt16(index);
        Sort::SortInit();
    });
    trap(3, [&] {
        CheckOneEntry(Sort109Item, index);
        QW2::InvalidateWindow(*this);
    });
}

// Restores just the sort selected in gSortBy. FillOthers runs after the defaults are back, and the
// settings and the layouts are both marked changed.
void SortingWnd::SortRestoreBtn_Click() {
    Misc::RestoreDefaultSorts(gSortBy);
    Sort::FillOthers();
    DocDirty(DocSettings) = -1;
    DocDirty(DocLayouts) = -1;
    Sort::SortRefresh();
}

// The keys are stored before the window goes, and the hold on deferred actions ends before the
// unload. WorksheetRestore comes last, as the counterpart of WorksheetSave in OpenFromSetupMenu.
void SortingWnd::SortOKBtn_Click() {
    ErrorTrap trap("SortOKBtn_Click", "SortingWnd");
    trap(1, [] { Sort::StoreSortKeys(); });
    trap(2, [] { SpecialsOnHold = 0; });
    trap(3, [this] { Unload(); });
    trap(4, [] { MainCode4::WorksheetRestore(); });
}

// Only OK closes it, so that deferred actions are held no longer than it is open.
void SortingWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    // The Unload call in SortOKBtn_Click arrives with another mode, so it is not refused.
    if (unloadMode == pf::vbFormControlMenu) cancel = 1;
}

void SortingWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowSorting) = 0;
}
