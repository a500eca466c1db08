// state/reset.h: the one registry that puts every table and flag back to its
// factory value. Start-up and the test fixture call it; File > New empties
// the show through QW1::ClearSys instead, which keeps the vocabulary, the
// settings, the limits, the sort orders and the item ID base and counter.
#pragma once

void ResetShowTables();
