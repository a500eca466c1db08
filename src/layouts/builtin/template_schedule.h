// layouts/builtin/template_schedule.h: the factory page blocks of the Template Schedule (kind 9).
#pragma once

namespace Defaults2 {

// Stores the 504 cells of kind 9 in PInfo.
void MoreDefaults9();

}  // namespace Defaults2
