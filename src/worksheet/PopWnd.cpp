// worksheet/PopWnd.cpp: the shared pop-up menus and their choice handlers.
#include "worksheet/PopWnd.h"

#include <memory>
#include <string>

#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/invalidate.h"
#include "model/item_sort.h"
#include "model/print_limits.h"
#include "platform/windows/application.h"
#include "prefs/captions.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/kept_choices.h"
#include "worksheet/view_button.h"

namespace {

constexpr const char* ViewCaptions[23] = {
    "Channel",      "Dimmer",  "Hanging Position", "Purpose",  "Instrument Type", "Color",    "Template", "Circuit #",
    "Circuit Name", "Wattage", "System",           "Number 1", "Number 2",        "Number 3", "Number 4", "Text 1",
    "Text 2",       "Text 3",  "Text 4",           "Marked",   "Not Marked",      "Flagged",  "All"};
constexpr const char* SortCaptions[20] = {"Position", "Channel",  "Dimmer",       "Purpose",   "Type",
                                          "Color",    "Template", "Circuit Name", "Circuit #", "System",
                                          "Number 1", "Number 2", "Number 3",     "Number 4",  "Text 1",
                                          "Text 2",   "Text 3",   "Text 4",       "Mark",      "Custom"};

}  // namespace

void CheckOneEntry(pf::ControlArray<pf::Menu>& items, int entry) {
    items.ForEach([](pf::Menu& item, int) { item.SetChecked(false); });
    items[entry].SetChecked(true);
}

PopWnd::PopWnd() : Form("PopWnd") {
    for (pf::Menu* menu : {&ViewMenu157, &SortedByMenu156, &LimitsPop, &WorksheetPop}) menu->SetVisible(false);
    ViewMenu157Item.ForEach([](pf::Menu& item, int e) { item.SetCaption(ViewCaptions[e]); });
    SortedByMenu156Item.ForEach([](pf::Menu& item, int e) { item.SetCaption(SortCaptions[e]); });
    LimitsPopItem.ForEach(
        [](pf::Menu& item, int e) { item.SetCaption(e == 0 ? std::string("None") : qw::DefaultLimitLabel(e)); });
    ViewMenu157Item.Wire([this](pf::Menu& item, int e) { item.Click = [this, e] { ViewMenu157Item_Click(e); }; });
    SortedByMenu156Item.Wire(
        [this](pf::Menu& item, int e) { item.Click = [this, e] { SortedByMenu156Item_Click(e); }; });
    LimitsPopItem.Wire([this](pf::Menu& item, int e) { item.Click = [this, e] { LimitsPopItem_Click(e); }; });
}

PopWnd& ThePopWnd() {
    PopWnd& window = OneWindow<PopWnd>();
    if (!window.Loaded()) window.Load();
    return window;
}

// Loaded after the last renaming of the categories, so it takes their names now.
void PopWnd::Form_Load() { QW2::SetCategoryCaptions(*this); }

void PopWnd::ViewMenu157Item_Click(int entry) {
    ErrorTrap trap("ViewMenu157Item_Click", "PopWnd");
    trap(1, [&] { CheckOneEntry(ViewMenu157Item, entry); });
    trap(2, [] { PositionLockFlags(0) = 0; });
    trap(3, [&] { gIT = int16_t(entry + 1); });
    trap(4, [] { MainCode5::ViewButton(); });
}

void PopWnd::SortedByMenu156Item_Click(int entry) {
    ErrorTrap trap("SortedByMenu156Item_Click", "PopWnd");
    trap(1, [&] { CheckOneEntry(SortedByMenu156Item, entry); });
    trap(2, [] { PositionLockFlags(0) = 0; });
    trap(3, [&] {
        gDIO = int16_t(entry);
        FullRedraw = -1;
        gChosen = -1;
        SortOrderBroken = 0;
    });
    trap(4, [] {
        if (gNF >= 0) QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
    });
    trap(5, [] {
        FullRedraw = -1;
        gChosen = -1;
        qw::RefreshWorksheet();
    });
}

void PopWnd::LimitsPopItem_Click(int entry) {
    ErrorTrap trap("LimitsPopItem_Click", "PopWnd");
    pf::Form* active = pf::ActiveForm();
    if (!active) return;
    trap(1, [&] { Display::PutLimitInForce(int16_t(entry)); });
    trap(2, [&] { QW2::InvalidateWindow(*active); });
}
