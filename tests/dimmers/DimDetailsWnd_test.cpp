// tests/dimmers/DimDetailsWnd_test.cpp: the Dimmer Details window: the loads
// per phase, the list's selection by mouse, the attribute labels, the range
// buttons with the Dimmers window following, and the buttons' refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimmers/ControlWnd.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/dim_notes.h"
#include "dimmers/phase_loads.h"
#include "model/dimmer_storage.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/dimmer_tables.h"
#include "state/dimmers_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace DimDetailsWnd_test {

namespace {

constexpr int32_t Red = 0x0000FF;

class DetailsWindow : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gSysNum = 0;
        Range(1, "Rack One", 10, 29);
        Range(2, "Rack Two", 30, 33);
        CurrentDimRange = 1;
        SystemSettings(0, SysVoltage) = 120;
    }
    void TearDown() override {
        ReleaseWindow<DimDetailsWnd>();
        ReleaseWindow<ControlWnd>();
        ShowTables::TearDown();
    }
    // Range r of system A with its entries for start..end.
    static void Range(int r, const char* label, int start, int end) {
        const int16_t kept = CurrentDimRange;
        DimmerRangeLabels(0, r) = label;
        DimmerRanges(0)(r, RangeStart) = int16_t(start);
        DimmerRanges(0)(r, RangeEnd) = int16_t(end);
        CurrentDimRange = int16_t(r);
        QW2::CheckDimStorage();
        CurrentDimRange = kept;
    }
    static DimDetailsWnd& W() { return TheDimDetailsWnd(); }
    static int16_t First() { return DimmerRanges(0)(CurrentDimRange, RangeFirstSlot); }
    static int16_t Slot(int dimmer) { return int16_t(First() + dimmer - DimmerRanges(0)(CurrentDimRange, RangeStart)); }
    static void TickLoads() { pf::user::Click(W().ShowLoadsBtn); }
    // An attribute's label flashes for a quarter second without yielding:
    // only the real clock lets that pass.
    static void ClickAttribute(int n) {
        pf::UseSystemClock();
        pf::user::Click(W().DetailLabel[n]);
    }
    // A press on the list's row showing the slot (the top row shows the bar's value).
    static void ClickSlot(int slot, int shift = 0) {
        const int pitch = DimNotes::DetailRowHeight(W()) + pf::CInt(pf::ScreenTwipsPerPixelY());
        const int y = DimDetailsWnd::FirstRowTop + (slot - W().DimDetailBar.Value()) * pitch + pitch / 2;
        pf::user::ClickAt(W(), pf::vbLeftButton, shift, 400, y);
    }
    static std::vector<int> Selected() {
        std::vector<int> slots;
        for (int s = 1; s <= MaxDimmerEntries; ++s)
            if (DimSelection(s) == -1) slots.push_back(s);
        return slots;
    }
    static std::vector<int> Run(int from, int to) {
        std::vector<int> slots;
        for (int s = from; s <= to; ++s) slots.push_back(s);
        return slots;
    }
};

struct AmpsCase {
    const char* name;
    int32_t watts;
    int16_t volts, amps;
};
class PhaseAmpsRounding : public ::testing::TestWithParam<AmpsCase> {};

TEST_P(PhaseAmpsRounding, RoundsHalvesToEven) {
    EXPECT_EQ(DimNotes::PhaseAmps(GetParam().watts, GetParam().volts), GetParam().amps);
}
INSTANTIATE_TEST_SUITE_P(Loads, PhaseAmpsRounding,
                         ::testing::Values(AmpsCase{"Whole", 1440, 120, 12}, AmpsCase{"HalfUp", 660, 120, 6},
                                           AmpsCase{"HalfDown", 540, 120, 4}, AmpsCase{"NoVolts", 1440, 0, 0},
                                           AmpsCase{"Nothing", 0, 120, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DetailsWindow, OpensOnTheDimmersWindowsRangeWithNothingSelectedAndTheSumOff) {
    DimSelection(5) = -1;
    DimClickAnchor = 5;
    DimDetailsWnd::Open();
    ASSERT_NE(ShownDimDetailsWnd(), nullptr);
    EXPECT_EQ(W().Caption(), "Dimmer Details");
    EXPECT_EQ(WindowOpen(DimDetailsWnd::WindowNumber), -1);
    EXPECT_EQ(W().RackNameTxt.Caption(), "Rack One");
    EXPECT_EQ(W().ShowLoadsBtn.Value(), pf::vbUnchecked);
    EXPECT_EQ(W().DimDetailBar.Min(), First());
    EXPECT_EQ(W().DimDetailBar.Max(), First() + 19);
    EXPECT_EQ(W().DimDetailBar.Value(), First());
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(DimClickAnchor, 0);
    W().Unload();
    EXPECT_EQ(WindowOpen(DimDetailsWnd::WindowNumber), 0);
}

TEST_F(DetailsWindow, ListShowsAsManyRowsAsFitTheBox) {
    DimDetailsWnd::Open();
    const int pitch = DimNotes::DetailRowHeight(W()) + pf::CInt(pf::ScreenTwipsPerPixelX());
    EXPECT_EQ(W().DimDetailBar.LargeChange(), pf::CInt(1545.0 / pitch));
}

TEST_F(DetailsWindow, LoadsSumTheSystemsUnitsByDimmerWhileCalcLoadsIsTicked) {
    DimmerDetails(Slot(12), DetailPhase) = 1;
    DimmerDetails(Slot(14), DetailPhase) = 3;
    AddItem({{DimmerCategory, 121}, {WattageCategory, 720}});
    AddItem({{DimmerCategory, 126}, {WattageCategory, 720}});
    AddItem({{DimmerCategory, 121}, {WattageCategory, 2000}, {SystemCategory, 1}});
    AddItem({{DimmerCategory, 140}, {WattageCategory, 660}});
    // A unit without a dimmer belongs to no entry, not even one without a number.
    AddItem({{WattageCategory, 500}});
    DimmerDetails(Slot(15), DetailNumber) = 0;
    DimmerDetails(Slot(15), DetailPhase) = 2;
    DimDetailsWnd::Open();
    EXPECT_EQ(W().PhaseATxt.Caption(), "");
    EXPECT_EQ(W().PhaseTotalTxt.Caption(), "");
    TickLoads();
    EXPECT_EQ(PhaseLoads(1), 1440);
    EXPECT_EQ(PhaseLoads(2), 0);
    EXPECT_EQ(W().PhaseATxt.Caption(), "12A");
    EXPECT_EQ(W().PhaseBTxt.Caption(), "");
    EXPECT_EQ(W().PhaseCTxt.Caption(), "6A");
    EXPECT_EQ(W().PhaseTotalTxt.Caption(), "18A total");
    EXPECT_NE(W().PhaseTotalTxt.ForeColor(), Red);
    TickLoads();
    EXPECT_EQ(W().PhaseATxt.Caption(), "");
}

TEST_F(DetailsWindow, NoVoltageAsksForItInRedWithEmptyPhases) {
    SystemSettings(0, SysVoltage) = 0;
    DimmerDetails(Slot(12), DetailPhase) = 1;
    AddItem({{DimmerCategory, 120}, {WattageCategory, 1000}});
    DimDetailsWnd::Open();
    for (bool ticked : {false, true}) {
        if (ticked) TickLoads();
        EXPECT_EQ(W().PhaseTotalTxt.Caption(), "Voltage?");
        EXPECT_EQ(W().PhaseTotalTxt.ForeColor(), Red);
        EXPECT_EQ(W().PhaseATxt.Caption(), "");
    }
}

TEST_F(DetailsWindow, ClicksSelectAloneTogglesWithCtrlAndRunWithShift) {
    DimDetailsWnd::Open();
    const int five = First() + 4, nine = First() + 8;
    // Scrolled so that the list starts at the fifth dimmer.
    W().DimDetailBar.SetValue(five);
    ClickSlot(five);
    EXPECT_EQ(Selected(), std::vector<int>{five});
    ClickSlot(nine, pf::vbShiftMask);
    EXPECT_EQ(Selected(), Run(five, nine));
    EXPECT_EQ(DimClickAnchor, nine);
    ClickSlot(First() + 6, pf::vbCtrlMask);
    EXPECT_EQ(Selected(), (std::vector<int>{five, five + 1, nine - 1, nine}));
    // A plain click on a selected dimmer leaves nothing selected.
    ClickSlot(five);
    EXPECT_TRUE(Selected().empty());
    // An anchor in another range: the run changes nothing, the anchor moves.
    DimClickAnchor = DimmerRanges(0)(2, RangeFirstSlot);
    ClickSlot(nine, pf::vbShiftMask);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(DimClickAnchor, nine);
    // Below the range's last dimmer nothing is picked.
    W().DimDetailBar.SetValue(First() + 17);
    pf::user::ClickAt(W(), pf::vbLeftButton, 0, 400, DimDetailsWnd::PressBottom - 10);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DetailsWindow, DimNumberSelectsAllOrNone) {
    DimDetailsWnd::Open();
    ClickSlot(First() + 2);
    pf::user::Click(W().DetailLabel[16]);
    EXPECT_TRUE(Selected().empty());
    pf::user::Click(W().DetailLabel[16]);
    EXPECT_EQ(Selected(), Run(First(), First() + 19));
}

TEST_F(DetailsWindow, AttributesGoToTheSelectedDimmersOfTheRangeOnly) {
    DimDetailsWnd::Open();
    ClickSlot(First() + 3);
    // A selection flag left in another range, and work tables a report or
    // check overwrote while the window stayed open, change nothing.
    const int16_t other = DimmerRanges(0)(2, RangeFirstSlot);
    DimSelection(other) = -1;
    ScratchList.Fill(-1);
    ClickAttribute(8);
    ClickAttribute(15);
    for (int s = First(); s <= First() + 19; ++s) {
        const bool chosen = s == First() + 3;
        EXPECT_EQ(DimmerDetails(s, DetailStatus), chosen ? 1 : 0) << s;
        EXPECT_EQ(DimmerDetails(s, DetailMultiplexed), chosen ? -1 : 0) << s;
    }
    EXPECT_EQ(DimmerDetails(other, DetailStatus), 0);
    EXPECT_NE(DocDirty(DocShow), 0);
}

TEST_F(DetailsWindow, AnotherTypeMakesTheRangeMixedForGood) {
    DimDetailsWnd::Open();
    ClickSlot(First());
    ClickAttribute(1);
    EXPECT_EQ(DimmerRanges(0)(1, RangeType), 0);
    ClickAttribute(2);
    EXPECT_EQ(DimmerDetails(First(), DetailType), 1);
    EXPECT_EQ(DimmerRanges(0)(1, RangeType), 5);
    ClickAttribute(1);
    EXPECT_EQ(DimmerRanges(0)(1, RangeType), 5);
}

TEST_F(DetailsWindow, RangeButtonsStopAtTheEndsAndTheDimmersWindowFollows) {
    ControlWnd::Open();
    DimDetailsWnd::Open();
    pf::user::Click(W().LastRackBtn);
    EXPECT_EQ(CurrentDimRange, 1);
    EXPECT_EQ(pf::script::Sounds(), std::vector<std::string>{"beep"});
    // An edit typed in the Dimmers window's row is kept when the range moves.
    TheControlWnd().LabelEF.SetText("Front Rack");
    pf::user::Click(W().NextRackBtn);
    EXPECT_EQ(DimmerRangeLabels(0, 1), "Front Rack");
    EXPECT_EQ(CurrentDimRange, 2);
    EXPECT_EQ(W().RackNameTxt.Caption(), "Rack Two");
    EXPECT_EQ(W().DimDetailBar.Value(), DimmerRanges(0)(2, RangeFirstSlot));
    EXPECT_EQ(TheControlWnd().DimScrollBar.Value(), 2);
    EXPECT_EQ(TheControlWnd().LabelEF.Text(), "Rack Two");
    EXPECT_EQ(DimmerRangeLabels(0, 2), "Rack Two");
    pf::user::Click(W().NextRackBtn);
    EXPECT_EQ(CurrentDimRange, 2);
    EXPECT_EQ(pf::script::Sounds().size(), 1u);
    pf::user::Click(W().LastRackBtn);
    EXPECT_EQ(CurrentDimRange, 1);
    EXPECT_EQ(TheControlWnd().StartEF.Text(), "10");
}

// A rating above the usual warns when the loads are calculated on a command,
// never when the window draws: the box would expose the window and its paint
// would warn again.
TEST_F(DetailsWindow, HighRatingsWarnOnACommandButNotAtEveryPaint) {
    const std::string caution = "Caution!\r\nYour circuit capacities and/or voltage\r\nmay be too high - please check!";
    ControlWnd::Open();
    TheControlWnd().CktCapEF.SetText("120");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    DimDetailsWnd::Open();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, caution);
    EXPECT_EQ(SystemSettings(0, SysCircuitAmps), 120);
    pf::user::Paint(W());
    pf::user::Paint(W());
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    TickLoads();
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[1].prompt, caution);
}

TEST_F(DetailsWindow, PhaseSyncBringsTheWindowToTheCurrentRange) {
    DimDetailsWnd::Open();
    CurrentDimRange = 2;
    DimNotes::PhaseSync();
    EXPECT_EQ(W().RackNameTxt.Caption(), "Rack Two");
    EXPECT_EQ(W().DimDetailBar.Min(), DimmerRanges(0)(2, RangeFirstSlot));
    EXPECT_EQ(W().DimDetailBar.Value(), DimmerRanges(0)(2, RangeFirstSlot));
    // Out of sight it does nothing.
    W().Unload();
    CurrentDimRange = 1;
    DimNotes::PhaseSync();
    EXPECT_EQ(W().RackNameTxt.Caption(), "Rack Two");
}

struct RefusalCase {
    const char* name;
    pf::CommandButton DimDetailsWnd::*button;
    const char* lastLine;
};
class RangeWithoutNumbers : public DetailsWindow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RangeWithoutNumbers, ButtonsRefuseWithTheirMessage) {
    DimmerRangeLabels(0, 3) = "Spare";
    CurrentDimRange = 3;
    DimDetailsWnd::Open();
    EXPECT_EQ(W().RackNameTxt.Caption(), "Spare");
    const auto kept = DimmerDetails;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(W().*GetParam().button);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              std::string("Sorry!\r\nYou need to enter starting and ending dimmer numbers\r\n") + GetParam().lastLine);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
    EXPECT_TRUE(pf::script::Dialogs().empty());
    EXPECT_EQ(DimmerDetails(1, DetailNumber), kept(1, DetailNumber));
    EXPECT_EQ(DimmerRanges(0)(1, RangeFirstSlot), 1);
}
INSTANTIATE_TEST_SUITE_P(Buttons, RangeWithoutNumbers,
                         ::testing::Values(RefusalCase{"Print", &DimDetailsWnd::PrintRackBtn,
                                                       "for this range before you can print."},
                                           RefusalCase{"Use", &DimDetailsWnd::UseRackTBtn,
                                                       "for this range before you can use a phase template."},
                                           RefusalCase{"Save", &DimDetailsWnd::SaveRackTBtn,
                                                       "for this range before you can make a phase template."}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace DimDetailsWnd_test
