// checks/table_printouts.cpp: a centred, ruled table printed row by row under
// the report page header, its heading row on the first page only, each page's
// footers naming its first and last row; the Dimmer Details and List
// Maintenance printouts fill it.
#include "checks/table_printouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checks/reports_finish.h"
#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "dimmers/phase_loads.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/widest_texts.h"
#include "draw/wrapped_text.h"
#include "model/dimmer_storage.h"
#include "model/footnote_text.h"
#include "model/value_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "print/page_notes.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr int16_t BusyPrinting = 666;
// Room between columns, and the room a table with gaps adds to its width.
constexpr int16_t ColumnGap = 180;
constexpr int16_t GapsRoom = 720;
// Below the page header before the heading row, and kept free above the footer.
constexpr int16_t HeadingDrop = 360;

struct Column {
    std::string heading;
    int16_t width;
    int16_t alignment;
    int16_t left = 0, right = 0;
};

void ToPrinter() {
    gRouteToPrinter = -1;
    qw::SetTwips();
}

void ToScreen() {
    gRouteToPrinter = 0;
    qw::SetTwips();
}

class TablePrintout {
public:
    TablePrintout(const char* procedure, const char* progress) : trap_(procedure, "Report1"), progress_(progress) {}

    // Opens the report on the printer as paperwork kind; false when cancelled.
    bool Open(int16_t kind) {
        trap_(1, [&] {
            gReportWhere = ReportToPrinter;
            gPwork = kind;
        });
        trap_(2, [] { MainCode::ReportsInit(); });
        return PrintCancelled == 0;
    }

    void Begin(const std::string& title) {
        trap_(3, [&] {
            gProgressType = BusyPrinting;
            Watch();
            qw::CalcHeights();
            PworkTitle = title;
            page_ = 1;
            gPrintItOut = -1;
        });
        // Measured where the table is printed.
        trap_(4, [] {
            ToPrinter();
            QW1::SetFontSizeSty(SlotBodyRows);
        });
    }

    // Columns of the measured widths, centred as a table of tableWidth.
    void Place(std::vector<Column> columns, int tableWidth) {
        columns_ = std::move(columns);
        trap_(5, [&] {
            const int indent = int(pf::IntDiv(int64_t(gPrintR) - gPrintL - tableWidth, 2));
            int left = gPrintL + indent;
            for (size_t i = 0; i < columns_.size(); ++i) {
                Column& c = columns_[i];
                c.left = pf::ToInt16(left);
                c.right = pf::ToInt16(left + c.width + (i == 0 ? ColumnGap : 0));
                left = c.right + ColumnGap;
            }
        });
    }

    void FirstPage() {
        trap_(6, [] {
            ToPrinter();
            PrintSteps(0, PrintStepPageStarted) = -1;
            QW1::SetFontSizeSty(SlotBodyRows);
        });
        // The page start makes the Report layout current: its heights are the rows'.
        trap_(7, [&] {
            Watch();
            qw::ReportsNewPage(page_);
            qw::CalcHeights();
        });
        trap_(8, [&] {
            y_ = pf::ToInt16(ReportLineY + HeadingDrop);
            Watch();
            QW1::SetFontSizeSty(SlotBodyRows);
            h_ = PInfo(gPwork, SlotBodyRows, AttrLineHt);
        });
        std::vector<std::string> headings;
        for (const Column& c : columns_) headings.push_back(c.heading);
        trap_(9, [&] {
            WriteCells(headings);
            y_ = pf::ToInt16(y_ + h_ + OutputPixelsY(2));
            Rule();
            y_ = pf::ToInt16(y_ + OutputPixelsY(2));
        });
    }

    // Row number of total; pageText names the row in the page's footers.
    void Row(int number, int total, const std::string& pageText, const std::vector<std::string>& cells) {
        trap_(10, [&] {
            gRouteToPrinter = -1;
            QW1::ShowProgress(number, total, progress_);
            Watch();
        });
        trap_(11, [&] {
            const int room = gPrintB - PInfo(gPwork, SlotRightFooter, AttrLineHt) - gOutputTwipsY - y_;
            if (room >= h_ + HeadingDrop) return;
            qw::PrintFooters(pageFirst_, pageLast_);
            ++page_;
            qw::ReportsNewPage(page_);
            y_ = ReportLineY;
            pageFirst_.clear();
            pageLast_.clear();
        });
        trap_(12, [&] {
            if (pageFirst_.empty()) pageFirst_ = pageText;
            pageLast_ = pageText;
        });
        trap_(13, [&] { WriteCells(cells); });
        trap_(14, [&] {
            y_ = pf::ToInt16(y_ + h_);
            Rule();
            QW2::PenNormal();
            y_ = pf::ToInt16(y_ + OutputPixelsY(2));
            gRouteToPrinter = 0;
        });
    }

    void End() {
        trap_(15, [&] {
            ToPrinter();
            qw::PrintFooters(pageFirst_, pageLast_);
            ToScreen();
        });
        trap_(16, [] { QW1::ShowProgress(1, 0, ""); });
        trap_(17, [] { Report::ReportsFinito(-1); });
        trap_(18, [] { gProgressType = 0; });
    }

private:
    void Watch() { frame_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame_); }

    void WriteCells(const std::vector<std::string>& cells) {
        for (size_t i = 0; i < columns_.size() && i < cells.size(); ++i) {
            const Column& c = columns_[i];
            QW2::TextBox(OutputSurface(), cells[i], y_, c.left, pf::ToInt16(y_ + h_), c.right, c.alignment);
        }
    }

    void Rule() { QW2::DrawLine(OutputSurface(), columns_.front().left, y_, columns_.back().right, y_, false, false); }

    ErrorTrap trap_;
    std::string progress_;
    std::vector<Column> columns_;
    int16_t page_ = 1, y_ = 0, h_ = 0, frame_ = 0;
    std::string pageFirst_, pageLast_;
};

const char* const TypeWords[] = {"Dimmer", "Non-Dim", "Peripheral", "Fluorescent", "Other"};
const char* const StatusWords[] = {"Good", "Bad", "Non-Existent"};
const char* const PhaseWords[] = {"", "A", "B", "C"};
const char* const KindWords[] = {"Light", "Moving Light", "Device", "Accessory", "Power", "Other"};

template <size_t N>
std::string Word(const char* const (&words)[N], int16_t code) {
    return code >= 0 && size_t(code) < N ? words[code] : "";
}

int16_t Width(const std::string& sample) { return QW1::FNTextWidth(sample); }

}  // namespace

namespace Report1 {

void PrintRackInfo() {
    const int16_t s = CurrentSystem();
    int16_t first = 0, last = 0;
    if (CurrentDimRange >= 1 && CurrentDimRange <= MaxDimRanges) {
        first = DimmerRanges(s)(CurrentDimRange, RangeFirstSlot);
        last = DimmerRanges(s)(CurrentDimRange, RangeLastSlot);
    }
    // A range without entries has nothing to print; the other ranges' entries stay.
    if (first <= 0 || last <= 0) {
        pf::MsgBox({std::string(NeedRangeNumbersText) + "for this range before you can print.", pf::Here()},
                   pf::vbCritical);
        return;
    }
    TablePrintout table("PrintRackInfo", "Printing Dimmer Details");
    if (!table.Open(KindDimmerInfo)) return;
    table.Begin("DIMMER DETAILS");
    const int16_t w1 = Width("=888888="), w2 = Width("=Fluorescent="), w3 = Width("=Non-Existent==Multiplexed=="),
                  w4 = Width("=Phase=");
    table.Place(
        {{"Dim#", w1, AlignCentre}, {"Type", w2, AlignCentre}, {"Status", w3, AlignCentre}, {"Phase", w4, AlignCentre}},
        w1 + w2 + w3 + w4 + GapsRoom);
    table.FirstPage();
    for (int e = first; e <= last; ++e) {
        const std::string dimmer =
            QW2::TrimAll(QW1::FNMakeBareStringStr(pf::ToInt16(10 * DimmerDetails(e, DetailNumber)), DimmerCategory));
        std::string status = Word(StatusWords, DimmerDetails(e, DetailStatus));
        if (DimmerDetails(e, DetailMultiplexed) != 0) status += " Multiplexed";
        table.Row(e, last, dimmer,
                  {dimmer, Word(TypeWords, DimmerDetails(e, DetailType)), status,
                   Word(PhaseWords, DimmerDetails(e, DetailPhase))});
    }
    table.End();
}

void PrintMaintList(int16_t list) {
    if (list < 0 || list >= PhraseListCount) return;
    if (gEX(list) < 1) {
        pf::MsgBox("Sorry!\r\nNothing to print!", pf::vbCritical);
        return;
    }
    gProgressType = BusyPrinting;
    TablePrintout table("PrintMaintList", "Printing List");
    if (!table.Open(KindInstrument)) {
        gProgressType = 0;
        return;
    }
    const std::string title = QW2::TrimAll(CategoryNames(list + FirstListCategory, LongName));
    table.Begin(title);
    // The names' column holds its heading too, with room either side as the
    // other headings have.
    const int16_t name = std::max(QW1::FNMaxWidth(pf::ThePrinter(), list, 1), Width("=" + title + "="));
    const bool types = list == InstrumentTypeList, notes = list == PositionList || list == CircuitNameList;
    if (types) {
        const int16_t kind = Width("= Device Type ="), watts = Width("=Default Wattage="), stock = Width("=888888=");
        table.Place({{"Kind", kind, AlignCentre},
                     {title, name, AlignLeft},
                     {"Default Wattage", watts, AlignCentre},
                     {"Stock Qty", stock, AlignCentre}},
                    kind + name + stock + watts + GapsRoom);
    } else if (notes) {
        const int16_t note = Width(std::string(40, 'w'));
        table.Place({{title, name, AlignLeft}, {"Note", note, AlignLeft}}, name + note + GapsRoom);
    } else {
        table.Place({{title, name, AlignLeft}}, name);
    }
    table.FirstPage();
    for (int p = 1; p <= gEX(list); ++p) {
        const int16_t slot = CategoryOrderPointers(p, list);
        const std::string phrase = QW2::TrimAll(CategoryPhrases(slot, list));
        std::vector<std::string> cells;
        if (types) {
            cells = {Word(KindWords, TypeDetails(slot, TypeKind)), phrase,
                     QW2::TrimAll(QW1::FNMakeBareStringStr(TypeDetails(slot, TypeDefaultWatts), WattageCategory)),
                     QW2::TrimAll(qw::FNStockNumberStr(slot, TypeStock))};
        } else if (notes) {
            cells = {phrase, QW2::TrimAll(list == PositionList ? PositionNotes(slot) : CircuitNotes(slot))};
        } else {
            cells = {phrase};
        }
        table.Row(p, gEX(list), phrase, cells);
    }
    table.End();
}

}  // namespace Report1
