// counting/count_other.cpp: the count of a text category. The items come
// sorted by the counted category (by position first when broken down), so a
// name's units are adjacent and one running count serves; a name's line is
// written when the next name begins, and once more after the last item.
#include "counting/count_other.h"

#include <cmath>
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
#include "model/print_limits.h"
#include "model/ucase.h"
#include "model/value_text.h"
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

namespace MainCode2 {

namespace {

// Counts the units of the one category in gCountCat. Run sets the report up, then hands each item
// of ScratchList that passes the limit to Look, which only counts while the name stays the same. A
// name's line goes out through CloseName once a different name or position arrives, so LookAtEnd
// has to close the last one before WriteTotal. The writers branch on gReportWhere; on the printer
// they place rows at y_, and PageCheck moves y_ to a fresh page.
constexpr const char* TotalWord = "TOTAL";
// Room a printed page keeps above its footer, twips and output pixels.
constexpr int16_t NameLineRoom = 360;
constexpr int PositionHeadingRoomPixels = 140;
constexpr int16_t TotalLineRoom = 6;

// One object serves one report: CountOther builds it, calls Run once and drops it, so the counters
// start from their initializers each time.
class TextCount {
public:
    void Run() {
        Start();
        const int16_t count = gTN;
        for (int r = 0; r < count; ++r) {
            watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
            // Both are set afresh for every row, so when step 9 does not finish, passes is still
            // false and the item is left out.
            int16_t item = 0;
            bool passes = false;
            trap_(9, [&] {
                item = ScratchList(r);
                passes = QW1::FNLimitOK(item) != 0;
            });
            if (passes) trap_(10, [&] { Look(item); });
        }
        trap_(11, [&] { LookAtEnd(); });
        trap_(12, [&] { WriteTotal(); });
        trap_(13, [&] { End(); });
    }

private:
    bool Printed() const { return gReportWhere == ReportToPrinter; }
    bool ByPosition() const { return gCountHow == 2; }
    int16_t Pixel() const { return gOutputTwipsY; }
    // Marked means exactly -1, the value Count::MarkWholeList writes.
    static bool Marked(int16_t list, int16_t slot) { return ListMarks(list, slot) == -1; }

    // The order matters: gSC must name the counted list before Look reads marks through it, and
    // the printer must be the output, with the body font set, before Columns measures texts that
    // PrintRow later draws in that font.
    void Start() {
        trap_(1, [] { qw::CalcHeights(); });
        trap_(2, [] {
            PworkTitle = UCase(QW2::TrimAll(CategoryNames(gCountCat, LongName)) + " COUNT");
            gSC = pf::ToInt16(gCountCat - FirstListCategory);
        });
        trap_(3, [&] {
            if (!Printed()) return;
            gRouteToPrinter = -1;
            qw::SetTwips();
        });
        trap_(4, [] { QW1::SetFontSizeSty(SlotBodyRows); });
        trap_(5, [] { qw::ReportsNewPage(1); });
        trap_(6, [&] {
            if (!Printed()) return;
            y_ = pf::ToInt16(ReportLineY + OutputPixelsY(12));
            PrintSteps(0, PrintStepPageStarted) = -1;
            Columns();
        });
        trap_(7, [&] {
            // h21_ is the body row height by which printed rows advance; h23_ is the footer line
            // PageCheck keeps free.
            h21_ = PInfo(KindReport, SlotBodyRows, AttrLineHt);
            h23_ = PInfo(KindReport, SlotRightFooter, AttrLineHt);
        });
        // Not by position, the label is never empty, so no heading is due.
        trap_(8, [&] { label_ = ByPosition() ? std::string() : std::string(" "); });
    }

    // Centers number, dashes and name as one block between gPrintL and gPrintR. With margins 720
    // and 11520, widths 600, 200 and 3000, the block is 4160 wide with its 360 of spacing, so
    // blockLeft_ is 720 + 3320 = 4040 and nameLeft_ is 4040 + 600 + 200 + 180 = 5020.
    void Columns() {
        numberWidth_ = QW1::FNTextWidth("99999");
        const int16_t dashes = QW1::FNTextWidth("---");
        nameWidth_ = QW1::FNMaxWidth(OutputSurface(), pf::ToInt16(gCountCat - FirstListCategory), 0);
        // Short names would leave the total's word no room: it would print cut
        // (with the margin the names have).
        const int16_t total = pf::ToInt16(QW1::FNTextWidth(TotalWord) + OutputPixelsX(15));
        if (nameWidth_ < total) nameWidth_ = total;
        const int32_t block = int32_t{numberWidth_} + dashes + nameWidth_ + 360;
        blockLeft_ = pf::ToInt16(gPrintL + pf::CLng(std::round((gPrintR - gPrintL - block) / 2.0)));
        nameLeft_ = pf::ToInt16(blockLeft_ + numberWidth_ + dashes + 180);
    }

    // One item that passed the limit.
    void Look(int16_t item) {
        const int16_t p = ItemTable(item, PositionCategory);
        if (ByPosition() && !Marked(PositionList, p)) return;
        const int16_t n = ItemTable(item, gCountCat);
        // A new position must end the name even if the next item carries the same one. The -1
        // makes the comparison below fail, so CloseName first writes the old position's count, and
        // the cleared label then brings the new heading. Name 5 three times on position 2 and once
        // on position 4 gives a line of 3, a heading, and a line of 1.
        if (ByPosition() && p != previousPosition_) {
            previousName_ = -1;
            label_.clear();
        }
        if (n == previousName_) {
            if (n != 0 && Marked(gSC, n)) {
                ++group_;
                ++total_;
            }
            previousPosition_ = p;
            return;
        }
        CloseName();
        if (label_.empty()) WriteHeading(p);
        // Slot 0 and unmarked names still become the previous name, but with group_ at 0, so
        // CloseName writes no line for them and total_ leaves them out.
        if (n != 0 && Marked(gSC, n)) {
            group_ = 1;
            ++total_;
        } else {
            group_ = 0;
        }
        nameText_ = QW1::FNMakeStringStr(item, gCountCat);
        previousName_ = n;
        previousPosition_ = p;
    }

    // The end of the walk stands as an item without position or name: it
    // closes the last name and writes no heading.
    void LookAtEnd() {
        if (ByPosition() && previousPosition_ != 0) previousName_ = -1;
        // Slot 0 has no line pending. If no item was looked at, previousName_ is still -1 and
        // CloseName runs, but group_ is 0 and nothing is written.
        if (previousName_ == 0) return;
        CloseName();
    }

    void CloseName() {
        // Only 0 stops here. -1 must pass, because after a change of position the old name's count
        // is still waiting to be written.
        if (previousName_ == 0) return;
        if (firstOnPage_.empty()) firstOnPage_ = nameText_;
        lastOnPage_ = nameText_;
        if (group_ != 0) WriteName(group_, nameText_);
    }

    void WriteName(int32_t count, const std::string& text) {
        const std::string number = pf::Format(double(count), Count::CountFormat);
        switch (gReportWhere) {
            case ReportToWindow:
                qw::AddToReport(number + " - ");
                qw::AddToReport(" " + text + CrLf);
                break;
            case ReportToClipboard: qw::AddTextToClip(number + "\t " + text + CrLf); break;
            case ReportToFile: qw::AddToReportFile(number + "\t " + text + CrLf + CrLf); break;
            case ReportToPrinter: {
                // The page check comes before the font is set, since a page change prints footers
                // and starts a page before this row is drawn.
                PageCheck(pf::ToInt16(h21_ + NameLineRoom));
                QW1::SetFontSizeSty(SlotBodyRows);
                PrintRow(y_, count, text);
                y_ = pf::ToInt16(y_ + h21_ + Pixel());
                break;
            }
            default: break;
        }
    }

    // Numbers are right-aligned so their last digits line up, and names start at a common left
    // edge. y_ is left alone: the callers advance it, each with its own spacing.
    void PrintRow(int16_t top, int32_t count, const std::string& text) {
        pf::Surface& out = OutputSurface();
        const int16_t bottom = pf::ToInt16(top + h21_);
        QW2::TextBox(out, pf::Str(long(count)), top, blockLeft_, bottom, pf::ToInt16(blockLeft_ + numberWidth_),
                     AlignRight);
        QW2::TextBox(out, text, top, nameLeft_, bottom, pf::ToInt16(nameLeft_ + nameWidth_), AlignLeft);
    }

    void WriteHeading(int16_t position) {
        // A filled label_ also records that the heading is out; Look writes the next one only
        // after clearing it.
        label_ = QW2::TrimAll(CategoryPhrases(position, PositionList));
        switch (gReportWhere) {
            case ReportToWindow: qw::AddToReport(CrLf + label_ + CrLf); break;
            case ReportToClipboard: qw::AddTextToClip(CrLf + label_ + CrLf); break;
            case ReportToFile: qw::AddToReportFile(CrLf + label_ + CrLf); break;
            case ReportToPrinter: {
                PageCheck(OutputPixelsY(PositionHeadingRoomPixels));
                QW1::SetFontSizeSty(SlotColumnHeaders);
                const int16_t width = QW1::FNTextWidth(label_);
                // One row height stays blank above the heading. The rule is drawn as wide as the
                // text, and y_ ends 2 output pixels below it.
                const int16_t top = pf::ToInt16(y_ + h21_);
                QW2::TextBox(OutputSurface(), label_, top, blockLeft_, pf::ToInt16(top + h21_),
                             pf::ToInt16(blockLeft_ + width + OutputPixelsX(10)), AlignLeft);
                y_ = pf::ToInt16(top + h21_ + Pixel());
                QW2::DrawLine(OutputSurface(), blockLeft_, y_, pf::ToInt16(blockLeft_ + width), y_, false, false);
                y_ = pf::ToInt16(y_ + OutputPixelsY(2));
                break;
            }
            default: break;
        }
    }

    void WriteTotal() {
        // With no marked unit counted, the report gets no total line.
        if (total_ <= 0) return;
        const std::string number = pf::Format(double(total_), Count::CountFormat);
        switch (gReportWhere) {
            case ReportToWindow:
                qw::AddToReport(number + " - ");
                qw::AddToReport(std::string(" TOTAL") + CrLf);
                break;
            case ReportToClipboard: qw::AddTextToClip(number + "\t TOTAL" + CrLf); break;
            case ReportToFile: qw::AddToReportFile(CrLf + number + "\t TOTAL" + CrLf + CrLf); break;
            case ReportToPrinter: {
                PageCheck(pf::ToInt16(h21_ + TotalLineRoom));
                QW1::SetFontSizeSty(SlotBodyRows);
                const int16_t top = pf::ToInt16(y_ + OutputPixelsY(5));
                PrintRow(top, total_, TotalWord);
                y_ = pf::ToInt16(top + h21_);
                break;
            }
            default: break;
        }
    }

    // A new page when less than room stays between the next row and the footer.
    void PageCheck(int16_t room) {
        // The coming row's height is already taken off here. With gPrintB 15000, footer 300, pixel
        // 20, y_ 13800 and row 240, 640 remains, enough for a name's 600; one row further down
        // only 380 remains and a new page starts.
        if (int32_t{gPrintB} - h23_ - Pixel() - y_ - h21_ >= room) return;
        qw::PrintFooters(firstOnPage_, lastOnPage_);
        ++page_;
        qw::ReportsNewPage(page_);
        y_ = ReportLineY;
        firstOnPage_.clear();
        lastOnPage_.clear();
    }

    // Only the printer needs closing: the last page's footer is still due, and the output must
    // leave the printer again.
    void End() {
        if (!Printed()) return;
        qw::PrintFooters(firstOnPage_, lastOnPage_);
        gRouteToPrinter = 0;
        qw::SetTwips();
    }

    ErrorTrap trap_{"CountOther", "MainCode2"};
    int16_t page_ = 1;
    int32_t group_ = 0, total_ = 0;
    // -1 means nothing seen yet or a forced change, while 0 is an item without a name, so the two
    // must stay distinct.
    int16_t previousName_ = -1, previousPosition_ = -1;
    std::string nameText_, label_, firstOnPage_, lastOnPage_;
    int16_t y_ = 0, h21_ = 0, h23_ = 0;
    int16_t numberWidth_ = 0, nameWidth_ = 0, blockLeft_ = 0, nameLeft_ = 0;
    int16_t watch_ = WatchFirstFrame;
};

}  // namespace

// Count::ReportStart sorts ScratchList before calling this; in an unsorted order one name would
// get several lines.
void CountOther() { TextCount().Run(); }

}  // namespace MainCode2
