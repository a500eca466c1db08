// layouts/print_prepare.cpp: preparing the main window for a paperwork kind.
#include "layouts/print_prepare.h"

#include <cstdint>

#include "core/error_trap.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/worksheet_state.h"

namespace Misc {

namespace {

struct Preparation {
    int16_t sortOrder;
    int16_t major;
};

// Kinds 1..22; the Dimmer Information is found by Channel under Mark like the
// Cheat Sheet and the Footnotes.
constexpr Preparation KindPreparation[23] = {
    {0, 0},  {0, 0},   {1, 1},   {2, 2},   {0, 12},  {7, 16},  {8, 5},  {9, 6},  {5, 14}, {6, 15}, {10, 7}, {11, 8},
    {12, 9}, {13, 10}, {14, 17}, {15, 18}, {16, 19}, {17, 20}, {0, 12}, {0, 12}, {1, 0},  {1, 0},  {1, 0}};

}  // namespace

void PrintPrepare() {
    ErrorTrap trap("PrintPrepare", "Misc");
    trap(1, [&] {
        if (gPwork < KindMarks || gPwork > KindReport) gPwork = KindMarks;
    });
    trap(2, [&] {
        if (gPwork == KindReport) return;
        gDIO = KindPreparation[gPwork].sortOrder;
        gMajorTyp = KindPreparation[gPwork].major;
    });
    trap(3, [&] { gIT = ViewAll; });
}

}  // namespace Misc
