// interchange/merge/MergeWnd.cpp: the File Merge window's controls, its mark
// pop-up and its handlers.
#include "interchange/merge/MergeWnd.h"

#include <algorithm>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/output_surface.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/merge_choices.h"
#include "interchange/merge/merge_road.h"
#include "model/selection.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "worksheet/popup_fields.h"

namespace {

const pf::FontSpec WindowFont{"Arial", 9.75};
constexpr int MergeWidth = 7305, MergeHeight = 4710;
// Room kept free right of the general parts' right column.
constexpr int GeneralRight = 45;

struct BoxPlace {
    pf::CheckBox MergeWnd::*box;
    int left, top;
    const char* caption;
};
constexpr BoxPlace GeneralParts[] = {
    {&MergeWnd::MergeCtlBtn, 195, 915, "Control Info"},
    {&MergeWnd::MergeStkBtn, 2610, 915, "Stock equip. qty."},
    {&MergeWnd::MergePosNotesBtn, 5160, 915, "Position Notes"},
    {&MergeWnd::MergeColInfoBtn, 210, 1170, "Color Frame Info"},
    {&MergeWnd::MergeVocabBtn, 2610, 1170, "Vocabulary"},
    {&MergeWnd::MergeCktNotesBtn, 5160, 1170, "Circuit Notes"},
    {&MergeWnd::ColNamesBtn, 210, 1440, "Column Names"},
    {&MergeWnd::MergeFootsBtn, 5160, 1440, "Footnotes"},
};

// A general part a file kind can give: unchecked and enabled, else greyed.
void Offer(pf::CheckBox& box, bool offered) {
    box.SetValue(offered ? pf::vbUnchecked : pf::vbGrayed);
    box.SetEnabled(offered);
}

}  // namespace

MergeWnd& TheMergeWnd() { return OneWindow<MergeWnd>(); }

MergeWnd::MergeWnd() : Form("MergeWnd", MergeWidth, MergeHeight) {
    SetCaption("File Merge");
    SetDialogStyle();
    SetShowInTaskbar(false);
    SetFont(WindowFont);
    const pf::FontSpec bold{"Arial", 9.75, true};
    Label2.Move(30, 150, 1860, 330);
    Label2.SetAlignment(pf::vbRightJustify);
    Label2.SetFont(bold);
    Label2.SetCaption("Merge File:");
    MergeFileTxt.Move(2040, 150, 5115, 330);
    MergeFileTxt.SetFont(bold);
    MergeFileTxt.SetUseMnemonic(false);
    Line1.SetPoints(0, 495, 7275, 495);
    Label3.Move(120, 585, 6180, 255);
    Label3.SetCaption("Bring these things in from the Merge File:");
    for (const BoxPlace& place : GeneralParts) {
        pf::CheckBox& box = this->*place.box;
        // The right column keeps inside the window.
        box.Move(place.left, place.top, std::min(2325, MergeWidth - GeneralRight - place.left), 240);
        box.SetCaption(place.caption);
    }
    Line2.SetPoints(60, 1770, 7245, 1770);
    Label4.Move(195, 1845, 4020, 690);
    Label4.SetFont(pf::FontSpec{"Arial", 9});
    Label4.SetCaption(
        "For each item in the Merge file, match it with an item in the current file and import the data in the "
        "categories checked here:");
    MergeAddBtn.Move(4575, 2505, 2475, 240);
    MergeAddBtn.SetCaption("Add unmatched items");
    AllArrow.Move(210, 2700, 420, 330);
    AllArrow.SetFont(pf::FontSpec{"Marlett", 9.75});
    AllArrow.SetCaption("a");
    AllArrow.Click = [this] { AllArrow_Click(); };
    MergeMarkBtn.Move(4785, 2895, 2265, 240);
    MergeMarkBtn.SetCaption("and give  them");
    MergeScrollBar.Move(4020, 3045, 255, 1320);
    MergeScrollBar.SetMin(0);
    MergeScrollBar.SetMax(LastColumnCategory);
    MergeScrollBar.SetLargeChange(4);
    MergeScrollBar.Change = [this] { MergeScrollBar_Change(); };
    MergeCnclBtn.Move(4605, 4020, 1110, 375);
    MergeCnclBtn.SetCaption("Cancel");
    MergeCnclBtn.SetCancel(true);
    MergeCnclBtn.Click = [this] { MergeCnclBtn_Click(); };
    MergeOKBtn.Move(5940, 4020, 1110, 375);
    MergeOKBtn.SetCaption("OK");
    MergeOKBtn.SetDefault(true);
    MergeOKBtn.Click = [this] { MergeOKBtn_Click(); };
    MarkMenu.SetVisible(false);
    MarkItem.ForEach([](pf::Menu& item, int i) { item.SetCaption("Mark " + std::to_string(i + 1)); });
    MarkItem.Wire([this](pf::Menu& item, int i) { item.Click = [this, i] { MarkItem_Click(i); }; });
}

void MergeWnd::Open() {
    ErrorTrap trap("Open", "MergeWnd");
    trap(1, [] {
        MergeWnd& window = TheMergeWnd();
        if (!window.Visible()) window.Show(pf::vbModal);
    });
}

void MergeWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "MergeWnd");
    trap(1, [] {
        WindowOpen(WindowNumber) = -1;
        qw::SetTwips();
    });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] {
        std::string full = OtherFilePath, name, folder;
        File4::FigureFilePath(full, name, folder);
        MergeFileTxt.SetCaption(name.empty() ? full : name);
    });
    trap(4, [this] {
        MergeMarkText = MarkSymbols.substr(0, 1);
        MarkItem.ForEach([](pf::Menu& item, int i) {
            const std::string letter = MarkSymbols.substr(std::size_t(i), 1);
            item.SetChecked(false);
            item.SetCaption(letter);
            if (letter == MergeMarkText) item.SetChecked(true);
        });
    });
    trap(5, [this] {
        const bool show = OtherFileKind == FileShow3 || OtherFileKind == FileShow12;
        for (pf::CheckBox* box : {&MergeCtlBtn, &MergeStkBtn, &MergeColInfoBtn, &MergeVocabBtn, &MergeFootsBtn})
            Offer(*box, show);
        for (pf::CheckBox* box : {&MergePosNotesBtn, &MergeCktNotesBtn, &ColNamesBtn})
            Offer(*box, OtherFileKind == FileShow3);
    });
    trap(6, [this] {
        for (int c = 0; c <= LastColumnCategory; ++c) ScratchList(MergeCategories + c) = 0;
        MergeAddBtn.SetValue(pf::vbUnchecked);
        MergeMarkBtn.SetValue(pf::vbUnchecked);
        MergeScrollBar.SetValue(0);
    });
}

void MergeWnd::DrawMarkField(const std::string& caption) {
    Pops::DrawThePopUp(Surface(), caption + MergeMarkText, MarkFieldTop, MarkFieldLeft, MarkFieldWidth);
}

void MergeWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "MergeWnd");
    trap(1, [] { Merge::MergeRefresh(); });
    trap(2, [this] { DrawMarkField("Mark:  "); });
}

void MergeWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "MergeWnd");
    int fieldBottom = 0;
    trap(1, [&] {
        pf::Surface& s = Surface();
        s.SetFontFace("Arial");
        s.SetFontPoints(10);
        fieldBottom = MarkFieldTop + pf::CInt(s.MeasureHeight("Pop UpMenu Text") + 8 * pf::ScreenTwipsPerPixelY());
    });
    if (x >= MarkFieldLeft && x < MarkFieldLeft + MarkFieldWidth && y >= MarkFieldTop && y < fieldBottom) {
        trap(2, [this] { PopupMenu(MarkMenu, MarkFieldLeft, MarkFieldTop); });
        return;
    }
    trap(3, [&] {
        MouseDownX = pf::ToInt16(pf::CInt(x));
        MouseDownY = pf::ToInt16(pf::CInt(y));
        QW2::ReadModifierKeys();
    });
    trap(4, [] { Merge::MergeClick(); });
}

// The window has no close box; a close by the window manager is Cancel.
void MergeWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode == pf::vbFormControlMenu) Import::CancelImport();
}

void MergeWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

void MergeWnd::MergeScrollBar_Change() { Merge::MergeRefresh(); }

void MergeWnd::AllArrow_Click() { Merge::MergeMouse(); }

void MergeWnd::MarkItem_Click(int index) {
    ErrorTrap trap("MarkItem_Click", "MergeWnd");
    trap(1, [&] {
        MergeMarkText = MarkSymbols.substr(std::size_t(index), 1);
        MarkItem.ForEach([index](pf::Menu& item, int i) { item.SetChecked(i == index); });
    });
    trap(2, [this] { DrawMarkField("Mark: "); });
}

void MergeWnd::MergeOKBtn_Click() {
    ErrorTrap trap("MergeOKBtn_Click", "MergeWnd");
    bool chosen = false;
    trap(1, [&] { chosen = Merge::FNMergeGetInfo(); });
    trap(2, [this] { Unload(); });
    trap(3, [&] { Merge::MergeAccepted(chosen); });
}

void MergeWnd::MergeCnclBtn_Click() {
    ErrorTrap trap("MergeCnclBtn_Click", "MergeWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { Import::CancelImport(); });
}
