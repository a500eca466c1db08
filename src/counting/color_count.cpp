// counting/color_count.cpp: the color count in color frames. Every marked
// color visits every item once; its frames gather in two fixed tallies (per
// frame label and per instrument type without one) kept in RowList, cleared
// per color, so nothing is allocated per item. The whole report is written
// in one call, printer pages begun whenever a color's block does not fit.
#include "counting/color_count.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/color_details.h"
#include "counting/count_occurs.h"
#include "counting/count_road.h"
#include "counting/frames_question.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/report_text.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "model/doc_slots.h"
#include "model/footnote_text.h"
#include "model/print_limits.h"
#include "model/ucase.h"
#include "platform/drawing/printer.h"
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
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

constexpr const char* FramesFormat = "#,###";
// The window's total keeps room for one more digit.
constexpr const char* WindowTotalFormat = "##,###";
constexpr const char* CountingColor = "Counting Color";
// The tallies' two RowList lists: frames per frame label, per instrument type.
constexpr int LabelTally = 0, TypeTally = 1;
constexpr int TallyEntries = 2000;
// The Reports window's name field: the longest name, at least this, plus 3.
constexpr int ShortestNameChars = 15;
constexpr int NameCharsRoom = 3, PeriodCharsRoom = 25;
constexpr const char* LineIndent = "     ";
constexpr int16_t FrameIndent = 360, FrameGap = 180;

std::string FrameWord(int count) { return count <= 1 ? " frame" : " frames"; }

// The size of a frame label, "" without a first dimension.
std::string SizeText(int16_t label) {
    const int16_t first = FrameSizes(label, 0);
    return first == 0 ? std::string() : Lists::FrameSizeText(first, FrameSizes(label, 1));
}

// Printer columns 1 to 7, left and right edges in twips.
struct Span {
    int16_t left = 0, right = 0;
};

class ColorCount {
public:
    int16_t Run(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
        Prepare();
        for (; position <= lastPosition; ++position) {
            trap_(20, [&] { OneColor(position, lastPosition, firstRow, lastRow); });
        }
        trap_(21, [] {
            if (gReportWhere != ReportToWindow) QW1::ShowProgress(2, 1, CountingColor);
        });
        trap_(22, [&] {
            if (Printed()) qw::PrintFooters(pageFirst_, pageLast_);
        });
        trap_(23, [&] { PrintSteps(KindReport, PrintStepPageNumber) = pf::ToInt16(page_ + 1); });
        return position;
    }

private:
    static bool Printed() { return gReportWhere == ReportToPrinter; }
    static int16_t Pixel() { return gOutputTwipsY; }

    void Prepare() {
        trap_(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
        trap_(2, [] { qw::CalcHeights(); });
        trap_(3, [] {
            PworkTitle = UCase(QW2::TrimAll(CategoryNames(ColorCategory, LongName)) + " COUNT");
            gSC = ColorList;
        });
        trap_(4, [&] {
            separator_ = gCSStr.empty() ? 0 : int16_t(static_cast<unsigned char>(gCSStr[0]));
            page_ = PrintSteps(KindReport, PrintStepPageNumber);
        });
        trap_(5, [&] {
            if (gReportWhere == ReportToWindow) WindowField();
        });
        trap_(6, [&] {
            if (Printed()) Columns();
        });
        trap_(7, [&] { qw::ReportsNewPage(page_); });
        trap_(8, [&] {
            h21_ = PInfo(KindReport, SlotBodyRows, AttrLineHt);
            h23_ = PInfo(KindReport, SlotRightFooter, AttrLineHt);
            if (!Printed()) return;
            y_ = ReportLineY;
            fullPage_ = gPrintB - h23_ - Pixel() - y_;
        });
        trap_(9, [] {
            ProgressStart = MillisecondOfDay();
            ProgressCaption = CountingColor;
        });
    }

    void WindowField() {
        size_t longest = ShortestNameChars;
        for (int p = gEX(ColorList); p >= 1; --p)
            longest =
                std::max(longest, QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(p, ColorList), ColorList)).size());
        nameField_ = int(longest) + NameCharsRoom;
    }

    void Columns() {
        QW1::SetFontSizeSty(SlotBodyRows);
        const int labelWidth = QW1::FNTextWidth(" WWWW size") + FrameIndent;
        const std::string unit = (UseMetric & MetricBit) ? " mm" : " \"";
        int widestSize = 0;
        for (int i = 10; i <= 99; ++i)
            widestSize = std::max<int>(widestSize, QW1::FNTextWidth(pf::Format(i, "##.00") + unit));
        int sizeWidth = 2 * widestSize + QW1::FNTextWidth(" -X- ") + FrameIndent;
        const int widestName = PrintSteps(KindReport, Count::StepWidest);
        if (widestName > labelWidth + sizeWidth) sizeWidth += widestName - (labelWidth + sizeWidth);
        columns_[1] = {gPrintL, gPrintR};
        columns_[2] = columns_[1];
        columns_[3].left = pf::ToInt16(gPrintL + FrameIndent);
        columns_[3].right = pf::ToInt16(columns_[3].left + labelWidth);
        columns_[4].left = pf::ToInt16(columns_[3].right + FrameGap);
        columns_[4].right = pf::ToInt16(columns_[4].left + sizeWidth);
        columns_[5].left = pf::ToInt16(columns_[4].right + FrameGap);
        columns_[5].right = pf::ToInt16(columns_[5].left + QW1::FNTextWidth("99,999"));
        columns_[6].left = pf::ToInt16(columns_[5].right + FrameGap);
        columns_[6].right = pf::ToInt16(columns_[6].left + QW1::FNTextWidth("  frames"));
        columns_[7] = {columns_[3].left, columns_[4].right};
    }

    void OneColor(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
        if (gReportWhere != ReportToWindow) QW1::ShowProgress(position, lastPosition, CountingColor);
        watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
        const int16_t slot = CategoryOrderPointers(position, ColorList);
        const std::string name = QW2::TrimAll(CategoryPhrases(slot, ColorList));
        if (ListMarks(ColorList, slot) == 0) return;
        for (int i = 0; i <= TallyEntries; ++i) RowList(LabelTally, i) = RowList(TypeTally, i) = 0;
        total_ = 0;
        for (int row = firstRow; row <= lastRow; ++row) CountItem(name, ScratchList(row));
        if (total_ != 0) WriteBlock(name);
    }

    void CountItem(const std::string& name, int16_t item) {
        if (QW1::FNLimitOK(item) == 0) return;
        const std::string text = qw::FNSubNotesStr(QW2::TrimAll(SavedPhrases(ItemTable(item, ColorCategory))));
        const int16_t n = Count::FNCountOccurs(name, text, separator_);
        if (n == 0) return;
        const int16_t type = ItemTable(item, TypeCategory);
        int16_t perCircuit = TypeDetails(type, TypeFramesPerCircuit);
        if (perCircuit == 0) {
            perCircuit = Dialogs::FNAskFramesPerInst(type, TypeFramesPerCircuit, 1);
            TypeDetails(type, TypeFramesPerCircuit) = perCircuit;
            QW2::MarkShowChanged();
        }
        if (perCircuit <= 0) return;
        // 16-bit counts: a sum beyond 32767 is the overflow error.
        const int16_t frames = pf::ToInt16(int32_t{n} * perCircuit);
        total_ = pf::ToInt16(total_ + frames);
        const int16_t label = TypeDetails(type, TypeFrameLabel);
        if (label != 0) RowList(LabelTally, label) = pf::ToInt16(RowList(LabelTally, label) + frames);
        else RowList(TypeTally, type) = pf::ToInt16(RowList(TypeTally, type) + frames);
    }

    // The block's detail lines: per frame label in label order, then per
    // instrument type in the list's order.
    struct Detail {
        int16_t label = 0, type = 0, frames = 0;
    };
    static std::vector<Detail> Details() {
        std::vector<Detail> details;
        for (int16_t label = 1; label <= LastFrameLabel; ++label)
            if (RowList(LabelTally, label) != 0) details.push_back({label, 0, RowList(LabelTally, label)});
        for (int p = 1; p <= gEX(InstrumentTypeList); ++p) {
            const int16_t type = CategoryOrderPointers(p, InstrumentTypeList);
            if (RowList(TypeTally, type) != 0) details.push_back({0, type, RowList(TypeTally, type)});
        }
        return details;
    }

    static std::string LabelSize(int16_t label) { return qw::FNNumToLtrStr(label) + " size "; }
    static std::string TypeName(int16_t type) { return QW2::TrimAll(CategoryPhrases(type, InstrumentTypeList)); }

    void WriteBlock(const std::string& name) {
        const int16_t note = qw::FNGetFootNum(name);
        const std::string noteText = note >= 1 && note <= 100 ? NoteTexts(0, note) : std::string();
        const bool hasNote = note >= 1 && note <= 100;
        const std::vector<Detail> details = Details();
        switch (gReportWhere) {
            case ReportToWindow: WindowBlock(name, hasNote, noteText, details); break;
            case ReportToClipboard:
            case ReportToFile: TextBlock(name, hasNote, noteText, details); break;
            case ReportToPrinter: PrintedBlock(name, hasNote, noteText, details); break;
            default: break;
        }
    }

    void WindowBlock(const std::string& name, bool hasNote, const std::string& noteText,
                     const std::vector<Detail>& details) {
        qw::AddToReport(CrLf + name + CrLf);
        if (hasNote) qw::AddToReport(noteText + CrLf);
        const size_t field = size_t(nameField_ + PeriodCharsRoom);
        for (const Detail& d : details) {
            const std::string text = LineIndent +
                                     (d.label != 0 ? LabelSize(d.label) + SizeText(d.label) : TypeName(d.type));
            std::string line(field, '.');
            line.replace(0, std::min(text.size(), field), text.substr(0, field));
            qw::AddToReport(line + pf::Format(d.frames, FramesFormat) + FrameWord(d.frames) + CrLf);
        }
        qw::AddToReport(std::string(LineIndent) + "Total: " + pf::Format(total_, WindowTotalFormat) +
                        FrameWord(total_) + CrLf);
    }

    // The clipboard's lines, and the file's, whose every write is one line.
    void TextBlock(const std::string& name, bool hasNote, const std::string& noteText,
                   const std::vector<Detail>& details) {
        const bool file = gReportWhere == ReportToFile;
        auto line = [file](const std::string& text) {
            if (file) qw::AddToReportFile(text + CrLf);
            else qw::AddTextToClip(text + CrLf);
        };
        line(CrLf + name);
        if (hasNote) line(noteText);
        for (const Detail& d : details) {
            const std::string frames = pf::Format(d.frames, FramesFormat) + "\t" + FrameWord(d.frames);
            if (d.label != 0) {
                const std::string size = SizeText(d.label);
                line(LabelSize(d.label) + (FrameSizes(d.label, 0) != 0 ? "\t" + size : std::string()) + "\t" + frames);
            } else {
                line("\t" + TypeName(d.type) + "\t\t\t" + frames);
            }
        }
        line(std::string("\tTotal:\t\t\t") + pf::Format(total_, FramesFormat) + "\t" + FrameWord(total_));
    }

    void PrintedBlock(const std::string& name, bool hasNote, const std::string& noteText,
                      const std::vector<Detail>& details) {
        pf::Surface& out = OutputSurface();
        const int height = h21_ * (hasNote ? 3 : 2) + int(details.size()) * (h21_ + Pixel());
        const int spaceLeft = gPrintB - h23_ - 1 - y_ - h21_;
        // A block taller than a whole page is printed where it stands.
        if (height > spaceLeft && height <= fullPage_) {
            qw::PrintFooters(pageFirst_, pageLast_);
            ++page_;
            qw::ReportsNewPage(page_);
            y_ = ReportLineY;
            pageFirst_.clear();
            pageLast_.clear();
        }
        pageLast_ = name;
        if (pageFirst_.empty()) pageFirst_ = name;
        y_ = pf::ToInt16(y_ + h21_);
        QW1::SetFontSizeSty(SlotBodyRows);
        Box(QW2::FNEllipsisStr(out, name, Width(1)), y_, 1, AlignLeft);
        y_ = pf::ToInt16(y_ + h21_);
        if (hasNote) {
            const int16_t top = pf::ToInt16(y_ + Pixel());
            Box(QW2::FNEllipsisStr(out, noteText, Width(2)), top, 2, AlignLeft);
            y_ = pf::ToInt16(top + h21_);
        }
        for (const Detail& d : details) {
            const int16_t top = pf::ToInt16(y_ + Pixel());
            if (d.label != 0) {
                Box(LabelSize(d.label), top, 3, AlignLeft);
                if (FrameSizes(d.label, 0) != 0) Box(SizeText(d.label), top, 4, AlignLeft);
            } else {
                Box(TypeName(d.type), top, 7, AlignLeft);
            }
            Box(pf::Format(d.frames, FramesFormat), top, 5, AlignRight);
            Box(FrameWord(d.frames), top, 6, AlignLeft);
            y_ = pf::ToInt16(top + h21_ + Pixel());
        }
        out.SetPenStyle(pf::PenDotted);
        QW2::DrawLine(out, columns_[2].left, y_, columns_[6].right, y_, false, false);
        QW2::PenNormal();
        const int16_t top = pf::ToInt16(y_ + Pixel());
        Box("Total:", top, 7, AlignLeft);
        Box(pf::Format(total_, FramesFormat), top, 5, AlignRight);
        Box(FrameWord(total_), top, 6, AlignLeft);
        y_ = pf::ToInt16(top + h21_ + 6 * Pixel());
    }

    int Width(int column) const { return columns_[column].right - columns_[column].left; }
    void Box(const std::string& text, int16_t top, int column, int16_t alignment) {
        QW2::TextBox(OutputSurface(), text, top, columns_[column].left, pf::ToInt16(top + h21_), columns_[column].right,
                     alignment);
    }

    ErrorTrap trap_{"FNCountColorRegular", "MainCode"};
    int16_t separator_ = 0, page_ = 1, total_ = 0;
    int nameField_ = 0;
    int16_t y_ = 0, h21_ = 0, h23_ = 0;
    int fullPage_ = 0;
    Span columns_[8];
    std::string pageFirst_, pageLast_;
    int16_t watch_ = WatchFirstFrame;
};

}  // namespace

namespace MainCode {

int16_t FNCountColorRegular(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
    return ColorCount().Run(position, lastPosition, firstRow, lastRow);
}

}  // namespace MainCode

namespace MainCode1 {

void CountColorRoutine() {
    ErrorTrap trap("CountColorRoutine", "MainCode1");
    const bool printing = gPrintItOut != 0;
    int16_t last = 0, reached = 0;
    if (gTN > 0 && PrintCancelled == 0) {
        int16_t next = 0, firstRow = 0, lastRow = 0;
        trap(1, [&] {
            next = PrintSteps(KindReport, PrintStepNextRow);
            last = PrintSteps(KindReport, PrintStepLastRow);
            firstRow = PrintSteps(KindReport, Count::StepFirstIndex);
            lastRow = PrintSteps(KindReport, Count::StepLastIndex);
        });
        trap(2, [&] {
            if (!printing) return;
            if (PrintSteps(0, PrintStepPageStarted) == -1) pf::ThePrinter().NewPage();
            PrintSteps(0, PrintStepPageStarted) = -1;
            gRouteToPrinter = -1;
            qw::SetTwips();
        });
        trap(3, [&] { reached = MainCode::FNCountColorRegular(next, last, firstRow, lastRow); });
        trap(4, [&] {
            if (!printing) {
                reached = last;
                return;
            }
            gRouteToPrinter = 0;
            qw::SetTwips();
            if (reached < last) {
                pf::ThePrinter().NewPage();
                PrintSteps(0, PrintStepPageStarted) = 0;
            }
        });
        trap(5, [&] {
            PrintSteps(KindReport, PrintStepNextRow) = pf::ToInt16(reached + 1);
            PrintSteps(KindReport, PrintStepLastRow) = last;
            PrintSteps(KindReport, PrintStepFirstPage) = 0;
        });
    } else {
        trap(6, [] { PrintSteps(KindReport, PrintStepDone) = -1; });
        return;
    }
    trap(7, [&] {
        if (reached >= last || PrintCancelled == -1) PrintSteps(KindReport, PrintStepDone) = -1;
    });
}

}  // namespace MainCode1
