// layouts/fixed_text.h: the page view's in-place box for a block's fixed text.
#pragma once

namespace Layout2 {

// While the main window's LayoutTextEF is visible: its text becomes the
// current kind's fixed text (empty when the kind has no fixed-text block),
// the layouts are marked changed and the box is hidden.
void SaveField();

}  // namespace Layout2
