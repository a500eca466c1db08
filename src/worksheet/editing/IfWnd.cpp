// worksheet/editing/IfWnd.cpp: the Search & Replace window's controls, its
// two drawn category fields and its handlers.
#include "worksheet/editing/IfWnd.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "model/undo.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/screen.h"
#include "prefs/function_keys.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/editing/search_replace.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int16_t SearchReplaceUndo = 3;

bool IsNumberCategory(int category) { return category >= ChannelCategory && category <= LastNumberCategory; }

}  // namespace

IfWnd::IfWnd() : Form("IfWnd", 6795, 5505) {
    SetCaption("Search & Replace");
    SetDialogStyle();
    SetKeyPreview(true);
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec bold{"Arial", 9.75, true};
    for (auto [label, caption, left, top] :
         {std::tuple{&Label2, "Search for:", 90, 210}, std::tuple{&Label3, "Replace:", 90, 1845},
          std::tuple{&Label4, "Where:", 90, 3600}}) {
        label->Move(left, top, 1275, 330);
        label->SetCaption(caption);
        label->SetFont(bold);
        label->SetAlignment(pf::vbRightJustify);
    }
    SearchListBtn.Move(5310, 450, 1020, 360);
    SearchListBtn.SetCaption("List...");
    SearchListBtn.Click = [this] { SearchListBtn_Click(); };
    ContainsBtn[0].Move(585, 780, 1605, 270);
    ContainsBtn[0].SetCaption("Containing");
    ContainsBtn[1].Move(600, 1140, 1605, 270);
    ContainsBtn[1].SetCaption("Matching");
    SearchText.Move(2385, 915, 3945, 360);
    Line1.SetPoints(15, 1635, 6735, 1635);
    ReplaceListBtn.Move(5310, 1950, 1020, 360);
    ReplaceListBtn.SetCaption("List...");
    ReplaceListBtn.Click = [this] { ReplaceListBtn_Click(); };
    Label1.Move(1275, 2415, 930, 225);
    Label1.SetCaption("with");
    Label1.SetAlignment(pf::vbRightJustify);
    ReplaceText.Move(2385, 2385, 3945, 360);
    SRAppendBtn.Move(630, 2850, 1755, 285);
    SRAppendBtn.SetCaption("Append");
    WattsAlsoBtn.Move(2400, 2850, 3975, 285);
    WattsAlsoBtn.SetCaption("Change wattage also");
    Line2.SetPoints(0, 3345, 6735, 3345);
    WhatFrame.Move(1695, 3420, 4920, 1170);
    WhatFrame.SetCaption("");
    const char* where[3] = {"Entire worksheet", "In selected rows", "Below last selected row"};
    for (int i = 0; i < 3; ++i) {
        WhatBtn[i].Move(75, 165 + 345 * i, 4005, 255);
        WhatBtn[i].SetCaption(where[i]);
    }
    Line3.SetPoints(30, 4695, 6765, 4695);
    SRCancelBtn.Move(165, 4935, 1620, 435);
    SRCancelBtn.SetCaption("&Cancel");
    SRCancelBtn.SetCancel(true);
    SRCancelBtn.Click = [this] { SRCancelBtn_Click(); };
    SearchReplaceBtn.Move(1995, 4935, 2610, 435);
    SearchReplaceBtn.SetCaption("&Search && Replace");
    SearchReplaceBtn.SetDefault(true);
    SearchReplaceBtn.Click = [this] { SearchReplaceBtn_Click(); };
    SearchOnlyBtn.Move(4800, 4935, 1815, 435);
    SearchOnlyBtn.SetCaption("Search &Only");
    SearchOnlyBtn.Click = [this] { SearchOnlyBtn_Click(); };
    SearchForMenu102.SetVisible(false);
    ReplaceMenu103.SetVisible(false);
    SearchItem.Wire([this](pf::Menu& item, int n) { item.Click = [this, n] { SearchItem_Click(n); }; });
    ReplaceItem.Wire([this](pf::Menu& item, int n) { item.Click = [this, n] { ReplaceItem_Click(n); }; });
}

IfWnd& TheIfWnd() { return OneWindow<IfWnd>(); }

void IfWnd::Open() {
    ErrorTrap trap("Open", "IfWnd");
    IfWnd& w = TheIfWnd();
    trap(1, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
    });
    trap(2, [&] { w.SetFocus(); });
}

void IfWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "IfWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        Misc::CenterForm(*this);
    });
    trap(2, [this] {
        for (int n = 0; n <= LastColumnCategory; ++n) {
            const std::string name = QW2::TrimAll(CategoryNames(n, LongName));
            SearchItem[n].SetCaption(name);
            ReplaceItem[n].SetCaption(name);
        }
    });
    trap(3, [this] {
        SearchText.SetText(SearchForText);
        ReplaceText.SetText(ReplaceWithText);
        ContainsBtn[SearchContaining == -1 ? 0 : 1].SetValue(true);
        SRAppendBtn.SetValue((ReplaceOptions & ReplaceAppend) != 0 ? pf::vbChecked : pf::vbUnchecked);
        WhatBtn[SearchScope >= 0 && SearchScope <= 2 ? SearchScope : 0].SetValue(true);
    });
    trap(7, [this] {
        bool anySelected = false;
        for (int16_t r = 0; r <= gNF && !anySelected; ++r) anySelected = gSel(r) != 0;
        if (!anySelected) {
            WhatBtn[0].SetValue(true);
            SearchScope = 0;
        }
        WhatBtn[1].SetEnabled(anySelected);
        WhatBtn[2].SetEnabled(anySelected);
    });
    trap(8, [this] { SetWattsAlso(); });
}

void IfWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "IfWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] { IfUpdate(); });
    trap(3, [this] { DrawSearchForMenu102(SearchCategory); });
    trap(4, [this] { DrawReplaceMenu103(ReplaceCategory); });
}

void IfWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

void IfWnd::IfUpdate() {
    ErrorTrap trap("IfUpdate", "Display3");
    trap(1, [this] {
        const bool numeric = IsNumberCategory(SearchCategory);
        ContainsBtn[0].SetEnabled(!numeric);
        if (numeric) ContainsBtn[1].SetValue(true);
        SearchListBtn.SetEnabled(IsListCategory(SearchCategory));
    });
    trap(2, [this] {
        SRAppendBtn.SetEnabled(IsListCategory(ReplaceCategory) || ReplaceCategory == MarkCategory);
        ReplaceListBtn.SetEnabled(IsListCategory(ReplaceCategory));
    });
}

void IfWnd::SetWattsAlso() {
    if (ReplaceCategory == TypeCategory) {
        WattsAlsoBtn.SetEnabled(true);
        WattsAlsoBtn.SetValue((ReplaceOptions & ReplaceWattsToo) != 0 ? pf::vbChecked : pf::vbUnchecked);
    } else {
        WattsAlsoBtn.SetValue(pf::vbGrayed);
        WattsAlsoBtn.SetEnabled(false);
    }
}

void IfWnd::DrawSearchForMenu102(int16_t category) {
    CheckOneEntry(SearchItem, category);
    Pops::DrawWholePopUp(Surface(), SearchItem[category].Caption(), SearchPickerTop, PickerLeft, PickerWidth, true);
}

void IfWnd::DrawReplaceMenu103(int16_t category) {
    CheckOneEntry(ReplaceItem, category);
    Pops::DrawWholePopUp(Surface(), ReplaceItem[category].Caption(), ReplacePickerTop, PickerLeft, PickerWidth, true);
}

void IfWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "IfWnd");
    trap(1, [&] {
        const long px = std::lround(x), py = std::lround(y);
        for (auto [top, menu] :
             {std::pair{SearchPickerTop, &SearchForMenu102}, std::pair{ReplacePickerTop, &ReplaceMenu103}}) {
            if (px < PickerLeft || px >= PickerLeft + PickerWidth || py < top || py >= top + PickerClickHeight)
                continue;
            PopupMenu(*menu, PickerLeft, top);
            QW2::InvalidateWindow(*this);
            return;
        }
    });
}

void IfWnd::SearchItem_Click(int n) {
    ErrorTrap trap("SearchItem_Click", "IfWnd");
    trap(1, [&] {
        SearchCategory = int16_t(n);
        CheckOneEntry(SearchItem, n);
        ContainsBtn[0].SetEnabled(!IsNumberCategory(n));
        SearchListBtn.SetEnabled(IsListCategory(n));
        ContainsBtn[1].SetValue(true);
    });
}

void IfWnd::ReplaceItem_Click(int n) {
    ErrorTrap trap("ReplaceItem_Click", "IfWnd");
    trap(1, [&] {
        ReplaceCategory = int16_t(n);
        CheckOneEntry(ReplaceItem, n);
        ReplaceListBtn.SetEnabled(IsListCategory(n));
        SRAppendBtn.SetEnabled(IsListCategory(n) || n == MarkCategory);
        SetWattsAlso();
    });
}

void IfWnd::KeepSettings(int16_t replaceCategory) {
    SearchForText = SearchText.Text();
    ReplaceWithText = ReplaceText.Text();
    SearchContaining = ContainsBtn[0].Value() ? int16_t(-1) : int16_t(0);
    if (IsNumberCategory(SearchCategory)) SearchContaining = 0;
    ReplaceOptions = 0;
    if (SRAppendBtn.Value() == pf::vbChecked && (replaceCategory == MarkCategory || IsListCategory(replaceCategory)))
        ReplaceOptions |= ReplaceAppend;
    if (WattsAlsoBtn.Value() == pf::vbChecked) ReplaceOptions |= ReplaceWattsToo;
    for (int16_t i = 0; i < 3; ++i)
        if (WhatBtn[i].Value()) SearchScope = i;
}

void IfWnd::Run(bool doReplace) {
    ErrorTrap trap(doReplace ? "SearchReplaceBtn_Click" : "SearchOnlyBtn_Click", "IfWnd");
    trap(1, [&] {
        if (doReplace) Undo::UndoSave(SearchReplaceUndo);
    });
    trap(2, [&] {
        // An empty worksheet leaves the remembered settings as they were.
        if (gNF >= 0) KeepSettings(ReplaceCategory);
        Display3::SearchReplace(SearchCategory, ReplaceCategory, doReplace);
    });
    trap(3, [this] { Unload(); });
}

void IfWnd::SearchOnlyBtn_Click() { Run(false); }

void IfWnd::SearchReplaceBtn_Click() { Run(true); }

void IfWnd::SRCancelBtn_Click() { Unload(); }

void IfWnd::ListButton(int16_t category, int requester, const pf::TextBox& field) {
    ErrorTrap trap("ListButton", "IfWnd");
    trap(1, [&] {
        if (!IsListCategory(category)) return;
        gSC = int16_t(category - FirstListCategory);
        if (gEX(gSC) < 1) return;
        ChooseRequester = int16_t(requester);
        ArrowKeysNavigate = -1;
        if (ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>(); chooser && chooser->Visible()) chooser->Unload();
        ChooseNameWnd::ShowChooser();
        Lists::SetChooseChoice(field.Text());
        TheChooseNameWnd().SetFocus();
    });
}

void IfWnd::SearchListBtn_Click() { ListButton(SearchCategory, RequesterSearchText, SearchText); }

void IfWnd::ReplaceListBtn_Click() { ListButton(ReplaceCategory, RequesterReplaceText, ReplaceText); }

void IfWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    IgnoreErrors([&] {
        int key = keyCode;
        Display4::FNFKeyPlayback(key);
    });
}

void IfWnd::Form_KeyPress(int& keyAscii) {
    ErrorTrap trap("Form_KeyPress", "IfWnd");
    trap(1, [&] {
        if (keyAscii != pf::CtrlL) return;
        const pf::Control* focused = ActiveControl();
        if (focused == &SearchText && IsListCategory(SearchCategory)) {
            gSC = int16_t(SearchCategory - FirstListCategory);
            ChooseRequester = RequesterSearchText;
        } else if (focused == &ReplaceText && IsListCategory(ReplaceCategory)) {
            gSC = int16_t(ReplaceCategory - FirstListCategory);
            ChooseRequester = RequesterReplaceText;
        } else {
            return;
        }
        if (ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>(); chooser && chooser->Visible()) chooser->Unload();
        ChooseNameWnd::ShowChooser();
        TheChooseNameWnd().SetFocus();
    });
}
