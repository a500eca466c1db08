// tests/worksheet/rearrange_hookup_test.cpp: Utilities > Rearrange Hookup:
// the ranges typed into its lines move the chosen system's channels, dimmers
// or numbers once each, by the first range that holds them; moves that would
// break a value are refused whole; the window's lines, Sort, scrolling and
// system field; the worksheet given back on both ways out.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/value_text.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/MoveWnd.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/popup_fields.h"
#include "worksheet/refind.h"

namespace rearrange_hookup_test {

namespace {

// A line as typed: current start, current end, new start.
using Line = std::array<const char*, 3>;
// An item's system letter and its value as typed.
struct Unit {
    const char* system;
    const char* value;
};

constexpr Category MovedCategories[6] = {ChannelCategory, DimmerCategory,  Number1Category,
                                         Number2Category, Number3Category, Number4Category};
constexpr const char* NothingTyped = "Sorry!\r\nNothing was moved because\r\nyou didn't enter any\r\nranges to move.";

class RearrangeHookup : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<MoveWnd>();
        MainWindowShown::TearDown();
    }
    static std::vector<int16_t> AddUnits(int option, const std::vector<Unit>& units) {
        std::vector<int16_t> items;
        for (const Unit& u : units)
            items.push_back(ListRow(AddTypedItem({{SystemCategory, u.system}, {MovedCategories[option], u.value}})));
        DocDirty(DocShow) = 0;
        return items;
    }
    static std::vector<std::string> Values(int option, const std::vector<int16_t>& items) {
        std::vector<std::string> texts;
        const int category = MovedCategories[option];
        for (int16_t i : items)
            texts.push_back(ItemTable(i, category) == 0 ? ""
                                                        : QW1::FNMakeBareStringStr(ItemTable(i, category), category));
        return texts;
    }
    static void Type(MoveWnd& w, int line, const Line& texts) {
        w.MoveStart[line].SetText(texts[0]);
        w.MoveEnd[line].SetText(texts[1]);
        w.MoveNew[line].SetText(texts[2]);
    }
    static std::vector<std::string> LineTexts(MoveWnd& w, int line) {
        return {w.MoveStart[line].Text(), w.MoveEnd[line].Text(), w.MoveNew[line].Text()};
    }
    // Utilities > Rearrange Hookup with the user's part inside the window.
    static void Rearrange(std::function<void(MoveWnd&)> user) {
        pf::script::QueueModal([user](pf::Form& f) {
            auto& w = dynamic_cast<MoveWnd&>(f);
            pf::user::Paint(w);
            user(w);
        });
        Adding::AdjustMenus();
        pf::user::ChooseMenu(TheDisplayWnd().RearrangeHookupItem);
    }
    // The lines typed, the category chosen, OK.
    static void MoveRanges(int option, const std::vector<Line>& lines) {
        Rearrange([&](MoveWnd& w) {
            pf::user::Click(w.MoveCatBtn[option]);
            for (std::size_t k = 0; k < lines.size(); ++k) Type(w, int(k), lines[k]);
            pf::user::Click(w.MoveOKBtn);
        });
    }
    void SoundsReady() {
        SoundsOn = -1;
        pf::MkDir(Folder() + "Sounds");
        pf::SafeWrite(Folder() + "Sounds/raindrop.WAV", "RIFF");
    }
    static bool Raindrop() {
        const auto& sounds = pf::script::Sounds();
        return sounds.size() == 1 && sounds[0].find("raindrop.WAV") != std::string::npos;
    }
};

struct MoveCase {
    const char* name;
    int option;
    std::vector<Line> lines;
    std::vector<Unit> units;
    std::vector<std::string> want;
};

class RangeMoves : public RearrangeHookup, public ::testing::WithParamInterface<MoveCase> {};

}  // namespace

TEST_P(RangeMoves, MoveTheChosenSystemsValuesOnceByTheirFirstRange) {
    const MoveCase& c = GetParam();
    const std::vector<int16_t> items = AddUnits(c.option, c.units);
    MoveRanges(c.option, c.lines);
    EXPECT_EQ(Values(c.option, items), c.want);
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_FALSE(LoadedWindow<MoveWnd>());
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeMoves,
    ::testing::Values(MoveCase{"WholeChannelTakesItsLettersOtherSystemsStay",
                               0,
                               {{"101", "", "201"}},
                               {{"A", "101"}, {"A", "101A"}, {"A", "101I"}, {"A", "102"}, {"B", "101"}, {"A", "1010"}},
                               {"201", "201A", "201I", "102", "101", "1010"}},
                      MoveCase{"TwoBlocksSwapEachItemMovedOnce",
                               0,
                               {{"1", "10", "11"}, {"11", "20", "1"}},
                               {{"A", "1"}, {"A", "5"}, {"A", "10"}, {"A", "10C"}, {"A", "11"}, {"A", "20"}},
                               {"11", "15", "20", "20C", "1", "10"}},
                      MoveCase{"OverlappingRangesTheFirstWins",
                               0,
                               {{"1", "20", "101"}, {"10", "30", "201"}},
                               {{"A", "10"}, {"A", "15"}, {"A", "25"}, {"A", "30"}},
                               {"110", "115", "216", "221"}},
                      MoveCase{"WholeNumberEndingInTenTakesNineMore",
                               2,
                               {{"10", "", "50"}},
                               {{"A", "10"}, {"A", "15"}, {"A", "19"}, {"A", "20"}, {"A", "9"}},
                               {"50", "55", "59", "20", "9"}},
                      MoveCase{
                          "NumberNotAWholeTenMovesAlone", 2, {{"5", "", "50"}}, {{"A", "5"}, {"A", "6"}}, {"50", "6"}},
                      MoveCase{"EmptyLineBetweenRangesIsIgnored",
                               2,
                               {{"20", "", "30"}, {"", "", ""}, {"5", "", "7"}},
                               {{"A", "5"}, {"A", "20"}},
                               {"7", "30"}},
                      MoveCase{"DimmerBlockEmptyDimmerStays",
                               1,
                               {{"1", "10", "101"}},
                               {{"A", "1"}, {"A", "10"}, {"A", "11"}, {"A", ""}},
                               {"101", "110", "11", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

struct RefusalCase {
    const char* name;
    int option;
    std::vector<Line> lines;
    std::vector<Unit> units;
    // Warnings of the lines' reading before the refusal.
    int warnings;
    const char* message;
};

class RefusedMoves : public RearrangeHookup, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(RefusedMoves, ChangeNoItemAndNameTheRange) {
    const RefusalCase& c = GetParam();
    SoundsReady();
    const std::vector<int16_t> items = AddUnits(c.option, c.units);
    const std::vector<std::string> before = Values(c.option, items);
    for (int k = 0; k <= c.warnings; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    MoveRanges(c.option, c.lines);
    EXPECT_EQ(Values(c.option, items), before);
    EXPECT_EQ(DocDirty(DocShow), 0);
    ASSERT_EQ(pf::script::Messages().size(), std::size_t(c.warnings + 1));
    EXPECT_EQ(pf::script::Messages().back().prompt, c.message);
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbCritical);
    EXPECT_TRUE(pf::script::Sounds().empty());
    EXPECT_FALSE(LoadedWindow<MoveWnd>());
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RefusedMoves,
    ::testing::Values(
        RefusalCase{"ChannelsPastTheHighest",
                    0,
                    {{"1", "", "2"}, {"2990", "2999", "2995"}},
                    {{"A", "1"}, {"A", "2999"}},
                    0,
                    "Sorry!\r\nNothing was moved because\r\nrange 2 would carry numbers\r\npast their limits or across "
                    "zero."},
        RefusalCase{"DimmersAcrossZero",
                    1,
                    {{"1", "", "2"}, {"10", "20", "N5"}},
                    {{"A", "1"}, {"A", "12"}},
                    0,
                    "Sorry!\r\nNothing was moved because\r\nrange 2 would carry numbers\r\npast their limits or across "
                    "zero."},
        RefusalCase{"NumbersAcrossZero",
                    2,
                    {{"5", "", "-5"}},
                    {{"A", "5"}, {"A", "10"}},
                    0,
                    "Sorry!\r\nNothing was moved because\r\nrange 1 would carry numbers\r\npast their limits or across "
                    "zero."},
        RefusalCase{"EntryThatDidNotConvert",
                    0,
                    {{"101", "", "201"}, {"5", "x7", "9"}},
                    {{"A", "101"}},
                    1,
                    "Sorry!\r\nNothing was moved because\r\nrange 2 holds an entry\r\nthat is not a valid number."},
        RefusalCase{"NothingTyped", 0, {}, {{"A", "101"}}, 0, NothingTyped}),
    [](const auto& row) { return std::string(row.param.name); });

std::vector<int16_t> WorksheetRows() {
    std::vector<int16_t> rows;
    for (int r = 0; r <= gNF; ++r) rows.push_back(RowList(1, r));
    return rows;
}

TEST_F(RearrangeHookup, EveryWayOutGivesTheWorksheetItsRowsBack) {
    AddUnits(0, {{"A", "3"}, {"A", "1"}, {"A", "2"}});
    Display::RefindAndSort();
    const std::vector<int16_t> rows = WorksheetRows();
    ASSERT_EQ(rows.size(), 3u);
    Rearrange([](MoveWnd& w) {
        // The lines borrow the row list while the window is open.
        EXPECT_EQ(RowList(1, 0), 0);
        EXPECT_EQ(gProgressType, 1);
        Type(w, 0, {"7", "", "8"});
        pf::user::Click(w.MoveCancelBtn);
    });
    EXPECT_EQ(WorksheetRows(), rows);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_FALSE(LoadedWindow<MoveWnd>());
    // The window manager's close is a Cancel.
    Rearrange([](MoveWnd& w) {
        Type(w, 0, {"7", "", "8"});
        pf::user::CloseBox(w);
    });
    EXPECT_EQ(WorksheetRows(), rows);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_FALSE(LoadedWindow<MoveWnd>());
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Rearrange([](MoveWnd& w) { pf::user::Click(w.MoveOKBtn); });
    EXPECT_EQ(pf::script::Messages().at(0).prompt, NothingTyped);
    EXPECT_EQ(WorksheetRows(), rows);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(RearrangeHookup, CancelMovesNothing) {
    const std::vector<int16_t> items = AddUnits(0, {{"A", "101"}});
    Rearrange([](MoveWnd& w) {
        Type(w, 0, {"101", "", "201"});
        pf::user::Click(w.MoveCancelBtn);
    });
    EXPECT_EQ(Values(0, items), std::vector<std::string>{"101"});
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(RearrangeHookup, RaindropAfterOkEvenWhenNothingMatched) {
    SoundsReady();
    const std::vector<int16_t> items = AddUnits(0, {{"A", "101"}});
    MoveRanges(0, {{"500", "", "600"}});
    EXPECT_EQ(Values(0, items), std::vector<std::string>{"101"});
    EXPECT_TRUE(Raindrop());
}

TEST_F(RearrangeHookup, OpensEmptyOnChannelWithTheShowsCategoryNames) {
    AddUnits(0, {{"A", "1"}});
    CategoryNames(Number1Category, LongName) = "Cue & Go";
    Rearrange([](MoveWnd& w) {
        Type(w, 0, {"1", "", "2"});
        pf::user::Click(w.MoveCatBtn[3]);
        pf::user::Click(w.MoveCancelBtn);
    });
    Rearrange([](MoveWnd& w) {
        EXPECT_EQ(LineTexts(w, 0), (std::vector<std::string>{"", "", ""}));
        EXPECT_TRUE(w.MoveCatBtn[0].Value());
        EXPECT_EQ(w.MoveCatBtn[0].Caption(), "Channel");
        EXPECT_EQ(w.MoveCatBtn[2].Caption(), "Cue && Go");
        EXPECT_EQ(w.MoveCatBtn[5].Caption(), "Number 4");
        pf::user::Click(w.MoveCancelBtn);
    });
}

TEST_F(RearrangeHookup, SortPutsFilledRowsInOrderOfStartAndEmptyRowsLast) {
    AddUnits(0, {{"A", "1"}});
    Rearrange([](MoveWnd& w) {
        Type(w, 0, {"30", "", "300"});
        Type(w, 2, {"10", "", "100"});
        Type(w, 3, {"10", "12", "200"});
        pf::user::Click(w.MoveSortBtn);
        EXPECT_EQ(LineTexts(w, 0), (std::vector<std::string>{"10", "", "100"}));
        EXPECT_EQ(LineTexts(w, 1), (std::vector<std::string>{"10", "12", "200"}));
        EXPECT_EQ(LineTexts(w, 2), (std::vector<std::string>{"30", "", "300"}));
        EXPECT_EQ(LineTexts(w, 3), (std::vector<std::string>{"", "", ""}));
        pf::user::Click(w.MoveCancelBtn);
    });
}

TEST_F(RearrangeHookup, ARangeScrolledOutOfViewAndBackIsStillThere) {
    const std::vector<int16_t> items = AddUnits(0, {{"A", "101"}, {"A", "55"}});
    Rearrange([](MoveWnd& w) {
        Type(w, 0, {"101", "", "201"});
        pf::user::DragThumb(w.MoveScrollBar, 94);
        EXPECT_EQ(LineTexts(w, 0), (std::vector<std::string>{"", "", ""}));
        // The last line shows row 100.
        Type(w, 6, {"55", "", "56"});
        pf::user::DragThumb(w.MoveScrollBar, 1);
        EXPECT_EQ(LineTexts(w, 0), (std::vector<std::string>{"101", "", "201"}));
        pf::user::Click(w.MoveOKBtn);
    });
    EXPECT_EQ(Values(0, items), (std::vector<std::string>{"201", "56"}));
}

// The system field's pixels as the window shows them, beside the field drawn
// for a letter on a blank surface of the window's size.
std::vector<int32_t> FieldPixels(pf::Surface& s) {
    std::vector<int32_t> pixels;
    for (int y = MoveSystemField.top; y < MoveSystemField.top + MoveSystemField.height; y += 15)
        for (int x = MoveSystemField.left; x < MoveSystemField.left + MoveSystemField.width; x += 15)
            pixels.push_back(s.ReadPixel(x, y));
    return pixels;
}

std::vector<int32_t> FieldFor(MoveWnd& w, const char* letter) {
    pf::WindowSurface s;
    s.Resize(w.Surface().WidthPixels(), w.Surface().HeightPixels());
    s.SetBackColor(w.Surface().BackColor());
    s.Clear();
    Pops::DrawThePopUp(s, letter, MoveSystemField.top, MoveSystemField.left, MoveSystemField.width);
    return FieldPixels(s);
}

TEST_F(RearrangeHookup, SystemChosenInTheFieldIsShownAndMovesOnlyItsItems) {
    const std::vector<int16_t> items = AddUnits(0, {{"A", "101"}, {"C", "101"}});
    Rearrange([](MoveWnd& w) {
        EXPECT_EQ(FieldPixels(w.Surface()), FieldFor(w, "A"));
        EXPECT_TRUE(w.SysItem[0].Checked());
        pf::script::QueuePopupChoice("SysItem", 2);
        // The field's last pixel column and row.
        pf::user::MouseDown(w, pf::vbLeftButton, 0, MoveSystemField.left + MoveSystemField.width - 1,
                            MoveSystemField.top + MoveSystemField.height - 1);
        EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"SystemMenu"});
        EXPECT_EQ(gSysNum, 2);
        EXPECT_EQ(FieldPixels(w.Surface()), FieldFor(w, "C"));
        EXPECT_TRUE(w.SysItem[2].Checked());
        EXPECT_FALSE(w.SysItem[0].Checked());
        Type(w, 0, {"101", "", "201"});
        pf::user::Click(w.MoveOKBtn);
    });
    EXPECT_EQ(Values(0, items), (std::vector<std::string>{"101", "201"}));
    EXPECT_EQ(gSysNum, 2);
}

TEST_F(RearrangeHookup, PressesBesideTheSystemFieldOpenNoMenuAndAreKeptAsTheMousePoint) {
    AddUnits(0, {{"A", "1"}});
    Rearrange([](MoveWnd& w) {
        pf::user::MouseDown(w, pf::vbLeftButton, 0, MoveSystemField.left + MoveSystemField.width,
                            MoveSystemField.top + 10);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, MoveSystemField.left + 10,
                            MoveSystemField.top + MoveSystemField.height);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, MoveSystemField.left - 1, MoveSystemField.top + 10);
        EXPECT_TRUE(pf::script::PopupMenus().empty());
        // Each press is the shared mouse point.
        EXPECT_EQ(HitTestX, MoveSystemField.left - 1);
        EXPECT_EQ(MouseY, MoveSystemField.top + 10);
        pf::user::Click(w.MoveCancelBtn);
    });
}

TEST_F(RearrangeHookup, CancelKeepsTheSystemChosen) {
    const std::vector<int16_t> items = AddUnits(0, {{"C", "101"}});
    Rearrange([](MoveWnd& w) {
        pf::script::QueuePopupChoice("SysItem", 2);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, MoveSystemField.left, MoveSystemField.top);
        Type(w, 0, {"101", "", "201"});
        pf::user::Click(w.MoveCancelBtn);
    });
    EXPECT_EQ(gSysNum, 2);
    EXPECT_EQ(Values(0, items), std::vector<std::string>{"101"});
}

}  // namespace rearrange_hookup_test
