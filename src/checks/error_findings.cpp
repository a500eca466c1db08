// checks/error_findings.cpp: the findings of the error checks on the report.
#include "checks/error_findings.h"

#include "core/watch_pointer.h"
#include "model/item_sort.h"
#include "model/print_limits.h"
#include "print/report_lines.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

ErrorFindings::ErrorFindings(int16_t page) : page_(page), y_(ReportLineY), watch_(WatchFirstFrame) {}

void ErrorFindings::Heading(const std::string& heading, bool withHeader) {
    if (found_) return;
    found_ = true;
    // A gap between the groups of findings on paper.
    y_ = int16_t(y_ + PInfo(KindReport, SlotBodyRows, AttrLineHt) + 2 * gOutputTwipsY);
    Message(heading, ReportHeading, -1);
    if (!withHeader) return;
    page_ = qw::FNShowErrorHeader(y_, page_);
    y_ = ReportLineY;
}

void ErrorFindings::Message(const std::string& text, int16_t textClass, int16_t whole) {
    page_ = qw::FNShowErrChkMsg(text, y_, page_, textClass, whole);
    y_ = ReportLineY;
}

void ErrorFindings::Item(const std::string& heading, bool withHeader, int16_t item) {
    Heading(heading, withHeader);
    page_ = qw::FNShowErrorRow(item, y_, page_);
    y_ = ReportLineY;
}

void ErrorFindings::Line(const std::string& heading, const std::string& text) {
    Heading(heading, false);
    Message(text, ReportBody, -1);
}

void ErrorFindings::Entry(const std::string& heading, const std::string& text) {
    Heading(heading, false);
    Message(text, ReportBody, 0);
}

void ErrorFindings::Tick() { watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_); }

bool ErrorFindings::Cancelled() { return PrintCancelled == -1; }

namespace ErrorChks {

void SortItems(std::initializer_list<int16_t> categories) {
    SortOrders(SortDefScratch, 0) = int16_t(categories.size());
    int column = 1;
    for (int16_t category : categories) SortOrders(SortDefScratch, column++) = category;
    for (int i = 0; i < gTN; ++i) ScratchList(i) = int16_t(i);
    QW1::SortF(SortDefScratch, 2, QW1::MoveScratchList, gTN);
}

bool ListedIn(int16_t item, int system) {
    return ItemTable(item, SystemCategory) == system && QW1::FNLimitOK(item) != 0;
}

bool SystemUsed(int system) { return SystemInUse(system) != 0; }

std::string SystemHeading(int system, std::string_view rest) {
    std::string heading = "System ";
    heading += char('A' + system);
    heading += rest;
    return heading;
}

}  // namespace ErrorChks
