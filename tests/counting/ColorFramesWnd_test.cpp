// tests/counting/ColorFramesWnd_test.cpp: the Color Frames window: cells
// chosen by presses and arrows, labels, counts and sizes typed and stored,
// shared labels, the key and the color sheet, the drawing's highlights, the
// pointer and the window font.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "counting/ColorFramesWnd.h"
#include "counting/color_details.h"
#include "counting/color_editing.h"
#include "draw/line_heights.h"
#include "model/phrase_lists.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/hand_back.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace ColorFramesWnd_test {

namespace {

constexpr int DetailsLineHeight = 225;  // with 15 twips a pixel: 6 rows of 255 twips, 3 key rows
constexpr int TypeNameX = 1000, LabelX = 3200, FirstSizeX = 3900, SecondSizeX = 4700, PerCircuitX = 5500,
              PerSheetX = 6300;
constexpr int CtrlShift = pf::vbCtrlMask | pf::vbShiftMask;
constexpr const char* SharedQuestion =
    "There are other items\r\nusing this frame label.\r\nChange frame size for ALL\r\nitems with this label?";

class ColorFrames : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        WindowFontAttr(ColorFramesWnd::WindowNumber, FontAttrLineHeight) = DetailsLineHeight;
    }
    void TearDown() override {
        ReleaseWindow<MaintenanceWnd>();
        ReleaseWindow<ColorFramesWnd>();
        ShowTables::TearDown();
    }
    // Instrument types in display order; their slots.
    static std::vector<int16_t> Types(const std::vector<std::string>& names) {
        std::vector<int16_t> slots;
        for (const std::string& name : names) {
            QW1::FNOneFifty(name, InstrumentTypeList, 2);
            slots.push_back(gHIX);
        }
        return slots;
    }
    static ColorFramesWnd& Open() {
        ColorFramesWnd::Open();
        ColorFramesWnd& w = TheColorFramesWnd();
        pf::user::Paint(w);
        DocDirty(DocShow) = 0;
        return w;
    }
    // The middle of the grid's row k (1 the top row shown), twips.
    static int RowY(int k) {
        return Lists::DetailsRowsTop + (k - 1) * Lists::DetailsRowPitch() + DetailsLineHeight / 2;
    }
    // The middle of the key's cell of the k-th label shown (1 the first).
    static int KeyX(int k) { return Lists::KeyCellLeft + ((k - 1) % 3) * Lists::KeyCellWidth + 1000; }
    static int KeyY(int k) { return Lists::KeyRowsTop + ((k - 1) / 3) * Lists::KeyRowPitch() + DetailsLineHeight / 2; }
    static void Press(ColorFramesWnd& w, int x, int y, int shift = 0) {
        pf::user::ClickAt(w, pf::vbLeftButton, shift, x, y);
    }
    // The cell pressed, the text typed over its own, Enter.
    static void Enter(ColorFramesWnd& w, int x, int row, const std::string& text) {
        Press(w, x, RowY(row));
        w.DetailsEditField.SetText(text);
        pf::user::Key(w, pf::vbKeyReturn);
    }
    static int Beeps() { return int(std::count(pf::script::Sounds().begin(), pf::script::Sounds().end(), "beep")); }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const pf::script::ShownMessage& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    // The pixels of an area, row by row.
    static std::vector<int32_t> Pixels(ColorFramesWnd& w, int left, int top, int right, int bottom) {
        std::vector<int32_t> pixels;
        for (int y = top; y < bottom; y += pf::ScreenTwipsPerPixelY())
            for (int x = left; x < right; x += pf::ScreenTwipsPerPixelX())
                pixels.push_back(w.Surface().ReadPixel(x, y));
        return pixels;
    }
    struct Box {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        bool operator==(const Box&) const = default;
    };
    // The twips rectangle (right and bottom excluded) of the pixels that
    // differ between two pictures of an area.
    static Box Differing(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int left, int top, int right) {
        const int tx = pf::ScreenTwipsPerPixelX(), ty = pf::ScreenTwipsPerPixelY();
        const int perRow = (right - left + tx - 1) / tx;
        Box box;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i] == b[i]) continue;
            const int x = left + int(i % perRow) * tx, y = top + int(i / perRow) * ty;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + tx);
            box.bottom = std::max(box.bottom, y + ty);
        }
        return box;
    }
};

struct LabelCase {
    const char* name;
    const char* typed;
    int16_t label;
    const char* shown;
    int beeps;
};

class LabelEntry : public ColorFrames, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelEntry, StoresTheLabelTheFirstLetterAndLengthName) {
    const LabelCase& c = GetParam();
    const int16_t slot = Types({"Source 4"})[0];
    TypeDetails(slot, TypeFrameLabel) = 5;
    ColorFramesWnd& w = Open();
    Enter(w, LabelX, 1, c.typed);
    EXPECT_EQ(TypeDetails(slot, TypeFrameLabel), c.label);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(DocDirty(DocShow), -1);
    Press(w, LabelX, RowY(1));
    EXPECT_EQ(w.DetailsEditField.Text(), c.shown);
    EXPECT_EQ(w.DetailsEditLabel.Caption(), "Frame Label:");
}

INSTANTIATE_TEST_SUITE_P(Texts, LabelEntry,
                         ::testing::Values(LabelCase{"OneLetter", "c", 3, "C", 0},
                                           LabelCase{"TwoLetters", "cc", 29, "CC", 0},
                                           LabelCase{"OnlyFirstLetterAndLengthCount", " bx ", 28, "BB", 0},
                                           LabelCase{"FourLettersTheLast", "ZZZZ", 104, "ZZZZ", 0},
                                           LabelCase{"FiveLettersNoLabel", "AAAAA", 0, "", 0},
                                           LabelCase{"DigitBeepsAndClears", "3", 0, "", 1},
                                           LabelCase{"EmptyClears", "", 0, "", 0}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

struct CountCase {
    const char* name;
    int x;
    int16_t row;  // the TypeDetails row the column edits
    int16_t before;
    const char* typed;
    int16_t stored;
    const char* shown;
    int beeps;
};

class CountEntry : public ColorFrames, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountEntry, StoresWholeCountsAndRefusesTooLargeOnes) {
    const CountCase& c = GetParam();
    const int16_t slot = Types({"Source 4"})[0];
    TypeDetails(slot, c.row) = c.before;
    ColorFramesWnd& w = Open();
    Enter(w, c.x, 1, c.typed);
    EXPECT_EQ(TypeDetails(slot, c.row), c.stored);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(DocDirty(DocShow), c.stored != c.before ? -1 : 0);
    Press(w, c.x, RowY(1));
    EXPECT_EQ(w.DetailsEditField.Text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountEntry,
    ::testing::Values(
        CountCase{"PerCircuitNA", PerCircuitX, TypeFramesPerCircuit, 2, "n/a", -1, "N/A", 0},
        CountCase{"PerCircuitNone", PerCircuitX, TypeFramesPerCircuit, 2, "none", -1, "N/A", 0},
        CountCase{"PerCircuitTooMany", PerCircuitX, TypeFramesPerCircuit, 2, "40000", 2, " 2", 1},
        CountCase{"PerCircuitNegativeShownEmpty", PerCircuitX, TypeFramesPerCircuit, 2, "-3", -3, "", 0},
        CountCase{"PerCircuitHalvesToEven", PerCircuitX, TypeFramesPerCircuit, 0, "2.5", 2, " 2", 0},
        CountCase{"PerCircuitUnchanged", PerCircuitX, TypeFramesPerCircuit, 2, "2", 2, " 2", 0},
        CountCase{"PerSheetUnsizedKept", PerSheetX, TypeFramesPerSheet, 0, "200", 200, " 200", 0},
        CountCase{"PerSheetNegativeIsZero", PerSheetX, TypeFramesPerSheet, 9, "-5", 0, " 0", 0},
        CountCase{"PerSheetTooMany", PerSheetX, TypeFramesPerSheet, 9, "32001", 9, " 9", 1},
        // Past every number as past 16 bits: a beep, the count kept; below, as a negative.
        CountCase{"PerCircuitPastEveryNumber", PerCircuitX, TypeFramesPerCircuit, 2, "1e400", 2, " 2", 1},
        CountCase{"PerCircuitBelow16Bits", PerCircuitX, TypeFramesPerCircuit, 2, "-40000", 2, " 2", 1},
        CountCase{"PerCircuitBelowEveryNumber", PerCircuitX, TypeFramesPerCircuit, 2, "-1e400", 2, " 2", 1},
        CountCase{"PerSheetPastEveryNumber", PerSheetX, TypeFramesPerSheet, 9, "1e400", 9, " 9", 1},
        CountCase{"PerSheetPast64Bits", PerSheetX, TypeFramesPerSheet, 9, "99999999999999999999", 9, " 9", 1},
        CountCase{"PerSheetBelowEveryNumberIsZero", PerSheetX, TypeFramesPerSheet, 9, "-1e400", 0, " 0", 0},
        // A text that is no number beeps and keeps the count; an empty one is 0.
        CountCase{"PerCircuitNotANumber", PerCircuitX, TypeFramesPerCircuit, 2, "abc", 2, " 2", 1},
        CountCase{"PerCircuitEmptyIsUnset", PerCircuitX, TypeFramesPerCircuit, 2, "", 0, "", 0},
        CountCase{"PerSheetNotANumber", PerSheetX, TypeFramesPerSheet, 9, "inf", 9, " 9", 1}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(ColorFrames, PerSheetOfASizedTypeIsComputedAgainWithoutMarkingTheShow) {
    const int16_t slot = Types({"Source 4"})[0];
    TypeDetails(slot, TypeFrameLabel) = 1;
    FrameSizes(1, 0) = 750;
    FrameSizes(1, 1) = 1000;
    ColorFramesWnd& w = Open();
    EXPECT_EQ(TypeDetails(slot, TypeFramesPerSheet), 6);
    EXPECT_EQ(DocDirty(DocShow), 0);
    Enter(w, PerSheetX, 1, "200");
    EXPECT_EQ(TypeDetails(slot, TypeFramesPerSheet), 200);
    pf::user::Paint(w);
    EXPECT_EQ(TypeDetails(slot, TypeFramesPerSheet), 6);
    // A label with a second dimension only has no frames computed.
    FrameSizes(1, 0) = 0;
    TypeDetails(slot, TypeFramesPerSheet) = 4;
    pf::user::Paint(w);
    EXPECT_EQ(TypeDetails(slot, TypeFramesPerSheet), 4);
}

TEST_F(ColorFrames, ASizeForATypeWithoutALabelGivesItTheFirstBlankLabel) {
    const int16_t slot = Types({"Source 4"})[0];
    FrameSizes(1, 1) = 300;  // A is not blank
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ColorFramesWnd& w = Open();
    Enter(w, FirstSizeX, 1, "6");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"New frame size is\r\nlabel B"});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbInformation);
    EXPECT_EQ(TypeDetails(slot, TypeFrameLabel), 2);
    EXPECT_EQ(FrameSizes(2, 0), 600);
    EXPECT_EQ(FrameSizes(2, 1), 0);
    EXPECT_EQ(Lists::FrameSizeText(FrameSizes(2, 0), FrameSizes(2, 1)), "6.00\" diameter");
    EXPECT_EQ(DocDirty(DocShow), -1);
    // The size fields show the label given, at the next paint.
    EXPECT_EQ(FramesKeyLabel, 2);
    pf::user::Paint(w);
    EXPECT_EQ(w.ColorInstField.Caption(), "Label B dimensions are");
    EXPECT_EQ(w.DetailsSheet1.Text(), "6.00\"");
}

TEST_F(ColorFrames, WithEveryLabelSizedASizeForATypeWithoutOneIsRefused) {
    const int16_t slot = Types({"Source 4"})[0];
    for (int n = 1; n <= LastFrameLabel; ++n) FrameSizes(n, 0) = 100;
    ColorFramesWnd& w = Open();
    Enter(w, SecondSizeX, 1, "6");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(TypeDetails(slot, TypeFrameLabel), 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

struct SharedCase {
    const char* name;
    int answer;
    int16_t size;
    int beeps;
};

class SharedLabel : public ColorFrames, public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedLabel, AskBeforeResizingALabelOtherTypesCarry) {
    const SharedCase& c = GetParam();
    const std::vector<int16_t> slots = Types({"Fresnel", "Source 4", "Striplight"});
    TypeDetails(slots[0], TypeFrameLabel) = 1;
    TypeDetails(slots[1], TypeFrameLabel) = 1;
    FrameSizes(1, 0) = 750;
    pf::script::QueueMsgBoxAnswer(c.answer);
    ColorFramesWnd& w = Open();
    Enter(w, SecondSizeX, 2, "10");
    EXPECT_EQ(Prompts(), std::vector<std::string>{SharedQuestion});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo + pf::vbQuestion);
    EXPECT_EQ(FrameSizes(1, 1), c.size);
    EXPECT_EQ(TypeDetails(slots[0], TypeFrameLabel), 1);
    EXPECT_EQ(TypeDetails(slots[1], TypeFrameLabel), 1);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(DocDirty(DocShow), c.beeps ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SharedLabel,
                         ::testing::Values(SharedCase{"YesChangesBoth", pf::vbYes, 1000, 0},
                                           SharedCase{"NoChangesNothing", pf::vbNo, 0, 1}),
                         [](const ::testing::TestParamInfo<SharedCase>& info) { return std::string(info.param.name); });

TEST_F(ColorFrames, ALabelOnlyOneTypeCarriesIsResizedWithoutAQuestion) {
    const std::vector<int16_t> slots = Types({"Fresnel", "Source 4"});
    TypeDetails(slots[1], TypeFrameLabel) = 3;
    FrameSizes(3, 0) = 750;
    ColorFramesWnd& w = Open();
    Enter(w, FirstSizeX, 2, "6.25");
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(FrameSizes(3, 0), 625);
    EXPECT_EQ(DocDirty(DocShow), -1);
}

struct SizeCase {
    const char* name;
    bool metric;
    const char* typed;
    int16_t size;
    bool sorry;
};

class SizeText : public ColorFrames, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeText, HundredthsOfAnInchOrTheMessage) {
    const SizeCase& c = GetParam();
    if (c.metric) UseMetric = int16_t(UseMetric | MetricBit);
    if (c.sorry) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    const std::optional<int16_t> size = Lists::FNCalcSizeNumber(c.typed);
    EXPECT_EQ(size.has_value(), !c.sorry);
    EXPECT_EQ(size.value_or(0), c.size);
    if (!c.sorry) {
        EXPECT_TRUE(pf::script::Messages().empty());
        return;
    }
    ASSERT_EQ(Prompts(), std::vector<std::string>{"SORRY!\r\nDimension: " + std::string(c.typed) +
                                                  "\r\nis outside of legal ranges"});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SizeText,
    ::testing::Values(
        SizeCase{"Inches", false, "7.5", 750, false}, SizeCase{"InchesCutToHundredths", false, "7.499", 749, false},
        SizeCase{"LargestInches", false, "320", 32000, false}, SizeCase{"TooLargeInches", false, "321", 0, true},
        SizeCase{"NegativeNotRefused", false, "-2", -200, false}, SizeCase{"FarTooNegative", false, "-400", 0, true},
        SizeCase{"Millimetres", true, "190", 748, false}, SizeCase{"TooLargeMillimetres", true, "8200", 0, true},
        SizeCase{"PastEveryNumber", false, "1e400", 0, true}, SizeCase{"BelowEveryNumber", false, "-1e400", 0, true},
        SizeCase{"MillimetresPastASingle", true, "1e39", 0, true}, SizeCase{"Zero", false, "0", 0, false},
        SizeCase{"PointFirst", false, ".5", 50, false}, SizeCase{"Letters", false, "abc", 0, true},
        SizeCase{"NotANumberWord", false, "nan", 0, true}, SizeCase{"InfinityWord", false, "inf", 0, true},
        SizeCase{"Empty", false, "", 0, true}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(ColorFrames, ACtrlShiftPressOnALabelWritesTheSizeFieldsIntoIt) {
    ColorFramesWnd& w = Open();
    w.DetailsSheet1.SetText("5");
    w.DetailsSheet2.SetText("4.5");
    Press(w, KeyX(2), KeyY(2), CtrlShift);
    EXPECT_EQ(FramesKeyLabel, 2);
    EXPECT_EQ(FrameSizes(2, 0), 500);
    EXPECT_EQ(FrameSizes(2, 1), 450);
    EXPECT_EQ(w.ColorInstField.Caption(), "Label B dimensions are");
    EXPECT_EQ(w.DetailsSheet1.Text(), "5.00\"");
    EXPECT_EQ(w.DetailsSheet2.Text(), "4.50\"");
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 0), 2000);  // the sheet shown smaller side first
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 1), 2400);
}

TEST_F(ColorFrames, ACtrlShiftPressWhereNoLabelIsWritesTheColorSheet) {
    ColorFramesWnd& w = Open();
    w.DetailsSheet1.SetText("30");
    w.DetailsSheet2.SetText("20");
    // Right of the third cell: no label.
    Press(w, 6880, KeyY(1), CtrlShift);
    EXPECT_EQ(FramesKeyLabel, -1);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 0), 2000);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 1), 3000);
    EXPECT_EQ(w.ColorInstField.Caption(), "Color sheets are");
    EXPECT_EQ(w.DetailsSheet1.Text(), "20.00\"");
    for (int n = 1; n <= LastFrameLabel; ++n) EXPECT_EQ(FrameSizes(n, 0), 0) << n;
}

TEST_F(ColorFrames, APlainPressInTheKeyShowsTheLabelScrolledTo) {
    FrameSizes(100, 0) = 800;
    FrameSizes(100, 1) = 650;
    ColorFramesWnd& w = Open();
    w.DetailsBotScrollBar.SetValue(100);
    Press(w, KeyX(1), KeyY(1));
    EXPECT_EQ(FramesKeyLabel, 100);
    EXPECT_EQ(w.ColorInstField.Caption(), "Label VVVV dimensions are");
    EXPECT_EQ(w.DetailsSheet2.Text(), "6.50\"");
    // Past label 104 there is none.
    Press(w, KeyX(6), KeyY(6));
    EXPECT_EQ(FramesKeyLabel, -1);
    EXPECT_EQ(w.ColorInstField.Caption(), "Color sheets are");
    EXPECT_EQ(DocDirty(DocShow), 0);
}

struct RefusedCase {
    const char* name;
    bool label;  // the key's label B chosen, else the color sheet
    const char* typed;
};

class RefusedSize : public ColorFrames, public ::testing::WithParamInterface<RefusedCase> {};

// Both fields hold the refused text: one message, and each field shows again
// the size it had, which Tab then stores without a second message.
TEST_P(RefusedSize, LeavesEachFieldTheSizeItHad) {
    const RefusedCase& c = GetParam();
    FrameSizes(2, 0) = 500;
    FrameSizes(2, 1) = 450;
    ColorFramesWnd& w = Open();
    if (c.label) Press(w, KeyX(2), KeyY(2));
    const int slot = c.label ? 2 : ColorSheetSlot;
    const int16_t first = FrameSizes(slot, 0), second = FrameSizes(slot, 1);
    const std::string shown1 = w.DetailsSheet1.Text(), shown2 = w.DetailsSheet2.Text();
    ASSERT_EQ(shown1, c.label ? "5.00\"" : "20.00\"");
    w.DetailsSheet1.SetFocus();
    w.DetailsSheet1.SetText(c.typed);
    w.DetailsSheet2.SetText(c.typed);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Key(w, pf::vbKeyReturn);
    pf::user::Key(w, pf::vbKeyTab);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"SORRY!\r\nDimension: " + std::string(c.typed) +
                                                  "\r\nis outside of legal ranges"});
    EXPECT_EQ(FrameSizes(slot, 0), first);
    EXPECT_EQ(FrameSizes(slot, 1), second);
    EXPECT_EQ(w.DetailsSheet1.Text(), shown1);
    EXPECT_EQ(w.DetailsSheet2.Text(), shown2);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedSize,
    ::testing::Values(RefusedCase{"SheetPastEveryNumber", false, "1e400"}, RefusedCase{"SheetLetters", false, "abc"},
                      RefusedCase{"SheetNotANumberWord", false, "nan"}, RefusedCase{"SheetInfinityWord", false, "inf"},
                      RefusedCase{"SheetZero", false, "0"}, RefusedCase{"SheetBelowAHundredth", false, ".004"},
                      RefusedCase{"SheetNegative", false, "-3"}, RefusedCase{"LabelPastEveryNumber", true, "1e400"},
                      RefusedCase{"LabelLetters", true, "abc"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(ColorFrames, ASizeTypedInTheGridThatIsNoNumberKeepsTheLabelsSize) {
    const int16_t slot = Types({"Source 4"})[0];
    TypeDetails(slot, TypeFrameLabel) = 3;
    FrameSizes(3, 0) = 750;
    ColorFramesWnd& w = Open();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Enter(w, FirstSizeX, 1, "abc");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"SORRY!\r\nDimension: abc\r\nis outside of legal ranges"});
    EXPECT_EQ(FrameSizes(3, 0), 750);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(ColorFrames, LeavingASizeFieldStoresTheSheetAndMarksTheShow) {
    ColorFramesWnd& w = Open();
    w.DetailsSheet1.SetFocus();
    pf::user::Key(w, pf::vbKeyTab);
    EXPECT_FALSE(w.DetailsSheet1.HasFocus());
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 0), 2000);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 1), 2400);
}

// Metric sizes show in whole millimetres: 2400 hundredths of an inch is
// "610mm", which read back would be 2401.
TEST_F(ColorFrames, LeavingMetricSizeFieldsUntouchedKeepsTheSizesExactly) {
    UseMetric = int16_t(UseMetric | MetricBit);
    FrameSizes(3, 0) = 2400;
    FrameSizes(3, 1) = 1001;
    ColorFramesWnd& w = Open();
    ASSERT_EQ(w.DetailsSheet2.Text(), "610mm");
    for (int pass = 0; pass < 3; ++pass) {
        w.DetailsSheet1.SetFocus();
        pf::user::Key(w, pf::vbKeyTab);
        w.DetailsSheet2.SetFocus();
        pf::user::Key(w, pf::vbKeyTab);
    }
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 0), 2000);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 1), 2400);
    EXPECT_EQ(w.DetailsSheet2.Text(), "610mm");
    Press(w, KeyX(3), KeyY(3));
    ASSERT_EQ(FramesKeyLabel, 3);
    w.DetailsSheet1.SetFocus();
    pf::user::Key(w, pf::vbKeyTab);
    pf::user::Key(w, pf::vbKeyReturn);
    EXPECT_EQ(FrameSizes(3, 0), 2400);
    EXPECT_EQ(FrameSizes(3, 1), 1001);
    // A size typed is still read as typed.
    w.DetailsSheet1.SetText("600");
    pf::user::Key(w, pf::vbKeyReturn);
    EXPECT_EQ(FrameSizes(3, 0), 2362);
}

TEST_F(ColorFrames, ACtrlShiftPressWritesTheTypedTextIntoTheNewCell) {
    const std::vector<int16_t> slots = Types({"Fresnel", "Source 4"});
    ColorFramesWnd& w = Open();
    Press(w, LabelX, RowY(1));
    w.DetailsEditField.SetText("d");
    Press(w, LabelX, RowY(2), CtrlShift);
    EXPECT_EQ(TypeDetails(slots[0], TypeFrameLabel), 0);
    EXPECT_EQ(TypeDetails(slots[1], TypeFrameLabel), 4);
    EXPECT_EQ(w.DetailsEditField.Text(), "D");
    // A plain press drops what was typed.
    w.DetailsEditField.SetText("e");
    Press(w, LabelX, RowY(1));
    EXPECT_EQ(TypeDetails(slots[0], TypeFrameLabel), 0);
    EXPECT_EQ(TypeDetails(slots[1], TypeFrameLabel), 4);
}

TEST_F(ColorFrames, APressOnTheNameChoosesTheRowWithNoCell) {
    Types({"Fresnel"});
    ColorFramesWnd& w = Open();
    Press(w, TypeNameX, RowY(1));
    EXPECT_EQ(DetailsRow, 1);
    EXPECT_EQ(DetailsColumn, Lists::DetailsNoColumn);
    EXPECT_EQ(w.DetailsEditField.Text(), "");
    EXPECT_EQ(w.DetailsEditLabel.Caption(), "");
    w.DetailsEditField.SetText("c");
    pf::user::Key(w, pf::vbKeyReturn);
    EXPECT_EQ(DocDirty(DocShow), 0);
    // Below the last type no row is chosen.
    Press(w, LabelX, RowY(3));
    EXPECT_EQ(DetailsRow, 0);
    EXPECT_EQ(w.DetailsEditField.Text(), "");
}

TEST_F(ColorFrames, AChosenRowBeyondTheListStoresNothing) {
    const int16_t slot = Types({"Fresnel", "Source 4"})[0];
    ColorFramesWnd& w = Open();
    DetailsRow = 3;
    DetailsColumn = Lists::DetailsLabelColumn;
    w.DetailsEditField.SetText("c");
    pf::user::Key(w, pf::vbKeyReturn);
    EXPECT_EQ(TypeDetails(slot, TypeFrameLabel), 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(ColorFrames, UpAndDownStoreAndMoveScrollingOnlyPastTheRowsShown) {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'H'; ++c) names.push_back(std::string("Type ") + c);
    const std::vector<int16_t> slots = Types(names);
    TypeDetails(slots[6], TypeFrameLabel) = 7;
    ColorFramesWnd& w = Open();
    Press(w, LabelX, RowY(5));
    w.DetailsEditField.SetText("e");
    pf::user::Key(w, pf::vbKeyDown);
    EXPECT_EQ(TypeDetails(slots[4], TypeFrameLabel), 5);
    EXPECT_EQ(DetailsRow, 6);
    EXPECT_EQ(w.DetailsTopScrollBar.Value(), 1);
    pf::user::Key(w, pf::vbKeyDown);
    EXPECT_EQ(DetailsRow, 7);
    EXPECT_EQ(w.DetailsTopScrollBar.Value(), 2);
    EXPECT_EQ(w.DetailsEditField.Text(), "G");
    EXPECT_EQ(DetailsColumn, Lists::DetailsLabelColumn);
    pf::user::Key(w, pf::vbKeyDown);
    pf::user::Key(w, pf::vbKeyDown);
    EXPECT_EQ(DetailsRow, 8);
    for (int k = 0; k < 7; ++k) pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(DetailsRow, 1);
    EXPECT_EQ(w.DetailsTopScrollBar.Value(), 1);
    pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(DetailsRow, 1);
    // Nothing typed in between: the labels stand as stored.
    EXPECT_EQ(TypeDetails(slots[6], TypeFrameLabel), 7);
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(ColorFrames, DownWithNoRowChosenStartsAtTheFirst) {
    Types({"Fresnel", "Source 4"});
    ColorFramesWnd& w = Open();
    DetailsRow = 0;
    w.DetailsEditField.SetFocus();
    pf::user::Key(w, pf::vbKeyDown);
    EXPECT_EQ(DetailsRow, 1);
    EXPECT_EQ(DetailsColumn, Lists::DetailsStockColumn);
    EXPECT_EQ(w.DetailsEditLabel.Caption(), "Stock Qty:");
}

TEST_F(ColorFrames, AKindIconPutsTheFirstTypeOfItsKindOnTop) {
    const std::vector<int16_t> slots = Types({"A Light", "B Light", "C Light", "D Device", "E Light"});
    TypeDetails(slots[3], TypeKind) = 2;
    ColorFramesWnd& w = Open();
    w.ColorIconClicked(3);
    EXPECT_EQ(gSC, InstrumentTypeList);
    EXPECT_EQ(CategoryOrderPointers(w.DetailsTopScrollBar.Value(), InstrumentTypeList), slots[3]);
    // A kind no type has leaves the top row.
    const int top = w.DetailsTopScrollBar.Value();
    pf::user::Click(w.ChooseIcon6);
    EXPECT_EQ(w.DetailsTopScrollBar.Value(), top);
}

TEST_F(ColorFrames, EachSelectionChangeLeavesExactlyOneCellAndOneLabelInverted) {
    ASSERT_EQ(pf::ScreenTwipsPerPixelY(), 15);
    const std::vector<int16_t> slots = Types({"Fresnel", "Source 4", "Striplight"});
    TypeDetails(slots[1], TypeFrameLabel) = 2;
    FrameSizes(2, 0) = 750;
    ColorFramesWnd& w = Open();
    const auto grid = [&] {
        return Pixels(w, Lists::DetailsLeft, Lists::DetailsTop, Lists::DetailsRight, Lists::DetailsBottom);
    };
    const auto key = [&] { return Pixels(w, Lists::KeyLeft, Lists::KeyTop, Lists::KeyRight, Lists::KeyBottom); };
    DetailsRow = 0;
    FramesKeyLabel = 0;
    pf::user::Paint(w);
    const std::vector<int32_t> plainGrid = grid(), plainKey = key();

    Press(w, LabelX, RowY(1));
    Press(w, SecondSizeX, RowY(2));
    Press(w, KeyX(5), KeyY(5));
    const int top = Lists::DetailsRowsTop + Lists::DetailsRowPitch();
    EXPECT_EQ(Differing(plainGrid, grid(), Lists::DetailsLeft, Lists::DetailsTop, Lists::DetailsRight),
              (Box{3510, top, 5115, top + DetailsLineHeight}));
    const int keyTop = Lists::KeyRowsTop + Lists::KeyRowPitch();
    EXPECT_EQ(Differing(plainKey, key(), Lists::KeyLeft, Lists::KeyTop, Lists::KeyRight),
              (Box{2400, keyTop, 4620, keyTop + Lists::KeyRowPitch()}));
    // A fresh drawing shows the same.
    const std::vector<int32_t> shownGrid = grid(), shownKey = key();
    pf::user::Paint(w);
    EXPECT_TRUE(grid() == shownGrid);
    EXPECT_TRUE(key() == shownKey);
    // Scrolled out of view the cell is not inverted; scrolled back it is.
    w.DetailsTopScrollBar.SetValue(3);
    const std::vector<int32_t> scrolled = grid();
    const int16_t column = DetailsColumn;
    DetailsColumn = Lists::DetailsNoColumn;
    Lists::ShowColorDetails();
    EXPECT_TRUE(grid() == scrolled);
    DetailsColumn = column;
    w.DetailsTopScrollBar.SetValue(1);
    EXPECT_TRUE(grid() == shownGrid);
}

TEST_F(ColorFrames, CtrlAndShiftOverTheCellsGiveTheCustomPointer) {
    ColorFramesWnd& w = Open();
    pf::user::MouseMove(w, 0, CtrlShift, 4000, 1500);
    EXPECT_EQ(w.MousePointer(), pf::vbCustom);
    EXPECT_EQ(MouseIconId, 109);
    pf::user::MouseMove(w, 0, 0, 4000, 1500);
    EXPECT_EQ(w.MousePointer(), pf::vbArrow);
    EXPECT_EQ(MouseIconId, 0);
    pf::user::MouseMove(w, 0, CtrlShift, 3000, 1500);  // over the names
    EXPECT_EQ(w.MousePointer(), pf::vbDefault);
    pf::user::MouseMove(w, 0, CtrlShift, 6810, 1500);  // the right edge is outside
    EXPECT_EQ(w.MousePointer(), pf::vbDefault);
}

TEST_F(ColorFrames, SetWindowFontChangesTheFaceAndTheRowPitch) {
    WindowFontName(ColorFramesWnd::WindowNumber) = "Arial";
    WindowFontAttr(ColorFramesWnd::WindowNumber, FontAttrSize) = 14;
    Types({"Fresnel"});
    ColorFramesWnd& w = Open();
    DocDirty(DocSettings) = 0;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Courier New", 14));
    pf::script::QueuePopupChoice("ContextFontSizeItem");
    pf::user::ClickAt(w, pf::vbRightButton, 0, 1000, 2000);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.min, 14);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.max, 14);
    EXPECT_EQ(WindowFontName(ColorFramesWnd::WindowNumber), "Courier New");
    EXPECT_EQ(WindowFontAttr(ColorFramesWnd::WindowNumber, FontAttrLineHeight), Init::HappyHeight("Courier New", 14));
    EXPECT_EQ(Lists::DetailsRowPitch(), Init::HappyHeight("Courier New", 14) + 2 * pf::ScreenTwipsPerPixelY());
    EXPECT_EQ(Lists::KeyRowPitch(), Init::HappyHeight("Courier New", 14) + pf::ScreenTwipsPerPixelY());
    EXPECT_EQ(w.Font().face, "Courier New");
    EXPECT_EQ(w.DetailsSheet2.Font().face, "Courier New");
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(ColorFrames, OpensAsWindowSeventeenAndKeepsTheChoiceWhenReopened) {
    Types({"Fresnel", "Source 4"});
    ColorFramesWnd& w = Open();
    EXPECT_EQ(w.Caption(), "Color Frames");
    EXPECT_EQ(w.ScaleWidth(), 7170);
    EXPECT_EQ(w.ScaleHeight(), 4185);
    EXPECT_EQ(WindowOpen(ColorFramesWnd::WindowNumber), -1);
    EXPECT_EQ(w.DetailsTopScrollBar.Max(), 2);
    EXPECT_EQ(w.DetailsBotScrollBar.Max(), LastFrameLabel);
    EXPECT_EQ(w.DetailsBotScrollBar.LargeChange(), 9);
    Press(w, PerCircuitX, RowY(2));
    w.Unload();
    EXPECT_EQ(WindowOpen(ColorFramesWnd::WindowNumber), 0);
    ColorFramesWnd& again = Open();
    EXPECT_EQ(DetailsRow, 2);
    EXPECT_EQ(DetailsColumn, Lists::DetailsPerCircuitColumn);
    EXPECT_EQ(again.ColorInstField.Caption(), "Color sheets are");
}

TEST_F(ColorFrames, ADoubleClickOpensListMaintenanceForTheColorFrames) {
    Types({"Fresnel"});
    ColorFramesWnd& w = Open();
    pf::script::QueueModal([](pf::Form& maintenance) { maintenance.Hide(); });
    pf::user::DblClickAt(w, pf::vbLeftButton, 0, TypeNameX, RowY(1));
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"MaintenanceWnd"});
    EXPECT_EQ(ChooseRequester, RequesterColorFrames);
    EXPECT_EQ(gSC, InstrumentTypeList);
}

// A press in the key leaves gSC as it was: the double click still opens the
// instrument types' list.
TEST_F(ColorFrames, ADoubleClickInTheKeyOpensListMaintenanceOnTheInstrumentTypes) {
    Types({"Fresnel"});
    ColorFramesWnd& w = Open();
    gSC = PositionList;
    pf::script::QueueModal([](pf::Form& maintenance) { maintenance.Hide(); });
    pf::user::DblClickAt(w, pf::vbLeftButton, 0, KeyX(1), KeyY(1));
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"MaintenanceWnd"});
    EXPECT_EQ(gSC, InstrumentTypeList);
}

TEST_F(ColorFrames, TheChoosersHandBackOnlyFocusesTheShownWindow) {
    ColorFramesWnd& w = Open();
    gProgressType = 1;
    ChooseRequester = RequesterColorFrames;
    Lists::HandChosenNameBack(false);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(pf::ActiveForm(), &w);
    w.Hide();
    Lists::HandChosenNameBack(true);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(DocDirty(DocShow), 0);
}

}  // namespace

}  // namespace ColorFramesWnd_test
