// layouts/fixed_text.cpp: committing the page view's fixed-text box.
#include "layouts/fixed_text.h"

#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

namespace Layout2 {

void SaveField() {
    pf::TextBox& box = TheDisplayWnd().LayoutTextEF;
    if (!box.Visible()) return;
    BodyText(gPwork) = PInfo(gPwork, SlotFixedText, 0) != 0 ? box.Text() : std::string();
    DocDirty(DocLayouts) = -1;
    box.SetVisible(false);
}

}  // namespace Layout2
