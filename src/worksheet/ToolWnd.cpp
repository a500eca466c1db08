// worksheet/ToolWnd.cpp: the toolbar set-up window. Every choice takes effect
// at once in ToolbarTable or ToolbarSet; there is no cancel.
#include "worksheet/ToolWnd.h"

#include <memory>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/application.h"
#include "platform/windows/screen.h"
#include "prefs/captions.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/PopWnd.h"
#include "worksheet/popup_fields.h"
#include "worksheet/toolbar_buttons.h"

namespace {

constexpr int WindowToolbar = 49;
constexpr int16_t FieldTop = 2655, FieldWidth = 2000;
constexpr int16_t ViewFieldLeft = 1130, SortFieldLeft = 4590;
// The View field's menu opens 50 twips left of the field, as its press area lies.
constexpr int16_t ViewMenuLeft = 1080;
constexpr int LastNamedSortOrder = 17;

constexpr const char* ToolViewCaptions[23] = {
    "Channel",        "Dimmer",       "Hanging Position", "Purpose", "Instrument Type", "Color",    "Template",
    "Circuit Number", "Circuit Name", "Wattage",          "System",  "Number 1",        "Number 2", "Number 3",
    "Number 4",       "Text 1",       "Text 2",           "Text 3",  "Text 4",          "Marked",   "Not Marked",
    "Flagged",        "All"};
constexpr const char* ToolSortCaptions[20] = {"Position", "Channel",  "Dimmer",       "Purpose",  "Type",
                                              "Color",    "Template", "Circuit Name", "Circuit#", "System",
                                              "Number 1", "Number 2", "Number 3",     "Number 4", "Text 1",
                                              "Text 2",   "Text 3",   "Text 4",       "Mark",     "Custom"};

// The window to open: a fresh one unless one is loaded.
ToolWnd& LoadFresh() {
    if (!LoadedWindow<ToolWnd>()) DropWindow<ToolWnd>();
    ToolWnd& window = TheToolWnd();
    window.Load();
    return window;
}

// The ToolbarTable entry of the button being edited in the set in use.
int EditedEntry() { return ToolbarSet == -1 ? ToolbarEditButton - 4 : ToolbarEditButton - 10; }

}  // namespace

ToolWnd::ToolWnd() : Form("ToolWnd", 7155, 4365) {
    SetDialogStyle(pf::BorderStyle::None);
    SetMoveable(false);
    SetBackColor(pf::vbWhite);
    SetFont(pf::FontSpec{"Arial", 9.75});
    Image3.Move(360, 285, 5385, 345);
    Image3.SetCaption("Toolbar Button Assignments");
    Image3.SetFont(pf::FontSpec{"Arial", 14.25, true});
    Image2.Move(810, 840, 5535, 345);
    Image2.SetBorderStyle(0);
    Image2.SetBackColor(pf::vbButtonFace);
    constexpr int ButtonLeft[6] = {1890, 2535, 3180, 4335, 4980, 5625};
    pf::CommandButton* buttons[6] = {&ViewBtn11, &ViewBtn12, &ViewBtn13, &ViewBtn14, &ViewBtn15, &ViewBtn16};
    for (int k = 0; k < 6; ++k) {
        buttons[k]->Move(ButtonLeft[k], 855, 640, 280);
        buttons[k]->Click = [this, k] { ViewBtn_Click(11 + k); };
    }
    Label1.Move(90, 1905, 6915, 480);
    Label1.SetCaption("Click a button, then choose a command from the pop-up menu");
    Label1.SetAlignment(pf::vbCenter);
    Label5.Move(0, 2670, 1095, 255);
    Label5.SetCaption("View:");
    Label5.SetAlignment(pf::vbRightJustify);
    Label7.Move(3210, 2685, 1335, 255);
    Label7.SetCaption("Sorted by:");
    Label7.SetAlignment(pf::vbRightJustify);
    Label2.Move(570, 3405, 1350, 255);
    Label2.SetCaption("Settings are for");
    Label2.SetAlignment(pf::vbRightJustify);
    NoOptionBtn[0].Move(2355, 3405, 2490, 300);
    NoOptionBtn[0].SetCaption("Standard");
    NoOptionBtn[1].Move(2340, 3705, 2490, 300);
    NoOptionBtn[1].SetCaption("Alternate");
    NoOptionBtn.Wire([this](pf::OptionButton& option, int i) { option.Click = [this, i] { NoOptionBtn_Click(i); }; });
    ToolOKBtn.Move(5310, 3585, 1350, 375);
    ToolOKBtn.SetCaption("Done");
    ToolOKBtn.Click = [this] { ToolOKBtn_Click(); };
    ViewMenu166.SetVisible(false);
    SortedByMenu167.SetVisible(false);
    ViewMenu166Item.ForEach([](pf::Menu& item, int e) { item.SetCaption(ToolViewCaptions[e]); });
    SortedByMenu167Item.ForEach([](pf::Menu& item, int e) { item.SetCaption(ToolSortCaptions[e]); });
    ViewMenu166Item.Wire([this](pf::Menu& item, int e) { item.Click = [this, e] { ViewMenu166Item_Click(e); }; });
    SortedByMenu167Item.Wire(
        [this](pf::Menu& item, int e) { item.Click = [this, e] { SortedByMenu167Item_Click(e); }; });
}

ToolWnd& TheToolWnd() { return OneWindow<ToolWnd>(); }

void ToolWnd::OpenFromSetupMenu() {
    ToolWnd& w = LoadFresh();
    ToolbarEditButton = 11;
    for (int v = 1; v <= LastViewWithCategory; ++v)
        w.ViewMenu166Item[v - 1].SetCaption(QW2::PlainCaption(QW2::TrimAll(CategoryNames(ViewCategory(v), LongName))));
    w.Show(pf::vbModal);
}

void ToolWnd::OpenFromButton() { LoadFresh().Show(pf::vbModal); }

void ToolWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ToolWnd");
    trap(1, [] { WindowOpen(WindowToolbar) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] {
        for (int s = 0; s <= LastNamedSortOrder; ++s)
            SortedByMenu167Item[s].SetCaption(QW2::PlainCaption(CategoryNames(SortCategory(s), LongName)));
    });
    trap(4, [this] { NoOptionBtn[ToolbarSet != 0 ? 1 : 0].SetValue(true); });
}

void ToolWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ToolWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] { Display2::DisplayBtnsUpdate(*this); });
    trap(3, [] { Display4::DrawToolArrow(); });
    trap(4, [this] {
        const int entry = EditedEntry();
        if (ToolbarEditButton >= 11 && ToolbarEditButton <= 13) DrawViewMenu166(ToolbarTable(entry) - 1);
        else if (ToolbarEditButton >= 14 && ToolbarEditButton <= 16) DrawSortedByMenu167(ToolbarTable(entry));
    });
}

void ToolWnd::DrawViewMenu166(int entry) {
    ErrorTrap trap("DrawViewMenu166", "ToolWnd");
    trap(1, [&] { CheckOneEntry(ViewMenu166Item, entry); });
    trap(2,
         [&] { Pops::DrawThePopUp(Surface(), ViewMenu166Item[entry].Caption(), FieldTop, ViewFieldLeft, FieldWidth); });
}

void ToolWnd::DrawSortedByMenu167(int entry) {
    ErrorTrap trap("DrawSortedByMenu167", "ToolWnd");
    trap(1, [&] { CheckOneEntry(SortedByMenu167Item, entry); });
    trap(2, [&] {
        Pops::DrawThePopUp(Surface(), SortedByMenu167Item[entry].Caption(), FieldTop, SortFieldLeft, FieldWidth);
    });
}

void ToolWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "ToolWnd");
    int height = 0;
    trap(1, [&] { height = pf::CInt(Surface().MeasureHeight("Pop UpMenu Text")) + 8 * pf::ScreenTwipsPerPixelY(); });
    trap(2, [&] {
        const bool sortButton = ToolbarEditButton >= 14;
        const int left = sortButton ? SortFieldLeft : ViewMenuLeft;
        if (x < left || x >= left + FieldWidth || y < FieldTop || y >= FieldTop + height) return;
        PopupMenu(sortButton ? SortedByMenu167 : ViewMenu166, left, FieldTop);
    });
}

void ToolWnd::RepaintNow() {
    Surface().Clear();
    Refresh();
}

void ToolWnd::ViewBtn_Click(int button) {
    const bool viewButton = button <= 13;
    ViewMenu166.SetEnabled(viewButton);
    SortedByMenu167.SetEnabled(!viewButton);
    ToolbarEditButton = int16_t(button);
    RepaintNow();
}

void ToolWnd::ViewMenu166Item_Click(int entry) {
    ToolbarTable(EditedEntry()) = int16_t(entry + 1);
    RepaintNow();
}

void ToolWnd::SortedByMenu167Item_Click(int entry) {
    ToolbarTable(EditedEntry()) = int16_t(entry);
    RepaintNow();
}

void ToolWnd::NoOptionBtn_Click(int index) {
    ToolbarSet = index == 1 ? -1 : 0;
    RepaintNow();
}

void ToolWnd::ToolOKBtn_Click() {
    Unload();
    IgnoreErrors([] { TheDisplayWnd().SetFocus(); });
    Display2::DisplayBtnsUpdate(TheDisplayWnd());
}

void ToolWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowToolbar) = 0;
}
