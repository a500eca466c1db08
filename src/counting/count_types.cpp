// counting/count_types.cpp: the instrument type count. The items come sorted
// (by position first when broken down) and end with the empty item 5000, so
// one walk that closes a group when the next begins writes every line; a
// type's lines are written when the next type begins. In stock mode a cursor
// over the list's display order writes the marked types without units that
// stand before each type in use, and after the walk those after the last.
#include "counting/count_types.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/count_road.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/report_text.h"
#include "draw/widest_texts.h"
#include "draw/wrapped_text.h"
#include "model/phrase_lists.h"
#include "model/print_limits.h"
#include "model/ucase.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "print/page_notes.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

constexpr const char* StockFormat = "##,###";
// Room kept below a line on a printed page, twips: a line, and a heading.
constexpr int16_t LineRoom = 360;
constexpr int16_t HeadingRoom = 1440;
// The window's stock columns of numbers, characters.
constexpr int NumberChars = 11;
// The window's type field: the names at least this long, plus a gap.
constexpr int MinTypeChars = 15;
constexpr int TypeGapChars = 3;
const char* const StockHeads[] = {"Type", "In Stock", "In Use", "Remaining", "More needed"};
const char* const PrintedStockHeads[] = {"Type", "In Stock", "In Use", "Remaining", "More Needed"};

bool Printed() { return gReportWhere == ReportToPrinter; }

// The stock heads separated by tabs, then an empty line.
std::string TabbedHeads() {
    std::string line = StockHeads[0];
    for (int c = 1; c < 5; ++c) line.append("\t").append(StockHeads[c]);
    return line.append(CrLf).append(CrLf);
}

std::string StockNumber(int16_t n) { return pf::Format(double(n), StockFormat); }

int16_t LineHeight() { return PInfo(KindReport, SlotBodyRows, AttrLineHt); }

// A dotted rule across, the pen solid again after it.
void DottedLine(int16_t x1, int16_t x2, int16_t y) {
    pf::Surface& out = OutputSurface();
    out.SetPenStyle(pf::PenDotted);
    QW2::DrawLine(out, x1, y, x2, y, false, false);
    out.SetPenStyle(pf::PenSolid);
}

struct Column {
    int16_t left = 0, right = 0;
};

class TypeCount {
public:
    explicit TypeCount(int16_t stockMode) : stock_(stockMode != 0) {}

    void Run() {
        Start();
        for (int k = 0; k <= gTN; ++k) {
            watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
            trap_(20, [&] { Look(k); });
        }
        trap_(21, [&] {
            if (!stock_) WriteGrandTotals();
            else ListTypesAfterLast();
        });
        trap_(22, [&] { End(); });
    }

private:
    bool ByPosition() const { return gCountHow == 2; }
    int16_t Pixel() const { return gOutputTwipsY; }
    static bool Counted(int16_t type) { return type != 0 && ListMarks(InstrumentTypeList, type) == -1; }

    void Start() {
        trap_(1, [] {
            if (gPrintItOut == 0) return;
            gRouteToPrinter = -1;
            qw::CalcHeights();
            gRouteToPrinter = 0;
        });
        trap_(2, [] {
            PworkTitle = UCase(QW2::TrimAll(CategoryNames(TypeCategory, LongName)) + " COUNT");
            gSC = InstrumentTypeList;
        });
        trap_(3, [] {
            ScratchList(gTN) = Count::CountEndItem;
            for (int field = 0; field <= UnitOrderCategory; ++field) ItemTable(Count::CountEndItem, field) = 0;
        });
        trap_(4, [] {
            if (!Printed()) return;
            gRouteToPrinter = -1;
            qw::SetTwips();
        });
        trap_(5, [] { QW1::SetFontSizeSty(SlotBodyRows); });
        trap_(6, [] { qw::ReportsNewPage(1); });
        trap_(7, [&] {
            h_ = LineHeight();
            footerHeight_ = PInfo(KindReport, SlotRightFooter, AttrLineHt);
            // Not by position the text is never empty, so no heading is due.
            positionText_ = ByPosition() ? std::string() : std::string("N/A");
        });
        trap_(8, [&] {
            if (!Printed()) return;
            y_ = pf::ToInt16(ReportLineY + OutputPixelsY(12));
            PrintSteps(0, PrintStepPageStarted) = -1;
        });
        trap_(9, [&] {
            if (stock_) StockColumns();
            else if (Printed()) PlainColumns();
        });
    }

    // The printer's block centred between the margins.
    int16_t CentredLeft(int32_t block) const { return pf::ToInt16(gPrintL + (gPrintR - gPrintL - block) / 2); }

    void PlainColumns() {
        const int16_t nines = QW1::FNTextWidth("99999");
        const int16_t dashes = QW1::FNTextWidth("---");
        const int16_t wattWidth = pf::ToInt16(QW1::FNTextWidth("32000KW") + OutputPixelsX(4));
        // The grand totals' words stand right-aligned over the type and
        // wattage columns: short type names would leave them no room, and
        // they would print cut.
        const int16_t words = pf::ToInt16(QW1::FNTextWidth("TOTAL LIGHTS:") + OutputPixelsX(4));
        const int16_t typeWidth = std::max(QW1::FNMaxWidth(OutputSurface(), InstrumentTypeList, 0),
                                           pf::ToInt16(words - wattWidth - OutputPixelsX(1)));
        const int16_t totalWidth = QW1::FNTextWidth(" Total");
        const int16_t gap = pf::ToInt16(dashes + 180);
        const int32_t block = int32_t{nines} + dashes + typeWidth + wattWidth + dashes + nines + dashes + totalWidth +
                              540;
        const int16_t widths[5] = {nines, typeWidth, wattWidth, nines, totalWidth};
        int32_t x = CentredLeft(block);
        for (int c = 0; c < 5; ++c) {
            if (c == 2) x += OutputPixelsX(1);
            else if (c > 0) x += gap;
            columns_[c].left = pf::ToInt16(x);
            x += widths[c];
            columns_[c].right = pf::ToInt16(x);
        }
    }

    void StockColumns() {
        switch (gReportWhere) {
            case ReportToPrinter: {
                const int16_t widths[5] = {
                    pf::ToInt16(QW1::FNMaxWidth(OutputSurface(), InstrumentTypeList, 0) + OutputPixelsX(15)),
                    pf::ToInt16(QW1::FNTextWidth("In Stock") + OutputPixelsX(6)),
                    pf::ToInt16(QW1::FNTextWidth("In Use") + OutputPixelsX(6)), QW1::FNTextWidth(" Remaining "),
                    QW1::FNTextWidth(" More Needed ")};
                int32_t block = 4 * int32_t{h_};
                for (int16_t w : widths) block += w;
                int32_t x = CentredLeft(block);
                for (int c = 0; c < 5; ++c) {
                    columns_[c].left = pf::ToInt16(x);
                    x += widths[c];
                    columns_[c].right = pf::ToInt16(x);
                    x += h_;
                }
                y_ = pf::ToInt16(y_ + OutputPixelsY(6));
                StockHeader(1);
                break;
            }
            case ReportToWindow: {
                typeChars_ = Count::WindowTypeChars();
                std::string line = QW2::FieldStr(StockHeads[0], typeChars_, ' ');
                for (int c = 1; c < 5; ++c) line += QW2::FieldStr(StockHeads[c], NumberChars, ' ');
                qw::AddToReport(line + CrLf);
                qw::AddToReport(std::string(std::size_t(typeChars_ + 4 * NumberChars), '-') + CrLf);
                break;
            }
            case ReportToClipboard: qw::AddTextToClip(TabbedHeads()); break;
            case ReportToFile: qw::AddToReportFile(TabbedHeads()); break;
            default: break;
        }
    }

    // The printed stock header at y; its rule `gap` twips below the heads and
    // above what follows.
    void StockHeader(int16_t gap) {
        pf::Surface& out = OutputSurface();
        QW1::SetFontSizeSty(SlotBodyRows);
        const int16_t bottom = pf::ToInt16(y_ + h_);
        for (int c = 0; c < 5; ++c)
            QW2::TextBox(out, PrintedStockHeads[c], y_, columns_[c].left, bottom, columns_[c].right,
                         c == 0 ? AlignLeft : AlignCentre);
        y_ = pf::ToInt16(bottom + gap);
        QW2::DrawLine(out, columns_[0].left, y_, columns_[4].right, y_, false, false);
        y_ = pf::ToInt16(y_ + gap);
    }

    void Look(int k) {
        const bool end = k == gTN;
        const int16_t item = ScratchList(k);
        if (!end && QW1::FNLimitOK(item) == 0) return;
        const int16_t pos = ItemTable(item, PositionCategory);
        if (ByPosition() && !end && ListMarks(PositionList, pos) != -1) return;
        const int16_t type = ItemTable(item, TypeCategory);
        const int16_t watts = ItemTable(item, WattageCategory);
        const int16_t unit = ItemTable(item, UnitCategory);
        bool newPosition = false;
        if (ByPosition() && pos != previousPosition_) newPosition = true;
        if (newPosition || !started_ || type != previousType_) {
            TypeChange(item, type, newPosition, end);
        } else if (watts != previousWatts_) {
            if (Counted(type) && !stock_) {
                if (Printed()) PageCheck();
                WriteGroup();
            }
            group_ = Counted(type) ? 1 : 0;
            if (Counted(type)) AddUnit(type);
            wattText_ = QW1::FNMakeStringStr(item, WattageCategory);
        } else if (pos == previousPosition_ && QW1::FNSameUnits(previousUnit_, unit, -1)) {
            previousUnit_ = unit;
            return;
        } else if (Counted(type)) {
            ++group_;
            AddUnit(type);
        }
        previousType_ = type;
        previousWatts_ = watts;
        previousPosition_ = pos;
        previousUnit_ = unit;
    }

    void AddUnit(int16_t type) {
        ++total_;
        if (RowList(0, type) == -1) ++lights_;
        else ++others_;
    }

    void TypeChange(int16_t item, int16_t type, bool newPosition, bool end) {
        if (started_) {
            if (group_ != 0) {
                if (Printed()) PageCheck();
                if (!stock_) WriteGroup();
            }
            const std::string& footer = ByPosition() ? positionText_ : typeText_;
            if (firstFooter_.empty()) firstFooter_ = footer;
            lastFooter_ = footer;
            if (!stock_) {
                if (total_ != 0) WriteTotal();
            } else if (!typeText_.empty() && previousType_ > 0) {
                StockWalk(previousType_);
            }
        }
        // The closing item stands in no position: no heading for it.
        if (newPosition && !end) WriteHeading(ItemTable(item, PositionCategory));
        started_ = true;
        group_ = 0;
        total_ = 0;
        if (Counted(type)) {
            group_ = 1;
            AddUnit(type);
        }
        typeText_ = QW1::FNMakeStringStr(item, TypeCategory);
        wattText_ = QW1::FNMakeStringStr(item, WattageCategory);
    }

    std::string GroupText() const { return " " + typeText_ + (wattText_.empty() ? "" : " @ " + wattText_); }

    void WriteGroup() {
        const std::string n = pf::Format(double(group_), Count::CountFormat);
        switch (gReportWhere) {
            case ReportToWindow:
                qw::AddToReport(n + " - ");
                qw::AddToReport(GroupText() + CrLf);
                break;
            case ReportToClipboard:
                qw::AddTextToClip(n + "\t");
                qw::AddTextToClip(GroupText() + CrLf);
                break;
            case ReportToFile: qw::AddToReportFile(n + "\t" + GroupText() + CrLf); break;
            case ReportToPrinter: {
                pf::Surface& out = OutputSurface();
                QW1::SetFontSizeSty(SlotBodyRows);
                rowTop_ = y_;
                rowBottom_ = pf::ToInt16(y_ + h_);
                QW2::TextBox(out, std::to_string(group_), rowTop_, columns_[0].left, rowBottom_, columns_[0].right,
                             AlignRight);
                QW2::TextBox(out, typeText_, rowTop_, columns_[1].left, rowBottom_, columns_[1].right, AlignLeft);
                if (!wattText_.empty())
                    QW2::TextBox(out, wattText_, rowTop_, columns_[2].left, rowBottom_, columns_[2].right, AlignRight);
                y_ = pf::ToInt16(rowBottom_ + Pixel());
                break;
            }
            default: break;
        }
    }

    void WriteTotal() {
        const std::string n = pf::Format(double(total_), Count::CountFormat);
        switch (gReportWhere) {
            case ReportToWindow:
                qw::AddToReport(n + "    Total" + CrLf);
                qw::AddToReport(CrLf);
                break;
            case ReportToClipboard: qw::AddTextToClip("\t" + n + "\tTotal" + CrLf + CrLf); break;
            case ReportToFile: qw::AddToReportFile("\t" + n + "\tTotal" + CrLf + CrLf); break;
            case ReportToPrinter: {
                pf::Surface& out = OutputSurface();
                QW1::SetFontSizeSty(SlotBodyRows);
                QW2::TextBox(out, std::to_string(total_), rowTop_, columns_[3].left, rowBottom_, columns_[3].right,
                             AlignRight);
                QW2::TextBox(out, "Total", rowTop_, columns_[4].left, rowBottom_, columns_[4].right, AlignLeft);
                const int16_t line = pf::ToInt16(rowBottom_ + Pixel());
                DottedLine(columns_[0].left, columns_[4].right, line);
                y_ = pf::ToInt16(line + OutputPixelsY(5));
                break;
            }
            default: break;
        }
    }

    void WriteHeading(int16_t position) {
        positionText_ = QW2::TrimAll(CategoryPhrases(position, PositionList));
        switch (gReportWhere) {
            case ReportToWindow: qw::AddToReport(CrLf + positionText_ + CrLf); break;
            case ReportToClipboard: qw::AddTextToClip(CrLf + positionText_ + CrLf); break;
            case ReportToFile: qw::AddToReportFile(CrLf + positionText_ + CrLf); break;
            case ReportToPrinter: {
                if (Room() < HeadingRoom) NewPage();
                pf::Surface& out = OutputSurface();
                QW1::SetFontSizeSty(SlotColumnHeaders);
                const int16_t width = QW1::FNTextWidth(positionText_);
                const int16_t left = columns_[0].left;
                const int16_t top = pf::ToInt16(y_ + h_);
                QW2::TextBox(out, positionText_, top, left, pf::ToInt16(top + h_),
                             pf::ToInt16(left + width + OutputPixelsX(10)), AlignLeft);
                y_ = pf::ToInt16(top + h_ + Pixel());
                QW2::DrawLine(out, left, y_, pf::ToInt16(left + width), y_, false, false);
                y_ = pf::ToInt16(y_ + OutputPixelsY(2));
                break;
            }
            default: break;
        }
    }

    void WriteGrandTotals() {
        if (lights_ > 0) WriteGrandTotal("TOTAL LIGHTS:", "TOTAL LIGHTS:", lights_);
        // The file's other total keeps a blank before its number.
        if (others_ > 0) WriteGrandTotal("TOTAL OTHER:", "TOTAL OTHER: ", others_);
    }

    void WriteGrandTotal(const std::string& word, const std::string& fileWord, int32_t count) {
        const std::string n = pf::Format(double(count), Count::CountFormat);
        switch (gReportWhere) {
            case ReportToWindow: qw::AddToReport(CrLf + word + n + CrLf); break;
            case ReportToClipboard: qw::AddTextToClip(CrLf + word + n + CrLf); break;
            case ReportToFile: qw::AddToReportFile(CrLf + fileWord + n + CrLf); break;
            case ReportToPrinter: {
                PageCheck();
                pf::Surface& out = OutputSurface();
                QW1::SetFontSizeSty(SlotBodyRows);
                const int16_t top = pf::ToInt16(y_ + OutputPixelsY(5));
                const int16_t bottom = pf::ToInt16(top + h_);
                QW2::TextBox(out, word, top, columns_[1].left, bottom, columns_[2].right, AlignRight);
                QW2::TextBox(out, std::to_string(count), top, columns_[3].left, bottom, columns_[3].right, AlignRight);
                y_ = bottom;
                break;
            }
            default: break;
        }
    }

    // The marked types without units up to the type in use, then its line.
    void StockWalk(int16_t type) {
        while (true) {
            if (cursor_ < gEX(InstrumentTypeList)) ++cursor_;
            if (cursor_ > gEX(InstrumentTypeList)) break;
            const int16_t slot = CategoryOrderPointers(cursor_, InstrumentTypeList);
            if (slot == type) break;
            if (Counted(slot)) WriteUnusedStock(slot);
            if (cursor_ >= gEX(InstrumentTypeList)) break;
        }
        if (!Counted(type)) return;
        const int16_t stock = TypeDetails(type, TypeStock);
        const int16_t inUse = pf::ToInt16(total_);
        WriteStock(QW1::FNMakeBareStringStr(type, TypeCategory), stock, inUse, pf::ToInt16(std::max(stock - inUse, 0)),
                   pf::ToInt16(std::max(inUse - stock, 0)));
    }

    // The marked types after the last type in use.
    void ListTypesAfterLast() {
        while (cursor_ < gEX(InstrumentTypeList)) {
            ++cursor_;
            const int16_t slot = CategoryOrderPointers(cursor_, InstrumentTypeList);
            if (Counted(slot)) WriteUnusedStock(slot);
        }
    }

    void WriteUnusedStock(int16_t slot) {
        const int16_t stock = TypeDetails(slot, TypeStock);
        WriteStock(QW1::FNMakeBareStringStr(slot, TypeCategory), stock, 0, stock, 0);
    }

    void WriteStock(const std::string& name, int16_t stock, int16_t inUse, int16_t remaining, int16_t more) {
        if (Printed()) {
            PageCheck();
            QW1::SetFontSizeSty(SlotBodyRows);
            y_ = Count2::FNShowStockResults(columns_[0].left, name, stock, inUse, remaining, more, Width(0), Width(1),
                                            Width(2), Width(3), Width(4), y_);
            return;
        }
        const int16_t chars = pf::ToInt16(typeChars_);
        Count2::FNShowStockResults(0, name, stock, inUse, remaining, more, chars, NumberChars, NumberChars, NumberChars,
                                   NumberChars, y_);
    }

    int16_t Width(int c) const { return pf::ToInt16(columns_[c].right - columns_[c].left); }

    int32_t Room() const { return int32_t{gPrintB} - footerHeight_ - Pixel() - y_ - h_; }

    // A new page when the next line would come too near the footer.
    void PageCheck() {
        if (Room() < int32_t{h_} + LineRoom) NewPage();
    }

    void NewPage() {
        qw::PrintFooters(firstFooter_, lastFooter_);
        ++page_;
        qw::ReportsNewPage(page_);
        y_ = ReportLineY;
        firstFooter_.clear();
        lastFooter_.clear();
        if (stock_) StockHeader(Pixel());
    }

    void End() {
        if (!Printed()) return;
        qw::PrintFooters(firstFooter_, lastFooter_);
        gRouteToPrinter = 0;
        qw::SetTwips();
    }

    ErrorTrap trap_{"CountTypesRegular", "Count"};
    bool stock_;
    bool started_ = false;
    int16_t page_ = 1;
    int32_t group_ = 0, total_ = 0, lights_ = 0, others_ = 0;
    int16_t previousType_ = -1, previousWatts_ = -1, previousPosition_ = -1, previousUnit_ = -1;
    std::string typeText_, wattText_, positionText_, firstFooter_, lastFooter_;
    int16_t y_ = 0, h_ = 0, footerHeight_ = 0;
    int16_t rowTop_ = 0, rowBottom_ = 0;
    Column columns_[5];
    int typeChars_ = 0;
    int cursor_ = 0;
    int16_t watch_ = WatchFirstFrame;
};

}  // namespace

namespace Count {

int WindowTypeChars() {
    std::size_t longest = 0;
    for (int p = 1; p <= gEX(InstrumentTypeList); ++p)
        longest =
            std::max(longest, PhraseText(CategoryOrderPointers(p, InstrumentTypeList), InstrumentTypeList).size());
    return std::max(int(longest), MinTypeChars) + TypeGapChars;
}

void CountTypesRegular(int16_t stockMode) { TypeCount(stockMode).Run(); }

}  // namespace Count

namespace Count2 {

int16_t FNShowStockResults(int16_t left, const std::string& name, int16_t stock, int16_t inUse, int16_t remaining,
                           int16_t moreNeeded, int16_t typeWidth, int16_t stockWidth, int16_t inUseWidth,
                           int16_t remainingWidth, int16_t moreWidth, int16_t y) {
    ErrorTrap trap("FNShowStockResults", "Count2");
    const int16_t numbers[4] = {stock, inUse, remaining, moreNeeded};
    const int16_t widths[4] = {stockWidth, inUseWidth, remainingWidth, moreWidth};
    trap(1, [&] {
        switch (gReportWhere) {
            case ReportToWindow:
                qw::AddToReport(QW2::FieldStr(name, typeWidth, '.'));
                for (int c = 0; c < 4; ++c) {
                    const std::string n = numbers[c] > 0 ? StockNumber(numbers[c]) : std::string();
                    qw::AddToReport(QW2::FieldStr(n, widths[c], '.') + (c == 3 ? CrLf : ""));
                }
                break;
            case ReportToClipboard:
            case ReportToFile: {
                std::string line = name;
                for (int16_t n : numbers) line += "\t" + StockNumber(n);
                line += CrLf;
                if (gReportWhere == ReportToClipboard) qw::AddTextToClip(line);
                else qw::AddToReportFile(line);
                break;
            }
            case ReportToPrinter: {
                pf::Surface& out = OutputSurface();
                const int16_t h = LineHeight();
                const int16_t bottom = pf::ToInt16(y + h);
                QW2::TextBox(out, name, y, left, bottom, pf::ToInt16(left + typeWidth), AlignLeft);
                int32_t x = int32_t{left} + typeWidth;
                for (int c = 0; c < 4; ++c) {
                    x += h;
                    QW2::TextBox(out, StockNumber(numbers[c]), y, pf::ToInt16(x), bottom, pf::ToInt16(x + widths[c]),
                                 AlignCentre);
                    x += widths[c];
                }
                y = pf::ToInt16(bottom + OutputPixelsY(1));
                DottedLine(left, pf::ToInt16(x), y);
                y = pf::ToInt16(y + OutputPixelsY(1));
                break;
            }
            default: break;
        }
    });
    return y;
}

}  // namespace Count2
