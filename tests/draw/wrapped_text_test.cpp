// tests/draw/wrapped_text_test.cpp: line breaking, wrapped text boxes and
// their measured heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/wrapped_text.h"
#include "platform/drawing/recording_surface.h"
#include "platform/runtime/rt.h"
#include "state/error_state.h"
#include "state/output_state.h"
#include "support/ShowTables.h"
#include "test_windows.h"

namespace wrapped_text_test {

namespace {

void UseArial(pf::Surface& s) {
    s.SetFontFace("Arial");
    s.SetFontPoints(10);
}

// The width in which exactly this text fits.
int16_t Room(const pf::Surface& s, const std::string& text) { return pf::CInt(s.MeasureWidth(text) + 2); }

struct BreakCase {
    const char* name;
    const char* text;
    const char* fitting;  // the width is the room of this text, plus one twip
    const char* want;
};
class Breaking : public ShowTables, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(Breaking, GivesTheFirstLineThatFits) {
    pf::RecordingSurface s;
    UseArial(s);
    const int16_t width = pf::ToInt16(Room(s, GetParam().fitting) + 1);
    EXPECT_EQ(qw::FNBreakStr(s, GetParam().text, width), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Texts, Breaking,
                         ::testing::Values(BreakCase{"Empty", "", "W", ""},
                                           BreakCase{"Fits", "Front Light", "Front Light", "Front Light"},
                                           BreakCase{"SpaceStaysOnTheFirstLine", "Front Light", "Front Li", "Front "},
                                           BreakCase{"EachBreakCharacter", "Pipe,End", "Pipe,E", "Pipe,"},
                                           BreakCase{"SlashAndParenthesis", "Up/Down(x)", "Up/Dow", "Up/"},
                                           BreakCase{"LastBreakThatFits", "a b c d e f", "a b c ", "a b c "},
                                           BreakCase{"WordCutByCharacters", "Followspot", "Follo", "Follo"},
                                           BreakCase{"TrailingBreakNeverChosen", "Boom;", "Boom", "Boom"},
                                           BreakCase{"FirstCharacterNeverChosen", " Boomerang", " Boom", " Boom"},
                                           BreakCase{"UpToTheLineEnd", "Box\r\nBoom", "Box Boom Box", "Box"},
                                           BreakCase{"LeadingLineEnd", "\r\nBoom", "Boom", "\r\n"},
                                           BreakCase{"LineEndAlone", "\r\n", "Boom", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Breaking, ABoxNarrowerThanACharacterStillGetsOne) {
    pf::RecordingSurface s;
    UseArial(s);
    EXPECT_EQ(qw::FNBreakStr(s, "Wide", 1), "W");
}

class Boxes : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        OutputForm = &wnd_;
        UseArial(wnd_.Surface());
        UseArial(page_);
        lineHeight_ = pf::CInt(page_.MeasureHeight("Testy"));
    }
    // The texts written, as "x,y text".
    std::vector<std::string> Written() const {
        std::vector<std::string> texts;
        for (const std::string& line : page_.Lines()) {
            if (line.rfind("Text ", 0) != 0) continue;
            const size_t quote = line.find('"');
            const size_t end = line.find('"', quote + 1);
            texts.push_back(line.substr(5, quote - 6) + " " + line.substr(quote + 1, end - quote - 1));
        }
        return texts;
    }
    std::string At(int x, int y, const std::string& text) const {
        return std::to_string(x) + "," + std::to_string(y) + " " + text;
    }
    TestWnd wnd_;
    pf::RecordingSurface page_{15};
    int16_t lineHeight_ = 0;
};

TEST_F(Boxes, OneCharacterLinesAreWrittenAndCountedAlike) {
    const std::string text = "a\r\nb\r\nc";
    QW2::TextBox(page_, text, 100, 200, 5000, 3000, AlignLeft);
    EXPECT_EQ(Written(), (std::vector<std::string>{At(215, 100, "a"), At(215, 100 + lineHeight_, "b"),
                                                   At(215, 100 + 2 * lineHeight_, "c")}));
    EXPECT_EQ(qw::FNFigureBoxHt(text, 2800), 3 * lineHeight_);
}

TEST_F(Boxes, EmptyLinesFromLineEnds) {
    QW2::TextBox(page_, "\r\nx\r\n\r\ny", 0, 0, 5000, 3000, AlignLeft);
    // The empty lines write nothing but take their room.
    EXPECT_EQ(Written(), (std::vector<std::string>{At(15, lineHeight_, "x"), At(15, 3 * lineHeight_, "y")}));
}

TEST_F(Boxes, ANarrowBoxGetsOneCharacterPerLine) {
    QW2::TextBox(page_, "abc", 0, 0, 5000, 40, AlignLeft);
    EXPECT_EQ(Written(),
              (std::vector<std::string>{At(15, 0, "a"), At(15, lineHeight_, "b"), At(15, 2 * lineHeight_, "c")}));
}

TEST_F(Boxes, ABoxLowerThanALineStillShowsItsFirstLine) {
    QW2::TextBox(page_, "a\r\nb", 100, 0, 101, 3000, AlignLeft);
    EXPECT_EQ(Written(), (std::vector<std::string>{At(15, 100, "a")}));
}

TEST_F(Boxes, LinesThatWouldEndBelowTheBottomAreDropped) {
    QW2::TextBox(page_, "a\r\nb\r\nc", 0, 0, static_cast<int16_t>(2 * lineHeight_), 3000, AlignLeft);
    EXPECT_EQ(Written(), (std::vector<std::string>{At(15, 0, "a"), At(15, lineHeight_, "b")}));
}

TEST_F(Boxes, RightAndCentredAlignment) {
    const int16_t tw = pf::CInt(page_.MeasureWidth("Cue"));
    QW2::TextBox(page_, "Cue", 0, 1000, 500, 3000, AlignRight);
    QW2::TextBox(page_, "Cue", 0, 1000, 500, 3000, AlignCentre);
    const int16_t lineWidth = 3000 - 15 - (1000 + 15);
    EXPECT_EQ(Written(), (std::vector<std::string>{At(2985 - tw, 0, "Cue"),
                                                   At(1015 + pf::CLng((lineWidth - tw) / 2.0), 0, "Cue")}));
}

TEST_F(Boxes, OnAWindowTheBoxIsErasedFirstAndTheTextIsBlack) {
    page_.SetPenColor(0x0000FF);
    QW2::TextBox(page_, "Cue", 0, 0, 500, 3000, AlignLeft);
    ASSERT_EQ(page_.Lines().size(), 2u);
    EXPECT_EQ(page_.Lines()[0], "Box 0,0 3000,500 color 16777215 width 1 fill 16777215");
    EXPECT_NE(page_.Lines()[1].find("color 0"), std::string::npos);
}

TEST_F(Boxes, TextPositionComesBackAndModeAndFillStaySet) {
    page_.SetTextPosition(123, 456);
    page_.SetDrawMode(pf::DrawModeInvert);
    page_.SetFillPattern(pf::FillTransparent);
    QW2::TextBox(page_, "Cue list", 0, 0, 500, 3000, AlignLeft);
    EXPECT_EQ(page_.CurrentX(), 123);
    EXPECT_EQ(page_.CurrentY(), 456);
    EXPECT_EQ(page_.DrawMode(), pf::DrawModeCopyPen);
    EXPECT_EQ(page_.FillPattern(), pf::FillSolid);
}

TEST_F(Boxes, MeasuredHeightCountsAClosingLineEndAsALine) {
    QW2::TextBox(page_, "abc\r\n", 0, 0, 5000, 3000, AlignLeft);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_EQ(qw::FNFigureBoxHt("abc\r\n", 3000), 2 * lineHeight_);
    EXPECT_EQ(qw::FNFigureBoxHt("", 3000), lineHeight_);
}

TEST_F(Boxes, MeasuredHeightWrapsTwoTwipsNarrowerThanTheBox) {
    const int16_t width = pf::ToInt16(Room(page_, "Front Light") + 2 * 15);
    QW2::TextBox(page_, "Front Light", 0, 0, 5000, width, AlignLeft);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_EQ(qw::FNFigureBoxHt("Front Light", width), 2 * lineHeight_);
}

TEST_F(Boxes, AHeightPastSixteenBitsIsReportedAsZero) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "a\r\n";
    ContinueAfterError();
    EXPECT_EQ(qw::FNFigureBoxHt(text, 3000), 0);
    EXPECT_EQ(LastError.procedure, "FNFigureBoxHt");
    EXPECT_EQ(LastError.number, pf::ErrOverflow);
}

}  // namespace

}  // namespace wrapped_text_test
