// layouts/fixed_text.cpp: committing the page view's fixed-text box.
#include "layouts/fixed_text.h"

#include "core/error_trap.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

namespace Layout2 {

void SaveField() {
    ErrorTrap trap("SaveField", "Layout2");
    trap(1, [] {
        pf::TextBox& box = TheDisplayWnd().LayoutTextEF;
        if (!box.Visible()) return;
        const std::string text = box.Text();
        if (gPwork >= 0) {
            // Taken off the page while open: the kind keeps no fixed text.
            BodyText(gPwork) = PInfo(gPwork, SlotFixedText, AttrShown) != 0 ? text : std::string();
            DocDirty(DocLayouts) = -1;
        }
        box.SetVisible(false);
    });
    trap(2, [] { FixedTextEditing = false; });
}

}  // namespace Layout2
