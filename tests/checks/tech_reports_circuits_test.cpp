// tests/checks/tech_reports_circuits_test.cpp: the circuit reports: the fewest
// circuits per position and per dimmer, and the circuits each dimmer uses,
// multicable and ordinary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/strings.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "support/report_end.h"
#include "tech_reports_fixture.h"

namespace tech_reports_circuits_test {

namespace {

constexpr int16_t PipePosition = 1, BoomPosition = 2;

struct Hung {
    int position, dimmer, watts, unit;
};

class CircuitReports : public TechReports {
protected:
    void SetUp() override {
        TechReports::SetUp();
        FillNames(PositionList, {"Pipe 1", "Boom"});
        SystemSettings(SystemA, SysCircuitAmps) = 20;
        SystemSettings(SystemA, SysVoltage) = 120;
    }
    static void Hang(const std::vector<Hung>& units) {
        for (const Hung& u : units)
            AddItem({{SystemCategory, SystemA},
                     {PositionCategory, u.position},
                     {DimmerCategory, u.dimmer},
                     {WattageCategory, u.watts},
                     {UnitCategory, u.unit}});
    }
    static std::string Title(int report) {
        return Heading(pf::LoadResString(pf::StrTechReportNames + report) + " in System A:");
    }
};

struct NeededCase {
    const char* name;
    int report;
    std::vector<Hung> units;
    std::string body;  // under the title
};
class CircuitsNeeded : public CircuitReports, public ::testing::WithParamInterface<NeededCase> {};

TEST_P(CircuitsNeeded, ShareACircuitOnlyWithinAPositionAndItsCapacity) {
    Hang(GetParam().units);
    Tick({GetParam().report});
    EXPECT_EQ(Shown(), Start + Title(GetParam().report) + GetParam().body + ReportEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, CircuitsNeeded,
    ::testing::Values(
        NeededCase{"PositionTwofer",
                   9,
                   {{PipePosition, 50, 1000, 1}, {PipePosition, 50, 1000, 2}},
                   Heading("Pipe 1") + Listed({"1 circuit(s) and 1 twofer(s)"})},
        NeededCase{"PositionOverCapacity",
                   9,
                   {{PipePosition, 50, 1500, 1}, {PipePosition, 50, 1000, 2}},
                   Heading("Pipe 1") + Listed({"2 circuit(s)"})},
        NeededCase{"PositionWithoutDimmers",
                   9,
                   {{PipePosition, 0, 500, 1}, {PipePosition, 0, 500, 2}},
                   Heading("Pipe 1") + Listed({" circuit(s)"})},
        // The third unit on 5 at the boom outgrows the shared circuit; 12A
        // and 12B are two dimmers; the last position is written too.
        NeededCase{"EveryPosition",
                   9,
                   {{BoomPosition, 50, 100, 1},
                    {BoomPosition, 50, 100, 2},
                    {BoomPosition, 50, 2300, 3},
                    {0, 50, 100, 4},
                    {PipePosition, 121, 100, 5},
                    {PipePosition, 122, 100, 6}},
                   Heading("[No position]") + Listed({"1 circuit(s)"}) + Heading("Pipe 1") + Listed({"2 circuit(s)"}) +
                       Heading("Boom") + Listed({"2 circuit(s) and 1 twofer(s)"})},
        NeededCase{"DimmerOverCapacity",
                   10,
                   {{PipePosition, 120, 2000, 1}, {PipePosition, 120, 2000, 2}, {PipePosition, 120, 2000, 3}},
                   Listed({"Dimmer: 12 needs 3circuit(s)"})},
        NeededCase{"DimmerInTwoPositions",
                   10,
                   {{PipePosition, 70, 100, 1}, {BoomPosition, 70, 100, 2}},
                   Listed({"Dimmer: 7 needs 2circuit(s)"})},
        NeededCase{"LetteredDimmersOnTheirNumber",
                   10,
                   {{PipePosition, 121, 100, 1}, {PipePosition, 122, 100, 2}},
                   Listed({"Dimmer: 12 needs 2circuit(s)"})},
        // Ascending by dimmer; a twofer is no circuit; a non-dim has no count.
        NeededCase{"DimmersAscending",
                   10,
                   {{PipePosition, 300, 100, 1},
                    {BoomPosition, 50, 100, 2},
                    {BoomPosition, 50, 100, 3},
                    {BoomPosition, -50, 100, 4}},
                   Listed({"Dimmer: 5 needs 1circuit(s)", "Dimmer: 30 needs 1circuit(s)"})}),
    [](const auto& info) { return std::string(info.param.name); });

struct CapacityCase {
    const char* name;
    int report;
    std::string body;
};
class WideCircuits : public CircuitReports, public ::testing::WithParamInterface<CapacityCase> {};

// 150 A at 240 V: 36000 W a circuit, past what 16 bits hold.
TEST_P(WideCircuits, CarryMoreThan32767Watts) {
    DefaultCircuitAmps = 150;
    DefaultVolts = 240;
    SystemSettings(SystemA, SysCircuitAmps) = 150;
    SystemSettings(SystemA, SysVoltage) = 240;
    Hang({{PipePosition, 50, 20000, 1}, {PipePosition, 50, 15000, 2}});
    Tick({GetParam().report});
    EXPECT_EQ(Shown(), Start + Title(GetParam().report) + GetParam().body + ReportEnd);
}

INSTANTIATE_TEST_SUITE_P(Reports, WideCircuits,
                         ::testing::Values(CapacityCase{"PerPosition", 9,
                                                        Heading("Pipe 1") + Listed({"1 circuit(s) and 1 twofer(s)"})},
                                           CapacityCase{"PerDimmer", 10, Listed({"Dimmer: 5 needs 1circuit(s)"})}),
                         [](const auto& info) { return std::string(info.param.name); });

// The program's defaults rate report 9's circuits, the system's report 10's.
TEST_F(CircuitReports, PerPositionAtTheDefaultsPerDimmerAtTheSystemsRating) {
    SystemSettings(SystemA, SysCircuitAmps) = 10;
    Hang({{PipePosition, 50, 1000, 1}, {PipePosition, 50, 1000, 2}});
    Tick({9, 10});
    EXPECT_EQ(Shown(), Start + Title(9) + Heading("Pipe 1") + Listed({"1 circuit(s) and 1 twofer(s)"}) + Title(10) +
                           Listed({"Dimmer: 5 needs 2circuit(s)"}) + ReportEnd);
    EXPECT_EQ(ScratchTable(5, 0), 2);
}

// Dimmer 3: one multicable, numbers 1, 1 and 2, and regular 40; 14 three
// regular numbers; 16 one multicable number twice; 17 number 1 of two
// multicables; 15 only number 0.
class CircuitsInUse : public CircuitReports {
protected:
    void SetUp() override {
        CircuitReports::SetUp();
        FillNames(CircuitNameList, {"Multi 1", "Multi 2"});
        const int16_t multi1 = 1, multi2 = 2;
        const struct {
            int dimmer, name, circuit, system;
        } units[] = {{30, multi1, 10, SystemA},  {30, multi1, 10, SystemA},  {30, multi1, 20, SystemA},
                     {30, 0, 400, SystemA},      {150, 0, 0, SystemA},       {140, 0, 30, SystemA},
                     {140, 0, 10, SystemA},      {140, 0, 20, SystemA},      {160, multi1, 10, SystemA},
                     {160, multi1, 10, SystemA}, {170, multi1, 10, SystemA}, {170, multi2, 10, SystemA},
                     {0, 0, 50, SystemA},        {30, multi2, 90, SystemB}};
        for (const auto& u : units)
            AddItem({{SystemCategory, u.system},
                     {DimmerCategory, u.dimmer},
                     {CircuitNameCategory, u.name},
                     {CircuitNumCategory, u.circuit}});
    }
};

TEST_F(CircuitsInUse, MulticableApartFromRegularNumbers) {
    Tick({11});
    EXPECT_EQ(Shown(), Start + Title(11) +
                           Listed({"Dimmer: 3 has 2 multi ckts and 1 regular cir#s", "Dimmer: 14 has 3 regular cir#s",
                                   "Dimmer: 15", "Dimmer: 16 has 1 multi ckts", "Dimmer: 17 has 2 multi ckts"}) +
                           ReportEnd);
}

TEST_F(CircuitsInUse, OrdinaryCountsDistinctNumbers) {
    Tick({12});
    EXPECT_EQ(Shown(), Start + Title(12) +
                           Listed({"Dimmer: 3 has 3 regular cir#s", "Dimmer: 14 has 3 regular cir#s", "Dimmer: 15",
                                   "Dimmer: 16 has 1 regular cir#s", "Dimmer: 17 has 1 regular cir#s"}) +
                           ReportEnd);
}

class CircuitReport : public CircuitReports, public ::testing::WithParamInterface<int> {};

TEST_P(CircuitReport, OfUnitsWithoutDimmersWritesNotEvenItsTitle) {
    Hang({{PipePosition, 0, 500, 1}, {BoomPosition, 0, 500, 2}});
    Tick({GetParam()});
    EXPECT_EQ(Shown(), std::string(Start) + ReportEnd);
}

INSTANTIATE_TEST_SUITE_P(Reports, CircuitReport, ::testing::Values(10, 11, 12),
                         [](const auto& info) { return "Report" + std::to_string(info.param); });

}  // namespace

}  // namespace tech_reports_circuits_test
