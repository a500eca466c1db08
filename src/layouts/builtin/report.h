// layouts/builtin/report.h: the factory page blocks of the Report (kind 23).
#pragma once

namespace Defaults5 {

// Stores the 504 cells of kind 23 in PInfo.
void MoreDefaults15();

}  // namespace Defaults5
