// counting/worksheet_count.cpp: the worksheet count. The listed rows' items
// are sorted by type, wattage, position and unit and closed by the empty item
// 5000, so a group's line is written when the next group begins; the text is
// built in ReportText and put into the Reports window once, at the end.
#include "counting/worksheet_count.h"

#include <cstdint>
#include <string>

#include "checks/ReportsWnd.h"
#include "checks/reports_finish.h"
#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/report_text.h"
#include "model/item_sort.h"
#include "model/numbers.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Count2 {

namespace {

constexpr const char* CountFormat = "#,###";
constexpr int16_t EndItem = MaxItems;

class SheetCount {
public:
    void Run() {
        trap_(1, [] {
            ReportsWnd& window = ReportsWnd::ShowEmpty();
            // The report font goes to the window's text box, whatever form
            // draws at the moment.
            pf::Form* const output = OutputForm;
            OutputForm = &window;
            QW1::FixedFont();
            OutputForm = output;
            ReportText.clear();
        });
        trap_(2, [] { qw::AddToReport("WORKSHEET INSTRUMENT COUNT\r\n\r\n"); });
        trap_(3, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
        trap_(4, [] {
            SortOrders(SortDefScratch, 0) = 4;
            SortOrders(SortDefScratch, 1) = TypeCategory;
            SortOrders(SortDefScratch, 2) = WattageCategory;
            SortOrders(SortDefScratch, 3) = PositionCategory;
            SortOrders(SortDefScratch, 4) = UnitCategory;
            for (int r = 0; r <= gNF; ++r) ScratchList(r) = RowList(1, r);
            QW1::SortF(SortDefScratch, 2, QW1::MoveScratchList, pf::ToInt16(gNF + 1));
        });
        trap_(5, [] {
            ScratchList(gNF + 1) = EndItem;
            for (int field = 0; field <= UnitOrderCategory; ++field) ItemTable(EndItem, field) = 0;
        });
        for (int k = 0; k <= gNF + 1; ++k) {
            watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
            trap_(6, [&] { Look(ScratchList(k)); });
        }
        trap_(7, [&] {
            if (grand_ > 0)
                qw::AddToReport(std::string(CrLf) + "GRAND TOTAL:" + pf::Format(double(grand_), CountFormat) + CrLf);
        });
        trap_(8, [] {
            pf::SetScreenMousePointer(pf::vbDefault);
            qw::AddToReport("\r\n----- End of Report -----\r\n");
        });
        trap_(9, [] {
            TheReportsWnd().ReportTxt.SetText(ReportText);
            ReportText.clear();
        });
        trap_(10, [] { Report::ReportsReady(-1); });
    }

private:
    void Look(int16_t item) {
        const int16_t type = ItemTable(item, TypeCategory);
        const int16_t watts = ItemTable(item, WattageCategory);
        const int16_t pos = ItemTable(item, PositionCategory);
        const int16_t unit = ItemTable(item, UnitCategory);
        if (type != previousType_) {
            if (previousType_ != 0) {
                if (group_ != 0) WriteGroup();
                if (total_ != 0) WriteTotal();
            }
            total_ = group_ = 0;
            if (type != 0) AddUnit();
            typeText_ = QW1::FNMakeStringStr(item, TypeCategory);
            wattText_ = QW1::FNMakeStringStr(item, WattageCategory);
        } else if (watts != previousWatts_) {
            if (type != 0) WriteGroup();
            group_ = 0;
            if (type != 0) AddUnit();
            wattText_ = QW1::FNMakeStringStr(item, WattageCategory);
        } else if (pos != previousPosition_) {
            if (type != 0) AddUnit();
        } else if (QW1::FNSameUnits(previousUnit_, unit, -1)) {
            previousUnit_ = unit;
            return;
        } else if (type != 0) {
            AddUnit();
        }
        previousType_ = type;
        previousWatts_ = watts;
        previousPosition_ = pos;
        previousUnit_ = unit;
    }

    // One unit more of the group, the type and the whole count.
    void AddUnit() {
        qw::BumpCount(group_);
        qw::BumpCount(total_);
        qw::BumpCount(grand_);
    }

    void WriteGroup() {
        qw::AddToReport(pf::Format(double(group_), CountFormat) + " - ");
        qw::AddToReport(" " + typeText_ + (wattText_.empty() ? std::string() : " @ " + wattText_) + CrLf);
    }

    void WriteTotal() {
        qw::AddToReport(pf::Format(double(total_), CountFormat));
        qw::AddToReport(std::string("    Total") + CrLf);
        qw::AddToReport(CrLf);
    }

    ErrorTrap trap_{"WorksheetCount", "Count2"};
    int16_t grand_ = 0, total_ = 0, group_ = 0;
    int16_t previousType_ = -1, previousWatts_ = -1, previousPosition_ = -1, previousUnit_ = -1;
    std::string typeText_, wattText_;
    int16_t watch_ = WatchFirstFrame;
};

}  // namespace

void WorksheetCount() { SheetCount().Run(); }

}  // namespace Count2
