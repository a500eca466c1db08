// interchange/compare/compare_reports.cpp: the comparison reports.
#include "interchange/compare/compare_reports.h"

#include <string>
#include <utility>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/scoped_value.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "model/item_sort.h"
#include "model/patch_list.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/print_rows.h"
#include "print/report_lines.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// A change mark is longer than any column: each destination cuts it to its column.
constexpr int ChangeMarkLength = 50;
const char* const ComparingProgress = "Assembling Comparison Reports";

bool Wanted(int part) { return ScratchTable(CompareChoiceRow, part) != 0; }

// Whether the item's cell in the report's column (a category, or a combined
// column of two) changed.
bool Changed(int item, int16_t code) {
    const int32_t status = ScratchLongs(item);
    return status > 0 && Print::FieldChanged(code, status);
}

bool Cancelled() { return PrintCancelled == -1; }

// One run of the report: the page, the y of the next line, the watch pointer.
class ComparisonReport {
public:
    void Run();

private:
    void SetUp();
    void Part(int part);
    // The items whose status passes, each a row (and its marks when asked),
    // under the heading once the first is written; whether it was.
    template <class Test>
    bool Items(const std::string& heading, Test listed, bool marks);
    void DeletedItems();
    void PatchChanges();
    void Heading(const std::string& text, bool columns);
    void SortRows();
    void Watch() { watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_); }

    ErrorTrap trap_{"CompareReports", "MainCode5"};
    int16_t page_ = 1;
    int16_t y_ = 0;
    int16_t watch_ = WatchFirstFrame;
    bool sorted_ = false;
};

void ComparisonReport::Run() {
    SetUp();
    for (int part = CompareAddedItems; part <= LastCompareReport && !trap_.Left(); ++part) {
        trap_(5, [&] {
            if (gReportWhere != ReportToWindow) QW1::ShowProgress(part, LastCompareReport, ComparingProgress);
            Watch();
        });
        if (Wanted(part)) Part(part);
        if (Cancelled()) break;
    }
    trap_(20, [] {
        if (gReportWhere != ReportToWindow) QW1::ShowProgress(2, 1, ComparingProgress);
    });
    trap_(21, [] {
        if (gRouteToPrinter == 0) return;
        gRouteToPrinter = 0;
        qw::SetTwips();
    });
}

void ComparisonReport::SetUp() {
    trap_(1, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        gPwork = KindReport;
        QW1::SetFontSizeSty(SlotBodyRows);
        qw::CalcHeights();
    });
    trap_(2, [] {
        if (gPrintItOut == 0) return;
        gRouteToPrinter = -1;
        qw::SetTwips();
    });
    trap_(3, [&] {
        PworkTitle = "COMPARISON";
        FirstPageNumber = 1;
        page_ = 1;
        qw::ReportsNewPage(page_);
        y_ = ReportLineY;
    });
    // The page start reopens the Reports window: its columns are measured on it.
    trap_(4, [] {
        if (gReportWhere == ReportToWindow) qw::ReportsWndWidths();
        ProgressStart = MillisecondOfDay();
    });
}

void ComparisonReport::Part(int part) {
    const auto status = [](int32_t wanted) { return [wanted](int item) { return ScratchLongs(item) == wanted; }; };
    switch (part) {
        case CompareAddedItems: Items("ADDED ITEMS:", status(CompareAdded), false); break;
        case CompareDeletedItems: DeletedItems(); break;
        case CompareSoftPatch: PatchChanges(); break;
        case CompareChangedItems:
            Items(
                "ITEMS WITH CHANGES:", [](int item) { return ScratchLongs(item) > 0; }, true);
            break;
        case CompareChangesByCategory:
            for (int category = 0; category <= LastColumnCategory && !Cancelled() && !trap_.Left(); ++category) {
                const std::string heading = QW2::TrimAll(CategoryNames(category, LongName)) + " Changes:";
                Items(
                    heading, [category](int item) { return Changed(item, int16_t(category)); }, false);
            }
            break;
        default: break;
    }
}

void ComparisonReport::SortRows() {
    if (sorted_) return;
    trap_(6, [&] {
        for (int row = 0; row < gTN; ++row) RowList(1, row) = pf::ToInt16(row);
        SortOrders(SortDefScratch, 0) = 2;
        SortOrders(SortDefScratch, 1) = PositionCategory;
        SortOrders(SortDefScratch, 2) = UnitCategory;
        QW1::SortF(SortDefScratch, 1, QW1::MoveRowList1, gTN);
        sorted_ = true;
    });
}

void ComparisonReport::Heading(const std::string& text, bool columns) {
    trap_(7, [&] {
        y_ = pf::ToInt16(y_ + PInfo(KindReport, SlotBodyRows, AttrLineHt) + 2 * gOutputTwipsY);
        page_ = qw::FNShowErrChkMsg(text, y_, page_, ReportHeading, -1);
        y_ = ReportLineY;
    });
    if (!columns) return;
    trap_(8, [&] {
        page_ = qw::FNShowErrorHeader(y_, page_);
        y_ = ReportLineY;
    });
}

template <class Test>
bool ComparisonReport::Items(const std::string& heading, Test listed, bool marks) {
    SortRows();
    bool headed = false;
    for (int row = 0; row < gTN && !Cancelled() && !trap_.Left(); ++row) {
        const int16_t item = RowList(1, row);
        if (!listed(item)) continue;
        Watch();
        if (!headed) Heading(heading, true);
        headed = true;
        trap_(9, [&] {
            page_ = qw::FNShowErrorRow(item, y_, page_);
            y_ = ReportLineY;
        });
        if (!marks) continue;
        trap_(10, [&] {
            page_ = Merge::FNShowCatChgs(item, y_, page_);
            y_ = ReportLineY;
        });
    }
    return headed;
}

void ComparisonReport::DeletedItems() {
    const char* const heading = "DELETED ITEMS:";
    const bool listed = Items(
        heading, [](int item) { return ScratchLongs(item) == CompareDeleted; }, false);
    // The records the item limit kept out are deleted items too: the part
    // says how many it could not list.
    if (CompareLeftOut == 0 || Cancelled() || trap_.Left()) return;
    if (!listed) Heading(heading, false);
    trap_(11, [&] {
        const std::string line = pf::Str(CompareLeftOut) + " more records matched no item and are not listed: the " +
                                 std::to_string(MaxItems) + " item limit was reached.";
        page_ = qw::FNShowErrChkMsg(line, y_, page_, ReportBody, -1);
        y_ = ReportLineY;
    });
}

void ComparisonReport::PatchChanges() {
    const int count = ScratchTable(PatchCountRow, PatchCountColumn);
    if (count < 1) return;
    // A dimmer by universe reads as its plain number in this part only.
    const ScopedValue<int16_t> plain(Interpretations(DimmerCategory), InterpPlainDimmer);
    trap_(12, [&] {
        // Bubble passes, as few as the list needs: it is short and mostly in order.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int k = 1; k < count; ++k) {
                if (ScratchTable(k, PatchDimmerColumn) <= ScratchTable(k + 1, PatchDimmerColumn)) continue;
                for (int column = PatchDimmerColumn; column <= PatchAfterColumn; ++column)
                    std::swap(ScratchTable(k, column), ScratchTable(k + 1, column));
                swapped = true;
            }
        }
    });
    Heading("SOFT PATCH CHANGES:", false);
    for (int k = 1; k <= count && !Cancelled() && !trap_.Left(); ++k) {
        Watch();
        trap_(13, [&] {
            const auto text = [&](int column, int category) {
                return QW1::FNMakeBareStringStr(ScratchTable(k, column), category);
            };
            const std::string line = "Dimmer#" + text(PatchDimmerColumn, DimmerCategory) + " was in channel " +
                                     text(PatchBeforeColumn, ChannelCategory) + " and is now in channel " +
                                     text(PatchAfterColumn, ChannelCategory);
            page_ = qw::FNShowErrChkMsg(line, y_, page_, ReportBody, -1);
            y_ = ReportLineY;
        });
    }
}

}  // namespace

namespace MainCode5 {

void CompareReports() {
    ComparisonReport report;
    report.Run();
}

}  // namespace MainCode5

namespace Merge {

int16_t FNShowCatChgs(int16_t item, int16_t y, int16_t page) {
    const std::string mark(ChangeMarkLength, '=');
    return qw::FNShowCellLine([&](int16_t category) { return Changed(item, category) ? mark : std::string(); }, y,
                              page);
}

}  // namespace Merge
