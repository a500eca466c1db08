// counting/color_report.cpp: the page of a color count's report.
#include "counting/color_report.h"

#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/color_count.h"
#include "draw/fonts_styles.h"
#include "model/doc_slots.h"
#include "model/ucase.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/page_notes.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Count {

namespace {

constexpr const char* CountingColor = "Counting Color";

}  // namespace

bool ColorReport::Printed() { return gReportWhere == ReportToPrinter; }

int16_t ColorReport::Pixel() { return gOutputTwipsY; }

void ColorReport::Begin(const std::function<void()>& columns) {
    watch_ = WatchFirstFrame;
    trap_(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap_(2, [] { qw::CalcHeights(); });
    trap_(3, [] {
        PworkTitle = UCase(QW2::TrimAll(CategoryNames(ColorCategory, LongName)) + " COUNT");
        gSC = ColorList;
    });
    trap_(4, [&] { page_ = PrintSteps(KindReport, PrintStepPageNumber); });
    trap_(5, [&] {
        if (gReportWhere == ReportToWindow) nameField_ = ColorNameChars();
    });
    trap_(6, [&] {
        if (!Printed()) return;
        // The body font is set before columns runs, because the callback measures its columns in
        // the current font.
        QW1::SetFontSizeSty(SlotBodyRows);
        columns();
    });
    trap_(7, [&] { qw::ReportsNewPage(page_); });
    trap_(8, [&] {
        h21_ = PInfo(KindReport, SlotBodyRows, AttrLineHt);
        h23_ = PInfo(KindReport, SlotRightFooter, AttrLineHt);
        if (!Printed()) return;
        y_ = ReportLineY;
        // Taken while y_ is still at the top of the fresh page. No line height is taken off, so it
        // exceeds SpaceLeft at the same y_ by h21_.
        fullPage_ = gPrintB - h23_ - Pixel() - y_;
    });
    trap_(9, [] {
        ProgressStart = MillisecondOfDay();
        ProgressCaption = CountingColor;
    });
}

void ColorReport::Progress(int16_t position, int16_t lastPosition) {
    if (gReportWhere != ReportToWindow) QW1::ShowProgress(position, lastPosition, CountingColor);
    watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_);
}

void ColorReport::ClearTallies() {
    // Slot 0 and slot MaxPhrases are both included, as the tallies use the whole range.
    for (int i = 0; i <= MaxPhrases; ++i) RowList(LabelTally, i) = RowList(TypeTally, i) = 0;
}

// Below zero, a body line no longer fits. With gPrintB 15000, h23_ 240, a pixel of 15, y_ 14400
// and h21_ 240, 105 is left.
int ColorReport::SpaceLeft() const { return gPrintB - h23_ - Pixel() - y_ - h21_; }

void ColorReport::NewPage(int16_t top) {
    // The footers need the old page's names, so they are printed before the names are cleared; the
    // next call of Named then sets both again.
    qw::PrintFooters(pageFirst_, pageLast_);
    ++page_;
    qw::ReportsNewPage(page_);
    y_ = top;
    pageFirst_.clear();
    pageLast_.clear();
}

void ColorReport::Named(const std::string& name) {
    pageLast_ = name;
    if (pageFirst_.empty()) pageFirst_ = name;
}

int16_t ColorReport::End(int16_t position) {
    trap_(40, [] {
        // A position past the total, 2 of 1, closes the progress; the window has none to close.
        if (gReportWhere != ReportToWindow) QW1::ShowProgress(2, 1, CountingColor);
    });
    trap_(41, [&] {
        if (Printed()) qw::PrintFooters(pageFirst_, pageLast_);
    });
    // Begin reads this entry as its first page number, so a following report carries on: after
    // page 3 it starts at 4.
    trap_(42, [&] { PrintSteps(KindReport, PrintStepPageNumber) = pf::ToInt16(page_ + 1); });
    return position;
}

}  // namespace Count
