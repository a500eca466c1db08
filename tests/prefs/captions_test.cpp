// tests/prefs/captions_test.cpp: the menu entries renewed from the category
// names and paperwork titles, on stand-in windows that carry those menus.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "prefs/captions.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace captions_test {

namespace {

class MainMenus : public pf::Form {
public:
    MainMenus() : Form("DisplayWnd") {}
    pf::Menu UtilitiesMenu{this, "UtilitiesMenu", "&Utilities"};
    pf::Menu CountingInstrumentTypesItem{&UtilitiesMenu, "CountingInstrumentTypesItem", "x"};
    pf::Menu CountingColorItem{&UtilitiesMenu, "CountingColorItem", "x"};
    pf::Menu CountingTemplatesItem{&UtilitiesMenu, "CountingTemplatesItem", "x"};
    pf::Menu CountingText1Item{&UtilitiesMenu, "CountingText1Item", "x"};
    pf::Menu CountingText2Item{&UtilitiesMenu, "CountingText2Item", "x"};
    pf::Menu CountingText3Item{&UtilitiesMenu, "CountingText3Item", "x"};
    pf::Menu CountingText4Item{&UtilitiesMenu, "CountingText4Item", "x"};
    pf::Menu SetupMenu{this, "SetupMenu", "&Setup"};
    pf::ControlArray<pf::Menu> MaintItem{&SetupMenu, "MaintItem", 0, 11};
    pf::Menu PaperworkMenu{this, "PaperworkMenu", "&Paperwork"};
    pf::ControlArray<pf::Menu> PaperworkItem{&PaperworkMenu, "PaperworkItem", 0, 32};
    pf::Menu BodyMenu{this, "BodyMenu", "&Body"};
    pf::ControlArray<pf::Menu> BodyItem{&BodyMenu, "BodyItem", 0, 33};
};

class PopupMenus : public pf::Form {
public:
    PopupMenus() : Form("PopWnd") {}
    pf::Menu SortedByMenu156{this, "SortedByMenu156", "Sorted"};
    pf::ControlArray<pf::Menu> SortedByMenu156Item{&SortedByMenu156, "SortedByMenu156Item", 0, 19};
    pf::Menu ViewMenu157{this, "ViewMenu157", "View"};
    pf::ControlArray<pf::Menu> ViewMenu157Item{&ViewMenu157, "ViewMenu157Item", 0, 22};
};

class FlagMenus : public pf::Form {
public:
    FlagMenus() : Form("WorkColorWnd") {}
    pf::Menu Flags114{this, "Flags114", "Flags"};
    pf::ControlArray<pf::Menu> Flags114Item{&Flags114, "Flags114Item", 0, 20};
};

class CategoryCaptions : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        main.Load();
        popups.Load();
        flags.Load();
        main.MaintItem(11).SetCaption("Remove All Unused");
        main.PaperworkItem(12).SetCaption("Focus Charts - 1 column");
        popups.ViewMenu157Item(20).SetCaption("Not Marked");
    }
    void TearDown() override {
        main.Unload();
        popups.Unload();
        flags.Unload();
        ShowTables::TearDown();
    }
    MainMenus main;
    PopupMenus popups;
    FlagMenus flags;
};

TEST_F(CategoryCaptions, RenamedColorReachesEveryMenuThatNamesIt) {
    SetCategoryName(14, LongName, "Gel   ");
    QW2::SetPops();
    EXPECT_EQ(main.CountingColorItem.Caption(), "Gel...");
    EXPECT_EQ(main.MaintItem(3).Caption(), "Gel");
    EXPECT_EQ(main.BodyItem(14).Caption(), "Gel");
    EXPECT_EQ(flags.Flags114Item(14).Caption(), "Gel");
    EXPECT_EQ(popups.SortedByMenu156Item(5).Caption(), "Gel");
    EXPECT_EQ(popups.ViewMenu157Item(5).Caption(), "Gel");
}

TEST_F(CategoryCaptions, FactoryCaptions) {
    QW2::SetPops();
    EXPECT_EQ(main.CountingInstrumentTypesItem.Caption(), "Instrument Type...");
    EXPECT_EQ(main.CountingText4Item.Caption(), "Text 4...");
    EXPECT_EQ(main.MaintItem(0).Caption(), "Purpose");
    EXPECT_EQ(main.MaintItem(9).Caption(), "Text 4");
    EXPECT_EQ(main.MaintItem(11).Caption(), "Remove All Unused");
    EXPECT_EQ(popups.SortedByMenu156Item(0).Caption(), "Position");
    EXPECT_EQ(popups.SortedByMenu156Item(18).Caption(), "Mark");
    EXPECT_EQ(popups.SortedByMenu156Item(19).Caption(), "Custom");
    EXPECT_EQ(popups.ViewMenu157Item(0).Caption(), "Channel");
    EXPECT_EQ(popups.ViewMenu157Item(19).Caption(), "Marked");
    EXPECT_EQ(popups.ViewMenu157Item(20).Caption(), "Unmarked");
    EXPECT_EQ(popups.ViewMenu157Item(21).Caption(), "Flagged");
    EXPECT_EQ(popups.ViewMenu157Item(22).Caption(), "All");
    EXPECT_EQ(main.PaperworkItem(6).Caption(), PaperworkTitles(2));
    EXPECT_EQ(main.PaperworkItem(15).Caption(), PaperworkTitles(1));
    EXPECT_EQ(main.PaperworkItem(26).Caption(), PaperworkTitles(17));
    EXPECT_EQ(main.PaperworkItem(31).Caption(), "Report");
    EXPECT_EQ(main.PaperworkItem(32).Caption(), "Worksheet");
    EXPECT_EQ(main.PaperworkItem(12).Caption(), "Focus Charts - 1 column");
    EXPECT_EQ(main.BodyItem(0).Caption(), "Mark");
    EXPECT_EQ(main.BodyItem(22).Caption(), "Position && Unit#");
    EXPECT_EQ(main.BodyItem(25).Caption(), "Color && Template");
    EXPECT_EQ(flags.Flags114Item(20).Caption(), "Text 4");
}

TEST_F(CategoryCaptions, AmpersandsInNamesNeverBecomeAccessKeys) {
    SetCategoryName(17, LongName, "Lights & Cables & Taps");
    PaperworkTitles(2) = "Rock & Roll";
    PaperworkTitles(0) = "A&B Worksheet";
    QW2::SetPops();
    EXPECT_EQ(main.CountingText1Item.Caption(), "Lights && Cables && Taps...");
    EXPECT_EQ(main.MaintItem(6).Caption(), "Lights && Cables && Taps");
    EXPECT_EQ(flags.Flags114Item(17).Caption(), "Lights && Cables && Taps");
    // The Paperwork menu's entries show the paperwork titles as typed.
    EXPECT_EQ(main.PaperworkItem(6).Caption(), "Rock && Roll");
    EXPECT_EQ(main.PaperworkItem(32).Caption(), "A&&B Worksheet");
}

struct CheckCase {
    const char* name;
    int16_t kind;
    int entry;
};

class PaperworkCheck : public CategoryCaptions, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PaperworkCheck, OnlyTheCurrentKindIsChecked) {
    main.PaperworkItem(32).SetChecked(true);
    gPwork = GetParam().kind;
    QW2::SetPops();
    for (int entry = 0; entry <= 32; ++entry)
        EXPECT_EQ(main.PaperworkItem(entry).Checked(), entry == GetParam().entry) << entry;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PaperworkCheck,
                         ::testing::Values(CheckCase{"MarksListing", 1, 15}, CheckCase{"Text4Schedule", 17, 26},
                                           CheckCase{"ChannelHookup", 2, 6}, CheckCase{"FocusTwoColumns", 19, 13},
                                           CheckCase{"Footnotes", 22, 30}, CheckCase{"Worksheet", 0, 32}),
                         [](const auto& row) { return std::string(row.param.name); });

using CaptionText = ShowTables;

TEST_F(CaptionText, EveryAmpersandIsDoubled) {
    EXPECT_EQ(QW2::PlainCaption("A & B & C"), "A && B && C");
    EXPECT_EQ(QW2::PlainCaption(""), "");
}

}  // namespace

}  // namespace captions_test
