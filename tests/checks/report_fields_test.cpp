// tests/checks/report_fields_test.cpp: the Layout and Report Format fields on a
// window that holds them at each report window's place: the entries filled
// and marked, the fields that answer a press, a layout file read at once, and
// one destination for every window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/report_fields.h"
#include "layouts/layout_file.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace report_fields_test {

namespace {

// A report window as far as its two fields go.
class FieldsWnd : public pf::Form {
public:
    explicit FieldsWnd(const ReportFieldsPlace& place) : Form("FieldsWnd", 7400, 4500), Fields(*this, place) {}
    ReportFields Fields;

private:
    void Form_Paint() override { Fields.Paint(); }
    void Form_MouseDown(int, int, float x, float y) override {
        Fields.MouseDown(int(std::lround(x)), int(std::lround(y)));
    }
};

class ReportFieldsTest : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::MkDir(Folder() + "Layouts");
        // Every font named and inch margins: a file reads back without notices.
        for (int k = 0; k <= LastKind; ++k) {
            for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
            for (int m = MarginTop; m <= MarginRight; ++m) Margins(k, m) = 100;
        }
        DocNames(DocLayouts).clear();
        DocFolders(DocLayouts).clear();
    }
    // A layout file in the Layouts folder whose Color Schedule has the title.
    void WriteLayouts(const std::string& name, const std::string& title) {
        const std::string mine = PaperworkTitles(KindColor);
        PaperworkTitles(KindColor) = title;
        ASSERT_EQ(Layout::FNLayoutSave(name, Folder() + "Layouts/"), -1);
        PaperworkTitles(KindColor) = mine;
    }
    static void List(const std::vector<std::string>& names) {
        LayoutFileCount = int16_t(names.size());
        for (size_t i = 0; i < names.size(); ++i) LayoutFileList(int(i) + 1) = names[i];
    }
    static std::vector<int> Checked(const pf::ControlArray<pf::Menu>& items) {
        std::vector<int> checked;
        items.ForEach([&](pf::Menu& item, int index) {
            if (item.Checked()) checked.push_back(index);
        });
        return checked;
    }
};

TEST_F(ReportFieldsTest, WithoutLayoutFilesTwentyNoneEntriesShowAndTheFirstIsMarked) {
    FieldsWnd w(ErrorChkFieldsPlace);
    w.Show(pf::vbModeless);
    pf::user::Paint(w);
    EXPECT_EQ(w.Fields.LayoutItem.Count(), 20);
    w.Fields.LayoutItem.ForEach([](pf::Menu& item, int index) {
        EXPECT_EQ(item.Caption(), "(none)") << index;
        EXPECT_TRUE(item.Visible()) << index;
    });
    EXPECT_EQ(Checked(w.Fields.LayoutItem), std::vector<int>{0});
}

struct CurrentCase {
    const char* name;
    const char* current;  // DocNames of the layouts slot
    int marked;
};
class CurrentEntry : public ReportFieldsTest, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(CurrentEntry, FilesComeFirstAndTheCurrentOneMatchesExactly) {
    List({"Stage.qwl", "Tour.qwl"});
    DocNames(DocLayouts) = GetParam().current;
    FieldsWnd w(TechReportsFieldsPlace);
    w.Show(pf::vbModeless);
    pf::user::Paint(w);
    EXPECT_EQ(w.Fields.LayoutItem[0].Caption(), "Stage.qwl");
    EXPECT_EQ(w.Fields.LayoutItem[1].Caption(), "Tour.qwl");
    EXPECT_EQ(w.Fields.LayoutItem[2].Caption(), "(none)");
    EXPECT_TRUE(w.Fields.LayoutItem[19].Visible());
    EXPECT_EQ(Checked(w.Fields.LayoutItem), std::vector<int>{GetParam().marked});
}

INSTANTIATE_TEST_SUITE_P(Names, CurrentEntry,
                         ::testing::Values(CurrentCase{"Listed", "Tour.qwl", 1},
                                           CurrentCase{"CaseDiffers", "tour.qwl", 0},
                                           CurrentCase{"NotListed", "Other.qwl", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFieldsTest, ShorterListLeavesNoNameOfTheLastPaint) {
    List({"Stage.qwl", "Tour.qwl"});
    FieldsWnd w(CountingFieldsPlace);
    w.Show(pf::vbModeless);
    pf::user::Paint(w);
    List({"Stage.qwl"});
    pf::user::Paint(w);
    EXPECT_EQ(w.Fields.LayoutItem[1].Caption(), "(none)");
}

// A press case: the window's place, the point, the menu it opens ("" none).
struct PressCase {
    const char* name;
    const ReportFieldsPlace* place;
    int x, y;
    const char* menu;
};
class Press : public ReportFieldsTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Press, OpensTheMenuOfTheFieldUnderThePoint) {
    FieldsWnd w(*GetParam().place);
    w.Show(pf::vbModeless);
    const bool opens = !std::string(GetParam().menu).empty();
    if (opens) pf::script::QueuePopupChoice("");
    pf::user::ClickAt(w, pf::vbLeftButton, 0, GetParam().x, GetParam().y);
    const auto& shown = pf::script::PopupMenus();
    if (!opens) {
        EXPECT_TRUE(shown.empty());
    } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], GetParam().menu);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, Press,
    ::testing::Values(PressCase{"ErrorChkLayoutCorner", &ErrorChkFieldsPlace, 1665, 150, "LayoutMenu"},
                      PressCase{"ErrorChkLayoutFarCorner", &ErrorChkFieldsPlace, 4664, 449, "LayoutMenu"},
                      PressCase{"ErrorChkLayoutRightEdge", &ErrorChkFieldsPlace, 4665, 300, ""},
                      PressCase{"ErrorChkFormat", &ErrorChkFieldsPlace, 3949, 4064, "ReportFormatMenu"},
                      PressCase{"ErrorChkFormatRightEdge", &ErrorChkFieldsPlace, 3950, 3900, ""},
                      PressCase{"TechLayout", &TechReportsFieldsPlace, 2055, 3555 - 1, "LayoutMenu"},
                      PressCase{"TechFormatBeyondItsDrawnEnd", &TechReportsFieldsPlace, 5054, 3705, "ReportFormatMenu"},
                      PressCase{"TechFormatBottomEdge", &TechReportsFieldsPlace, 3000, 4005, ""},
                      PressCase{"CountingFormat", &CountingFieldsPlace, 5084, 2535, "ReportFormatMenu"},
                      PressCase{"CountingLayout", &CountingFieldsPlace, 2085, 3299, "LayoutMenu"},
                      PressCase{"CompareLayout", &CompareFieldsPlace, 4215, 1470, "LayoutMenu"},
                      PressCase{"CompareLayoutRightEdge", &CompareFieldsPlace, 7215, 1500, ""},
                      PressCase{"CompareLayoutBottomEdge", &CompareFieldsPlace, 5000, 1770, ""},
                      PressCase{"CompareFormat", &CompareFieldsPlace, 4320, 3165, "ReportFormatMenu"},
                      PressCase{"CompareFormatFarCorner", &CompareFieldsPlace, 6319, 3464, "ReportFormatMenu"},
                      PressCase{"CompareFormatRightEdge", &CompareFieldsPlace, 6320, 3300, ""},
                      PressCase{"CompareOutsideBothFields", &CompareFieldsPlace, 100, 10, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
    const char* name;
    const ReportFieldsPlace* place;
    int16_t settingsChanged;
};
class LayoutChoice : public ReportFieldsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LayoutChoice, ReadsTheFileAtOnceAndMarksItCurrent) {
    WriteLayouts("Tour.qwl", "Tour Colors");
    List({"Stage.qwl", "Tour.qwl"});
    DocDirty(DocSettings) = 0;
    const ReportFieldsPlace& place = *GetParam().place;
    FieldsWnd w(place);
    w.Show(pf::vbModeless);
    pf::user::Paint(w);
    pf::script::QueuePopupChoice("LayoutItem", 1);
    pf::user::ClickAt(w, pf::vbLeftButton, 0, place.layoutLeft + 10, place.layoutTop + 10);
    EXPECT_EQ(PaperworkTitles(KindColor), "Tour Colors");
    EXPECT_EQ(DocNames(DocLayouts), "Tour.qwl");
    EXPECT_EQ(DocFolders(DocLayouts), Folder() + "Layouts/");
    EXPECT_EQ(DocDirty(DocSettings), GetParam().settingsChanged);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(Checked(w.Fields.LayoutItem), std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutChoice,
                         ::testing::Values(ChoiceCase{"ErrorChecking", &ErrorChkFieldsPlace, 0},
                                           ChoiceCase{"TechnicalReports", &TechReportsFieldsPlace, -1},
                                           ChoiceCase{"Counting", &CountingFieldsPlace, 0},
                                           ChoiceCase{"FileCompare", &CompareFieldsPlace, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFieldsTest, NoneEntryReadsNothingAndKeepsTheCurrentLayouts) {
    DocNames(DocLayouts) = "Kept.qwl";
    DocFolders(DocLayouts) = Folder() + "Layouts/";
    List({"Kept.qwl"});
    FieldsWnd w(ErrorChkFieldsPlace);
    w.Show(pf::vbModeless);
    pf::user::Paint(w);
    pf::script::QueuePopupChoice("LayoutItem", 5);
    pf::user::ClickAt(w, pf::vbLeftButton, 0, 1700, 200);
    EXPECT_EQ(DocNames(DocLayouts), "Kept.qwl");
    EXPECT_EQ(Checked(w.Fields.LayoutItem), std::vector<int>{0});
}

TEST_F(ReportFieldsTest, DestinationChosenInOneWindowIsTheOneTheOtherShows) {
    gReportWhere = -3;
    FieldsWnd errors(ErrorChkFieldsPlace), tech(TechReportsFieldsPlace);
    errors.Show(pf::vbModeless);
    pf::user::Paint(errors);
    EXPECT_EQ(gReportWhere, ReportToWindow);
    EXPECT_EQ(Checked(errors.Fields.ReportFormatItem), std::vector<int>{0});
    pf::script::QueuePopupChoice("ReportFormatItem", 3);
    pf::user::ClickAt(errors, pf::vbLeftButton, 0, 2000, 3800);
    EXPECT_EQ(gReportWhere, ReportToFile);
    EXPECT_EQ(Checked(errors.Fields.ReportFormatItem), std::vector<int>{3});
    tech.Show(pf::vbModeless);
    pf::user::Paint(tech);
    EXPECT_EQ(Checked(tech.Fields.ReportFormatItem), std::vector<int>{3});
    EXPECT_EQ(tech.Fields.ReportFormatItem[3].Caption(), "Disk File");
}

}  // namespace

}  // namespace report_fields_test
