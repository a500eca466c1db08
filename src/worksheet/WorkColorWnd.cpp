// worksheet/WorkColorWnd.cpp: the Worksheet Flags & Colors window: its
// controls and handlers; the filling, storing and drawing are
// worksheet/flag_windows.h.
#include "worksheet/WorkColorWnd.h"

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/invalidate.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "prefs/captions.h"
#include "prefs/function_keys.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/flag_windows.h"

namespace {

// Indexed by Flags121Item entry, so the order matters: Flags121Item_Click stores entries 0 to 5 as
// the kind number itself. "Devices", entry 2, is stored as kind 2.
constexpr const char* FlagKindCaptions[7] = {"Lights", "Moving Lights", "Devices", "Accessories",
                                             "Power",  "Misc.",         "All"};
// Indexed by IsBtn's index, 0 to 3; "contains" is button 2.
constexpr const char* RelationCaptions[4] = {"is", "is not", "contains", "does not contain"};
// Where the two fields open their menus; a press below the top, within the
// line height of "Pop UpMenu Text" and 8 pixels, opens them.
constexpr int16_t MenusLeft = 1650, MenusRight = 4150, KindMenuTop = 360, WhenMenuTop = 855;
// Twips from the window's top, one per flag and 531 apart. The array counts from 0, so flag 3
// takes ActiveTops[2], 1317.
constexpr int ActiveTops[6] = {255, 786, 1317, 1848, 2379, 2910};

// The left and top edges count as inside, the right and bottom edges do not. An empty rectangle,
// with bottom equal to top, therefore holds no point.
bool Inside(float x, float y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

WorkColorWnd& TheWorkColorWnd() { return OneWindow<WorkColorWnd>(); }

// Sets up only what stays the same between openings: places, fixed captions and handlers. The
// category menu's entries get no captions here, and the flag's condition is filled in by
// Form_Load.
WorkColorWnd::WorkColorWnd() : Form("WorkColorWnd", 7200, 4305) {
    SetCaption("Worksheet Flags & Colors");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetBackColor(pf::vbWhite);
    // The form sees each key before the control with the focus does, so Form_KeyDown also runs
    // while the user types in ColorCatTxt.
    SetKeyPreview(true);
    SetFont(pf::FontSpec{"Arial", 9.75});
    Line1.SetPoints(345, 105, 5055, 105);
    Line2.SetPoints(345, 3390, 5055, 3390);
    Line3.SetPoints(345, 105, 345, 3390);
    Label1.Move(600, 495, 915, 300);
    Label1.SetCaption("Flag");
    Label2.Move(660, 885, 915, 300);
    Label2.SetCaption("when");
    for (pf::Label* label : {&Label1, &Label2}) {
        label->SetAlignment(pf::vbRightJustify);
        label->SetFont(pf::FontSpec{"MS Sans Serif", 9.75});
        label->SetBackStyle(0);
    }
    // Rows are 280 twips apart: button 2 sits at 1425 + 560 = 1985.
    IsBtn.ForEach([this](pf::OptionButton& option, int r) {
        option.Move(1755, 1425 + 280 * r, 2400, 255);
        option.SetCaption(RelationCaptions[r]);
        option.SetBackColor(pf::vbWhite);
    });
    ColorCatTxt.Move(810, 2745, 2940, 315);
    WorkListBtn.Move(3795, 2730, 735, 345);
    WorkListBtn.SetCaption("List");
    WorkListBtn.Click = [this] { WorkListBtn_Click(); };
    Picture1.Move(5025, 105, 180, 3315);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(pf::vbWhite);
    // Moves the origin of the strip's coordinates: its top left corner reads as (5040, 165)
    // instead of (0, 0). Points given to Picture1_MouseDown, and so stripX and stripY, are in
    // these units.
    Picture1.SetScaleLeft(5040);
    Picture1.SetScaleTop(165);
    Picture1.MouseDown = [this](int, int, float x, float y) { Picture1_MouseDown(x, y); };
    Picture1.Click = [this] { Picture1_Click(); };
    Picture1.DblClick = [this] { Picture1_DblClick(); };
    Picture1.Paint = [] { Display4::DrawColorTabs(); };
    for (int flag = 1; flag <= 6; ++flag) {
        pf::CheckBox& box = ActiveBox(flag);
        box.Move(flag == 5 ? 5475 : 5490, ActiveTops[flag - 1], 1095, 255);
        box.SetCaption("Active");
        box.SetBackColor(pf::vbWhite);
    }
    Label8.Move(150, 3615, 5265, 450);
    Label8.SetCaption(
        "Use this window to determine when worksheet rows will be flagged with a color. Double-click on tabs to "
        "change their color.");
    Label8.SetFont(pf::FontSpec{"Arial", 8.25});
    Label8.SetBackStyle(0);
    OKColorBtn.Move(5685, 3705, 1215, 375);
    OKColorBtn.SetCaption("&Done");
    OKColorBtn.Click = [this] { OKColorBtn_Click(); };
    // Both menus stay off the menu bar; they appear only when Form_MouseDown pops them up.
    FlagsMenu121.SetVisible(false);
    FlagsMenu114.SetVisible(false);
    Flags121Item.ForEach([](pf::Menu& item, int e) { item.SetCaption(FlagKindCaptions[e]); });
    // Each handler keeps its own copy of the entry number, since e is gone once Wire has returned.
    Flags121Item.Wire([this](pf::Menu& item, int e) { item.Click = [this, e] { Flags121Item_Click(e); }; });
    Flags114Item.Wire([this](pf::Menu& item, int e) { item.Click = [this, e] { Flags114Item_Click(e); }; });
}

// The flag must be 1 to 6; it is not checked before it indexes the array, which counts from 0.
pf::CheckBox& WorkColorWnd::ActiveBox(int flag) {
    pf::CheckBox* boxes[6] = {&ColorActiveBtn1, &ColorActiveBtn2, &ColorActiveBtn3,
                              &ColorActiveBtn4, &ColorActiveBtn5, &ColorActiveBtn6};
    return *boxes[flag - 1];
}

// SetColorConditions runs here as well as in Form_Load, so the controls are filled again even when
// the window was already loaded. Being modeless, the window leaves the worksheet usable.
void WorkColorWnd::OpenFromSetupMenu() {
    WorkColorWnd& window = TheWorkColorWnd();
    window.Load();
    Display4::SetColorConditions();
    window.Show(pf::vbModeless);
}

// A window already on screen, perhaps modeless from the Setup menu, is left as it is. Otherwise
// nothing is filled here: that is left to Form_Load.
void WorkColorWnd::OpenModal() {
    WorkColorWnd& window = TheWorkColorWnd();
    if (window.Visible()) return;
    window.Show(pf::vbModal);
}

void WorkColorWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "WorkColorWnd");
    // -1 is true in this program's flags. Form_Unload sets it back to 0.
    trap(1, [] { WindowOpen(WindowWorkColor) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] { QW2::SetCategoryCaptions(*this); });
    trap(4, [] { Display4::SetColorConditions(); });
}

void WorkColorWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "WorkColorWnd");
    // The drawing routines below are given no window, so the target and its twips per pixel go
    // into globals first.
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Display4::DrawColorTabs(); });
    // The tabs' drawing has taken EditedFlag into 1..6.
    trap(3, [] { Display4::DrawFlagsMenu114(FlagCategory(EditedFlag)); });
    trap(4, [] { Display4::DrawFlagsMenu121(EditedFlag); });
}

void WorkColorWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    Display4::FNFKeyPlayback(keyCode);
}

void WorkColorWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "WorkColorWnd");
    // Declared outside the steps because step 3 uses what step 2 measures. While it is 0, both
    // rectangles are empty and no menu opens.
    int height = 0;
    trap(1, [&] {
        mouseX_ = x;
        mouseY_ = y;
    });
    // The font is set before measuring, as the height depends on it. With 15 twips to the pixel
    // the 8 pixels add 120, so a text height of 240 gives 360, and the kind field takes y from 360
    // up to but not including 720.
    trap(2, [&] {
        pf::Surface& s = Surface();
        s.SetFontFace("Arial");
        s.SetFontPoints(10);
        height = pf::CInt(s.MeasureHeight("Pop UpMenu Text") + 8 * pf::ScreenTwipsPerPixelY());
    });
    trap(3, [&] {
        if (Inside(x, y, MenusLeft, KindMenuTop, MenusRight, KindMenuTop + height))
            PopupMenu(FlagsMenu121, MenusLeft, KindMenuTop);
        else if (Inside(x, y, MenusLeft, WhenMenuTop, MenusRight, WhenMenuTop + height))
            PopupMenu(FlagsMenu114, MenusLeft, WhenMenuTop);
    });
}

void WorkColorWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    mouseX_ = x;
    mouseY_ = y;
}

void WorkColorWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    mouseX_ = x;
    mouseY_ = y;
}

// The point is stored before the search because FNFindColorTabClicked takes no coordinates. Click
// and DblClick bring none either and depend on the point kept here. A result of 0 means no tab was
// hit.
void WorkColorWnd::Picture1_MouseDown(float x, float y) {
    stripX = x;
    stripY = y;
    const int16_t tab = Display4::FNFindColorTabClicked();
    if (tab != 0) Display4::ColorCondClick(tab);
}

void WorkColorWnd::Picture1_Click() {
    const int16_t tab = Display4::FNFindColorTabClicked();
    if (tab != 0) Display4::ColorCondClick(tab);
}

// In a double click the press comes first, so ColorCondClick has already run for this tab when its
// color is picked.
void WorkColorWnd::Picture1_DblClick() {
    const int16_t tab = Display4::FNFindColorTabClicked();
    if (tab != 0) Display4::PickFlagColor(tab);
}

void WorkColorWnd::Flags114Item_Click(int index) {
    ErrorTrap trap("Flags114Item_Click", "WorkColorWnd");
    // The new category must be in EditedFlagCategory before GetColorConditions stores the
    // condition. The repaint then draws the field from FlagCategory(EditedFlag).
    trap(1, [&] { EditedFlagCategory = pf::ToInt16(index); });
    // The List button works only for categories that have a phrase list; WorkListBtn_Click makes
    // the same test.
    trap(2, [this] { WorkListBtn.SetEnabled(IsListCategory(EditedFlagCategory)); });
    trap(3, [] { Display4::GetColorConditions(); });
    trap(4, [this] { QW2::InvalidateWindow(*this); });
}

// The kind goes straight into the edited flag's entry, so EditedFlag must already be 1 to 6. Entry
// 3 is stored as 3, but the "All" entry, 6, becomes FlagAnyKind.
void WorkColorWnd::Flags121Item_Click(int index) {
    FlagKind(EditedFlag) = index == KindAllEntry ? FlagAnyKind : int16_t(index);
    Display4::GetColorConditions();
    QW2::InvalidateWindow(*this);
}

// The condition is read from the controls before Unload takes them away. The settings are marked
// as changed even when the user altered nothing.
void WorkColorWnd::OKColorBtn_Click() {
    Display4::GetColorConditions();
    DocDirty(DocSettings) = -1;
    qw::RefreshWorksheet();
    Unload();
}

void WorkColorWnd::WorkListBtn_Click() {
    ErrorTrap trap("WorkListBtn_Click", "WorkColorWnd");
    trap(1, [this] {
        if (!IsListCategory(EditedFlagCategory)) return;
        ChooseRequester = RequesterFlagText;
        // Lists are numbered from 0: a category two above FirstListCategory gives list 2.
        gSC = pf::ToInt16(EditedFlagCategory - FirstListCategory);
        // An empty list opens no chooser, though ChooseRequester and gSC have been changed by
        // then.
        if (gEX(gSC) < 1) return;
        ArrowKeysNavigate = -1;
        ChooseNameWnd::ShowChooser();
        // Done after the chooser is shown, so that its list is there when the box's present text
        // is looked up as the starting choice.
        Lists::SetChooseChoice(ColorCatTxt.Text());
        TheChooseNameWnd().SetFocus();
    });
}

// Only "&Done" closes it: the window manager's close does nothing.
void WorkColorWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    // A nonzero cancel keeps the window open. The Unload call in OKColorBtn_Click comes with
    // another mode and goes through.
    if (unloadMode == pf::vbFormControlMenu) cancel = 1;
}

void WorkColorWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowWorkColor) = 0;
}
