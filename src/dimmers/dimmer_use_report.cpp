// dimmers/dimmer_use_report.cpp: the dimmer use report. A range counts the
// distinct numbers its system's items use in it, whatever letters follow
// them and however many items share one.
#include "dimmers/dimmer_use_report.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "checks/ReportsWnd.h"
#include "checks/reports_finish.h"
#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "draw/report_text.h"
#include "model/dimmer_storage.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/report_open_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Utilities {
namespace {

using RangeTable = std::remove_reference_t<decltype(DimmerRanges(0))>;

inline constexpr const char* UsePattern = "##,###";
constexpr int SeparatorWidth = 50;
constexpr int DescriptionWidth = 14, StartWidth = 9, EndWidth = 9, CapacityWidth = 11, UsedWidth = 8;
constexpr int LastMarker = decltype(ScratchList)::UBound;

class UseReport {
public:
    UseReport(int16_t noWatts, int16_t notFit) : noWatts_(noWatts), notFit_(notFit) {}

    void Write() {
        trap_(1, [] {
            gReportWhere = ReportToWindow;
            // No destination is opened, which is what would clear the flags an
            // earlier cancelled printer dialog left: they would keep out every
            // line, and the report's end.
            PrintCancelled = 0;
            ReportNotOpened = 0;
            // Dimmer numbers read through the universes of the system reported.
            gSysNow = CurrentSystem();
        });
        trap_(2, [] { Begin(); });
        trap_(3, [] { qw::AddToReport(std::string("DIMMER USE REPORT") + CrLf + CrLf); });
        trap_(4, [this] { CountUse(); });
        trap_(5, [this] { WriteHeading(); });
        trap_(6, [this] {
            for (int r = 1; r <= gHD(s_); ++r) WriteRange(r);
        });
        trap_(7, [this] { WriteNotes(); });
        trap_(8, [] { Report::ReportsFinito(-1); });
    }

private:
    RangeTable& Ranges() const { return DimmerRanges(s_); }

    // A report after another in the open window begins with a line of dashes.
    static void Begin() {
        const ReportsWnd* window = LoadedWindow<ReportsWnd>();
        if (window && window->Visible()) {
            qw::AddToReport(std::string(SeparatorWidth, '-') + CrLf + CrLf);
            return;
        }
        ReportsWnd::ShowEmpty();
        ReportText.clear();
    }

    void CountUse() {
        for (int r = 1; r <= gHD(s_); ++r) {
            watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
            Ranges()(r, RangeGivenCount) = CountRange(r);
        }
    }

    // Marks each number in use at its index; a range of non-dims marks the
    // magnitude, so no index is negative.
    int16_t CountRange(int r) const {
        const RangeTable& ranges = Ranges();
        const int first = ranges(r, RangeStart), last = ranges(r, RangeEnd);
        const bool nonDims = first < 0 || last < 0;
        const int low = std::min(std::abs(first), std::abs(last)), high = std::max(std::abs(first), std::abs(last));
        ScratchList.Fill(0);
        int highest = 0;
        for (int item = 0; item < gTN; ++item) {
            if (ItemTable(item, SystemCategory) != s_) continue;
            const int value = ItemTable(item, DimmerCategory);
            int number = -1;
            if (!nonDims && value >= first * 10 && value <= last * 10 + 9) number = value / 10;
            if (nonDims && value < 0 && -value / 10 >= low && -value / 10 <= high) number = -value / 10;
            if (number < 0 || number > LastMarker) continue;
            ScratchList(number) = -1;
            highest = std::max(highest, number);
        }
        int16_t used = 0;
        for (int number = 0; number <= highest; ++number)
            if (ScratchList(number) == -1) ++used;
        return used;
    }

    void WriteHeading() const {
        qw::AddToReport("System " + QW1::FNMakeBareStringStr(s_, SystemCategory) + ":" + CrLf);
        qw::AddToReport(std::string("Description   Start#   End#     Capacity   #Used   #Avail") + CrLf);
        qw::AddToReport(std::string("-----------   ------   ----     --------   -----   ------") + CrLf);
    }

    void WriteRange(int r) const {
        const RangeTable& ranges = Ranges();
        const int first = ranges(r, RangeStart), last = ranges(r, RangeEnd), used = ranges(r, RangeGivenCount);
        const int avail = first != 0 || last != 0 ? std::abs(last - first) + 1 - used : 0;
        qw::AddToReport(FNPadWidthStr(DimmerRangeLabels(s_, r), DescriptionWidth) +
                        FNPadWidthStr(DimmerText(first), StartWidth) + FNPadWidthStr(DimmerText(last), EndWidth) +
                        FNPadWidthStr(" " + pf::Format(ranges(r, RangeCapacity), UsePattern) + "w  ", CapacityWidth) +
                        FNPadWidthStr(pf::Format(used, UsePattern), UsedWidth) + pf::Format(avail, UsePattern) + CrLf);
    }

    // A range's number as the Dimmer column shows it.
    static std::string DimmerText(int number) {
        return QW1::FNMakeBareStringStr(pf::ToInt16(number * 10), DimmerCategory);
    }

    void WriteNotes() const {
        if (noWatts_ == 0 && notFit_ == 0) return;
        qw::AddToReport(std::string(CrLf) + "However, please note:" + CrLf);
        if (notFit_ != 0) qw::AddToReport(std::string("* Not everything would fit") + CrLf);
        if (noWatts_ != 0) qw::AddToReport(std::string("* Some items did not have wattages") + CrLf);
    }

    ErrorTrap trap_{"ShowAutoDimResults", "Utilities"};
    int16_t s_ = CurrentSystem();
    int16_t noWatts_, notFit_;
    int16_t watch_ = WatchFirstFrame;
};

}  // namespace

void ShowAutoDimResults(int16_t noWatts, int16_t notFit) { UseReport(noWatts, notFit).Write(); }

std::string FNPadWidthStr(const std::string& text, int width) {
    if (width <= 0) return {};
    std::string cell = text.substr(0, size_t(width));
    cell.resize(size_t(width), ' ');
    return cell;
}

}  // namespace Utilities
