// layouts/ShowTitleWnd.cpp: the Show Title & Page Header window.
#include "layouts/ShowTitleWnd.h"

#include <memory>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/fonts_styles.h"
#include "draw/invalidate.h"
#include "layouts/layout_menus.h"
#include "layouts/page_view.h"
#include "layouts/show_title.h"
#include "model/doc_slots.h"
#include "platform/runtime/rt.h"
#include "platform/windows/application.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/screen.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"
#include "worksheet/window_modes.h"

namespace {

// Edits the show title and six header lines and lets a right press on a field choose that line's
// font. Opening fills the fields from the show; the text goes back through SaveShowTitleWnd, both
// when the window unloads and before a font is chosen. Fields ties each box to its header slot,
// and the constructor uses it to route mouse presses to SetFieldFont. Font choices go straight
// into the header override tables, followed by a refill and a change mark.
constexpr int16_t LastHeaderSlot = 10;
// Column numbers in HeaderOverrideAttrs, used both to preset the font dialog and to store its
// result.
constexpr int16_t SizeAttr = 3, StyleAttr = 9;
constexpr int16_t TitleDefaultPoints = 10;
constexpr const char* DefaultFace = "Arial";
constexpr int LeftColumn = 240, RightColumn = 3750, ColumnWidth = 3360, TitleFieldHeight = 345;
constexpr int RowTops[3] = {1650, 2100, 2550};
// The ampersand is doubled because a single one in a caption marks an access key.
constexpr const char* OverrideCaption = "Override layout fonts && sizes";

}  // namespace

ShowTitleWnd::ShowTitleWnd() : Form("ShowTitleWnd", 7350, 3975) {
    SetCaption("Show Title & Page Header");
    SetDialogStyle(pf::BorderStyle::FixedDialog);
    SetControlBox(true);
    SetFont(pf::FontSpec{"Arial", 9.75});

    ShowTitleLbl.Move(LeftColumn, 180, 3000, 255);
    ShowTitleLbl.SetCaption("Show Title");
    ShowTitleLbl.SetFont(pf::FontSpec{"Arial", 9.75, true});
    // Spans both columns: 3750 + 3360 - 240 gives a width of 6870, ending level with the
    // right-hand boxes.
    ShowTitleEF.Move(LeftColumn, 450, RightColumn + ColumnWidth - LeftColumn, TitleFieldHeight);
    TitleOrideBtn.Move(LeftColumn, 870, 3450, 255);
    TitleOrideBtn.SetCaption(OverrideCaption);

    LongHeadLbl.Move(LeftColumn, 1380, 4500, 255);
    LongHeadLbl.SetCaption("Information for Long Headers");
    LongHeadLbl.SetFont(pf::FontSpec{"Arial", 9.75, true});
    pf::TextBox* left[3] = {&HeadAEF, &HeadBEF, &HeadCEF};
    pf::TextBox* right[3] = {&HeadDEF, &HeadEEF, &HeadFEF};
    for (int row = 0; row < 3; ++row) {
        left[row]->Move(LeftColumn, RowTops[row], ColumnWidth, TitleFieldHeight);
        right[row]->Move(RightColumn, RowTops[row], ColumnWidth, TitleFieldHeight);
        right[row]->SetAlignment(pf::vbRightJustify);
    }
    LongOrideBtn.Move(LeftColumn, 3120, 3450, 255);
    LongOrideBtn.SetCaption(OverrideCaption);
    RightClickLbl.Move(RightColumn, 3150, ColumnWidth, 225);
    RightClickLbl.SetAlignment(pf::vbRightJustify);
    RightClickLbl.SetCaption("Right-click to set fonts  && sizes");
    RightClickLbl.SetFont(pf::FontSpec{"Arial", 8.25});

    // The slot is captured by value, since the handler runs long after the loop variable is gone.
    for (const TitleField& field : Fields)
        (this->*field.box).MouseDown = [this, slot = field.slot](int button, int, float, float) {
            FieldMouseDown(button, slot);
        };
}

// A to C stand on the left, D to F on the right: the lines run crosswise.
const ShowTitleWnd::TitleField ShowTitleWnd::Fields[7] = {
    {&ShowTitleWnd::ShowTitleEF, 1, 0}, {&ShowTitleWnd::HeadAEF, 2, 5}, {&ShowTitleWnd::HeadBEF, 3, 6},
    {&ShowTitleWnd::HeadCEF, 6, 7},     {&ShowTitleWnd::HeadDEF, 4, 8}, {&ShowTitleWnd::HeadEEF, 5, 9},
    {&ShowTitleWnd::HeadFEF, 7, 10}};

ShowTitleWnd& TheShowTitleWnd() { return OneWindow<ShowTitleWnd>(); }

bool ShowTitleWnd::IsShown() {
    // Looks up the loaded window instead of calling TheShowTitleWnd, which would create one just
    // to answer the question. The pointer is null when none is loaded.
    const ShowTitleWnd* w = LoadedWindow<ShowTitleWnd>();
    return w && w->Visible();
}

void ShowTitleWnd::OpenFromSetupMenu() {
    ErrorTrap trap("STitleItem_Click", "DisplayWnd");
    ShowTitleWnd& w = TheShowTitleWnd();
    trap(1, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
        w.SetFocus();
    });
    // Form_Load does not fill the fields, so this step is needed on a first opening as well as on
    // a later one.
    trap(2, [] { Display2::FillShowTitleWnd(); });
}

void ShowTitleWnd::FieldMouseDown(int button, int16_t slot) {
    if (button == pf::vbRightButton) SetFieldFont(slot);
}

// Presets the font dialog from the slot's override, shows it and stores the choice. Cancelling
// leaves the override as it was, though the text saved at the start stays in the show.
void ShowTitleWnd::SetFieldFont(int16_t slot) {
    // The boxes here pass slots 0 and 5 to 10, but the method is public, so the range is checked
    // before the tables are indexed.
    if (slot < 0 || slot > LastHeaderSlot) return;
    // Typed text goes into the show before the refill below writes the fields.
    MainCode::SaveShowTitleWnd();
    std::string face = DefaultFace;
    int16_t points = TitleDefaultPoints, style = 0;
    IgnoreErrors([&] {
        style = HeaderOverrideAttrs(slot, StyleAttr);
        // A size of 0 or an empty face means that none is stored, and the default stays: a slot
        // with neither opens the dialog at Arial 10.
        if (HeaderOverrideAttrs(slot, SizeAttr) != 0) points = HeaderOverrideAttrs(slot, SizeAttr);
        if (!HeaderOverrideFonts(slot).empty()) face = HeaderOverrideFonts(slot);
    });
    pf::CommonDialog dialog;
    IgnoreErrors([&] { QW1::SetUpFontDialog(dialog, face, points, style); });
    bool cancelled = false;
    IgnoreErrors([&] {
        // The dialog reports Cancel as an error, which is caught here and turned into a flag.
        OnErrors(
            {pf::ErrCancel}, [&] { dialog.ShowFont(); }, [&] { cancelled = true; });
    });
    if (cancelled) return;
    IgnoreErrors([&] {
        HeaderOverrideFonts(slot) = dialog.fontName;
        // The table holds whole points, so a size of 11.25 is stored as 11.
        HeaderOverrideAttrs(slot, SizeAttr) = pf::ToInt16(pf::CInt(dialog.fontSize));
        HeaderOverrideAttrs(slot, StyleAttr) = QW1::FNFontDialogStyle(dialog);
    });
    IgnoreErrors([] { Display2::FillShowTitleWnd(); });
    IgnoreErrors([] { QW2::MarkShowChanged(); });
}

void ShowTitleWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ShowTitleWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
}

// Makes this window the output target at each paint, with the screen's twips per pixel, so drawing
// that goes through OutputForm is scaled for it.
void ShowTitleWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ShowTitleWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

void ShowTitleWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "ShowTitleWnd");
    // Saved first, while the boxes still hold the text and before the page view is redrawn from
    // the show.
    trap(1, [] { MainCode::SaveShowTitleWnd(); });
    // The page view shows the header as it now stands.
    trap(2, [] {
        if (gWorkMode == 1) Layout::RedrawPageView();
    });
    trap(3, [this] {
        WindowOpen(WindowNumber) = 0;
        // Another form may have become the output target since the last paint, so the pointer is
        // cleared only if it still refers to this window.
        if (OutputForm == this) OutputForm = nullptr;
    });
}
