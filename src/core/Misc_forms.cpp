// core/Misc_forms.cpp: centring a window, and ampersands in category names.
#include "core/Misc_common.h"
#include "model/QW2_doc_slots.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace Misc {

void CenterForm(pf::Form& form) {
    const int left = (pf::ScreenWidthTwips() - form.Width()) / 2;
    const int top = (pf::ScreenHeightTwips() - form.Height()) / 2;
    form.Move(left, top);
}

void UnderscoreToAmpersand(std::string& text) {
    for (char& c : text) {
        if (c != '_') continue;
        c = '&';
        QW2::MarkShowChanged();
    }
}

}  // namespace Misc
