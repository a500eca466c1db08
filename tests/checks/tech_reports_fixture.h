// tests/checks/tech_reports_fixture.h: the technical reports run through the
// deferred actions as the idle runs would, and the lines they show in the
// Reports window.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "model/dimmer_storage.h"
#include "model/special_queue.h"
#include "report_fixture.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

inline constexpr const char* Start = "TECH INFO\r\n\r\n";

class TechReports : public ReportJob {
protected:
    void SetUp() override {
        ReportJob::SetUp();
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
        for (int i = 0; i <= 20; ++i) ScratchList(i) = 0;
        gReportWhere = ReportToWindow;
    }
    void TearDown() override {
        idle_.Unload();
        // The step draws on the main window when no window is in front.
        ReleaseWindow<DisplayWnd>();
        ReportJob::TearDown();
    }

    static void Tick(std::initializer_list<int> reports) {
        for (int report : reports) ScratchList(report) = -1;
    }
    static int16_t Unit(int channel, int system = SystemA, int position = 0, int dimmer = 0) {
        return AddItem({{ChannelCategory, channel},
                        {SystemCategory, system},
                        {PositionCategory, position},
                        {DimmerCategory, dimmer}});
    }

    // Runs the queued codes as the idle runs do, one a call; the codes run.
    std::vector<int16_t> RunQueue() {
        std::vector<int16_t> ran;
        for (int call = 0; call < 20 && SpecialQueue(0) > 0; ++call) {
            ran.push_back(SpecialQueue(1));
            idle_.CheckNulls();
        }
        return ran;
    }
    // What the technical reports show in the Reports window.
    std::string Shown() {
        gReportWhere = ReportToWindow;
        QW2::PushSpecial(ActionTechReportsStart);
        RunQueue();
        return TheReportsWnd().ReportTxt.Text();
    }

    DetectIdleTimeWnd idle_;
};

// Window lines: four blanks before each.
inline std::string Listed(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += "    " + entry + "\r\n";
    return text;
}

inline std::string Heading(const std::string& text) { return "\r\n" + text + "\r\n"; }

// A range of system A from start to end, its entries made.
inline void Range(int16_t range, int16_t start, int16_t end) {
    DimmerRanges(SystemA)(range, RangeStart) = start;
    DimmerRanges(SystemA)(range, RangeEnd) = end;
    gSysNum = SystemA;
    CurrentDimRange = range;
    QW2::CheckDimStorage();
}
