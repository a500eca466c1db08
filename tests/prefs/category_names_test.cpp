// tests/prefs/category_names_test.cpp: the Names page's rows, renaming rules,
// the too-long and blank messages, and restoring built-in names.
#include <gtest/gtest.h>

#include <string>

#include "core/text_edits.h"
#include "platform/scripting/script.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "prefs/category_names.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace category_names_test {

namespace {

const char* const BlankMessage = "Sorry!\r\nYou cannot leave entries blank!";
const char* const TooLongMessage = "Sorry!\r\nThis text was too long:\r\nIt has been cut to  30 char.";

class NamesForm : public pf::Form {
public:
    NamesForm() : Form("ShowSetWnd", 7020, 4785) {}
    Preferences::NamesPage Page{this};
};

class CategoryNamesPage : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        Preferences::ListRenamableCategories();
        form.Page.NameScrollBar.SetMax(RenamableCategories(0) - 5);
        form.Load();
    }
    void ShowAt(int position) {
        form.Page.NameScrollBar.SetValue(position);
        Preferences::ShowCatShow(form.Page);
    }
    std::string Stored(int c, int kind) { return QW2::TrimAll(CategoryNames(c, kind)); }
    NamesForm form;
};

TEST_F(CategoryNamesPage, ListsTheTwentyNineRenamableCategories) {
    ASSERT_EQ(RenamableCategories(0), 29);
    std::string listed;
    for (int p = 1; p <= 29; ++p) listed += std::to_string(RenamableCategories(p) - 1) + " ";
    EXPECT_EQ(listed, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 23 24 25 26 30 31 32 33 ");
}

TEST_F(CategoryNamesPage, RowsShowBuiltInAndStoredNames) {
    SetCategoryName(31, MediumName, "  Typ+W  ");
    ShowAt(24);  // categories 25, 26, 30, 31, 32, 33
    EXPECT_EQ(NameFirstRow, 24);
    EXPECT_EQ(form.Page.PermTxt(0).Caption(), "Position Order");
    EXPECT_EQ(form.Page.PermTxt(2).Caption(), "Position && Unit#");
    EXPECT_EQ(form.Page.LongTxt(3).Text(), "Type & Wattage");
    EXPECT_EQ(form.Page.MedTxt(3).Text(), "Typ+W");
    EXPECT_EQ(form.Page.ShortTxt(5).Text(), "Clr/Tmp");
}

TEST_F(CategoryNamesPage, TakesChangedNamesAndMarksTheShow) {
    ShowAt(13);  // categories 12 to 17
    form.Page.LongTxt(1).SetText("  Instrument\tType ");
    form.Page.MedTxt(2).SetText("color");  // only the letter case differs
    Preferences::ShowCatGet(form.Page);
    EXPECT_EQ(Stored(13, LongName), "Instrument Type");
    EXPECT_EQ(Stored(14, MediumName), "color");
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(CategoryNamesPage, UnchangedRowsMarkNothing) {
    ShowAt(1);
    Preferences::ShowCatGet(form.Page);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(CategoryNamesPage, OverlongNameIsCutAfterTheMessage) {
    ShowAt(1);
    form.Page.LongTxt(0).SetText(std::string(30, 'a') + "b");
    form.Page.LongTxt(1).SetText(std::string(30, 'c'));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Preferences::ShowCatGet(form.Page);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, TooLongMessage);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly | pf::vbExclamation);
    EXPECT_EQ(CategoryNames(0, LongName), std::string(30, 'a'));
    EXPECT_EQ(CategoryNames(1, LongName), std::string(30, 'c'));
}

TEST_F(CategoryNamesPage, BlankEntryStopsThePassAndShowsStoredNames) {
    ShowAt(1);
    form.Page.LongTxt(0).SetText("Marks");
    form.Page.ShortTxt(1).SetText("   ");
    form.Page.LongTxt(2).SetText("Dimmers");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Preferences::ShowCatGet(form.Page);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, BlankMessage);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly | pf::vbCritical);
    EXPECT_EQ(Stored(0, LongName), "Marks");
    EXPECT_EQ(Stored(1, ShortName), "Chn");
    EXPECT_EQ(Stored(2, LongName), "Dimmer");
    EXPECT_EQ(form.Page.ShortTxt(1).Text(), "Chn");
    EXPECT_EQ(form.Page.LongTxt(2).Text(), "Dimmer");
}

TEST_F(CategoryNamesPage, ScrollingTakesTheRowsShownFirst) {
    ShowAt(1);
    form.Page.MedTxt(5).SetText("Wt");
    Preferences::ShowCatGet(form.Page);
    ShowAt(7);
    EXPECT_EQ(Stored(5, MediumName), "Wt");
    EXPECT_EQ(form.Page.LongTxt(0).Text(), "System");
}

using PermanentNames = ShowTables;

TEST_F(PermanentNames, UsePermanentNamesRestoresAllButDeviceType) {
    SetCategoryName(14, LongName, "Gel");
    SetCategoryName(21, ShortName, "Ord");
    SetCategoryName(35, LongName, "Spare");
    SetCategoryName(39, LongName, "Kept");
    Preferences::ShowCatPerms(0);
    EXPECT_EQ(QW2::TrimAll(CategoryNames(14, LongName)), "Color");
    // No built-in name: blank, never the table's "---".
    EXPECT_EQ(QW2::TrimAll(CategoryNames(21, ShortName)), "");
    EXPECT_EQ(QW2::TrimAll(CategoryNames(35, LongName)), "");
    EXPECT_EQ(QW2::TrimAll(CategoryNames(39, LongName)), "Kept");
    EXPECT_EQ(QW2::TrimAll(CategoryNames(22, LongName)), "Device Type");
    EXPECT_EQ(QW2::TrimAll(CategoryNames(22, ShortName)), "Dev");
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(PermanentNames, OnlyBlankFillsBlanksAndTurnsUnderscores) {
    SetCategoryName(14, MediumName, "");
    SetCategoryName(17, LongName, "Lamps_Cables");
    Preferences::ShowCatPerms(-1);
    EXPECT_EQ(QW2::TrimAll(CategoryNames(14, MediumName)), "Color");
    EXPECT_EQ(QW2::TrimAll(CategoryNames(17, LongName)), "Lamps&Cables");
}

TEST_F(PermanentNames, OnlyBlankOnAFullVocabularyMarksNothing) {
    Preferences::ShowCatPerms(-1);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
}

TEST_F(PermanentNames, CutLeavesShortTextAlone) {
    EXPECT_EQ(Preferences::ShowCatCut("Channel", 10), "Channel");
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace

}  // namespace category_names_test
