// layouts/builtin/builtin_layouts.h: every built-in layout procedure, run
// once at start-up before any settings, preferences or layout file is read.
#pragma once

namespace Builtin {

// Runs the 21 built-in layout procedures in their start-up order: column
// sequences, margins and short-header heights, the page blocks of all 24
// kinds, the page options, the worksheet columns and the preference words.
void StoreFactoryLayouts();

}  // namespace Builtin
