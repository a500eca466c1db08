// tests/platform/text_box_test.cpp: a one-line box holds one line whatever
// reaches it (set, inserted, pasted by the keys); a multi-line box keeps its
// breaks.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/windows/clipboard.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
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
enum class Road { Set, Inserted, CtrlV, ShiftInsert };

struct Brought {
    const char* name;
    const char* text;
    const char* shown;  // what stands before the first break
};

constexpr Brought Texts[] = {
    {"CrFirst", "\rHamlet", ""},           {"LfFirst", "\nHamlet", ""},      {"CrLfFirst", "\r\nHamlet", ""},
    {"CrInside", "Ham\rlet", "Ham"},       {"LfInside", "Ham\nlet", "Ham"},  {"CrLfInside", "Ham\r\nlet", "Ham"},
    {"CrLast", "Hamlet\r", "Hamlet"},      {"LfLast", "Hamlet\n", "Hamlet"}, {"CrLfLast", "Hamlet\r\n", "Hamlet"},
    {"TwoLines", "Ham\r\nlet\r\n", "Ham"}, {"NoBreak", "Hamlet", "Hamlet"},
};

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
    pf::clipboard::SetText(text);
    real::ClickOn(w.Line);
    w.Line.SetSelStart(1);
    if (road == Road::CtrlV) real::Key(pf::vbKeyA + ('V' - 'A'), pf::vbCtrlMask);
    else real::Key(pf::vbKeyInsert, pf::vbShiftMask);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Road, Brought>>& row) {
    static const std::string roads[] = {"Set", "Inserted", "CtrlV", "ShiftInsert"};
    return roads[static_cast<int>(std::get<0>(row.param))] + "_" + std::get<1>(row.param).name;
}

class OneLineBox : public real::RealPath, public ::testing::WithParamInterface<std::tuple<Road, Brought>> {};

}  // namespace

TEST_P(OneLineBox, KeepsWhatStandsBeforeTheFirstBreak) {
    const auto [road, brought] = GetParam();
    BoxWnd w;
    w.Show();
    Bring(w, road, brought.text);
    const std::string want = road == Road::Set ? std::string(brought.shown) : "A" + std::string(brought.shown) + "B";
    EXPECT_EQ(w.Line.Text(), want);
    // The program never meets the break, not even for a moment.
    for (const std::string& text : w.seen) EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    if (road != Road::Set) {
        EXPECT_EQ(w.Line.SelStart(), 1 + static_cast<int>(std::string(brought.shown).size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, OneLineBox,
                         ::testing::Combine(::testing::Values(Road::Set, Road::Inserted, Road::CtrlV,
                                                              Road::ShiftInsert),
                                            ::testing::ValuesIn(Texts)),
                         CaseName);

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
