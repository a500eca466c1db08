// app/init_basis.cpp: the item ID base of this run.
#include "app/init_basis.h"

#include "core/error_trap.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/rt.h"
#include "state/show_tables.h"

namespace Init {

void InitBasis() {
    ErrorTrap trap("InitBasis", "Init");
    trap(1, [] { pf::Randomize(); });
    trap(2, [] {
        const double draw = pf::Int(double(pf::Rnd()) * (LargestItemIdBase / ItemIdBaseStep) + 1);
        ItemIdBase = pf::CLng(draw * ItemIdBaseStep);
    });
}

}  // namespace Init
