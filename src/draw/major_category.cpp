// draw/major_category.cpp: the major category of each paperwork kind.
#include "draw/major_category.h"

#include "core/error_trap.h"
#include "state/layout_tables.h"
#include "state/output_state.h"

namespace QW2 {

namespace {

// Kinds 0..23; the Cheat Sheet's entry is taken from its sequence.
constexpr int16_t KindMajor[LastKind + 1] = {-1, 0,  1,  2,  12, 16, 5,  6,  14, 15, 7, 8,
                                             9,  10, 17, 18, 19, 20, 12, 12, -1, 2,  0, -1};

}  // namespace

int16_t KindMajorCategory(int kind) { return kind >= 0 && kind <= LastKind ? KindMajor[kind] : int16_t(-1); }

void SetOnlyMajor(int16_t kind) {
    ErrorTrap trap("SetOnlyMajor", "QW2");
    trap(1, [&] {
        if (kind == KindCheatSheet) gMajorTyp = PrintSeq(KindCheatSheet, 1);
        else gMajorTyp = KindMajorCategory(kind);
    });
}

}  // namespace QW2
