// counting/color_sheets.cpp: the color count in gel sheets. A color's frames
// gather per instrument type in RowList list 1, cleared per color; each
// type's frames become a fraction of sheets by its frames per sheet, and the
// fractions of all types add up before the color's sum is rounded up, so
// cuts of different sizes share sheets. One call writes the whole report.
#include "counting/color_sheets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/color_count.h"
#include "counting/color_report.h"
#include "counting/count_occurs.h"
#include "counting/count_road.h"
#include "counting/frames_per_sheet.h"
#include "counting/frames_question.h"
#include "counting/report_step.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/report_text.h"
#include "draw/wrapped_text.h"
#include "model/doc_slots.h"
#include "model/footnote_text.h"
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

namespace {

constexpr int16_t SheetColumnGap = 180;
// The frames per sheet offered when the frame label does not give it.
constexpr int16_t SheetPreset = 6;
// A thousandth of a sheet over a whole number takes one more sheet; a
// smaller excess is dropped. The allowance keeps a sum of exactly a
// thousandth over from being lost to rounding in the divisions.
constexpr double Thousandths = 1000.0, RoundingAllowance = 1e-6;

std::string SheetWord(int k) { return k > 1 ? " sheets" : " sheet"; }

// The sheets that frames of the types' tallies take, at least 1.
int16_t Sheets() {
    double sum = 0;
    for (int p = 1; p <= gEX(InstrumentTypeList); ++p) {
        const int16_t type = CategoryOrderPointers(p, InstrumentTypeList);
        const int16_t perSheet = TypeDetails(type, TypeFramesPerSheet);
        if (RowList(Count::TypeTally, type) != 0 && perSheet > 0)
            sum += double(RowList(Count::TypeTally, type)) / perSheet;
    }
    // The sum is never negative: 999 thousandths more round it up.
    const double thousandths = std::floor(Thousandths * sum + RoundingAllowance);
    const double k = std::floor(((sum > 0 ? 999 : 0) + thousandths) / Thousandths);
    return pf::ToInt16(int64_t(std::max(k, 1.0)));
}

// The type's frames per sheet: from its frame label when that has two
// dimensions (kept without marking the show changed), else asked.
void FindFramesPerSheet(int16_t type) {
    if (TypeDetails(type, TypeFramesPerSheet) != 0) return;
    const int16_t label = TypeDetails(type, TypeFrameLabel);
    if (label >= 1 && label <= LastFrameLabel && FrameSizes(label, 0) != 0 && FrameSizes(label, 1) != 0) {
        TypeDetails(type, TypeFramesPerSheet) = QW1::FramesPerSheetToKeep(FrameSizes(label, 0), FrameSizes(label, 1));
        return;
    }
    TypeDetails(type, TypeFramesPerSheet) = Dialogs::FNAskFramesPerInst(type, TypeFramesPerSheet, SheetPreset);
    QW2::MarkShowChanged();
}

struct Span {
    int16_t left = 0, right = 0;
};

class SheetCount : Count::ColorReport {
public:
    SheetCount() : ColorReport("FNCountColorSheets", "MainCode1") {}

    int16_t Run(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
        Begin([this] { Columns(); });
        for (; position <= lastPosition; ++position)
            trap_(20, [&] { OneColor(position, lastPosition, firstRow, lastRow); });
        trap_(21, [&] {
            if (position > lastPosition) WriteTotal();
        });
        return End(position);
    }

private:
    static int16_t PixelX() { return gOutputTwipsX; }

    void Columns() {
        columns_[1].left = gPrintL;
        columns_[1].right = pf::ToInt16(gPrintL + QW1::FNTextWidth("99,999") + 3 * PixelX());
        columns_[2].left = pf::ToInt16(columns_[1].right + SheetColumnGap);
        columns_[2].right = pf::ToInt16(columns_[2].left + QW1::FNTextWidth(" sheets of ") + 6 * PixelX());
        columns_[3].left = pf::ToInt16(columns_[2].right + SheetColumnGap);
        columns_[3].right = pf::ToInt16(columns_[3].left + PrintSteps(KindReport, Count::StepWidest) + 6 * PixelX());
    }

    void OneColor(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
        Progress(position, lastPosition);
        const int16_t slot = CategoryOrderPointers(position, ColorList);
        const std::string name = QW2::TrimAll(CategoryPhrases(slot, ColorList));
        if (ListMarks(ColorList, slot) == 0) return;
        ClearTallies();
        frames_ = 0;
        for (int row = firstRow; row <= lastRow; ++row) CountItem(name, ScratchList(row));
        if (frames_ == 0) return;
        const int16_t k = Sheets();
        PrintSteps(KindReport, Count::StepSheets) = pf::ToInt16(PrintSteps(KindReport, Count::StepSheets) + k);
        WriteLine(name, k);
    }

    void CountItem(const std::string& name, int16_t item) {
        if (QW1::FNLimitOK(item) == 0) return;
        const int16_t type = ItemTable(item, TypeCategory);
        if (type == 0) return;
        const int16_t n = Count2::FNSheetCountOccurs(name, Count::ItemColorText(item));
        if (n == 0) return;
        const int16_t perCircuit = Count::FramesPerCircuit(type);
        if (perCircuit <= 0) return;
        // 16-bit counts: a sum beyond 32767 is the overflow error.
        const int16_t frames = pf::ToInt16(int32_t{n} * perCircuit);
        frames_ = pf::ToInt16(frames_ + frames);
        RowList(Count::TypeTally, type) = pf::ToInt16(RowList(Count::TypeTally, type) + frames);
        FindFramesPerSheet(type);
    }

    void WriteLine(const std::string& name, int16_t k) {
        const std::string number = pf::Format(k, Count::CountFormat);
        // A single sheet's word takes one more blank, so that " of" lines up.
        const std::string word = SheetWord(k) + (k > 1 ? "" : " ") + " of ";
        switch (gReportWhere) {
            case ReportToWindow: qw::AddToReport(number + word + QW2::FieldStr(name, nameField_, ' ') + CrLf); break;
            case ReportToClipboard: qw::AddTextToClip(number + "\t" + word + "\t" + name + CrLf); break;
            // The file's write ends its own line as well: an empty line follows.
            case ReportToFile: qw::AddToReportFile(number + "\t" + word + "\t" + name + CrLf + CrLf); break;
            case ReportToPrinter: {
                const bool footnote = qw::FNGetFootNum(name) != 0;
                PageFor(footnote ? 2 * h21_ : h21_);
                Named(name);
                QW1::SetFontSizeSty(SlotBodyRows);
                const int16_t top = pf::ToInt16(y_ + Pixel());
                Box(number, top, columns_[1], AlignCentre);
                Box(SheetWord(k) + " of", top, columns_[2], AlignLeft);
                Box(name, top, columns_[3], AlignLeft);
                y_ = pf::ToInt16(top + h21_ + Pixel());
                break;
            }
            default: break;
        }
    }

    void WriteTotal() {
        const std::string total = pf::Format(PrintSteps(KindReport, Count::StepSheets), Count::CountFormat);
        switch (gReportWhere) {
            case ReportToWindow: qw::AddToReport(CrLf + total + QW2::FieldStr(" Total", nameField_, ' ') + CrLf); break;
            case ReportToClipboard: qw::AddTextToClip(total + "\t Total" + CrLf); break;
            case ReportToFile: qw::AddToReportFile(total + "\t Total" + CrLf + CrLf); break;
            case ReportToPrinter: {
                PageFor(h21_ + 3 * Pixel());
                y_ = pf::ToInt16(y_ + Pixel());
                QW2::DrawLine(OutputSurface(), columns_[1].left, y_, columns_[3].right, y_, false, false);
                y_ = pf::ToInt16(y_ + Pixel());
                const int16_t top = pf::ToInt16(y_ + Pixel());
                Box(total, top, columns_[1], AlignCentre);
                Box(" Total", top, {columns_[2].left, columns_[3].right}, AlignLeft);
                y_ = pf::ToInt16(top + h21_ + Pixel());
                break;
            }
            default: break;
        }
    }

    // A new page when the room is not left above the footer, unless not even
    // an empty page has it.
    void PageFor(int room) {
        if (room > SpaceLeft() && room <= fullPage_) NewPage(pf::ToInt16(ReportLineY + h21_));
    }

    void Box(const std::string& text, int16_t top, Span column, int16_t alignment) {
        QW2::TextBox(OutputSurface(), text, top, column.left, pf::ToInt16(top + h21_), column.right, alignment);
    }

    int16_t frames_ = 0;
    Span columns_[4];
};

}  // namespace

namespace MainCode1 {

int16_t FNCountColorSheets(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
    return SheetCount().Run(position, lastPosition, firstRow, lastRow);
}

void CountSheetsRoutine() { Count::ReportStep("CountSheetsRoutine", "MainCode1", FNCountColorSheets); }

}  // namespace MainCode1
