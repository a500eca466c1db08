// counting/color_count.cpp: the color count in color frames. Every marked
// color visits every item once; its frames gather in two fixed tallies (per
// frame label and per instrument type without one) kept in RowList, cleared
// per color, so nothing is allocated per item. The whole report is written
// in one call, printer pages begun whenever a color's block does not fit.
// By hanging position the colors are counted over each position's run of
// rows, and the page footers name positions instead of colors.
#include "counting/color_count.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/color_details.h"
#include "counting/color_report.h"
#include "counting/count_occurs.h"
#include "counting/count_positions.h"
#include "counting/count_road.h"
#include "counting/frames_question.h"
#include "counting/report_step.h"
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

// The window's total keeps room for one more digit.
constexpr const char* WindowTotalFormat = "##,###";
// The Reports window's name field: the longest name, at least this, plus 3.
constexpr int ShortestNameChars = 15;
constexpr int NameCharsRoom = 3, PeriodCharsRoom = 25;
constexpr const char* LineIndent = "     ";
constexpr int16_t FrameIndent = 360, FrameGap = 180;
// A position heading on paper: the body it needs below it (an inch and a
// half), the drop above it and the gap under it.
constexpr int PositionHeadingRoom = 2160;
constexpr int16_t PositionHeadingDrop = 360, PositionHeadingGap = 180;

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

class ColorCount : Count::ColorReport {
public:
    explicit ColorCount(bool byPosition)
        : ColorReport(byPosition ? "FNCountColorPositions" : "FNCountColorRegular",
                      byPosition ? "MainCode1" : "MainCode"),
          byPosition_(byPosition) {}

    int16_t Regular(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
        Prepare();
        for (; position <= lastPosition; ++position) {
            trap_(20, [&] {
                Progress(position, lastPosition);
                std::string name;
                if (CountColor(position, firstRow, lastRow, name)) WriteBlock(name, name);
            });
        }
        return End(position);
    }

    int16_t Positions(int16_t position, int16_t lastPosition) {
        Prepare();
        for (; position <= lastPosition; ++position) {
            std::string place;
            int16_t firstRow = -1, lastRow = -1;
            trap_(30, [&] {
                if (Count::MarkedEntry(PositionList, position, place))
                    Count::PositionRows(CategoryOrderPointers(position, PositionList), firstRow, lastRow);
            });
            if (firstRow == -1) continue;
            bool headed = false;
            for (int16_t color = 1; color <= gEX(ColorList); ++color) {
                trap_(31, [&] {
                    Progress(position, lastPosition);
                    std::string name;
                    if (!CountColor(color, firstRow, lastRow, name)) return;
                    // The heading stands only over a position that has a block.
                    if (!headed) WriteHeading(place);
                    headed = true;
                    WriteBlock(name, place);
                });
            }
        }
        return End(position);
    }

private:
    void Prepare() {
        trap_(10, [&] { separator_ = gCSStr.empty() ? 0 : int16_t(static_cast<unsigned char>(gCSStr[0])); });
        Begin([this] { Columns(); });
    }

    void Columns() {
        // By position the label and size columns are narrower: no unit in the size sample.
        const int room = byPosition_ ? FrameGap : FrameIndent;
        const int labelWidth = QW1::FNTextWidth(" WWWW size") + room;
        const std::string unit = byPosition_ ? "" : ((UseMetric & MetricBit) ? " mm" : " \"");
        int widestSize = 0;
        for (int i = 10; i <= 99; ++i)
            widestSize = std::max<int>(widestSize, QW1::FNTextWidth(pf::Format(i, "##.00") + unit));
        int sizeWidth = 2 * widestSize + QW1::FNTextWidth(byPosition_ ? " X " : " -X- ") + room;
        // The sample stands for two-digit inches: a label's own size text may
        // be wider, and is never to run into the count beside it.
        for (int16_t label = 1; label <= LastFrameLabel; ++label)
            sizeWidth = std::max(sizeWidth, QW1::FNTextWidth(SizeText(label)) + room);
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

    // The color at counting-list position over the rows firstRow to lastRow:
    // its name, and true when it is marked and its units take frames.
    bool CountColor(int16_t position, int16_t firstRow, int16_t lastRow, std::string& name) {
        const int16_t slot = CategoryOrderPointers(position, ColorList);
        name = QW2::TrimAll(CategoryPhrases(slot, ColorList));
        if (ListMarks(ColorList, slot) == 0) return false;
        ClearTallies();
        total_ = 0;
        for (int row = firstRow; row <= lastRow; ++row) CountItem(name, ScratchList(row));
        return total_ != 0;
    }

    void CountItem(const std::string& name, int16_t item) {
        if (QW1::FNLimitOK(item) == 0) return;
        const int16_t n = Count::FNCountOccurs(name, Count::ItemColorText(item), separator_);
        if (n == 0) return;
        const int16_t type = ItemTable(item, TypeCategory);
        const int16_t perCircuit = Count::FramesPerCircuit(type);
        if (perCircuit <= 0) return;
        // 16-bit counts: a sum beyond 32767 is the overflow error.
        const int16_t frames = pf::ToInt16(int32_t{n} * perCircuit);
        total_ = pf::ToInt16(total_ + frames);
        const int16_t label = TypeDetails(type, TypeFrameLabel);
        if (label != 0) RowList(Count::LabelTally, label) = pf::ToInt16(RowList(Count::LabelTally, label) + frames);
        else RowList(Count::TypeTally, type) = pf::ToInt16(RowList(Count::TypeTally, type) + frames);
    }

    // The block's detail lines: per frame label in label order, then per
    // instrument type in the list's order.
    struct Detail {
        int16_t label = 0, type = 0, frames = 0;
    };
    static std::vector<Detail> Details() {
        std::vector<Detail> details;
        for (int16_t label = 1; label <= LastFrameLabel; ++label)
            if (RowList(Count::LabelTally, label) != 0)
                details.push_back({label, 0, RowList(Count::LabelTally, label)});
        for (int p = 1; p <= gEX(InstrumentTypeList); ++p) {
            const int16_t type = CategoryOrderPointers(p, InstrumentTypeList);
            if (RowList(Count::TypeTally, type) != 0) details.push_back({0, type, RowList(Count::TypeTally, type)});
        }
        return details;
    }

    static std::string LabelSize(int16_t label) { return qw::FNNumToLtrStr(label) + " size "; }
    static std::string TypeName(int16_t type) { return QW2::TrimAll(CategoryPhrases(type, InstrumentTypeList)); }

    void WriteHeading(const std::string& place) {
        if (Printed()) PrintedHeading(place);
        else Count::PositionHeadingText(place);
    }

    void PrintedHeading(const std::string& place) {
        if (SpaceLeft() < PositionHeadingRoom) NewPage(ReportLineY);
        QW1::SetFontSizeSty(SlotMajorTitle);
        y_ = pf::ToInt16(y_ + PositionHeadingDrop);
        Box(QW2::FNEllipsisStr(OutputSurface(), place, Width(1)), y_, 1, AlignLeft);
        QW1::SetFontSizeSty(SlotBodyRows);
        y_ = pf::ToInt16(y_ + h21_ + PositionHeadingGap);
    }

    // footerName is what the page footers name: the color, or by position the position.
    void WriteBlock(const std::string& name, const std::string& footerName) {
        const int16_t note = qw::FNGetFootNum(name);
        const std::string noteText = note >= 1 && note <= 100 ? NoteTexts(0, note) : std::string();
        const bool hasNote = note >= 1 && note <= 100;
        const std::vector<Detail> details = Details();
        switch (gReportWhere) {
            case ReportToWindow: WindowBlock(name, hasNote, noteText, details); break;
            case ReportToClipboard:
            case ReportToFile: TextBlock(name, hasNote, noteText, details); break;
            case ReportToPrinter: PrintedBlock(name, footerName, hasNote, noteText, details); break;
            default: break;
        }
    }

    void WindowBlock(const std::string& name, bool hasNote, const std::string& noteText,
                     const std::vector<Detail>& details) {
        // By position the empty line comes after each block, under its heading.
        qw::AddToReport((byPosition_ ? "" : CrLf) + name + CrLf);
        if (hasNote) qw::AddToReport(noteText + CrLf);
        const size_t field = size_t(nameField_ + PeriodCharsRoom);
        for (const Detail& d : details) {
            const std::string text = LineIndent +
                                     (d.label != 0 ? LabelSize(d.label) + SizeText(d.label) : TypeName(d.type));
            std::string line(field, '.');
            line.replace(0, std::min(text.size(), field), text.substr(0, field));
            qw::AddToReport(line + pf::Format(d.frames, Count::CountFormat) + FrameWord(d.frames) + CrLf);
        }
        if (byPosition_)
            qw::AddToReport(LineIndent + pf::Format(total_, Count::CountFormat) + FrameWord(total_) + CrLf + CrLf);
        else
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
        // By position the clipboard's empty line comes after the block.
        const bool lineAfter = byPosition_ && !file;
        line((lineAfter ? "" : CrLf) + name);
        if (hasNote) line(noteText);
        for (const Detail& d : details) {
            const std::string frames = pf::Format(d.frames, Count::CountFormat) + "\t" + FrameWord(d.frames);
            if (d.label != 0) {
                const std::string size = SizeText(d.label);
                line(LabelSize(d.label) + (FrameSizes(d.label, 0) != 0 ? "\t" + size : std::string()) + "\t" + frames);
            } else {
                line("\t" + TypeName(d.type) + "\t\t\t" + frames);
            }
        }
        line(std::string("\tTotal:\t\t\t") + pf::Format(total_, Count::CountFormat) + "\t" + FrameWord(total_) +
             (lineAfter ? CrLf : ""));
    }

    void PrintedBlock(const std::string& name, const std::string& footerName, bool hasNote, const std::string& noteText,
                      const std::vector<Detail>& details) {
        pf::Surface& out = OutputSurface();
        const int height = h21_ * (hasNote ? 3 : 2) + int(details.size()) * (h21_ + Pixel());
        const int spaceLeft = gPrintB - h23_ - 1 - y_ - h21_;
        // A block taller than a whole page is printed where it stands.
        if (height > spaceLeft && height <= fullPage_) NewPage(ReportLineY);
        Named(footerName);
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
            Box(pf::Format(d.frames, Count::CountFormat), top, 5, AlignRight);
            Box(FrameWord(d.frames), top, 6, AlignLeft);
            y_ = pf::ToInt16(top + h21_ + Pixel());
        }
        out.SetPenStyle(pf::PenDotted);
        QW2::DrawLine(out, columns_[2].left, y_, columns_[6].right, y_, false, false);
        QW2::PenNormal();
        const int16_t top = pf::ToInt16(y_ + Pixel());
        Box("Total:", top, 7, AlignLeft);
        Box(pf::Format(total_, Count::CountFormat), top, 5, AlignRight);
        Box(FrameWord(total_), top, 6, AlignLeft);
        y_ = pf::ToInt16(top + h21_ + 6 * Pixel());
    }

    int Width(int column) const { return columns_[column].right - columns_[column].left; }
    void Box(const std::string& text, int16_t top, int column, int16_t alignment) {
        QW2::TextBox(OutputSurface(), text, top, columns_[column].left, pf::ToInt16(top + h21_), columns_[column].right,
                     alignment);
    }

    const bool byPosition_;
    int16_t separator_ = 0, total_ = 0;
    Span columns_[8];
};

}  // namespace

namespace MainCode {

int16_t FNCountColorRegular(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow) {
    return ColorCount(false).Regular(position, lastPosition, firstRow, lastRow);
}

}  // namespace MainCode

namespace MainCode1 {

void CountColorRoutine() { Count::ReportStep("CountColorRoutine", "MainCode1", MainCode::FNCountColorRegular); }

int16_t FNCountColorPositions(int16_t position, int16_t lastPosition) {
    return ColorCount(true).Positions(position, lastPosition);
}

}  // namespace MainCode1

namespace MainCode2 {

void CountColorPosRoutine() {
    Count::ReportStep("CountColorPosRoutine", "MainCode2", [](int16_t next, int16_t last, int16_t, int16_t) {
        return MainCode1::FNCountColorPositions(next, last);
    });
}

}  // namespace MainCode2

namespace Count {

std::string ItemColorText(int16_t item) {
    return qw::FNSubNotesStr(QW2::TrimAll(SavedPhrases(ItemTable(item, ColorCategory))));
}

int16_t FramesPerCircuit(int16_t type) {
    int16_t perCircuit = TypeDetails(type, TypeFramesPerCircuit);
    if (perCircuit != 0) return perCircuit;
    perCircuit = Dialogs::FNAskFramesPerInst(type, TypeFramesPerCircuit, 1);
    TypeDetails(type, TypeFramesPerCircuit) = perCircuit;
    QW2::MarkShowChanged();
    return perCircuit;
}

int ColorNameChars() {
    size_t longest = ShortestNameChars;
    for (int p = gEX(ColorList); p >= 1; --p)
        longest =
            std::max(longest, QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(p, ColorList), ColorList)).size());
    return int(longest) + NameCharsRoom;
}

}  // namespace Count
