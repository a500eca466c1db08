// worksheet/WorkColumnsWnd.cpp: the Worksheet Columns window. Every change,
// for every sort order visited, stays: there is no cancel.
#include "worksheet/WorkColumnsWnd.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "prefs/captions.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/popup_fields.h"

namespace {

// The Sorted-by field: the drawing and the press share its rectangle.
constexpr int16_t ColumnsFieldLeft = 1590, ColumnsFieldTop = 525, ColumnsFieldWidth = 2000;
// The last entry, "Custom", belongs to no category. Form_Load stops short of it, so it keeps its
// built-in caption.
constexpr int CustomSortEntry = 19;
// The three columns of boxes, each top to bottom.
constexpr int BoxColumns[3][8] = {
    {0, 1, 2, 3, 4, 16, 5, -1}, {11, 12, 13, 14, 15, 6, -1, -1}, {7, 8, 9, 10, 17, 18, 19, 20}};
// The pitch equals the height, so boxes touch. Category 16, in the first column's row 5, has its
// top at 1020 + 5 * 300 = 2520; the lowest possible row ends at 3420, above the line at 3510.
constexpr int CatBoxesTop = 1020, CatBoxPitch = 300, CatBoxWidth = 2100, CatBoxHeight = 300;
constexpr int CatBoxColumnLeft[3] = {240, 2460, 4680};
// Indexed by sort order, the value gDIO holds. Form_Load replaces the first 19 with the current
// category names.
constexpr const char* FactorySortCaptions[20] = {"Position", "Channel",  "Dimmer",       "Purpose",  "Type",
                                                 "Color",    "Template", "Circuit Name", "Circuit#", "System",
                                                 "Number 1", "Number 2", "Number 3",     "Number 4", "Text 1",
                                                 "Text 2",   "Text 3",   "Text 4",       "Mark",     "Custom"};

// Used for both the menu entries and the boxes, so a category reads the same in both.
std::string ShownName(int category) { return QW2::PlainCaption(QW2::TrimAll(CategoryNames(category, LongName))); }

}  // namespace

WorkColumnsWnd& TheWorkColumnsWnd() { return OneWindow<WorkColumnsWnd>(); }

WorkColumnsWnd::WorkColumnsWnd() : Form("WorkColumnsWnd", 7080, 4440) {
    SetCaption("Worksheet Columns");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label1.Move(240, 120, 6600, 300);
    Label1.SetCaption("Check the columns you want on the worksheet");
    Label2.Move(240, 555, 1260, 285);
    Label2.SetCaption("Sorted by:");
    Label2.SetAlignment(pf::vbRightJustify);
    Label2.SetFont(pf::FontSpec{"Arial", 9.75, true});
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 8; ++row) {
            const int category = BoxColumns[column][row];
            // -1 fills up the shorter columns and stands for no box.
            if (category < 0) continue;
            Boxes.WorkCat(category).Move(CatBoxColumnLeft[column], CatBoxesTop + row * CatBoxPitch, CatBoxWidth,
                                         CatBoxHeight);
        }
    }
    Line1.SetPoints(240, 3510, 6840, 3510);
    Boxes.WCCADBtn.Move(240, 3600, 2400, 300);
    Boxes.WCCADBtn.SetCaption("External ID");
    Label3.Move(540, 3900, 3900, 255);
    Label3.SetCaption("(This column cannot be moved or edited)");
    Label3.SetFont(pf::FontSpec{"Arial", 8.25});
    WCOkBtn.Move(5625, 3780, 1215, 375);
    WCOkBtn.SetCaption("&OK");
    // Enter presses OK, which stores the ticks just as a click does.
    WCOkBtn.SetDefault(true);
    WCOkBtn.Click = [this] { WCOkBtn_Click(); };
    SortedByMenu113.SetVisible(false);
    SortedByMenu113Item.ForEach([](pf::Menu& item, int e) { item.SetCaption(FactorySortCaptions[e]); });
    SortedByMenu113Item.Wire(
        [this](pf::Menu& item, int e) { item.Click = [this, e] { SortedByMenu113Item_Click(e); }; });
}

// The test comes first because a window already on screen cannot be shown modally a second time.
// Show returns only when the window has been closed.
void WorkColumnsWnd::Open() {
    WorkColumnsWnd& window = TheWorkColumnsWnd();
    if (window.Visible()) return;
    window.Load();
    window.Show(pf::vbModal);
}

void WorkColumnsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "WorkColumnsWnd");
    trap(1, [] { WindowOpen(WindowWorkColumns) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] {
        // Entries are sort orders, not categories, so SortCategory translates each one before its
        // name is fetched.
        for (int k = 0; k < CustomSortEntry; ++k) SortedByMenu113Item[k].SetCaption(ShownName(SortCategory(k)));
    });
    trap(4, [this] {
        for (int c = 0; c <= LastColumnCategory; ++c) Boxes.WorkCat(c).SetCaption(ShownName(c));
    });
    // Kept before any menu choice can change gDIO, which this window borrows to say whose ticks
    // are in the boxes. WCOkBtn_Click puts it back.
    trap(5, [this] { openedSortOrder_ = gDIO; });
    // Ticks the boxes for the sort order in gDIO.
    trap(6, [this] { Misc::SetWorkColumns(Boxes); });
}

void WorkColumnsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "WorkColumnsWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] { DrawSortedByMenu113(gDIO); });
}

// Index must be 0 to 19. Besides the menu handler, Form_Paint calls this with gDIO, so the field
// survives a repaint. The caption is read from the menu entry itself, which keeps field and menu
// in step.
void WorkColumnsWnd::DrawSortedByMenu113(int16_t index) {
    ErrorTrap trap("DrawSortedByMenu113", "WorkColumnsWnd");
    std::string caption;
    trap(1, [&] {
        CheckOneEntry(SortedByMenu113Item, index);
        caption = Pops::ShownCaption(SortedByMenu113Item[index].Caption());
    });
    trap(2, [&] {
        Pops::DrawWholePopUp(Surface(), caption, ColumnsFieldTop, ColumnsFieldLeft, ColumnsFieldWidth, false);
    });
}

void WorkColumnsWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "WorkColumnsWnd");
    int bottom = 0;
    trap(1, [&] {
        // The field's height is the text height plus 5 pixels. With 15 twips to the pixel and a
        // text height of 225, bottom is 525 + 225 + 75 = 825. The menu opens at that line,
        // directly below the field.
        bottom = ColumnsFieldTop + pf::CInt(Surface().MeasureHeight("Hello")) + 5 * pf::ScreenTwipsPerPixelY();
    });
    trap(2, [&] {
        if (x < ColumnsFieldLeft || x >= ColumnsFieldLeft + ColumnsFieldWidth || y < ColumnsFieldTop || y >= bottom)
            return;
        PopupMenu(SortedByMenu113, ColumnsFieldLeft, bottom);
    });
}

// The order of steps matters: the ticks are stored while gDIO still names the old sort order, and
// only then is gDIO changed and the boxes filled for the new one. Going from order 2 to order 5, a
// change of gDIO before GetWorkColumns would write the ticks of 2 over those of 5.
void WorkColumnsWnd::SortedByMenu113Item_Click(int index) {
    ErrorTrap trap("SortedByMenu113Item_Click", "WorkColumnsWnd");
    trap(1, [&] { CheckOneEntry(SortedByMenu113Item, index); });
    trap(2, [this] { Misc::GetWorkColumns(Boxes); });
    trap(3, [&] { gDIO = pf::ToInt16(index); });
    trap(4, [this] { Misc::SetWorkColumns(Boxes); });
    trap(5, [&] { DrawSortedByMenu113(pf::ToInt16(index)); });
}

// The boxes hold the ticks of the order visited last, so they are stored before gDIO goes back.
// Opened in order 0 and left at order 4, the window stores the ticks for 4 and then returns the
// worksheet to 0. After Unload only globals are used, and RefigureColumns is set before the
// refresh so that the new columns are figured in it.
void WorkColumnsWnd::WCOkBtn_Click() {
    Misc::GetWorkColumns(Boxes);
    gDIO = openedSortOrder_;
    Unload();
    RefigureColumns = -1;
    qw::RefreshWorksheet();
}

// Only OK closes it: the window manager's close does nothing.
void WorkColumnsWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    // Stops only the window's own close command; the Unload call in WCOkBtn_Click passes.
    if (unloadMode == pf::vbFormControlMenu) cancel = 1;
}

void WorkColumnsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    // Clears the mark that Form_Load set.
    WindowOpen(WindowWorkColumns) = 0;
}
