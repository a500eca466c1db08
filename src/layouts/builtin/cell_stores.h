// layouts/builtin/cell_stores.h: how the built-in layout procedures store
// their factory tables: one trapped statement per cell, numbered from 8 in
// store order, so a failing store is reported by its own number and the
// trap's resume-once-then-leave rule works cell by cell.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/error_trap.h"

namespace Builtin {

// The statement number of a procedure's first store.
constexpr int16_t FirstStoreLine = 8;

// One kind's page blocks: slot 0..23 by attribute 0..20.
using Plane = std::array<std::array<int16_t, 21>, 24>;

// A cell whose value is not the plane's: a constant, or one worked out when
// it is stored (a failure to work it out fails that store alone).
struct CellChange {
    int slot;
    int attr;
    int16_t value;
    int16_t (*computed)() = nullptr;
};

// Stores the plane into PInfo(kind), slot by slot and attribute by attribute,
// with the changes in place of the plane's values. Once the trap has left,
// this and every later store of the call do nothing.
void StorePlane(ErrorTrap& trap, int16_t& line, int kind, const Plane& plane,
                std::initializer_list<CellChange> changes = {});

// Stores count values one trapped statement each: store(i) for i = 0..count-1.
template <class Store>
void StoreEach(ErrorTrap& trap, int16_t& line, int count, Store&& store) {
    for (int i = 0; i < count; ++i) {
        if (!trap(line++, [&] { store(i); })) return;
    }
}

// 8 screen pixels across in twips, a half rounded to even; raises overflow
// when it does not fit 16 bits.
int16_t EightScreenPixels();

}  // namespace Builtin
