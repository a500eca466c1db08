// layouts/builtin/page_options.h: the factory page options of every kind.
#pragma once

namespace DefaultsMore4 {

// Stores the 504 cells of PageOpts, kind by kind.
void MoreDefaults3();

}  // namespace DefaultsMore4
