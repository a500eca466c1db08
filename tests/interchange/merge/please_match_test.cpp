// tests/interchange/merge/please_match_test.cpp: the Please Match window as
// deferred action 30 opens it for a record with several candidates: its
// columns, the row a press chooses, the hover text, its three buttons, and
// the merge's turns and ends around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "core/common.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "draw/wrapped_text.h"
#include "interchange/merge/PleaseMatchWnd.h"
#include "interchange/merge/please_match.h"
#include "layouts/builtin/view_flags.h"
#include "model/chop_text.h"
#include "model/special_queue.h"
#include "model/value_text.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"

namespace please_match_test {

namespace {

using Strings = std::vector<std::string>;
using Items = std::vector<int16_t>;
// Fields of the records: Position, Purpose, Channel, Color.
const std::vector<int> Map = {PositionCategory, PurposeCategory, ChannelCategory, ColorCategory};

std::vector<int16_t> Waiting() {
    std::vector<int16_t> codes;
    for (int k = 1; k <= SpecialQueue(0); ++k) codes.push_back(SpecialQueue(k));
    return codes;
}

// How often the code waits on the queue.
int Queued(int16_t code) {
    const std::vector<int16_t> codes = Waiting();
    return int(std::count(codes.begin(), codes.end(), code));
}

// y of a candidate row as drawn (row 1 the top one), moved by some pixels.
int RowY(int row, int pixels) {
    return PleaseMatch::FirstRowTop() + (row - 1) * PleaseMatch::RowPitch() + pixels * gOutputTwipsY;
}

// Three Spot units on 1st Elec (channels 1, 2, 3), one Wash unit on FOH;
// a merge of Position, Purpose, Channel and Color prepared as the File
// Merge window leaves it, Channel and Color copied into matched items.
class PleaseMatching : public MainWindowShown {
protected:
    PleaseMatching() : MainWindowShown(StartUp::FactoryLayouts) {}
    void BeforeShown() override {
        DefaultsMore4::SetDefaultViewFlags();
        const int16_t elec = AddName(PositionList, "1st Elec");
        const int16_t spot = AddName(PurposeList, "Spot");
        for (int unit = 3; unit >= 1; --unit)
            ListRow(AddItem({{PositionCategory, elec},
                             {UnitCategory, unit},
                             {PurposeCategory, spot},
                             {ChannelCategory, unit * 10}}));
        ListRow(AddTypedItem({{PositionCategory, "FOH"}, {PurposeCategory, "Wash"}, {ChannelCategory, "9"}}));
    }
    void SetUp() override {
        MainWindowShown::SetUp();
        SpecialQueue.Fill(0);
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
        ImportFieldCount = int16_t(Map.size());
        for (std::size_t f = 0; f < Map.size(); ++f) ImportMap(int(f + 1), MapCategory) = int16_t(Map[f]);
        MatchHasPosition = MatchHasPurpose = -1;
        ScratchList(MergeCategories + ChannelCategory) = -1;
        ScratchList(MergeCategories + ColorCategory) = -1;
        ImportSeparator = 44;
        ChooseRequester = RequesterImportMerge;
        CurrentDoc = DocCommaText;
        gProgressType = 1;
    }
    void TearDown() override {
        ReleaseWindow<PleaseMatchWnd>();
        MainWindowShown::TearDown();
    }
    // The merge of the text started as the File Merge window's OK starts it.
    static void StartMerge(const std::string& text) {
        Misc::WorksheetSave();
        FileImage = text;
        FileImageLength = int32_t(text.size());
        ReadPos = 0;
        ScratchTable.Fill(0);
        QW2::PushSpecial(ActionImportMergeStep);
    }
    // One idle run; a Please Match window it opens gets the user's actions,
    // which must close it.
    void Turn(const std::function<void(PleaseMatchWnd&)>& user = {}) {
        if (user)
            pf::script::QueueModal([&](pf::Form& f) {
                auto& w = static_cast<PleaseMatchWnd&>(f);
                pf::user::Paint(w);
                user(w);
            });
        idle_.CheckNulls();
    }
    // Idle runs until nothing waits.
    void RunQueue() {
        for (int turn = 0; turn < 20 && SpecialQueue(0) > 0; ++turn) idle_.CheckNulls();
    }
    // Whether the chosen-row marker is drawn on the drawn row.
    static bool MarkerOn(PleaseMatchWnd& w, int row) {
        const int y = RowY(row, 0) + PleaseMatch::RowHeight() / 2;
        for (int x = PleaseMatch::BodyLeft + 30; x < PleaseMatch::MarkerRight; x += 15)
            if ((w.Surface().ReadPixel(x, y) & 0xFF) < 0x80) return true;
        return false;
    }
    static Strings Channels() {
        Strings channels;
        for (int item = 0; item < gTN; ++item)
            channels.push_back(QW1::FNMakeBareStringStr(ItemTable(item, ChannelCategory), ChannelCategory));
        return channels;
    }

    DetectIdleTimeWnd idle_;
};

TEST_F(PleaseMatching, TheRowPressedReceivesTheRecordAndTheMergeEnds) {
    StartMerge("1st Elec,Spot,70,R02\r\nFOH,Wash,80,\r\n");
    Turn([this](PleaseMatchWnd& w) {
        EXPECT_EQ(w.Caption(), "Please Match...");
        EXPECT_EQ(w.ScaleWidth(), 7275);
        EXPECT_EQ(w.ScaleHeight(), 4620);
        EXPECT_EQ(WindowOpen(PleaseMatchWnd::WindowNumber), -1);
        // Sorted by Position and Unit#: items 2, 1, 0.
        EXPECT_EQ((Items{RowList(1, 0), RowList(1, 1), RowList(1, 2)}), (Items{2, 1, 0}));
        EXPECT_EQ(w.UseThisScrollBar.Max(), 3);
        pf::user::Click(w.UseThisBtn);
        EXPECT_EQ(pf::script::Sounds().size(), 1u);
        EXPECT_TRUE(w.Visible());
        // Nothing else runs while the window is open.
        QW2::PushSpecial(ActionRecomputeHighs);
        idle_.CheckNulls();
        EXPECT_EQ(Waiting(), Items{ActionRecomputeHighs});
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 3000, RowY(2, 3));
        EXPECT_EQ(MatchChosenItem, 1);
        EXPECT_TRUE(MarkerOn(w, 2));
        EXPECT_FALSE(MarkerOn(w, 1));
        pf::user::Click(w.UseThisBtn);
    });
    EXPECT_EQ(WindowOpen(PleaseMatchWnd::WindowNumber), 0);
    EXPECT_EQ(Queued(ActionRecomputeHighs), 1);
    EXPECT_EQ(Queued(ActionImportMergeStep), 1);
    EXPECT_EQ(Channels(), (Strings{"3", "70", "1", "9"}));
    EXPECT_EQ(QW1::FNMakeStringStr(1, ColorCategory), "R02");
    RunQueue();
    EXPECT_EQ(Channels(), (Strings{"3", "70", "1", "80"}));
    EXPECT_EQ(pf::script::ModalWindows(), Strings{"PleaseMatchWnd"});
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(ChooseRequester, RequesterView);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(SpecialQueue(0), 0);
}

struct PressCase {
    const char* name;
    int row;       // the drawn row, 1 the top one
    int pixels;    // down from its drawn top
    int scroll;    // the scroll bar's value
    int16_t want;  // the item chosen, -1 none
};

class PleaseMatchPress : public PleaseMatching, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PleaseMatchPress, ChoosesTheCandidateDrawnThere) {
    const PressCase& c = GetParam();
    StartMerge("1st Elec,Spot,70,\r\n");
    Turn([&](PleaseMatchWnd& w) {
        w.UseThisScrollBar.SetValue(c.scroll);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 5000, RowY(c.row, c.pixels));
        EXPECT_EQ(MatchChosenItem, c.want);
        pf::user::Click(w.CancelImportBtn);
    });
    EXPECT_EQ(Channels(), (Strings{"3", "2", "1", "9"}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, PleaseMatchPress,
    ::testing::Values(PressCase{"FirstRowTop", 1, 0, 1, 2}, PressCase{"SecondRowTop", 2, 0, 1, 1},
                      PressCase{"SecondRowFirstPixels", 2, 1, 1, 1}, PressCase{"FirstRowLastPixel", 2, -1, 1, 2},
                      PressCase{"Header", 1, -2, 1, -1}, PressCase{"BelowTheLastCandidate", 4, 2, 1, -1},
                      PressCase{"RecordRow", -3, 2, 1, -1}, PressCase{"ScrolledToTheEnd", 1, 2, 3, 0},
                      PressCase{"BelowTheLastCandidateScrolled", 2, 2, 3, -1}),
    [](const auto& row) { return std::string(row.param.name); });

// Below the last row that fits, the body has room for part of a row: a
// press there chooses nothing, for the candidate it would name is not drawn.
TEST_F(PleaseMatching, APressBelowTheLastRowDrawnChoosesNoUndrawnCandidate) {
    for (int unit = 4; unit <= 12; ++unit)
        AddItem({{PositionCategory, ItemTable(0, PositionCategory)},
                 {UnitCategory, unit},
                 {PurposeCategory, ItemTable(0, PurposeCategory)}});
    StartMerge("1st Elec,Spot,70,\r\n");
    Turn([](PleaseMatchWnd& w) {
        const int y = RowY(PleaseMatch::VisibleRows() + 1, 2);
        ASSERT_LT(y, PleaseMatch::BodyBottom);
        ASSERT_GT(gNF, PleaseMatch::VisibleRows());
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 3000, y);
        EXPECT_EQ(MatchChosenItem, -1);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 3000, RowY(PleaseMatch::VisibleRows(), 2));
        EXPECT_EQ(MatchChosenItem, RowList(1, PleaseMatch::VisibleRows() - 1));
        pf::user::Click(w.CancelImportBtn);
    });
}

TEST_F(PleaseMatching, NoneOfTheAboveAddsTheRecordAsAnItem) {
    StartMerge("1st Elec,Spot,70,R02\r\n");
    Turn([](PleaseMatchWnd& w) { pf::user::Click(w.NoneOKBtn); });
    EXPECT_EQ(Queued(ActionImportMergeStep), 1);
    ASSERT_EQ(gTN, 5);
    EXPECT_EQ(QW1::FNMakeStringStr(4, PositionCategory), "1st Elec");
    EXPECT_EQ(QW1::FNMakeStringStr(4, ColorCategory), "R02");
    EXPECT_EQ(Channels(), (Strings{"3", "2", "1", "9", "70"}));
}

TEST_F(PleaseMatching, NoneOfTheAboveAtTheItemLimitAddsNothingAndStopsAdding) {
    StartMerge("1st Elec,Spot,70,\r\n");
    const int16_t shown = gTN;
    Turn([&](PleaseMatchWnd& w) {
        gTN = MaxItems;
        ScratchList(MergeAddUnmatched) = -1;
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.NoneOKBtn);
    });
    EXPECT_EQ(gTN, MaxItems);
    EXPECT_EQ(ScratchList(MergeAddUnmatched), 0);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(Queued(ActionImportMergeStep), 1);
    gTN = shown;
}

TEST_F(PleaseMatching, CancelImportKeepsWhatWasMergedAndMergesNoMore) {
    AutoActionRunning = -1;
    AutoActionNumber = 2;
    StartMerge("FOH,Wash,80,\r\n1st Elec,Spot,70,\r\nFOH,,81,\r\n");
    Turn([](PleaseMatchWnd& w) { pf::user::Click(w.CancelImportBtn); });
    EXPECT_EQ(Channels(), (Strings{"3", "2", "1", "80"}));
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(ReadPos, -1);
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(AutoActionRunning, 0);
    EXPECT_EQ(AutoActionNumber, 0);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(ChooseRequester, RequesterView);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(gNF, 3);
}

TEST_F(PleaseMatching, HoverShowsTheWholeTextOfTheCellUnderThePointer) {
    const std::string longPurpose = "Spot for the long scene in the second act";
    ItemTable(0, PurposeCategory) = AddName(PurposeList, longPurpose);
    ItemTable(1, PurposeCategory) = ItemTable(0, PurposeCategory);
    StartMerge("1st Elec," + longPurpose + ",70,R33\r\n");
    Turn([&](PleaseMatchWnd& w) {
        const int purposeX = WorkColLeft(0, PurposeCategory) + 30;
        const int colorX = WorkColLeft(0, ColorCategory) + 30;
        pf::user::MouseMove(w, 0, 0, purposeX, RowY(1, 3));
        EXPECT_EQ(w.HoverText(), longPurpose);
        pf::user::MouseMove(w, 0, 0, colorX, PleaseMatch::RecordTop + 60);
        EXPECT_EQ(w.HoverText(), "R33");
        pf::user::MouseMove(w, 0, 0, 300, RowY(1, 3));
        EXPECT_EQ(w.HoverText(), "");
        pf::user::MouseMove(w, 0, 0, purposeX, RowY(3, 3));
        EXPECT_EQ(w.HoverText(), "");
        pf::user::Click(w.CancelImportBtn);
    });
}

TEST_F(PleaseMatching, TheHoverBoxIsRewrittenOnlyWhenItsTextChanges) {
    StartMerge("1st Elec,Spot,70,R33\r\n");
    Turn([](PleaseMatchWnd& w) {
        const int purposeX = WorkColLeft(0, PurposeCategory) + 30;
        // A stroke at the right of the box, where no hover text reaches.
        const int x = PleaseMatch::HoverRight - 60, y = (PleaseMatch::HoverTop + PleaseMatch::HoverBottom) / 2;
        auto stroked = [&] { return (w.Surface().ReadPixel(x, y) & 0xFF) < 0x80; };
        pf::user::MouseMove(w, 0, 0, purposeX, RowY(1, 3));
        ASSERT_EQ(w.HoverText(), "Spot");
        w.Surface().SetPenColor(0);
        w.Surface().DrawSegment(x - 30, y, x + 30, y);
        ASSERT_TRUE(stroked());
        pf::user::MouseMove(w, 0, 0, purposeX, RowY(2, 3));
        EXPECT_TRUE(stroked()) << "the same text written again";
        pf::user::MouseMove(w, 0, 0, WorkColLeft(0, ColorCategory) + 30, PleaseMatch::RecordTop + 60);
        EXPECT_EQ(w.HoverText(), "R33");
        EXPECT_FALSE(stroked());
        pf::user::Click(w.CancelImportBtn);
    });
}

// Every shown column laid side by side from x 495, five pixels apart.
void ExpectSideBySide() {
    int x = PleaseMatch::ColumnsLeft;
    for (int i = 1; i <= WorkColumns(0, 0); ++i) {
        const int c = WorkColumns(0, i);
        if (WorkColShown(0, c) != 1) continue;
        EXPECT_EQ(WorkColLeft(0, c), x) << "category " << c;
        x += WorkColWidth(0, c) + 5 * gOutputTwipsX;
    }
}

TEST_F(PleaseMatching, PhraseColumnsShareTheRoomLeftByTheNumbers) {
    ItemTable(0, ChannelCategory) = 10000;
    StartMerge("1st Elec,Spot,70,\r\n");
    Turn([](PleaseMatchWnd& w) {
        ExpectSideBySide();
        int right = 0;
        for (int i = 1; i <= WorkColumns(0, 0); ++i) {
            const int c = WorkColumns(0, i);
            right = std::max(right, WorkColLeft(0, c) + WorkColWidth(0, c));
        }
        EXPECT_LE(right, PleaseMatch::ColumnsLeft + PleaseMatch::ColumnsRoom);
        EXPECT_GT(right, PleaseMatch::ColumnsLeft + PleaseMatch::ColumnsRoom - 200);
        const int channel = int(std::round(w.Surface().MeasureWidth("(1000)W")));
        EXPECT_EQ(WorkColWidth(0, ChannelCategory), channel);
        pf::user::Click(w.CancelImportBtn);
    });
}

TEST_F(PleaseMatching, WithoutPhraseColumnsEveryColumnKeepsItsNaturalWidth) {
    for (const int c : {PurposeCategory, PositionCategory, TypeCategory, ColorCategory, TemplateCategory})
        WorkColShown(0, c) = 0;
    StartMerge("1st Elec,Spot,70,\r\n");
    Turn([](PleaseMatchWnd& w) {
        ExpectSideBySide();
        EXPECT_EQ(WorkColLeft(0, PositionCategory), 0);
        EXPECT_EQ(WorkColWidth(0, UnitCategory), int(std::round(w.Surface().MeasureWidth("322BW"))));
        EXPECT_EQ(WorkColWidth(0, ChannelCategory), int(std::round(w.Surface().MeasureWidth("(3)W"))));
        pf::user::Click(w.CancelImportBtn);
    });
}

struct WholeCase {
    const char* name;
    std::function<void()> show;  // what the show holds besides the fixture's units
    std::string record;
    bool widened;  // the texts need more room than the window is designed with
};
void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class WholeCells : public PleaseMatching, public ::testing::WithParamInterface<WholeCase> {};

// Each cell drawn shows its text whole, the record's and every candidate's,
// in every column, under at least the heading's shortest name: a phrase is not shortened to its column, a number breaks
// onto no second line. Texts wider than the window's grid widen the window.
TEST_P(WholeCells, EveryCellShowsItsTextWhole) {
    const WholeCase& c = GetParam();
    if (c.show) c.show();
    StartMerge(c.record);
    Turn([&c](PleaseMatchWnd& w) {
        ExpectSideBySide();
        EXPECT_EQ(w.Widening() > 0, c.widened);
        pf::Surface& s = w.Surface();
        int checked = 0;
        for (int i = 1; i <= WorkColumns(0, 0); ++i) {
            const int16_t category = WorkColumns(0, i);
            if (category > LastColumnCategory || WorkColShown(0, category) != 1) continue;
            const int right = WorkColLeft(0, category) + WorkColWidth(0, category);
            EXPECT_LE(right, PleaseMatch::BodyRight + w.Widening()) << "category " << category;
            const std::string heading = QW2::TrimAll(CategoryNames(category, ShortName));
            EXPECT_EQ(QW2::FNChopStr(s, heading, WorkColWidth(0, category)), heading);
            Strings texts = {QW2::TrimAll(FieldTexts(category))};
            for (int row = 0; row <= gNF; ++row) texts.push_back(QW1::FNMakeStringStr(RowList(1, row), category));
            const int line = WorkColWidth(0, category) - 2 * gOutputTwipsX;
            for (const std::string& text : texts) {
                const std::string shown = category >= FirstListCategory ? QW2::FNChopStr(s, text, line)
                                                                        : qw::FNBreakStr(s, text, int16_t(line));
                EXPECT_EQ(shown, text) << "category " << category;
                ++checked;
            }
        }
        EXPECT_GT(checked, 20);
        // The grid and its scroll bar inside the window.
        EXPECT_EQ(w.UseThisScrollBar.Left(), 6765 + w.Widening());
        EXPECT_LE(w.UseThisScrollBar.Left() + w.UseThisScrollBar.Width(), w.ScaleWidth());
        pf::user::Click(w.CancelImportBtn);
    });
}

// A spreadsheet's names, as a designer types them, on the three Spot units.
void SpreadsheetNames() {
    const std::vector<std::pair<int, std::string>> names = {
        {PositionCategory, "1st Electric"},         {PurposeCategory, "Area 2 cool from the house"},
        {TypeCategory, "Source Four 19 degree"},    {ColorCategory, "L201+R119"},
        {TemplateCategory, "Breakup leaves 77733"}, {CircuitNameCategory, "1ST-1 SL"}};
    for (const auto& [category, name] : names) {
        const int16_t slot = AddName(int16_t(category - FirstListCategory), name);
        for (int16_t item = 0; item < 3; ++item) ItemTable(item, category) = slot;
    }
    for (int16_t item = 0; item < 3; ++item) {
        ItemTable(item, WattageCategory) = 750;
        ItemTable(item, CircuitNumCategory) = int16_t(100 + item);
    }
}

// The pixels of the window's pixel column at x between top and bottom that
// are not its white.
int NotWhite(PleaseMatchWnd& w, int x, int top, int bottom) {
    int marked = 0;
    for (int y = top; y < bottom; y += gOutputTwipsY) marked += (w.Surface().ReadPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return marked;
}

// The pixels of the record's row outside the cells drawn there that are not
// the window's white.
int MarkedOutsideTheRecordCells(PleaseMatchWnd& w) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 1; i <= WorkColumns(0, 0); ++i) {
        const int c = WorkColumns(0, i);
        if (c <= LastColumnCategory && WorkColShown(0, c) == 1)
            cells.emplace_back(WorkColLeft(0, c), WorkColLeft(0, c) + WorkColWidth(0, c));
    }
    int marked = 0;
    for (int x = 0; x < w.ScaleWidth(); x += gOutputTwipsX)
        if (std::none_of(cells.begin(), cells.end(), [x](const auto& c) { return x >= c.first && x < c.second; }))
            marked += NotWhite(w, x, PleaseMatch::RecordTop, PleaseMatch::RecordBottom);
    return marked;
}

// A record after one with longer texts: the window, narrower, draws it on a
// clean line, and the grid and its scroll bar stay inside it.
TEST_F(PleaseMatching, ALaterRecordIsDrawnOnACleanLineInsideTheNarrowerWindow) {
    SpreadsheetNames();
    ScratchList(MergeCategories + ColorCategory) = 0;
    StartMerge(
        "1st Electric,Area 2 cool from the house,70,L201+R119+R132+L202 and a frame of Gam 850\r\n"
        "1st Electric,Area 2 cool from the house,80,R02\r\n");
    int firstWidth = 0;
    Turn([&](PleaseMatchWnd& w) {
        firstWidth = w.Width();
        ASSERT_GT(w.Widening(), 0);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 3000, RowY(1, 3));
        pf::user::Click(w.UseThisBtn);
    });
    Turn([&](PleaseMatchWnd& w) {
        EXPECT_LT(w.Width(), firstWidth);
        EXPECT_EQ(MarkedOutsideTheRecordCells(w), 0) << "the first record's texts left on the line";
        EXPECT_LE(w.UseThisScrollBar.Left() + w.UseThisScrollBar.Width(), w.ScaleWidth());
        int beyond = 0;
        for (int x = w.UseThisScrollBar.Left() + w.UseThisScrollBar.Width(); x < w.ScaleWidth(); x += gOutputTwipsX)
            beyond += NotWhite(w, x, PleaseMatch::FrameTop, PleaseMatch::FrameBottom);
        EXPECT_EQ(beyond, 0) << "the first record's grid left beyond the scroll bar";
        pf::user::Click(w.CancelImportBtn);
    });
    EXPECT_EQ(pf::script::ModalWindows(), (Strings{"PleaseMatchWnd", "PleaseMatchWnd"}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeCells,
    ::testing::Values(WholeCase{"ARecordWiderThanTheShowsHighest", {}, "1st Elec,Spot,1000,\r\n", false},
                      WholeCase{"ASpreadsheetsNamesWiderThanTheGrid", SpreadsheetNames,
                                "1st Electric,Area 2 cool from the house,1000,L201+R119\r\n", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace please_match_test
