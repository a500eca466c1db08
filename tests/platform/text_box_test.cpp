// tests/platform/text_box_test.cpp: a one-line box holds one line whatever
// reaches it (set, inserted, pasted by the keys or the edit menu, dropped),
// its first that holds text, and its undo takes a cut paste back; so does the
// input box's field; a multi-line box keeps its breaks.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/windows/clipboard.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "support/real_user.h"

namespace text_box_test {

namespace {

class BoxWnd : public pf::Form {
public:
    BoxWnd() : Form("BoxWnd", 5000, 2000) {
        Line.Move(120, 120, 4000, 315);
        Line.Change = [this] { seen.push_back(Line.Text()); };
        Notes.Move(120, 600, 4000, 1000);
        Notes.SetMultiLine(true);
    }
    pf::TextBox Line{this, "Line"};
    pf::TextBox Notes{this, "Notes"};
    std::vector<std::string> seen;  // the one-line box's text at each Change
};

// How a text reaches the box, which holds "AB" with the cursor between.
enum class Road { Set, Inserted, CtrlV, ShiftInsert, EditMenu, Dropped };

struct Brought {
    const char* name;
    const char* text;
    const char* kept;  // its first line that holds text
};

constexpr Brought Texts[] = {
    {"CrFirst", "\rHamlet", "Hamlet"},     {"LfFirst", "\nHamlet", "Hamlet"},
    {"CrLfFirst", "\r\nHamlet", "Hamlet"}, {"CrInside", "Ham\rlet", "Ham"},
    {"LfInside", "Ham\nlet", "Ham"},       {"CrLfInside", "Ham\r\nlet", "Ham"},
    {"CrLast", "Hamlet\r", "Hamlet"},      {"LfLast", "Hamlet\n", "Hamlet"},
    {"CrLfLast", "Hamlet\r\n", "Hamlet"},  {"TwoLines", "Ham\r\nlet\r\n", "Ham"},
    {"NoBreak", "Hamlet", "Hamlet"},       {"BlankLinesFirst", " \r\n\t\r\n\r\n Hamlet \r\nAct 2", " Hamlet "},
    {"BreaksAlone", "\r\n\r\n", ""},
};

void Paste(Road road) {
    if (road == Road::CtrlV) real::Key(pf::vbKeyA + ('V' - 'A'), pf::vbCtrlMask);
    else if (road == Road::ShiftInsert) real::Key(pf::vbKeyInsert, pf::vbShiftMask);
    else real::Key(pf::vbKeyA + ('P' - 'A'));  // the open edit menu's Paste
}

void Bring(BoxWnd& w, Road road, const std::string& text) {
    if (road == Road::Set) {
        w.Line.SetText(text);
        return;
    }
    w.Line.SetText("AB");
    w.seen.clear();
    if (road == Road::Inserted) {
        w.Line.SetSelStart(1);
        w.Line.SetSelText(text);
        return;
    }
    if (road == Road::Dropped) {
        real::DropOn(w.Line, text);  // on the middle of the box, past the B
        return;
    }
    real::ClickOn(w.Line);
    w.Line.SetSelStart(1);
    pf::clipboard::SetText(text);
    if (road == Road::EditMenu) real::ClickOn(w.Line, 2);
    Paste(road);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Road, Brought>>& row) {
    static const std::string roads[] = {"Set", "Inserted", "CtrlV", "ShiftInsert", "EditMenu", "Dropped"};
    return roads[static_cast<int>(std::get<0>(row.param))] + "_" + std::get<1>(row.param).name;
}

class OneLineBox : public real::RealPath, public ::testing::WithParamInterface<std::tuple<Road, Brought>> {};

}  // namespace

TEST_P(OneLineBox, KeepsTheFirstLineThatHoldsText) {
    const auto [road, brought] = GetParam();
    BoxWnd w;
    w.Show();
    Bring(w, road, brought.text);
    const std::string kept = brought.kept;
    const std::string want = road == Road::Set ? kept : road == Road::Dropped ? "AB" + kept : "A" + kept + "B";
    EXPECT_EQ(w.Line.Text(), want);
    // The program never meets the break, not even for a moment.
    for (const std::string& text : w.seen) EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    if (road != Road::Set && road != Road::Dropped) {
        EXPECT_EQ(w.Line.SelStart(), 1 + static_cast<int>(kept.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, OneLineBox,
                         ::testing::Combine(::testing::Values(Road::Set, Road::Inserted, Road::CtrlV, Road::ShiftInsert,
                                                              Road::EditMenu, Road::Dropped),
                                            ::testing::ValuesIn(Texts)),
                         CaseName);

namespace {

constexpr int KeyZ = pf::vbKeyA + ('Z' - 'A');

class PastedIntoOneLine : public real::RealPath, public ::testing::WithParamInterface<Road> {};

std::string RoadName(const ::testing::TestParamInfo<Road>& row) {
    return row.param == Road::CtrlV ? "CtrlV" : row.param == Road::ShiftInsert ? "ShiftInsert" : "EditMenu";
}

}  // namespace

// A paste the box cut is one step of its undo, as any paste is: Ctrl+Z takes
// it back alone, the typing before it stays, and Ctrl+Z again takes that.
TEST_P(PastedIntoOneLine, CtrlZTakesACutPasteBackAlone) {
    BoxWnd w;
    w.Show();
    w.Line.SetText("AB");
    real::ClickOn(w.Line);
    w.Line.SetSelStart(1);
    real::Type("xy");
    pf::clipboard::SetText("\r\nHamlet\r\nAct 2");
    if (GetParam() == Road::EditMenu) real::ClickOn(w.Line, 2);
    Paste(GetParam());
    ASSERT_EQ(w.Line.Text(), "AxyHamletB");
    real::Type("z");
    real::Key(KeyZ, pf::vbCtrlMask);
    EXPECT_EQ(w.Line.Text(), "AxyHamletB");
    real::Key(KeyZ, pf::vbCtrlMask);
    EXPECT_EQ(w.Line.Text(), "AxyB");
    real::Key(KeyZ, pf::vbCtrlMask);
    EXPECT_EQ(w.Line.Text(), "AB");
}

// A paste over a selection: Ctrl+Z gives the selected text back.
TEST_P(PastedIntoOneLine, CtrlZGivesBackTheTextAPasteReplaced) {
    BoxWnd w;
    w.Show();
    w.Line.SetText("Hamlet");
    real::ClickOn(w.Line);
    w.Line.SetSelStart(0);
    w.Line.SetSelLength(6);
    pf::clipboard::SetText("\nOthello\n");
    if (GetParam() == Road::EditMenu) real::ClickOn(w.Line, 2);
    Paste(GetParam());
    ASSERT_EQ(w.Line.Text(), "Othello");
    real::Key(KeyZ, pf::vbCtrlMask);
    EXPECT_EQ(w.Line.Text(), "Hamlet");
}

INSTANTIATE_TEST_SUITE_P(Roads, PastedIntoOneLine, ::testing::Values(Road::CtrlV, Road::ShiftInsert, Road::EditMenu),
                         RoadName);

namespace {

struct Answered {
    const char* name;
    const char* pasted;
    const char* answer;
};

class InputBoxField : public real::RealPath, public ::testing::WithParamInterface<Answered> {};

}  // namespace

// The input box's field holds one line as a one-line box does: a range with
// a second line pasted after it is the range alone, a number after a break
// is the number.
TEST_P(InputBoxField, APastedTextGivesItsFirstLineThatHoldsText) {
    BoxWnd w;
    w.Show();
    pf::clipboard::SetText(GetParam().pasted);
    real::WhenModalOpens([] {
        real::Key(pf::vbKeyA, pf::vbCtrlMask);
        real::Key(pf::vbKeyA + ('V' - 'A'), pf::vbCtrlMask);
        real::Key(pf::vbKeyReturn);
    });
    const pf::InputBoxAnswer answer = pf::InputBox("Enter the number or range you want to display:", "View", "1");
    EXPECT_FALSE(answer.cancelled);
    EXPECT_EQ(answer.text, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Texts, InputBoxField,
                         ::testing::Values(Answered{"RangeThenANumber", "5-7\r\n150", "5-7"},
                                           Answered{"BreakFirst", "\r\n9", "9"}, Answered{"LfFirst", "\n3\n", "3"},
                                           Answered{"NoBreak", "12", "12"}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {
using MultiLineBox = real::RealPath;
}  // namespace

TEST_F(MultiLineBox, KeepsItsBreaksSetAndPasted) {
    BoxWnd w;
    w.Show();
    w.Notes.SetText("Act 1\r\nScene 2");
    EXPECT_EQ(w.Notes.Text(), "Act 1\r\nScene 2");
    pf::clipboard::SetText("\r\nScene 3\r\n");
    real::ClickOn(w.Notes);
    w.Notes.SetSelStart(static_cast<int>(w.Notes.Text().size()));
    real::Key(pf::vbKeyA + ('V' - 'A'), pf::vbCtrlMask);
    EXPECT_EQ(w.Notes.Text(), "Act 1\r\nScene 2\r\nScene 3\r\n");
}

// A box turned from several lines to one keeps its first.
TEST_F(MultiLineBox, TurnedToOneLineKeepsItsFirstLine) {
    BoxWnd w;
    w.Notes.SetText("Act 1\r\nScene 2");
    w.Notes.SetMultiLine(false);
    EXPECT_EQ(w.Notes.Text(), "Act 1");
}

}  // namespace text_box_test
