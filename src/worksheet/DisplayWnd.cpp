// worksheet/DisplayWnd.cpp: the main window.
#include "worksheet/DisplayWnd.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/error_trap.h"
#include "core/window_placements.h"
#include "draw/drag_rect.h"
#include "draw/fonts_styles.h"
#include "files/open_save.h"
#include "layouts/page_mode.h"
#include "layouts/page_mouse.h"
#include "layouts/page_view.h"
#include "model/print_limits.h"
#include "model/selection.h"
#include "model/value_text.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/windows/application.h"
#include "platform/windows/help.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "prefs/captions.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/file_state.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/body_clicks.h"
#include "worksheet/color_flags.h"
#include "worksheet/editing/MarksWnd.h"
#include "worksheet/keyboard.h"
#include "worksheet/main_window_life.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/mouse_press.h"
#include "worksheet/pop_special.h"
#include "worksheet/popup_fields.h"
#include "worksheet/row_dragging.h"
#include "worksheet/view_button.h"
#include "worksheet/view_stepping.h"
#include "worksheet/window_modes.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"
#include "worksheet/worksheet_warnings.h"

namespace {

// The inside the window is designed with; the smallest and largest main
// window in its normal state, twips.
constexpr int DesignWidth = 7560, DesignHeight = 4545;
// MaxSize stays under 32767, the most that the int16_t body edges, kept in twips, can hold.
constexpr int MinWidth = 7500, MinHeight = 3950, MaxSize = 32000;
constexpr int ButtonTop = 30, ButtonWidth = 640, ButtonHeight = 280;
// Document kinds below this number get a stand-by file name when theirs is empty; see
// SetDisplayCaption.
constexpr int KindOfText = 4;
constexpr int MainHelpContext = 4680;

// While the Sorting or Printouts window is active the worksheet is not redrawn.
bool WorksheetWindowActive() {
    // Works by ruling out two names, so every other name, an empty one included, counts as yes.
    const std::string active = pf::ActiveFormName();
    return active != "SortingWnd" && active != "PrintChoicesWnd";
}

}  // namespace

// Builds the window in one pass: the controls are placed, the menus get their captions, the events
// are tied to the methods, and last the window makes itself known through DisplayWndForm. Placing,
// showing and naming by the open show come later, in Form_Load.
DisplayWnd::DisplayWnd() : Form("DisplayWnd", DesignWidth, DesignHeight) {
    SetBorderStyle(pf::BorderStyle::Sizable);
    SetMaxButton(true);
    SetMinButton(true);
    SetCaption(" Untitled");
    SetBackColor(0xFFFFFF);
    SetFont(pf::FontSpec{"Arial", 9.75});
    // With key preview the window gets the keys before the control that has the focus, so the
    // worksheet's keys also pass through Form_KeyDown and Form_KeyPress while the edit box is in
    // use.
    SetKeyPreview(true);
    PlaceControls();
    // The recent files and their divider stay hidden until AdjustRecentItems finds paths to show.
    for (int k = 0; k <= 4; ++k) RecentItem[k].SetVisible(false);
    RecentDivider.SetVisible(false);
    static constexpr const char* HugCaptions[] = {"Hug Top Margin", "Hug Left Margin", "Hug Right Margin",
                                                  "Hug Center"};
    static constexpr const char* BoxCaptions[] = {
        "No Box",      "Plain Box",          "Thick Box",           "Shadow Box",
        "Frame Box",   "Top && Bottom Thin", "Top && Bottom Thick", "Top && Bottom Double",
        "Bottom Thin", "Bottom Double"};
    // The caption tables are static, so these lambdas can use them without capturing. The index
    // runs over the menu's items, so a table needs at least as many entries as its menu has items.
    // A doubled "&&" shows as one ampersand.
    HugItem.ForEach([](pf::Menu& item, int i) { item.SetCaption(HugCaptions[i]); });
    BoxItem.ForEach([](pf::Menu& item, int i) { item.SetCaption(BoxCaptions[i]); });
    ContextLayoutMenu.SetVisible(false);
    DisplayListBtn.Click = [this] { DisplayListBtn_Click(); };
    DisplayAppendBtn.Click = [this] { DisplayAppendBtn_Click(); };
    DisplayEditBox.Click = [this] { DisplayEditBox_Click(); };
    DisWndVScroll.Change = [this] { DisWndVScroll_Change(); };
    DisWndHScroll.Change = [this] { DisWndHScroll_Change(); };
    DragScrollTimer.SetInterval(Lists::DragScrollMilliseconds);
    // Starts switched off, so no drag-scroll tick comes until something turns the timer on.
    DragScrollTimer.SetEnabled(false);
    DragScrollTimer.Tick = [] { Display4::DragScrollTick(); };
    static constexpr const char* PaperworkCaptions[33] = {"Margins...",
                                                          "Options...",
                                                          "-",
                                                          "Complete Page View",
                                                          "Partial Page View",
                                                          "-",
                                                          "Channel Hookup",
                                                          "Dimmer Hookup",
                                                          "Instrument Schedule",
                                                          "Circuit Name Hookup",
                                                          "Circuit# Hookup",
                                                          "-",
                                                          "Focus Charts - 1 column",
                                                          "Focus Charts - 2 columns",
                                                          "-",
                                                          "Marks Listing",
                                                          "System Hookup",
                                                          "Color Schedule",
                                                          "Template Schedule",
                                                          "Number 1 Hookup",
                                                          "Number 2 Hookup",
                                                          "Number 3 Hookup",
                                                          "Number 4 Hookup",
                                                          "Text 1 Schedule",
                                                          "Text 2 Schedule",
                                                          "Text 3 Schedule",
                                                          "Text 4 Schedule",
                                                          "-",
                                                          "Cheat Sheets",
                                                          "Dimmer Page",
                                                          "Footnotes Page",
                                                          "Reports",
                                                          "Current Worksheet"};
    // The "-" entries take a number too: "Channel Hookup" is item 6, not 4. A caption put in
    // between moves the number of every item after it, and the numbers must keep matching what
    // PaperworkMenuEntry gives.
    PaperworkItem.ForEach([](pf::Menu& item, int i) { item.SetCaption(PaperworkCaptions[i]); });
    PaperworkMenu.SetVisible(false);
    MainCode5::WireToolbarButtons(*this);
    // Item 0 is "None", so limits 1 to 10 stand at their own numbers.
    Limit1Item[0].SetCaption("None");
    for (int n = 1; n <= 10; ++n) Limit1Item[n].SetCaption(qw::DefaultLimitLabel(n));
    AutomatedItem[0].SetCaption("None");
    for (int i = 1; i <= 10; ++i) AutomatedItem[i].SetVisible(false);
    static constexpr const char* ListCaptions[12] = {
        "Purpose", "Position", "Instrument Type", "Color",  "Template", "Circuit Name",
        "Text 1",  "Text 2",   "Text 3",          "Text 4", "-",        "Remove All Unused"};
    MaintItem.ForEach([](pf::Menu& item, int k) { item.SetCaption(ListCaptions[k]); });
    // Number 11 is "Remove All Unused"; the "-" before it is number 10.
    MaintItem[11].SetShortcut("Ctrl+E");
    // wireMenus is optional and is looked up just this once, so it must be set in Roads() before
    // the window is constructed; set later, this window's menus stay without it.
    if (Display::Roads().wireMenus) Display::Roads().wireMenus(*this);
    // Comes last, so code that tests DisplayWndForm does not meet a half-built window.
    DisplayWndForm = this;
}

// Gives the controls their places in twips for the design size of 7560 by 4545. The vertical bar
// ends at 7306 + 240 = 7546 and the horizontal one at 4290 + 240 = 4530, both just inside it.
void DisplayWnd::PlaceControls() {
    DisplayToolPict.Move(0, 0, 7290, 345);
    DisplayToolPict.SetBorderStyle(0);
    WorksheetAllBtn.Move(1170, ButtonTop, ButtonWidth, ButtonHeight);
    WorksheetAllBtn.SetCaption("&All");
    // Two groups of three. Within a group the lefts are 645 apart, which leaves 5 twips between
    // buttons 640 wide; the groups themselves are parted by the space from 3820 to 4335.
    constexpr int ViewBtnLeft[6] = {1890, 2535, 3180, 4335, 4980, 5625};
    pf::CommandButton* viewBtns[6] = {&ViewBtn11, &ViewBtn12, &ViewBtn13, &ViewBtn14, &ViewBtn15, &ViewBtn16};
    for (int k = 0; k < 6; ++k) viewBtns[k]->Move(ViewBtnLeft[k], ButtonTop, ButtonWidth, ButtonHeight);
    Label5.Move(0, 390, 975, 255);
    Label5.SetCaption("View:");
    Label5.SetAlignment(pf::vbRightJustify);
    DisplayWhat.Move(3120, 390, 4170, 255);
    // The label shows text from the show, where an "&" must appear as itself and not underline the
    // next letter. The same holds for HoldTxt and DisplayMouseOver.
    DisplayWhat.SetUseMnemonic(false);
    DisplayEditBox.Move(1035, 735, 3285, 315);
    DisplayAppendBtn.Move(4410, 765, 915, 255);
    DisplayAppendBtn.SetCaption("Append");
    DisplayListBtn.Move(5400, 735, 840, 315);
    DisplayListBtn.SetCaption("&List");
    DisplayLibBtn.Move(6315, 735, 840, 315);
    DisplayLibBtn.SetCaption("L&ib");
    Label7.Move(0, 1130, 975, 255);
    Label7.SetCaption("Sorted by:");
    Label7.SetAlignment(pf::vbRightJustify);
    Label2.Move(3120, 1130, 615, 255);
    Label2.SetCaption("Hold:");
    Label2.SetAlignment(pf::vbRightJustify);
    HoldTxt.Move(3780, 1130, 1590, 255);
    HoldTxt.SetUseMnemonic(false);
    DisplayMouseOver.Move(5415, 1130, 1875, 255);
    DisplayMouseOver.SetUseMnemonic(false);
    DisWndVScroll.Move(7306, 721, 240, 3540);
    DisWndHScroll.Move(3800, 4290, 3490, 240);
    DisWndHScroll.SetVisible(false);
    LayoutTextEF.Move(0, 0, 2000, 315);
    LayoutTextEF.SetMultiLine(true);
    LayoutTextEF.SetVisible(false);
}

DisplayWnd::~DisplayWnd() {
    // The test matters when another window has already taken over the pointer: the old one going
    // away must not clear it.
    if (DisplayWndForm == this) DisplayWndForm = nullptr;
    // The shared menus go with the main window that shows them.
    DropWindow<PopWnd>();
}

namespace Display {

// The one set of hooks is made at the first call, so it can be filled before a main window exists,
// and every caller gets the same object.
MainWindowRoads& Roads() {
    static MainWindowRoads roads;
    return roads;
}

}  // namespace Display

// Each step runs under its own number in the trap. The window is marked open first; its saved
// place is restored before the caption and menus are set.
void DisplayWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "DisplayWnd");
    trap(1, [] { WindowOpen(WindowMain) = -1; });
    trap(2, [&] { SetHelpContextID(MainHelpContext); });
    trap(3, [] { Display::LoadLayoutsAtStart(); });
    trap(4, [this] { Init::RestoreWindowPlace(WindowMain, *this, true); });
    trap(5, [&] { SetDisplayCaption("", DocShow); });
    trap(6, [] { Adding::AdjustMenus(); });
    trap(7, [&] { DisWndHScroll.SetVisible(false); });
    // The command line is just kept here. Form_Paint calls PostCommandLineFile as its first step,
    // when the window is already up.
    trap(8, [] { CommandLineFile = pf::CommandLine(); });
}

void DisplayWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "DisplayWnd");
    trap(1, [] { PostCommandLineFile(); });
    // Declared outside the steps because each is a lambda of its own: step 2 sets it, step 3 may
    // take it back, and steps 4 and 5 follow it.
    bool draw = false;
    trap(2, [&] {
        // Nothing is drawn while none of the program's windows is active, while this one is
        // minimized, or while a long job has gProgressType set.
        draw = pf::ActiveForm() && WindowState() != pf::vbMinimized && gProgressType == 0;
        if (!draw) return;
        // The drawing target and its twips per pixel are shared variables, so they are pointed at
        // this window again for the painting; a refused painting leaves them as they were.
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(3, [&] {
        if (gSomethingToPrint != 0) draw = false;
    });
    if (draw && gWorkMode == 0) trap(4, [&] { PaintWorksheetMode(); });
    if (draw && gWorkMode != 0) trap(5, [this] { PaintPageMode(); });
    // Runs whether or not anything was drawn, so a painting also ends a special pointer.
    // MouseIconId is cleared with it to agree with the pointer on the screen.
    trap(6, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        MouseIconId = 0;
    });
}

void DisplayWnd::PaintWorksheetMode() {
    // Stands before the test below, so the menu item follows WidenedColumn even when the worksheet
    // itself is not redrawn.
    ThePopWnd().WorksheetAutoColumnItem.SetEnabled(WidenedColumn != 0);
    if (!WorksheetWindowActive()) return;
    Display3::DisplayWarnings();
    Display::DisplayRefresh();
    DrawTabRules(0, 0);
    QW2::SetFontHere(Surface(), WindowMain);
    Display3::DrawTabPict(Display3::WorksheetTabs);
    // Painted last: the window keeps their font, by which a press finds them.
    Pops::DrawViewMenu157(int16_t(gIT - 1));
    // Sort orders count from 0 and go in as they are; Views count from 1, hence the 1 taken off
    // gIT above.
    Pops::DrawSortedByMenu156(gDIO);
}

// The rule on both sides of the mode tabs under the body, at its place in
// the window whatever the page's scroll.
void DisplayWnd::DrawTabRules(int scrollLeft, int scrollTop) {
    pf::Surface& surface = Surface();
    surface.SetPenStyle(pf::PenSolid);
    surface.SetPenWidth(1);
    surface.SetPenColor(pf::vbBlack);
    // Two pixels below the body, 30 twips at 15 twips a pixel. Scrolling the page moves the
    // window's origin by the bars' values, so adding them back keeps the rule still; the worksheet
    // passes 0.
    const int y = BodyBottom + 2 * pf::ScreenTwipsPerPixelY() + scrollTop;
    surface.DrawSegment(BodyLeft + scrollLeft, y, BodyLeft + 240 + scrollLeft, y);
    // The second piece starts 2885 from the left edge and the first ends at 240, which leaves 2645
    // twips free for the tabs.
    surface.DrawSegment(BodyLeft + 2885 + scrollLeft, y, BodyRight + 240 + scrollLeft, y);
}

// The page, its fixed-text tag, the tabs, trash and rules, the LIMITED label
// and the Paperwork menu's mark.
void DisplayWnd::PaintPageMode() {
    // The page goes on first, since the tag, tabs, trash, rules and label are drawn over it.
    MainCode4::CopyToLayoutWnd();
    Layout::TagFixedText();
    Display3::DrawTabPict(Display3::LayoutTabs);
    Display3::DrawTrashPict();
    DrawTabRules(DisWndHScroll.Value(), DisWndVScroll.Value());
    Layout2::DrawLayoutLimit();
    QW2::CheckPaperworkEntry(*this, QW2::PaperworkMenuEntry(gPwork));
}

// Shows one menu item for each path kept and hides the items without one. A gap in the list does
// no harm, as each place is judged by itself; the divider shows once a single path is found.
void DisplayWnd::AdjustRecentItems() {
    ErrorTrap trap("AdjustRecentItems", "SysMetrics");
    trap(1, [&] {
        bool any = false;
        for (int k = 0; k < RecentFileCount; ++k) {
            const std::string& path = RecentFiles(k);
            RecentItem[k].SetVisible(!path.empty());
            if (path.empty()) continue;
            // The whole path is the caption; an "&" in it is shown, not an access key.
            RecentItem[k].SetCaption(QW2::PlainCaption(path));
            any = true;
        }
        RecentDivider.SetVisible(any);
    });
}

// Sets the caption and records the name in DocNames(0). An empty name of kind 3 becomes
// "Untitled.qw3"; of kind 4 it stays empty. The name is copied before DocNames(0) is written, so a
// caller may pass a view of that very entry.
void DisplayWnd::SetDisplayCaption(std::string_view name, int kind) {
    std::string shown(name);
    if (shown.empty() && kind < KindOfText) shown = "Untitled.qw3";
    DocNames(0) = shown;
    SetCaption("Qwendolrake 3: " + shown);
}

void DisplayWnd::Form_Resize() {
    IgnoreErrors([&] {
        if (!pf::ActiveForm()) return;
        // Limits apply in the normal state alone, as a maximized or minimized window has a size of
        // its own. A width of 7000 becomes 7500; Move is called just when something changed, so a
        // resize at the corrected size asks for no further one.
        if (WindowState() == pf::vbNormal) {
            const int width = std::clamp(Width(), MinWidth, MaxSize);
            const int height = std::clamp(Height(), MinHeight, MaxSize);
            if (width != Width() || height != Height()) Move(Left(), Top(), width, height);
        }
        // Set before Refresh, so that the painting it brings about already lays the columns out
        // for the new size.
        RefigureColumns = -1;
        if (gWorkMode == 0) {
            if (WorksheetWindowActive()) {
                Surface().Clear();
                Display::SizeWorksheetArea();
            }
        } else if (pf::ActiveFormName() == Name()) {
            Display::SizeLayoutArea();
        }
        Refresh();
    });
}

void DisplayWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)unloadMode;
    // A window the program itself is releasing goes without the quitting questions. Otherwise
    // FNQuitRoad decides: on false, cancel becomes -1 and the window stays; on true the program
    // ends here.
    if (WindowReleasing<DisplayWnd>()) return;
    if (!Display::FNQuitRoad()) {
        cancel = -1;
        return;
    }
    pf::EndProgram(0);
}

// Tidies up in both cases, but asks for the end of the program just when the window is not being
// released by the program itself. QuitApplication comes last, after help is closed, the pointer
// restored and the window marked shut.
void DisplayWnd::Form_Unload(int& cancel) {
    (void)cancel;
    pf::CloseHelp();
    if (!WindowReleasing<DisplayWnd>()) QuitRequested = -1;
    pf::SetScreenMousePointer(pf::vbDefault);
    WindowOpen(WindowMain) = 0;
    if (!WindowReleasing<DisplayWnd>()) pf::QuitApplication(0);
}

// Opens what fits the current column: the Marks Editor for marks, the name chooser for a category
// with a list, and nothing for categories below FirstListCategory.
void DisplayWnd::DisplayListBtn_Click() {
    ErrorTrap trap("DisplayListBtn_Click", "DisplayWnd");
    trap(1, [] {
        if (gCid == MarkCategory) {
            MarksWnd::Open();
            return;
        }
        if (gCid < FirstListCategory) return;
        ChooseRequester = RequesterCell;
        // Lists count from 0, so FirstListCategory itself gives list 0. The requester and the list
        // are set before the chooser is shown.
        gSC = int16_t(gCid - FirstListCategory);
        if (gEX(gSC) == 0) return;
        ChooseNameWnd::ShowChooser();
        TheChooseNameWnd().SetFocus();
        // gChosen is -1 without a current row, and RowList must not be asked for that. The choice
        // is set after showing, so that the chooser opens on the name the cell already holds.
        if (gChosen >= 0 && gChosen <= gNF) Lists::SetChooseChoice(QW1::FNMakeStringStr(RowList(1, gChosen), gCid));
    });
}

// The pointer and the hover text under the worksheet: the cell's whole text,
// or on a row's flag stripe what the flag means. A drag follows it.
void DisplayWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)shift;
    ErrorTrap trap("Form_MouseMove", "DisplayWnd");
    // The place is recorded before the modes part, so page moves, drags and hover text all start
    // from the current one. FollowDrag takes no arguments.
    trap(1, [&] {
        LastMouseX = pf::ToInt16(pf::CInt(x));
        LastMouseY = pf::ToInt16(pf::CInt(y));
    });
    if (gWorkMode != 0) {
        Layout::PageMove(trap, button, x, y);
        return;
    }
    if (DragActive != 0) {
        trap(2, [] { Display4::FollowDrag(); });
        return;
    }
    trap(3, [&] {
        // Keeps the pointer and hover text as they are while another of the program's windows is
        // active.
        if (pf::ActiveFormName() != Name()) return;
        Display2::AutoCursor();
        Display::ShowHoverText();
    });
}

void DisplayWnd::Form_DblClick() { DisplayMouseCode::BodyDoubleClick(); }

// In page-layout mode the page's own controls and blocks; in worksheet mode
// the place pressed on decides, while the main window is active and nothing
// prints.
void DisplayWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)shift;  // the modifiers are read from the keyboard
    ErrorTrap trap("Form_MouseDown", "DisplayWnd");
    trap(1, [&] {
        // One press sets three pairs. Moves and the release then update LastMouseX and LastMouseY,
        // while PressX and PressY stay as set here.
        MouseX = LastMouseX = PressX = pf::ToInt16(pf::CInt(x));
        MouseY = LastMouseY = PressY = pf::ToInt16(pf::CInt(y));
        QW2::ReadModifierKeys();
        // Cleared for every press, in both modes, so that nothing left by the press before is
        // taken for this one.
        ClickHandled = 0;
        DoubleClickCat = -1;
    });
    if (gWorkMode != 0) {
        Layout::PagePress(trap, button, x, y);
        return;
    }
    trap(2, [&] {
        if (pf::ActiveFormName() != Name() || gSomethingToPrint != 0) return;
        Display4::DisplayMouseDown(button, x, y);
    });
}

// The drop of a page-layout drag, or of a worksheet drag.
void DisplayWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)shift;
    ErrorTrap trap("Form_MouseUp", "DisplayWnd");
    trap(1, [&] {
        LastMouseX = pf::ToInt16(pf::CInt(x));
        LastMouseY = pf::ToInt16(pf::CInt(y));
    });
    // The page gets every release, dragging or not; the worksheet needs one only to end a drag, so
    // a plain click does nothing here.
    if (gWorkMode != 0) {
        Layout::PageRelease(trap, x, y);
        return;
    }
    if (DragActive != 0) trap(2, [&] { Display4::EndDrag(button, x, y); });
}

void DisplayWnd::DisplayAppendBtn_Click() {
    // Append merely puts the cursor in the edit box. SetFocus can fail when the box cannot take
    // the focus, and then the click simply has no effect.
    IgnoreErrors([&] { DisplayEditBox.SetFocus(); });
}

void DisplayWnd::DisplayEditBox_Click() { CellMode = 0; }

// On the worksheet the bar's value is a row number and the rows are drawn again; on the page it is
// a distance that becomes the top of the window's scale, so at 3000 the page's point 3000 stands
// at the window's top.
void DisplayWnd::DisWndVScroll_Change() {
    ErrorTrap trap("DisWndVScroll_Change", "DisplayWnd");
    trap(1, [&] {
        if (gWorkMode == 0) {
            Display::DisplayRefresh();
        } else {
            SetScaleTop(DisWndVScroll.Value());
            Refresh();
        }
    });
}

// The worksheet has no horizontal scrolling: the bar serves the page view only.
void DisplayWnd::DisWndHScroll_Change() {
    ErrorTrap trap("DisWndHScroll_Change", "DisplayWnd");
    trap(1, [&] {
        if (gWorkMode == 0) return;
        SetScaleLeft(DisWndHScroll.Value());
        Refresh();
    });
}

void DisplayWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;  // the keys read the modifiers themselves
    WorksheetKeys::KeyDown(keyCode);
}

void DisplayWnd::Form_KeyUp(int& keyCode, int shift) {
    (void)keyCode, (void)shift;
    WorksheetKeys::KeyUp();
}

// What KeyPress returns replaces the character before the control with the focus gets it; 0 drops
// the key.
void DisplayWnd::Form_KeyPress(int& keyAscii) { keyAscii = WorksheetKeys::KeyPress(keyAscii); }

// Gives a reference, so it cannot tell that there is no window; test DisplayWndForm against null
// for that.
DisplayWnd& TheDisplayWnd() { return OneWindow<DisplayWnd>(); }
