// tests/print/print_kind.h: printing one paperwork kind of the current show
// on the scripted printer: its main find step, then its page routine until
// the kind is done, in one document (also written to a PDF when asked).
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "draw/major_category.h"
#include "platform/drawing/printer.h"
#include "platform/scripting/printer_script.h"
#include "print/column_widths.h"
#include "print/page_geometry.h"
#include "print/pass_finders.h"
#include "print/printing_routine.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace print_kind {

constexpr int KindMajorDimmer = 2;

// The numbered kinds print the numbers their items use: the lowest and the
// highest stored value above 0 of the kind's major category.
inline void WholeRangeOfItems(int kind, int category) {
    int16_t low = 32767;
    int16_t high = 0;
    for (int item = 0; item < gTN; ++item) {
        const int16_t value = ItemTable(item, category);
        if (value <= 0) continue;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    WhatToPrint(kind, WhatLow) = high == 0 ? 0 : low;
    WhatToPrint(kind, WhatHigh) = high;
}

// Runs the kind's find step as a whole printout of every control system.
inline void Find(int kind) {
    switch (kind) {
        case KindMarks:
            MainCode3::ResetPworkFind();
            MainCode3::MarkListFind();
            return;
        case KindDimmer:
            WholeRangeOfItems(kind, KindMajorDimmer);
            MainCode3::DimHkpInit();
            MainCode3::DimHkpFind();
            return;
        case KindInstrument:
        case KindCircuitName:
        case KindColor:
        case KindTemplate:
        case KindText1:
        case KindText1 + 1:
        case KindText1 + 2:
        case KindText4:
            GroupChoice(0) = 0;
            MainCode4::TextFind();
            return;
        default:
            // Channel, Circuit#, System and the Number hookups.
            QW2::SetOnlyMajor(static_cast<int16_t>(kind));
            WholeRangeOfItems(kind, gMajorTyp);
            MainCode3::NumHkpFind();
    }
}

}  // namespace print_kind

// Prints kind (1 to 17) of the current show and returns the number of pages
// printed. The first pass of the kind only: the first mark of the Marks
// Listing, the Dimmer Hookup's dimmers without its non-dims, no items-without
// pass. With a pdf path the pages go to that file as well.
inline int PrintKind(int kind, const std::string& pdf = std::string()) {
    pf::script::PrintToPdf(pdf);
    gPrintItOut = -1;
    gRouteToPrinter = 0;
    PrintCancelled = 0;
    PartialPageView = 0;
    gSysNum = 0;
    gPwork = static_cast<int16_t>(kind);
    WhatToPrint(kind, WhatChoice) = 1;
    WhatToPrint(kind, WhatWhole) = -1;
    WhatToPrint(kind, WhatSystem) = -1;
    PrintSteps(kind, PrintStepPageNumber) = FirstPageNumber;
    PrintSteps(kind, PrintStepPass) = 0;
    PrintSteps(0, PrintStepPageStarted) = 0;
    Print::GetPageDimensions();
    Display3::GetFigwidInfo();
    print_kind::Find(kind);
    // A page routine that stopped advancing would print for ever.
    for (int call = 0; call < 10000; ++call) {
        MainCode3::PrintingRoutine();
        if (PrintSteps(kind, PrintStepDone) != 0) break;
    }
    pf::ThePrinter().EndDoc();
    const auto& docs = pf::script::PrintedDocuments();
    return docs.empty() ? 0 : static_cast<int>(docs.back().pages.size());
}
