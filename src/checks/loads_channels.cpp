// checks/loads_channels.cpp: the Loads & Channels report. The items are
// sorted by channel once; each kind of each system in use then makes one pass,
// so that a channel's units are adjacent and one running sum serves.
#include "checks/loads_channels.h"

#include <cstdint>
#include <string>

#include "checks/reports_finish.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "draw/report_text.h"
#include "layouts/worksheet_restore.h"
#include "model/dimmer_storage.h"
#include "model/item_sort.h"
#include "model/numbers.h"
#include "model/print_limits.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/report_open_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Report {

namespace {

constexpr int InstrumentKinds = 6;
constexpr int LoadRanges = 8;
// The upper end in watts of load ranges 0-6; range 7 is everything above.
constexpr int32_t RangeTops[LoadRanges - 1] = {1200, 2400, 3600, 4800, 6000, 7200, 12000};
constexpr const char* RangeLabels[LoadRanges] = {"  1.2kw or less", "  up to 2.4kw", "  up to 3.6kw", "  up to 4.8kw",
                                                 "  up to 6kw",     "  up to 7.2kw", "  up to 12kw",  "  over 12kw"};
constexpr size_t LoadLabelWidth = 20;
constexpr const char* CountPattern = "#,###";

int RangeOf(int32_t watts) {
    for (int range = 0; range < LoadRanges - 1; ++range)
        if (watts <= RangeTops[range]) return range;
    return LoadRanges - 1;
}

// The label filled up with dots to the field's width.
std::string Dotted(const std::string& label) {
    return label.size() >= LoadLabelWidth ? label : label + std::string(LoadLabelWidth - label.size(), '.');
}

class LoadsChannels {
public:
    void Run() {
        trap_(1, [] {
            PworkTitle = "LOADS & CHANNELS";
            gReportWhere = ReportToWindow;
            // The report opens no destination, which is what clears the flags an
            // earlier cancelled printer dialog left: they would keep out every
            // line, and the report's end.
            PrintCancelled = 0;
            ReportNotOpened = 0;
        });
        trap_(2, [] { QW2::SysUsed(); });
        trap_(3, [] { SortByChannel(); });
        trap_(4, [] { qw::ReportsNewPage(1); });
        for (int16_t system = 0; system < SystemCount; ++system) {
            if (SystemInUse(system) == 0) continue;
            trap_(5, [&] { CountSystem(system); });
            trap_(6, [&] { WriteBlock(system); });
            trap_(7, [] { qw::AddToReport(CrLf); });
        }
        trap_(8, [] { ReportsFinito(-1); });
    }

private:
    static void SortByChannel() {
        SortOrders(SortDefScratch, 0) = 1;
        SortOrders(SortDefScratch, 1) = ChannelCategory;
        for (int i = 0; i < gTN; ++i) ScratchList(i) = int16_t(i);
        QW1::SortF(SortDefScratch, 2, QW1::MoveScratchList, gTN);
    }

    void CountSystem(int16_t system) {
        for (int range = 0; range < LoadRanges; ++range)
            for (int kind = 0; kind < InstrumentKinds; ++kind) ScratchTable(range, kind) = 0;
        largest_ = 0;
        smallest_ = 0;
        for (int16_t kind = 0; kind < InstrumentKinds; ++kind) CountKind(system, kind);
    }

    // One pass over the sorted items for the units of one kind.
    void CountKind(int16_t system, int16_t kind) {
        current_ = 0;
        sum_ = 0;
        bool matched = false;
        for (int r = 0; r < gTN; ++r) {
            watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
            const int16_t item = ScratchList(r);
            if (item < 0 || ItemTable(item, SystemCategory) != system || !QW1::FNLimitOK(item)) continue;
            if (TypeDetails(ItemTable(item, TypeCategory), TypeKind) != kind) continue;
            matched = true;
            const int32_t watts = ItemTable(item, WattageCategory);
            if (watts > largest_) largest_ = watts;
            if ((watts < smallest_ && watts > 0) || smallest_ == 0) smallest_ = watts;
            const int16_t channel = ItemTable(item, ChannelCategory);
            if (channel == 0) continue;
            // Stored channels compare whole, so 5 and 5A are two channels.
            if (channel != current_) {
                CloseChannel(kind);
                current_ = channel;
                sum_ = watts;
            } else {
                sum_ += watts;
            }
        }
        if (matched) CloseChannel(kind);
    }

    void CloseChannel(int16_t kind) const {
        if (current_ == 0 || sum_ <= 0) return;
        qw::BumpCount(ScratchTable(RangeOf(sum_), kind));
    }

    void WriteBlock(int16_t system) const {
        qw::AddToReport("SYSTEM " + std::string(1, char('A' + system)) + ":" + CrLf);
        if (CurrentLimit != 0) {
            const std::string& label = LimitLabel(CurrentLimit);
            qw::AddToReport("Limit: " + (label.empty() ? qw::FNMakeLimitStr() : label) + CrLf);
        }
        qw::AddToReport(std::string("Load Range") + std::string(8, ' ') + "# of Channels" + CrLf);
        qw::AddToReport(std::string(54, '-') + CrLf);
        for (int kind = 0; kind < InstrumentKinds; ++kind) WriteKind(kind);
        qw::AddToReport(CrLf);
        qw::AddToReport("The smallest single load is" + pf::Str(long(smallest_)) + " watts." + CrLf);
        qw::AddToReport("The largest single load is" + pf::Str(long(largest_)) + " watts." + CrLf);
    }

    static void WriteKind(int kind) {
        int16_t total = 0;
        for (int range = 0; range < LoadRanges; ++range) total = int16_t(total + ScratchTable(range, kind));
        if (total <= 0) return;
        qw::AddToReport(pf::LoadResString(pf::StrKindTitles + kind) + CrLf);
        for (int range = 0; range < LoadRanges; ++range) {
            const int16_t count = ScratchTable(range, kind);
            if (count > 0) qw::AddToReport(Dotted(RangeLabels[range]) + pf::Format(count, CountPattern) + CrLf);
        }
        qw::AddToReport(Dotted("    Total:") + pf::Format(total, CountPattern) + CrLf + CrLf);
    }

    ErrorTrap trap_{"LoadsChannelsReport", "Report"};
    int32_t largest_ = 0, smallest_ = 0, sum_ = 0;
    int16_t current_ = 0;
    int16_t watch_ = WatchFirstFrame;
};

}  // namespace

void LoadsChannelsReport() { LoadsChannels().Run(); }

void LoadsChannelsCommand() {
    Misc::WorksheetSave();
    LoadsChannelsReport();
    MainCode4::WorksheetRestore();
}

}  // namespace Report
