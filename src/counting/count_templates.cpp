// counting/count_templates.cpp: the template count. While it runs the
// Template list holds the single names to count and the units keep their
// slots of the list as it was, so a unit's own entry comes from SavedPhrases;
// the tallies per instrument type live in RowList list 1. One call writes the
// whole report, page breaks on the printer included.
#include "counting/count_templates.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/count_occurs.h"
#include "counting/count_positions.h"
#include "counting/count_road.h"
#include "counting/count_types.h"
#include "counting/report_step.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/report_text.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "model/footnote_text.h"
#include "model/numbers.h"
#include "model/print_limits.h"
#include "model/ucase.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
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

namespace Count {

namespace {

constexpr const char* CountingTemplates = "Counting Templates";
constexpr const char* NoTypeLine = "No instrument type";
constexpr const char* TypeLineIndent = "     ";
// The window's dotted field: the type names' field and 25 more for the
// indent and the dots after the name.
constexpr int DottedFieldExtra = 25;
// Printed columns: the type names indented under the template's name, and
// the gap before the tally and before its word.
constexpr int16_t TypeIndent = 360;
constexpr int16_t TallyGap = 180;
// A position heading needs this many printer pixels of body below it.
constexpr int PositionRoomPixels = 108;
constexpr int TotalSpacePixels = 6;
// The margin the widest type name has in its printed column.
constexpr int NameMarginPixels = 15;
constexpr int LastTallySlot = MaxPhrases;

std::string Tally(int16_t n) { return pf::Format(double(n), Count::CountFormat); }
std::string Word(int16_t n) { return n <= 1 ? "template" : "templates"; }

struct TypeLine {
    std::string name;
    int16_t tally;
};

struct Column {
    int16_t left = 0, right = 0;
};

class TemplateCount {
public:
    TemplateCount(const char* procedure, bool byPosition) : trap_(procedure, "Count"), byPosition_(byPosition) {}

    int16_t Regular(int16_t first, int16_t last, int16_t firstRow, int16_t lastRow) {
        Start();
        int16_t p = first;
        while (p <= last && !trap_.Left()) {
            Progress(p, last);
            std::string name;
            bool marked = false;
            trap_(10, [&] { marked = MarkedEntry(TemplateList, p, name); });
            if (marked && CountTemplate(name, firstRow, lastRow)) trap_(11, [&] { WriteBlock(name, name); });
            trap_(12, [&] { qw::BumpCount(p); });
        }
        return End(p);
    }

    int16_t Positions(int16_t first, int16_t last) {
        Start();
        int16_t p = first;
        while (p <= last && !trap_.Left()) {
            std::string position;
            int16_t firstRow = -1, lastRow = -1;
            bool marked = false;
            trap_(20, [&] { marked = MarkedEntry(PositionList, p, position); });
            if (marked) trap_(21, [&] { PositionRows(CategoryOrderPointers(p, PositionList), firstRow, lastRow); });
            if (firstRow != -1) CountPosition(position, firstRow, lastRow, p, last);
            trap_(22, [&] { qw::BumpCount(p); });
        }
        return End(p);
    }

private:
    bool Printed() const { return gReportWhere == ReportToPrinter; }
    int16_t Pixel() const { return gOutputTwipsY; }

    void Start() {
        trap_(1, [] {
            pf::SetScreenMousePointer(pf::vbHourglass);
            qw::CalcHeights();
        });
        trap_(2, [&] {
            PworkTitle = UCase(QW2::TrimAll(CategoryNames(TemplateCategory, LongName))) + " COUNT";
            gSC = TemplateList;
            separator_ = gCSStr.empty() ? 0 : int16_t(static_cast<unsigned char>(gCSStr[0]));
            page_ = PrintSteps(KindReport, StepPage);
        });
        trap_(3, [&] {
            if (gReportWhere == ReportToWindow) dottedChars_ = WindowTypeChars() + DottedFieldExtra;
            if (Printed()) Columns();
        });
        trap_(4, [&] { qw::ReportsNewPage(page_); });
        trap_(5, [&] {
            if (!Printed()) return;
            line_ = PInfo(KindReport, SlotBodyRows, AttrLineHt);
            footer_ = PInfo(KindReport, SlotRightFooter, AttrLineHt);
            y_ = ReportLineY;
            // The body of an empty page: a block taller than this prints where it stands.
            room_ = int32_t{gPrintB} - footer_ - (byPosition_ ? 1 : Pixel()) - y_;
            watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
        });
        trap_(6, [] { ProgressStart = WholeSecondOfDay(); });
    }

    void Columns() {
        QW1::SetFontSizeSty(SlotBodyRows);
        name_ = {gPrintL, gPrintR};
        note_ = {gPrintL, gPrintR};
        type_.left = pf::ToInt16(gPrintL + TypeIndent);
        // The types' column holds "No instrument type" whole too, however short the type names.
        const int16_t noType = pf::ToInt16(QW1::FNTextWidth(NoTypeLine) + OutputPixelsX(NameMarginPixels));
        type_.right = pf::ToInt16(type_.left + std::max(PrintSteps(KindReport, StepWidest), noType));
        tally_.left = pf::ToInt16(type_.right + TallyGap);
        tally_.right = pf::ToInt16(tally_.left + QW1::FNTextWidth("99,999"));
        word_.left = pf::ToInt16(tally_.right + TallyGap);
        word_.right = pf::ToInt16(word_.left + QW1::FNTextWidth(" templates"));
    }

    void Progress(int16_t p, int16_t last) {
        trap_(7, [&] {
            if (gReportWhere != ReportToWindow) QW1::ShowProgress(p, last, CountingTemplates);
            watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
        });
    }

    void CountPosition(const std::string& position, int16_t firstRow, int16_t lastRow, int16_t p, int16_t last) {
        bool headed = false;
        for (int16_t t = 1; t <= gEX(TemplateList) && !trap_.Left(); ++t) {
            Progress(p, last);
            std::string name;
            bool marked = false;
            trap_(23, [&] { marked = MarkedEntry(TemplateList, t, name); });
            if (!marked || !CountTemplate(name, firstRow, lastRow)) continue;
            if (!headed) trap_(24, [&] { WriteHeading(position); });
            headed = true;
            trap_(25, [&] { WriteBlock(name, position); });
        }
    }

    // The template's tallies per type slot in RowList list 1 and its total;
    // true when the total is not 0.
    bool CountTemplate(const std::string& name, int16_t firstRow, int16_t lastRow) {
        total_ = 0;
        trap_(8, [] {
            for (int slot = 0; slot <= LastTallySlot; ++slot) {
                RowList(0, slot) = 0;
                RowList(1, slot) = 0;
            }
        });
        for (int r = firstRow; r <= lastRow && !trap_.Left(); ++r) trap_(9, [&] { CountRow(name, int16_t(r)); });
        return total_ != 0;
    }

    void CountRow(const std::string& name, int16_t row) {
        const int16_t item = ScratchList(row);
        if (QW1::FNLimitOK(item) == 0) return;
        const std::string entry = qw::FNSubNotesStr(QW2::TrimAll(SavedPhrases(ItemTable(item, TemplateCategory))));
        const int16_t n = FNCountOccurs(name, entry, separator_);
        if (n == 0) return;
        total_ = pf::ToInt16(int32_t{total_} + n);
        int16_t& tally = RowList(1, ItemTable(item, TypeCategory));
        tally = pf::ToInt16(int32_t{tally} + n);
    }

    // "No instrument type" first, then the types in the list's display order.
    static std::vector<TypeLine> TypeLines() {
        std::vector<TypeLine> lines;
        if (RowList(1, 0) != 0) lines.push_back({NoTypeLine, RowList(1, 0)});
        for (int p = 1; p <= gEX(InstrumentTypeList); ++p) {
            const int16_t slot = CategoryOrderPointers(p, InstrumentTypeList);
            if (RowList(1, slot) != 0)
                lines.push_back({QW2::TrimAll(CategoryPhrases(slot, InstrumentTypeList)), RowList(1, slot)});
        }
        return lines;
    }

    // The footnote's text when the name refers to one.
    static bool FootnoteOf(const std::string& name, std::string& note) {
        const int16_t n = qw::FNGetFootNum(name);
        if (n < 1 || n > LastFootnote) return false;
        note = NoteTexts(FootnoteRow, n);
        return true;
    }

    void WriteBlock(const std::string& name, const std::string& footerName) {
        std::string note;
        const bool footnote = FootnoteOf(name, note);
        const std::vector<TypeLine> lines = TypeLines();
        // By position the window and the clipboard put the empty line after each block.
        const std::string before = byPosition_ ? "" : CrLf;
        const std::string after = byPosition_ ? CrLf : "";
        switch (gReportWhere) {
            case ReportToWindow:
                qw::AddToReport(before + name + CrLf);
                if (footnote) qw::AddToReport(note + CrLf);
                for (const TypeLine& line : lines)
                    qw::AddToReport(QW2::FieldStr(TypeLineIndent + line.name, dottedChars_, '.') + Tally(line.tally) +
                                    "  " + Word(line.tally) + CrLf);
                qw::AddToReport(TypeLineIndent + std::string("Total: ") + Tally(total_) + " " + Word(total_) + CrLf +
                                after);
                break;
            case ReportToClipboard:
                qw::AddTextToClip(before + name + CrLf);
                if (footnote) qw::AddTextToClip(note + CrLf);
                for (const TypeLine& line : lines) qw::AddTextToClip(Cells(line.name, line.tally) + CrLf);
                qw::AddTextToClip(Cells("Total: ", total_) + CrLf + after);
                break;
            case ReportToFile:
                qw::AddToReportFile(CrLf + name + CrLf);
                if (footnote) qw::AddToReportFile(note + CrLf);
                for (const TypeLine& line : lines) qw::AddToReportFile(Cells(line.name, line.tally) + CrLf);
                qw::AddToReportFile(Cells("Total: ", total_) + CrLf);
                break;
            case ReportToPrinter: PrintBlock(name, footnote, note, lines, footerName); break;
            default: break;
        }
    }

    static std::string Cells(const std::string& label, int16_t n) {
        return "\t" + label + "\t\t\t" + Tally(n) + "\t " + Word(n);
    }

    void WriteHeading(const std::string& position) {
        if (Printed()) PrintHeading(position);
        else PositionHeadingText(position);
    }

    // The lowest y of the page's body, and the room below y for one more body line.
    int32_t Bottom() const { return int32_t{gPrintB} - footer_ - Pixel(); }
    int32_t Left() const { return Bottom() - y_ - line_; }

    void PrintHeading(const std::string& position) {
        if (Left() < PositionRoomPixels * Pixel()) NextPage();
        Text(QW2::FNEllipsisStr(OutputSurface(), position, name_.right - name_.left), y_, name_, AlignLeft);
        y_ += line_;
        DottedRule(name_.left, name_.right);
        y_ += Pixel();
    }

    void PrintBlock(const std::string& name, bool footnote, const std::string& note, const std::vector<TypeLine>& lines,
                    const std::string& footerName) {
        const int32_t height = line_ + (footnote ? line_ : 0) + int32_t(lines.size()) * (line_ + Pixel()) + line_;
        if (height > Left() && height <= room_) NextPage();
        // Taller than a page's body, the block starts where it stands and goes
        // on over the next pages rather than below the page's foot.
        const bool tall = height > room_;
        if (firstName_.empty()) firstName_ = footerName;
        lastName_ = footerName;
        const auto keepOnPage = [&] {
            if (!tall || y_ + Pixel() + line_ <= Bottom()) return;
            NextPage();
            firstName_ = lastName_ = footerName;
        };
        y_ += line_;
        Text(QW2::FNEllipsisStr(OutputSurface(), name, name_.right - name_.left), y_, name_, AlignLeft);
        y_ += line_;
        if (footnote) {
            const int32_t top = y_ + Pixel();
            Text(QW2::FNEllipsisStr(OutputSurface(), note, note_.right - note_.left), top, note_, AlignLeft);
            y_ = top + line_;
        }
        for (const TypeLine& line : lines) {
            keepOnPage();
            const int32_t top = y_ + Pixel();
            Text(line.name, top, type_, AlignLeft);
            Text(Tally(line.tally), top, tally_, AlignRight);
            Text(Word(line.tally), top, word_, AlignLeft);
            y_ = top + line_ + Pixel();
        }
        keepOnPage();
        DottedRule(name_.left, word_.right);
        const int32_t top = y_ + Pixel();
        Text("Total:", top, note_, AlignLeft);
        Text(Tally(total_), top, tally_, AlignRight);
        Text(Word(total_), top, word_, AlignLeft);
        y_ = top + line_ + TotalSpacePixels * Pixel();
    }

    void Text(const std::string& text, int32_t top, Column column, int16_t alignment) {
        QW2::TextBox(OutputSurface(), text, pf::ToInt16(top), column.left, pf::ToInt16(top + line_), column.right,
                     alignment);
    }

    void DottedRule(int16_t left, int16_t right) {
        pf::Surface& out = OutputSurface();
        out.SetPenStyle(pf::PenDotted);
        QW2::DrawLine(out, left, pf::ToInt16(y_), right, pf::ToInt16(y_), false, false);
        QW2::PenNormal();
    }

    void NextPage() {
        qw::PrintFooters(firstName_, lastName_);
        page_ = pf::ToInt16(page_ + 1);
        qw::ReportsNewPage(page_);
        y_ = ReportLineY;
        firstName_.clear();
        lastName_.clear();
    }

    int16_t End(int16_t p) {
        trap_(30, [] {
            if (gReportWhere != ReportToWindow) QW1::ShowProgress(2, 1, CountingTemplates);
        });
        trap_(31, [&] {
            if (Printed()) qw::PrintFooters(firstName_, lastName_);
        });
        trap_(32, [&] {
            page_ = pf::ToInt16(page_ + 1);
            PrintSteps(KindReport, StepPage) = page_;
        });
        return p;
    }

    ErrorTrap trap_;
    const bool byPosition_;
    int16_t separator_ = 0;
    int16_t page_ = 1;
    int16_t total_ = 0;
    int dottedChars_ = 0;
    int16_t watch_ = WatchFirstFrame;
    // The printer: the line in hand, the body line and footer heights, the
    // body of an empty page, the columns and the page's first and last name.
    int32_t y_ = 0, room_ = 0;
    int16_t line_ = 0, footer_ = 0;
    Column name_, note_, type_, tally_, word_;
    std::string firstName_, lastName_;
};

}  // namespace

void CountTempsRoutine() { ReportStep("CountTempsRoutine", "Count", FNCountTempRegular); }

void CountTempPosRoutine() {
    ReportStep("CountTempPosRoutine", "Count",
               [](int16_t next, int16_t last, int16_t, int16_t) { return FNCountTempPositions(next, last); });
}

int16_t FNCountTempRegular(int16_t first, int16_t last, int16_t firstRow, int16_t lastRow) {
    return TemplateCount("FNCountTempRegular", false).Regular(first, last, firstRow, lastRow);
}

int16_t FNCountTempPositions(int16_t first, int16_t last) {
    return TemplateCount("FNCountTempPositions", true).Positions(first, last);
}

}  // namespace Count
