// app/init_basis.h: what the start-up draws once per run.
#pragma once

namespace Init {

// Seeds chance from the clock and draws ItemIdBase, a multiple of 100000
// from 100000 to 999900000.
void InitBasis();

}  // namespace Init
