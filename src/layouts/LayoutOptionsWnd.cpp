// layouts/LayoutOptionsWnd.cpp: the Layout Options window, its filling from
// the page options and its reading back.
#include "layouts/LayoutOptionsWnd.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "layouts/layout_menus.h"
#include "layouts/layout_repair.h"
#include "layouts/page_view.h"
#include "platform/drawing/resources_pictures.h"
#include "prefs/captions.h"
#include "print/column_widths.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

// The sample pictures.
constexpr int TitlePaper = 547, ColumnPaper = 549, ThinPaper = 551, ThickPaper = 553, UnitLinesPaper = 555;
constexpr int LastUnitLines = 3;
constexpr int PaperWidth = 690, PaperHeight = 795;  // 46 by 53 pixels
constexpr int OptionBoxHeight = 255, RowStep = 270;

LayoutOptionsWnd& Window() { return TheLayoutOptionsWnd(); }

int16_t& Opt(int option) { return PageOpts(gPwork, option); }

// -1 when the box is ticked; grey and clear count as off.
int16_t Ticked(const pf::CheckBox& box) { return box.Value() == pf::vbChecked ? -1 : 0; }

void Grey(pf::CheckBox& box) {
    box.SetValue(pf::vbGrayed);
    box.SetEnabled(false);
}

void Offer(pf::CheckBox& box, bool ticked) {
    box.SetEnabled(true);
    box.SetValue(ticked ? pf::vbChecked : pf::vbUnchecked);
}

void ShowPaper(pf::PictureBox& box, int picture) { box.SetPicture(pf::LoadResPicture(picture)); }

bool TitleOrColumnFixed(int kind) { return kind >= KindCheatSheet; }

// The caption of the two category frames for the kind and its major category.
std::string CategoryCaption(int kind, int major) {
    if (kind >= KindMarks && kind <= KindText4) return QW2::TrimAll(CategoryNames(major, LongName));
    if (kind == KindFocus || kind == KindFocus2) return QW2::TrimAll(CategoryNames(PositionCategory, LongName));
    return "";
}

// A top frame of two option buttons with its sample picture at the right.
void PlaceChoiceFrame(pf::Frame& frame, int left, int width, const char* caption, pf::OptionButton& first,
                      const char* firstCaption, pf::OptionButton& second, const char* secondCaption,
                      pf::PictureBox& picture) {
    frame.Move(left, 660, width, 1140);
    frame.SetCaption(caption);
    first.Move(240, 330, 1500, OptionBoxHeight);
    first.SetCaption(firstCaption);
    second.Move(240, 630, 1500, OptionBoxHeight);
    second.SetCaption(secondCaption);
    picture.Move(width - PaperWidth - 180, 270, PaperWidth, PaperHeight);
}

}  // namespace

LayoutOptionsWnd::LayoutOptionsWnd() : Form("LayoutOptionsWnd", 8250, 5400) {
    SetCaption("Layout Options");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    TitleLbl.Move(120, 180, 1500, OptionBoxHeight);
    TitleLbl.SetCaption("Paperwork Title:");
    TitleLbl.SetAlignment(pf::vbRightJustify);
    LayoutTypeEF.Move(1680, 135, 6360, 345);

    PlaceChoiceFrame(MajorFrame, 120, 3900, "Major Dividing Lines", MajorThinBtn, "Thin", MajorThickBtn, "Thick",
                     MajorPicture);

    UnitFrame.Move(120, 1920, 3900, 1380);
    UnitFrame.SetCaption("Unit Dividing Lines");
    static constexpr const char* UnitCaptions[4] = {"None", "Dotted", "Thin", "Dotted every third unit"};
    UnitNoneBtn.ForEach([this](pf::OptionButton& b, int i) {
        b.Move(240, 270 + i * RowStep, 2700, OptionBoxHeight);
        b.SetCaption(UnitCaptions[i]);
        b.Click = [this, i] { UnitNoneBtn_Click(i); };
    });
    DividingPicture.Move(3030, 330, PaperWidth, PaperHeight);

    OtherFrame.Move(120, 3420, 3900, 1380);
    OtherFrame.SetCaption("Other");
    const std::pair<pf::CheckBox*, const char*> others[4] = {{&LongHeadsBtn, "Long headers only on pg 1"},
                                                             {&DittosBtn, "Use ditto marks"},
                                                             {&RepeatHeadsBtn, "Repeat column headers"},
                                                             {&PrintIndexBtn, "Print Page Index"}};
    for (int i = 0; i < 4; ++i) {
        others[i].first->Move(240, 270 + i * RowStep, 3500, OptionBoxHeight);
        others[i].first->SetCaption(others[i].second);
    }

    PlaceChoiceFrame(CategoryAsTxtFrame, 4140, 3990, "Category name", CatTitleBtn, "Title", CatColumnBtn, "Column",
                     CategoryPicture);

    CategoryAsTxt1Frame.Move(4140, 1920, 3990, 2280);
    CategoryAsTxt1Frame.SetCaption("Category name");
    const std::pair<pf::CheckBox*, const char*> categoryBoxes[7] = {
        {&OnePerPageBtn, "One per page"},      {&UnusedBtn, "Print unused"},
        {&LoadsBtn, "Print actual loads"},     {&DimRangesBtn, "Print dimmer table"},
        {&WithoutBtn, "Print items without"},  {&PrtTypeBtn, "Print dimmer types"},
        {&PrtStatusBtn, "Print dimmer status"}};
    for (int i = 0; i < 7; ++i) {
        categoryBoxes[i].first->Move(240, 270 + i * RowStep, 3600, OptionBoxHeight);
        categoryBoxes[i].first->SetCaption(categoryBoxes[i].second);
    }

    LayOptCancelBtn.Move(5280, 4800, 1320, 420);
    LayOptCancelBtn.SetCaption("Cancel");
    LayOptCancelBtn.SetCancel(true);
    LayOptOKBtn.Move(6720, 4800, 1320, 420);
    LayOptOKBtn.SetCaption("OK");
    LayOptOKBtn.SetDefault(true);
    LayOptCancelBtn.Click = [this] { Unload(); };
    LayOptOKBtn.Click = [this] { LayOptOKBtn_Click(); };
    MajorThickBtn.Click = [this] { MajorThickBtn_Click(); };
    MajorThinBtn.Click = [this] { MajorThinBtn_Click(); };
    CatTitleBtn.Click = [this] { CatTitleBtn_Click(); };
    CatColumnBtn.Click = [this] { CatColumnBtn_Click(); };
}

LayoutOptionsWnd& TheLayoutOptionsWnd() { return OneWindow<LayoutOptionsWnd>(); }

void LayoutOptionsWnd::Open() {
    // Each opening starts from the window as designed.
    ReleaseWindow<LayoutOptionsWnd>();
    TheLayoutOptionsWnd().Show(pf::vbModal);
    ReleaseWindow<LayoutOptionsWnd>();
}

void LayoutOptionsWnd::Form_Load() {
    WindowOpen(WindowNumber) = -1;
    Misc::CenterForm(*this);
    Layout::SetLayoutOpButtons();
}

void LayoutOptionsWnd::Form_Paint() { Layout::RefreshLayoutPapers(); }

void LayoutOptionsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

void LayoutOptionsWnd::LayOptOKBtn_Click() {
    ErrorTrap trap("LayOptOKBtn_Click", "LayoutOptionsWnd");
    trap(1, [] { Layout::GetLayoutOpButtons(); });
    trap(2, [this] { Unload(); });
    trap(3, [] {
        if (gWorkMode == 1) MainCode4::ImageFind();
    });
    trap(4, [] { MainCode4::ImageFigwid(); });
    trap(5, [] { Layout::RedrawPageView(); });
}

void LayoutOptionsWnd::MajorThickBtn_Click() {
    ErrorTrap trap("MajorThickBtn_Click", "LayoutOptionsWnd");
    trap(1, [this] { ShowPaper(MajorPicture, ThickPaper); });
    trap(2, [this] { MajorThickBtn.SetValue(true); });
}

void LayoutOptionsWnd::MajorThinBtn_Click() {
    ErrorTrap trap("MajorThinBtn_Click", "LayoutOptionsWnd");
    trap(1, [this] { ShowPaper(MajorPicture, ThinPaper); });
    trap(2, [this] { MajorThinBtn.SetValue(true); });
}

void LayoutOptionsWnd::UnitNoneBtn_Click(int index) {
    ErrorTrap trap("UnitNoneBtn_Click", "LayoutOptionsWnd");
    trap(1, [this, index] { ShowPaper(DividingPicture, UnitLinesPaper + 2 * index); });
}

void LayoutOptionsWnd::CatTitleBtn_Click() {
    ErrorTrap trap("CatTitleBtn_Click", "LayoutOptionsWnd");
    trap(1, [this] { ShowPaper(CategoryPicture, TitlePaper); });
    trap(2, [this] { CatTitleBtn.SetValue(true); });
    trap(3, [this] { RepeatHeadsBtn.SetValue(pf::vbUnchecked); });
}

void LayoutOptionsWnd::CatColumnBtn_Click() {
    ErrorTrap trap("CatColumnBtn_Click", "LayoutOptionsWnd");
    trap(1, [this] { ShowPaper(CategoryPicture, ColumnPaper); });
    trap(2, [this] { CatColumnBtn.SetValue(true); });
    trap(3, [this] { Grey(RepeatHeadsBtn); });
}

namespace Layout {

void SetLayoutOpButtons() {
    ErrorTrap trap("SetLayoutOpButtons", "Layout");
    LayoutOptionsWnd& w = Window();
    const int k = gPwork, m = gMajorTyp;
    trap(1, [&] { w.LayoutTypeEF.SetText(PworkTitle); });
    trap(2, [&] {
        if (m < 0) return;
        const std::string caption = CategoryCaption(k, m);
        w.CategoryAsTxtFrame.SetCaption(caption);
        w.CategoryAsTxt1Frame.SetCaption(caption);
    });
    trap(3, [&] {
        const bool fixed = TitleOrColumnFixed(k);
        w.MajorThinBtn.SetEnabled(!fixed);
        w.MajorThickBtn.SetEnabled(!fixed);
        if (!fixed && Opt(OptMajorThick) != 0) w.MajorThickBtn.SetValue(true);
        else w.MajorThinBtn.SetValue(true);
    });
    trap(4, [&] {
        w.UnitNoneBtn.ForEach([](pf::OptionButton& b, int) { b.SetValue(false); });
        const int lines = Opt(OptUnitLines);
        if (lines >= 0 && lines <= LastUnitLines) w.UnitNoneBtn[lines].SetValue(true);
    });
    trap(5, [&] {
        const bool fixed = TitleOrColumnFixed(k);
        w.CatTitleBtn.SetEnabled(!fixed);
        w.CatColumnBtn.SetEnabled(!fixed);
        if (!fixed && Opt(OptCategoryTitle) == -1) w.CatTitleBtn.SetValue(true);
        else w.CatColumnBtn.SetValue(true);
    });
    trap(6, [&] {
        if (k == KindMarks) {
            w.CatTitleBtn.SetValue(true);
            w.CatColumnBtn.SetEnabled(false);
        } else if (k == KindWorksheet || k == KindReport) {
            w.CatColumnBtn.SetValue(true);
            w.CatColumnBtn.SetEnabled(false);
        }
    });
    trap(7, [&] {
        if (k >= KindChannel && k <= KindFocus2) Offer(w.OnePerPageBtn, Opt(OptOnePerPage) != 0);
        else Grey(w.OnePerPageBtn);
    });
    trap(8, [&] {
        if (k == KindWorksheet || k == KindSystem || k == KindReport) {
            w.UnusedBtn.SetEnabled(false);
        } else if (m >= FirstListCategory && k != KindCheatSheet) {
            Grey(w.UnusedBtn);
        } else {
            Offer(w.UnusedBtn, Opt(OptPrintUnused) != 0);
        }
    });
    trap(9, [&] {
        if (m == DimmerCategory) Offer(w.LoadsBtn, Opt(OptActualLoads) != 0);
        else Grey(w.LoadsBtn);
    });
    trap(10, [&] {
        if (k >= KindChannel && k <= KindFocus2 && m >= PositionCategory)
            Offer(w.DimRangesBtn, Opt(OptDimmerTable) != 0);
        else Grey(w.DimRangesBtn);
    });
    trap(11, [&] { Offer(w.LongHeadsBtn, Opt(OptLongHeaderEvery) != -1); });
    trap(12, [&] {
        if (k <= KindText4 || k == KindReport) Offer(w.DittosBtn, Opt(OptDittos) == -1);
        else Grey(w.DittosBtn);
    });
    trap(13, [&] {
        const bool headed = (k <= KindFocus2 || k == KindReport) && k != KindMarks;
        if (headed && Opt(OptCategoryTitle) == -1) Offer(w.RepeatHeadsBtn, Opt(OptRepeatHeaders) == -1);
        else Grey(w.RepeatHeadsBtn);
    });
    trap(14, [&] {
        if (k == KindWorksheet || k == KindSystem || k == KindReport) w.WithoutBtn.SetEnabled(false);
        else Offer(w.WithoutBtn, Opt(OptItemsWithout) == -1);
    });
    trap(15, [&] {
        if (m >= FirstListCategory && m <= LastListCategory) {
            Offer(w.PrintIndexBtn, Opt(OptPageIndex) == -1);
        } else {
            Opt(OptPageIndex) = 0;
            Grey(w.PrintIndexBtn);
        }
    });
    trap(16, [&] {
        if (k == KindDimmer) {
            Offer(w.PrtTypeBtn, Opt(OptDimmerTypes) == -1);
            Offer(w.PrtStatusBtn, Opt(OptDimmerStatus) == -1);
        } else {
            Grey(w.PrtTypeBtn);
            Grey(w.PrtStatusBtn);
        }
    });
}

void GetLayoutOpButtons() {
    ErrorTrap trap("GetLayoutOpButtons", "Layout");
    LayoutOptionsWnd& w = Window();
    const int k = gPwork;
    trap(1, [&] {
        const std::string title = w.LayoutTypeEF.Text();
        if (title.empty()) return;
        PworkTitle = title;
        PaperworkTitles(k) = title;
    });
    trap(2, [] { QW2::SetPops(); });
    trap(3, [&] { Opt(OptMajorThick) = w.MajorThinBtn.Value() ? 0 : -1; });
    trap(4, [&] {
        for (int i = 0; i <= LastUnitLines; ++i) {
            if (!w.UnitNoneBtn[i].Value()) continue;
            Opt(OptUnitLines) = int16_t(i);
            return;
        }
    });
    trap(5, [&] { Opt(OptCategoryTitle) = w.CatTitleBtn.Value() ? -1 : 0; });
    trap(6, [&] { Opt(OptOnePerPage) = Ticked(w.OnePerPageBtn); });
    trap(7, [&] { Opt(OptPrintUnused) = k == KindSystem ? 0 : Ticked(w.UnusedBtn); });
    trap(8, [&] {
        Opt(OptActualLoads) = Ticked(w.LoadsBtn);
        Opt(OptDimmerTable) = Ticked(w.DimRangesBtn);
    });
    trap(9, [&] { Opt(OptLongHeaderEvery) = Ticked(w.LongHeadsBtn) ? 0 : -1; });
    trap(10, [&] {
        Opt(OptDittos) = Ticked(w.DittosBtn);
        Opt(OptRepeatHeaders) = Ticked(w.RepeatHeadsBtn);
    });
    trap(11, [&] { Opt(OptItemsWithout) = k == KindSystem ? 0 : Ticked(w.WithoutBtn); });
    trap(12, [&] {
        if (k != KindMarks) return;
        Opt(OptCategoryTitle) = -1;
        Opt(OptOnePerPage) = -1;
        Opt(OptRepeatHeaders) = -1;
    });
    trap(13, [&] {
        Opt(OptPageIndex) = Ticked(w.PrintIndexBtn);
        // The two focus-chart kinds share their page index.
        if (k == KindFocus) PageOpts(KindFocus2, OptPageIndex) = Opt(OptPageIndex);
        if (k == KindFocus2) PageOpts(KindFocus, OptPageIndex) = Opt(OptPageIndex);
    });
    trap(14, [&] {
        Opt(OptDimmerTypes) = Ticked(w.PrtTypeBtn);
        Opt(OptDimmerStatus) = Ticked(w.PrtStatusBtn);
    });
    trap(15, [k] { ValidateLayout(int16_t(k)); });
    trap(16, [] { DocDirty(DocLayouts) = -1; });
}

void RefreshLayoutPapers() {
    ErrorTrap trap("RefreshLayoutPapers", "Layout");
    LayoutOptionsWnd& w = Window();
    const bool ownPapers = !TitleOrColumnFixed(gPwork);
    trap(1, [&] {
        if (ownPapers) ShowPaper(w.MajorPicture, Opt(OptMajorThick) != 0 ? ThickPaper : ThinPaper);
    });
    trap(2, [&] {
        const int lines = Opt(OptUnitLines);
        if (lines >= 0 && lines <= LastUnitLines) ShowPaper(w.DividingPicture, UnitLinesPaper + 2 * lines);
    });
    trap(3, [&] {
        if (ownPapers) ShowPaper(w.CategoryPicture, Opt(OptCategoryTitle) == -1 ? TitlePaper : ColumnPaper);
    });
}

}  // namespace Layout
