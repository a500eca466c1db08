// tests/dimmers/dmx_universes_test.cpp: Setup > DMX Universes...: the fields
// filled from and taken into the current system's universes, the range check
// of each number, the consistency check over all six systems, the system
// menu and OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dimmers/UniverseWnd.h"
#include "dimmers/dmx_universes.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace dmx_universes_test {

namespace {

// A universe's three fields as typed, index 0 to 9.
struct Typed {
    int universe;
    const char* label;
    const char* first;
    const char* last;
};

std::string Inconsistent(char system, const char* problem) {
    return std::string("One or more of the universes in System ") + system + " are " + problem +
           "\r\nPlease check them before continuing!";
}

class DmxWindow : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<UniverseWnd>();
        ShowTables::TearDown();
    }
    // Setup > DMX Universes... with the user's part inside the window.
    static void Edit(const std::function<void(UniverseWnd&)>& user) {
        pf::script::QueueModal([user](pf::Form& f) {
            auto& w = dynamic_cast<UniverseWnd&>(f);
            pf::user::Paint(w);
            user(w);
        });
        UniverseWnd::OpenFromSetupMenu();
    }
    static void Type(UniverseWnd& w, const std::vector<Typed>& typed) {
        for (const Typed& t : typed) {
            if (t.label) w.ULabelTxt[t.universe].SetText(t.label);
            w.UnivStartEF[t.universe].SetText(t.first);
            w.UnivEndEF[t.universe].SetText(t.last);
        }
    }
    // The universes typed into the system shown, then OK. After a consistency
    // message the window stays open, and a second OK, with nothing changed,
    // closes it; returns whether it stayed open.
    static bool TypeAndOK(const std::vector<Typed>& typed) {
        bool stayed = false;
        Edit([&](UniverseWnd& w) {
            Type(w, typed);
            pf::user::Click(w.UniverseOKBtn);
            if (!w.Loaded()) return;
            stayed = true;
            pf::user::Click(w.UniverseOKBtn);
        });
        return stayed;
    }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    static void Set(int system, int universe, int16_t first, int16_t last, const char* label = "") {
        DmxUniverses(system)(universe, 0) = first;
        DmxUniverses(system)(universe, 1) = last;
        DmxUniverseLabels(system, universe) = label;
    }
};

struct CheckCase {
    const char* name;
    std::vector<Typed> typed;
    // Another system's universe set beforehand: system, first, last.
    std::vector<int> preset;
    std::string message;  // "" for none
};

class ConsistencyChecks : public DmxWindow, public ::testing::WithParamInterface<CheckCase> {};

}  // namespace

TEST_P(ConsistencyChecks, ReportTheFirstProblemOfAllSystems) {
    const CheckCase& c = GetParam();
    if (!c.preset.empty()) Set(c.preset[0], 0, int16_t(c.preset[1]), int16_t(c.preset[2]));
    if (!c.message.empty()) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(TypeAndOK(c.typed), !c.message.empty());
    if (c.message.empty()) {
        EXPECT_TRUE(pf::script::Messages().empty());
    } else {
        ASSERT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    }
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_FALSE(LoadedWindow<UniverseWnd>());
    EXPECT_EQ(WindowOpen(UniverseWnd::WindowNumber), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Universes, ConsistencyChecks,
    ::testing::Values(
        CheckCase{"SideBySide", {{0, "", "1", "512"}, {1, "", "513", "1024"}}, {}, ""},
        CheckCase{"OneDimmerIsOutOfOrder", {{0, "", "512", "512"}}, {}, Inconsistent('A', "out of order.")},
        CheckCase{"RunsBackwards", {{0, "", "600", "100"}}, {}, Inconsistent('A', "out of order.")},
        CheckCase{"FirstWithoutLast", {{0, "", "100", ""}}, {}, Inconsistent('A', "missing number(s).")},
        CheckCase{"LastWithoutFirst", {{6, "", "", "40"}}, {}, Inconsistent('A', "missing number(s).")},
        CheckCase{
            "PartlyOverlapping", {{0, "", "1", "512"}, {1, "", "500", "1000"}}, {}, Inconsistent('A', "overlapping.")},
        CheckCase{"InsideAnother", {{0, "", "1", "512"}, {1, "", "100", "200"}}, {}, Inconsistent('A', "overlapping.")},
        CheckCase{
            "AroundAnEarlier", {{3, "", "100", "200"}, {9, "", "1", "512"}}, {}, Inconsistent('A', "overlapping.")},
        CheckCase{"SameSpanInAnotherSystemIsFine", {{0, "", "1", "512"}}, {1, 1, 512}, ""},
        CheckCase{
            "LaterSystemsEarlierKindFirst", {{0, "", "100", ""}}, {4, 20, 10}, Inconsistent('E', "out of order.")},
        CheckCase{"LabelAloneRunsTheCheck", {{2, "Rig", "", ""}}, {3, 7, 0}, Inconsistent('D', "missing number(s).")}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

struct NumberCase {
    const char* name;
    const char* first;
    const char* last;
    int16_t wantFirst;
    int16_t wantLast;
    std::vector<std::string> messages;
};

class NumbersTyped : public DmxWindow, public ::testing::WithParamInterface<NumberCase> {};

std::string OutOfRange(const char* shown) {
    return std::string("Sorry!\r\n\r\nDimmer ") + shown + "\r\nis outside allowed range.";
}

}  // namespace

TEST_P(NumbersTyped, AreRangeCheckedAndRoundedDown) {
    const NumberCase& c = GetParam();
    for (std::size_t k = 0; k < c.messages.size(); ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    TypeAndOK({{4, "", c.first, c.last}});
    EXPECT_EQ(DmxUniverses(SystemA)(4, 0), c.wantFirst);
    EXPECT_EQ(DmxUniverses(SystemA)(4, 1), c.wantLast);
    EXPECT_EQ(Prompts(), c.messages);
    if (!c.messages.empty()) {
        EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbExclamation);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumbersTyped,
                         ::testing::Values(NumberCase{"FractionRoundedDown", "12.7", "20", 12, 20, {}},
                                           NumberCase{"HighestAllowed", "2999", "3000", 2999, 3000, {}},
                                           NumberCase{"TooHighStoredAsNothing",
                                                      "3500",
                                                      "600",
                                                      0,
                                                      600,
                                                      {OutOfRange(" 3500"), Inconsistent('A', "missing number(s).")}},
                                           NumberCase{"NegativeStoredAsNothing", "-5", "", 0, 0, {OutOfRange("-5")}},
                                           // No number: refused as 3500 is, not read as 0.
                                           NumberCase{"TextRefused", "stage", "", 0, 0, {OutOfRange("stage")}},
                                           NumberCase{"SignAloneRefused", "-", "", 0, 0, {OutOfRange("-")}},
                                           // Past a single, or any number: refused as 3500 is.
                                           NumberCase{"PastASingle", "1e39", "", 0, 0, {OutOfRange(" 1.#INF")}},
                                           NumberCase{"PastEveryNumber", "1e400", "", 0, 0, {OutOfRange(" 1.#INF")}},
                                           NumberCase{"BelowEveryNumber", "-1e400", "", 0, 0, {OutOfRange("-1.#INF")}},
                                           NumberCase{
                                               "Past64Bits", "99999999999999999999", "", 0, 0, {OutOfRange(" 1E+20")}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DmxWindow, AfterAConsistencyMessageTheWindowStaysOnTheNumbersKept) {
    gSysNum = 2;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Edit([](UniverseWnd& w) {
        Type(w, {{0, "", "600", "100"}, {1, "", "3500", "700"}});
        pf::user::Click(w.UniverseOKBtn);
        ASSERT_TRUE(w.Visible());
        EXPECT_EQ(gSysNum, 2);
        EXPECT_EQ(w.UnivStartEF[0].Text(), " 600");
        EXPECT_EQ(w.UnivEndEF[0].Text(), " 100");
        EXPECT_EQ(w.UnivStartEF[1].Text(), "");
        EXPECT_EQ(w.UnivEndEF[1].Text(), " 700");
        w.UnivStartEF[0].SetText("100");
        w.UnivEndEF[0].SetText("600");
        w.UnivStartEF[1].SetText("601");
        pf::user::Click(w.UniverseOKBtn);
    });
    EXPECT_FALSE(LoadedWindow<UniverseWnd>());
    EXPECT_EQ(gSysNum, SystemA);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{OutOfRange(" 3500"), Inconsistent('C', "out of order.")}));
    EXPECT_EQ(DmxUniverses(2)(0, 0), 100);
    EXPECT_EQ(DmxUniverses(2)(1, 0), 601);
}

// A text typed over a stored number is told of and empties the number, as a
// number out of range does: the consistency check then finds it missing.
TEST_F(DmxWindow, ATextOverAStoredNumberIsToldOfAndEmptiesIt) {
    Set(SystemA, 0, 1, 512);
    for (int k = 0; k < 2; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Edit([](UniverseWnd& w) {
        w.UnivStartEF[0].SetText("abc");
        pf::user::Click(w.UniverseOKBtn);
        ASSERT_TRUE(w.Visible());
        EXPECT_EQ(w.UnivStartEF[0].Text(), "");
        EXPECT_EQ(DmxUniverses(SystemA)(0, 0), 0);
        w.UnivStartEF[0].SetText("2");
        pf::user::Click(w.UniverseOKBtn);
    });
    EXPECT_FALSE(LoadedWindow<UniverseWnd>());
    EXPECT_EQ(Prompts(), (std::vector<std::string>{OutOfRange("abc"), Inconsistent('A', "missing number(s).")}));
    EXPECT_EQ(DmxUniverses(SystemA)(0, 0), 2);
    EXPECT_EQ(DmxUniverses(SystemA)(0, 1), 512);
}

TEST_F(DmxWindow, FieldsShowTheCurrentSystemsUniversesWithASignPosition) {
    gSysNum = 3;
    Set(3, 0, 1, 512, "Main");
    Set(3, 9, 2990, 0);
    Set(SystemA, 1, 5, 6, "Other");
    Edit([](UniverseWnd& w) {
        EXPECT_EQ(w.Caption(), "DMX Universes");
        EXPECT_EQ(WindowOpen(UniverseWnd::WindowNumber), -1);
        EXPECT_EQ(w.ULabelTxt[0].Text(), "Main");
        EXPECT_EQ(w.UnivStartEF[0].Text(), " 1");
        EXPECT_EQ(w.UnivEndEF[0].Text(), " 512");
        EXPECT_EQ(w.UnivStartEF[9].Text(), " 2990");
        EXPECT_EQ(w.UnivEndEF[9].Text(), "");
        EXPECT_EQ(w.ULabelTxt[1].Text(), "");
        EXPECT_EQ(w.UnivStartEF[1].Text(), "");
        EXPECT_EQ(w.PortNumTxt[9].Caption(), "10");
        EXPECT_TRUE(w.SysItem[3].Checked());
        pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the last number of universe 10 is missing
        w.UnivStartEF[9].SetText("2991");
        pf::user::Click(w.UniverseOKBtn);
        EXPECT_TRUE(w.Visible());  // left open for the check it asked for
        pf::user::Click(w.UniverseOKBtn);
    });
    EXPECT_EQ(DmxUniverses(3)(9, 0), 2991);
    EXPECT_EQ(gSysNum, SystemA);
}

TEST_F(DmxWindow, RetypingTheShownNumbersIsNoChange) {
    Set(SystemA, 1, 513, 1024, "Two");
    // Left as it is, an out-of-order universe would be reported by any check.
    Set(2, 0, 9, 3);
    TypeAndOK({{1, "Two", "513", "1024"}});
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(DmxWindow, LabelsAreTrimmedAndCleaned) {
    // A control character inside the label; split off so that the escape
    // does not take in the letters after it.
    const std::string typed = std::string("  Bal\x01") + "cony\t ";
    TypeAndOK({{0, typed.c_str(), "", ""}});
    EXPECT_EQ(DmxUniverseLabels(SystemA, 0), "Bal cony");
    EXPECT_EQ(DocDirty(DocShow), -1);
}

TEST_F(DmxWindow, SystemMenuTakesTheFieldsShownThenShowsTheChosenSystem) {
    Set(2, 0, 600, 700, "Sea");
    Edit([](UniverseWnd& w) {
        Type(w, {{0, "Land", "1", "512"}});
        // The field's right edge is outside it.
        pf::user::MouseDown(w, 1, 0, UniverseWnd::SystemField.left + UniverseWnd::SystemField.width,
                            UniverseWnd::SystemField.top);
        EXPECT_TRUE(pf::script::PopupMenus().empty());
        pf::script::QueuePopupChoice("SysItem", 2);
        pf::user::MouseDown(w, 1, 0, UniverseWnd::SystemField.left, UniverseWnd::SystemField.top);
        EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"SystemMenu"});
        EXPECT_EQ(gSysNum, 2);
        EXPECT_EQ(DmxUniverses(SystemA)(0, 0), 1);
        EXPECT_EQ(DmxUniverseLabels(SystemA, 0), "Land");
        EXPECT_EQ(w.ULabelTxt[0].Text(), "Sea");
        EXPECT_EQ(w.UnivStartEF[0].Text(), " 600");
        EXPECT_TRUE(w.SysItem[2].Checked());
        EXPECT_FALSE(w.SysItem[0].Checked());
        w.UnivEndEF[0].SetText("800");
        pf::user::Click(w.UniverseOKBtn);
    });
    EXPECT_EQ(DmxUniverses(2)(0, 1), 800);
    EXPECT_EQ(DmxUniverses(SystemA)(0, 1), 512);
    EXPECT_EQ(gSysNum, SystemA);
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace dmx_universes_test
