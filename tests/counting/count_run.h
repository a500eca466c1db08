// tests/counting/count_run.h: the main window with a count run through its
// deferred actions: the road started as the Counting window's OK starts it,
// the idle turns run until the road waits for the user or has ended, the
// Counting List's buttons, and what the report left in the window or a file.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "core/common.h"
#include "core/one_window.h"
#include "counting/CountingListWnd.h"
#include "counting/CountingWnd.h"
#include "counting/count_road.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/input_hold.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

// Every layout font Arial and the report's margins at 50; no count routine is
// connected to the road until a suite connects it.
class CountRun : public MainWindowShown {
protected:
    CountRun() : MainWindowShown(StartUp::FactoryLayouts) {}
    void SetUp() override {
        MainWindowShown::SetUp();
        for (int kind = 0; kind <= LastKind; ++kind)
            for (int slot = 0; slot <= LastSlot; ++slot) PFontStr(kind, slot) = "Arial";
        for (int side = MarginTop; side <= MarginRight; ++side) Margins(KindReport, side) = 50;
        Init::ConnectReportsWindow();
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
    }
    void TearDown() override {
        ReleaseWindow<CountingListWnd>();
        ReleaseWindow<CountingWnd>();
        ReleaseWindow<ReportsWnd>();
        pf::ReleaseWindowInput();
        Count::Roads() = Count::CountRoads{};
        MainWindowShown::TearDown();
    }
    // The idle runs until the road waits for the user or has ended; the
    // codes they ran are kept in ran_.
    void RunRoad() {
        for (int turn = 0; turn < 100 && SpecialQueue(0) > 0; ++turn) {
            ran_.push_back(SpecialQueue(1));
            idle_.CheckNulls();
        }
    }
    // The codes run since the last call.
    std::vector<int16_t> Ran() { return std::exchange(ran_, {}); }
    void Start(int16_t category, int16_t how, int16_t where) {
        gCountCat = category;
        gCountHow = how;
        gReportWhere = where;
        Misc::WorksheetSave();
        Count::StartCount();
        RunRoad();
    }
    static bool ListShown() {
        const CountingListWnd* w = LoadedWindow<CountingListWnd>();
        return w && w->Visible();
    }
    void ListOK() {
        ASSERT_TRUE(ListShown());
        pf::user::Click(TheCountingListWnd().CntLstOKBtn);
        RunRoad();
    }
    void ListCancel() {
        ASSERT_TRUE(ListShown());
        pf::user::Click(TheCountingListWnd().CntListCnclBtn);
        RunRoad();
    }
    // The window manager's close of the Counting List.
    void ListClosed() {
        ASSERT_TRUE(ListShown());
        pf::user::CloseBox(TheCountingListWnd());
        RunRoad();
    }
    static std::string Shown() { return TheReportsWnd().ReportTxt.Text(); }
    static bool Ended() { return gProgressType == 0 && !pf::WindowInputHeld() && SpecialQueue(0) == 0; }
    static bool UtilitiesEnabled() { return TheDisplayWnd().UtilitiesMenu.Enabled(); }
    std::string ReadReportFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    DetectIdleTimeWnd idle_;
    std::vector<int16_t> ran_;
};
