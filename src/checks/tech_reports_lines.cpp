// checks/tech_reports_lines.cpp: the technical reports' shared conventions.
#include "checks/tech_reports_lines.h"

#include <utility>

#include "core/text_edits.h"
#include "model/dim_numbers.h"
#include "model/item_sort.h"
#include "model/print_limits.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "print/report_lines.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Report {

namespace {

constexpr int16_t OnItsOwnLine = -1, RunsOn = 0;

}  // namespace

// No title is pending until Begin is called, since titled_ starts out true.
TechReportLines::TechReportLines(int16_t page, int16_t y) : page_(page), y_(y) {}

void TechReportLines::Begin(std::string title) {
    title_ = std::move(title);
    titled_ = false;
}

void TechReportLines::Title() {
    if (titled_) return;
    // Set before the title is written, because Message calls Title again: with the flag still
    // false the two would call each other without end.
    titled_ = true;
    Gap();
    Message(title_, ReportHeading, OnItsOwnLine);
}

void TechReportLines::SpacedHeading(std::string_view text) {
    // The title goes first so that the gap falls between it and the heading. Left to Message, a
    // pending title would be written after the gap, with the heading directly under it.
    Title();
    Gap();
    Heading(text);
}

void TechReportLines::Heading(std::string_view text) { Message(text, ReportHeading, OnItsOwnLine); }

void TechReportLines::Line(std::string_view text) { Message(text, ReportBody, OnItsOwnLine); }

void TechReportLines::Entry(std::string_view text) { Message(text, ReportBody, RunsOn); }

void TechReportLines::IndentedLine(std::string_view text, int16_t indentTwips) {
    Title();
    // The indent is the line's alone: a page it breaks onto keeps its
    // headers at the margin.
    Message(text, ReportBody, OnItsOwnLine, indentTwips);
}

void TechReportLines::Message(std::string_view text, int16_t textClass, int16_t whole, int16_t indentTwips) {
    Title();
    // The page comes back as the result and the line position through ReportLineY. Both are kept
    // so that the next line, even one of the next report, carries on from there.
    page_ = qw::FNShowErrChkMsg(text, y_, page_, textClass, whole, indentTwips);
    y_ = ReportLineY;
}

// The gap between two reports on paper.
void TechReportLines::Gap() { y_ = pf::ToInt16(y_ + PInfo(KindReport, SlotBodyRows, AttrLineHt) + 2 * gOutputTwipsY); }

bool TechReportLines::Cancelled() { return PrintCancelled != 0; }

void TechReportLines::Watch() { watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_); }

bool ListedItem(int16_t item, int16_t system) {
    return item >= 0 && ItemTable(item, SystemCategory) == system && QW1::FNLimitOK(item) != 0;
}

void SortItemsBy(std::initializer_list<int16_t> categories) {
    // Entry 0 holds the number of keys, and the keys follow from 1 with the outermost first:
    // position, dimmer and unit give 3 and then those three.
    SortOrders(SortDefScratch, 0) = pf::ToInt16(categories.size());
    int key = 1;
    for (int16_t category : categories) SortOrders(SortDefScratch, key++) = category;
    // Each item goes back to its own row, so the order an earlier sort left does not matter.
    // Callers walk this shared list and must not sort again before their loop ends.
    for (int i = 0; i < gTN; ++i) RowList(0, i) = pf::ToInt16(i);
    QW1::SortF(SortDefScratch, 0, QW1::MoveRowList0, gTN);
}

// Division toward zero: a lettered non-dim keeps its own number.
int16_t UnitNumber(int16_t stored) { return pf::ToInt16(stored / 10); }

std::string ChannelText(int16_t channel) { return QW2::TrimAll(QW2::FNFMTStr(channel)); }

std::string PositionText(int16_t slot) {
    const std::string text = QW1::FNMakeBareStringStr(slot, PositionCategory);
    // The text decides, not the slot, so a position whose name is empty reads the same as none.
    return text.empty() ? std::string("[No position]") : text;
}

bool HasDimmerRanges(int16_t system, std::string_view figured, pf::BoxSite site) {
    if (gHD(system) >= 1) return true;
    // FNTechReports has put up the hourglass, which would otherwise stay while the box waits for
    // an answer.
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({"Sorry!\r\nCannot figure " + std::string(figured) + "\r\nwithout dimmer range info!", site},
               pf::vbExclamation);
    return false;
}

}  // namespace Report
