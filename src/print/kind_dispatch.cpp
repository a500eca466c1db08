// print/kind_dispatch.cpp: the find step and page routine of each kind.
#include "print/kind_dispatch.h"

#include <array>

#include "draw/fonts_styles.h"
#include "platform/runtime/rt.h"
#include "print/cheat_sheet.h"
#include "print/column_widths.h"
#include "print/dimmer_pages.h"
#include "print/focus_charts.h"
#include "print/footnotes_page.h"
#include "print/pass_finders.h"
#include "print/printing_routine.h"
#include "print/printout_finders.h"
#include "print/report_sample.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace {

void WorksheetFind() {
    MainCode3::CWorkInit();
    PassNote.clear();
    MainCode3::FinishPworkFind();
}

void MarksFind() {
    MainCode3::ResetPworkFind();
    MainCode3::MarkListFind();
}

void DimmerFind() {
    MainCode3::DimHkpInit();
    MainCode3::DimHkpFind();
}

// Every name of the major list, none borrowed from the worksheet.
void ListFind() {
    GroupChoice(0) = 0;
    MainCode4::TextFind();
}

// The system's dimmer ranges are the page's rows.
void DimmerInfoFind() {
    MainCode3::SetPages();
    qw::CalcHeights();
    PrintSteps(gPwork, PrintStepNextRow) = 1;
    PrintSteps(gPwork, PrintStepLastRow) = gHD(gSysNum);
}

// The focus-chart pairs from the start: the first pair's rows.
void Focus2FirstFind() {
    MainCode3::Focus2Init();
    MainCode4::Focus2Find();
}

void FootnotesFind() {
    MainCode3::SetPages();
    qw::CalcHeights();
}

void ReportFind() {
    MainCode3::SetPages();
    Display3::Figwid(static_cast<int16_t>(gPrintR - gPrintL));
}

constexpr Print::KindRoutines Ordinary(void (*find)()) { return {find, MainCode3::PrintingRoutine}; }

constexpr std::array<Print::KindRoutines, LastKind + 1> Routines{{
    Ordinary(WorksheetFind),                               // 0 Worksheet
    Ordinary(MarksFind),                                   // 1 Marks Listing
    Ordinary(MainCode3::NumHkpFind),                       // 2 Channel Hookup
    Ordinary(DimmerFind),                                  // 3 Dimmer Hookup
    Ordinary(ListFind),                                    // 4 Instrument Schedule
    Ordinary(ListFind),                                    // 5 Circuit Name Hookup
    Ordinary(MainCode3::NumHkpFind),                       // 6 Circuit# Hookup
    Ordinary(MainCode3::NumHkpFind),                       // 7 System Hookup
    Ordinary(ListFind),                                    // 8 Color Schedule
    Ordinary(ListFind),                                    // 9 Template Schedule
    Ordinary(MainCode3::NumHkpFind),                       // 10 Number 1 Hookup
    Ordinary(MainCode3::NumHkpFind),                       // 11
    Ordinary(MainCode3::NumHkpFind),                       // 12
    Ordinary(MainCode3::NumHkpFind),                       // 13 Number 4 Hookup
    Ordinary(ListFind),                                    // 14 Text 1 Schedule
    Ordinary(ListFind),                                    // 15
    Ordinary(ListFind),                                    // 16
    Ordinary(ListFind),                                    // 17 Text 4 Schedule
    Ordinary(ListFind),                                    // 18 Focus Charts
    {Focus2FirstFind, MainCode4::Focus2Print},             // 19 Focus Charts, two columns
    {MainCode4::CheatFind, MainCode3::CheatPrintRoutine},  // 20 Cheat Sheet
    {DimmerInfoFind, Print2::PrintDimmerPage},             // 21 Dimmer Information
    {FootnotesFind, Print2::PrintNotes},                   // 22 Footnotes
    {ReportFind, MainCode3::PrintReport},                  // 23 Report
}};

}  // namespace

namespace Print {

const KindRoutines& RoutinesOf(int kind) {
    if (kind < 0 || kind > LastKind) pf::Raise(pf::ErrSubscript);
    return Routines[static_cast<std::size_t>(kind)];
}

void FootnoteRange(int16_t& first, int16_t& last) {
    first = 0;
    last = 0;
    for (int16_t n = 1; n <= LastFootnote; ++n) {
        if (NoteTexts(FootnoteRow, n).empty()) continue;
        if (first == 0) first = n;
        last = n;
    }
}

}  // namespace Print
