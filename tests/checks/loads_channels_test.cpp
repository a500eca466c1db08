// tests/checks/loads_channels_test.cpp: the Loads & Channels report in the
// Reports window: channels counted per load range and kind, the single
// loads, the systems in use and the printout limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/wiring.h"
#include "checks/loads_channels.h"
#include "model/print_limits.h"
#include "platform/scripting/user_actions.h"
#include "report_fixture.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace loads_channels_test {

namespace {

constexpr const char* Closing = "\r\n----- End of Report -----\r\n";
constexpr const char* EmptyReport = "LOADS & CHANNELS\r\n\r\n\r\n----- End of Report -----\r\n";

class LoadsChannels : public ReportJob {
protected:
    // An instrument type of the kind (0 Light ... 5 Misc).
    static int16_t Type(const char* name, int16_t kind) {
        const int16_t slot = AddName(InstrumentTypeList, name);
        TypeDetails(slot, TypeKind) = kind;
        return slot;
    }
    // A unit on the channel (stored: ten times the number, plus the letter).
    static void Unit(int16_t type, int channel, int watts, int system = 0) {
        AddItem({{ChannelCategory, channel}, {WattageCategory, watts}, {SystemCategory, system}, {TypeCategory, type}});
    }
    static std::string Shown() {
        Report::LoadsChannelsReport();
        return TheReportsWnd().ReportTxt.Text();
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }
};

TEST_F(LoadsChannels, EmptyShowGivesTheTitleAndTheClosingLine) {
    EXPECT_EQ(Shown(), EmptyReport);
    EXPECT_EQ(gReportWhere, ReportToWindow);
}

TEST_F(LoadsChannels, ChannelsAreCountedOncePerKindByTheirSummedLoad) {
    const int16_t light = Type("Leko", 0), accessory = Type("Iris", 3);
    Unit(light, 120, 1000);
    Unit(accessory, 120, 100);
    Unit(light, 120, 575);
    EXPECT_EQ(Shown(),
              "LOADS & CHANNELS\r\n\r\n" +
                  Lines({"SYSTEM A:", "Load Range        # of Channels", std::string(54, '-'), "Lights",
                         "  up to 2.4kw.......1", "    Total:..........1", "", "Accessories", "  1.2kw or less.....1",
                         "    Total:..........1", "", "", "The smallest single load is 100 watts.",
                         "The largest single load is 1000 watts.", ""}) +
                  Closing);
}

struct RangeCase {
    const char* name;
    int first, second;  // two units' watts on one channel
    const char* line;
};
class LoadRanges : public LoadsChannels, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(LoadRanges, ChannelFallsInTheRangeOfItsSum) {
    const int16_t light = Type("Fresnel", 0);
    Unit(light, 70, GetParam().first);
    Unit(light, 70, GetParam().second);
    const std::string text = Shown();
    EXPECT_NE(text.find(std::string("\r\n") + GetParam().line + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n    Total:..........1\r\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Sums, LoadRanges,
                         ::testing::Values(RangeCase{"Exactly1200", 600, 600, "  1.2kw or less.....1"},
                                           RangeCase{"Watt1201", 600, 601, "  up to 2.4kw.......1"},
                                           RangeCase{"Watt6000", 3000, 3000, "  up to 6kw.........1"},
                                           RangeCase{"Exactly12000", 6000, 6000, "  up to 12kw........1"},
                                           RangeCase{"Watt12001", 6000, 6001, "  over 12kw.........1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadsChannels, LetteredChannelIsAChannelOfItsOwn) {
    const int16_t light = Type("Par", 0);
    Unit(light, 51, 500);
    Unit(light, 50, 500);
    const std::string text = Shown();
    EXPECT_NE(text.find("\r\n  1.2kw or less.....2\r\n    Total:..........2\r\n"), std::string::npos) << text;
}

TEST_F(LoadsChannels, UnitsWithoutChannelOrLoadCountOnlyWhereTheyShould) {
    const int16_t light = Type("Leko", 0);
    Unit(light, 0, 750);  // no channel: a single load, no channel counted
    Unit(light, 30, 0);   // no load: neither
    const std::string text = Shown();
    EXPECT_EQ(text.find("Lights"), std::string::npos) << text;
    EXPECT_NE(text.find("The smallest single load is 750 watts.\r\nThe largest single load is 750 watts."),
              std::string::npos)
        << text;
}

TEST_F(LoadsChannels, OnlySystemsInUseGetABlockAndTheHighestCircuitSurvives) {
    const int16_t light = Type("Leko", 0);
    SystemSettings(1, 4) = 96;
    Unit(light, 10, 500, 0);
    Unit(light, 20, 500, 2);
    const std::string text = Shown();
    EXPECT_NE(text.find("SYSTEM A:"), std::string::npos);
    EXPECT_EQ(text.find("SYSTEM B:"), std::string::npos);
    EXPECT_NE(text.find("SYSTEM C:"), std::string::npos);
    EXPECT_LT(text.find("SYSTEM A:"), text.find("SYSTEM C:"));
    EXPECT_EQ(SystemSettings(1, 4), 96);
    EXPECT_EQ(SystemInUse(0), -1);
    EXPECT_EQ(SystemInUse(1), 0);
}

TEST_F(LoadsChannels, UnitsOutsideTheLimitLeaveTheHeaderAndZeroLoads) {
    const int16_t light = Type("Leko", 0);
    Unit(light, 10, 500);
    CurrentLimit = 3;
    LimitKinds(3) = 1 << 1;  // moving lights only
    LimitCategory(3) = -1;
    LimitLabel(3) = "Movers";
    EXPECT_EQ(Shown(),
              "LOADS & CHANNELS\r\n\r\n" +
                  Lines({"SYSTEM A:", "Limit: Movers", "Load Range        # of Channels", std::string(54, '-'), "",
                         "The smallest single load is 0 watts.", "The largest single load is 0 watts.", ""}) +
                  Closing);
}

TEST_F(LoadsChannels, LimitWithoutALabelIsDescribed) {
    const int16_t light = Type("Leko", 0);
    Unit(light, 10, 500);
    CurrentLimit = 2;
    LimitKinds(2) = 1 << 1;
    LimitCategory(2) = -1;
    LimitLabel(2) = "";
    const std::string description = qw::FNMakeLimitStr();
    ASSERT_EQ(description.rfind("Limited to ", 0), 0u);
    EXPECT_NE(Shown().find("SYSTEM A:\r\nLimit: " + description + "\r\n"), std::string::npos);
}

TEST_F(LoadsChannels, ReportShowsAfterAnEarlierCancelledPrinterDialog) {
    PrintCancelled = -1;
    EXPECT_EQ(Shown(), EmptyReport);
}

class LoadsChannelsMenu : public MainWindowShown {
protected:
    void BeforeShown() override {
        Init::ConnectReportsWindow();
        const int16_t leko = AddName(InstrumentTypeList, "Leko");
        AddItem({{ChannelCategory, 20}, {WattageCategory, 500}, {TypeCategory, leko}});
        AddItem({{ChannelCategory, 10}, {WattageCategory, 750}, {TypeCategory, leko}});
    }
    void TearDown() override {
        ReleaseWindow<ReportsWnd>();
        MainWindowShown::TearDown();
    }
};

TEST_F(LoadsChannelsMenu, UtilitiesItemShowsTheReportAndGivesTheWorksheetItsViewBack) {
    const int16_t view = gIT, order = gDIO;
    pf::user::ChooseMenu(TheDisplayWnd().LoadsChannelsItem);
    EXPECT_TRUE(TheReportsWnd().Visible());
    EXPECT_NE(TheReportsWnd().ReportTxt.Text().find("SYSTEM A:\r\n"), std::string::npos);
    EXPECT_NE(TheReportsWnd().ReportTxt.Text().find("  1.2kw or less.....2\r\n"), std::string::npos);
    EXPECT_EQ(gIT, view);
    EXPECT_EQ(gDIO, order);
    EXPECT_EQ(OutputForm, &TheDisplayWnd());
}

}  // namespace

}  // namespace loads_channels_test
