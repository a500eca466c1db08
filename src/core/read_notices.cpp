// core/read_notices.cpp: a read's notices, shown or held back.
#include "core/read_notices.h"

#include "state/file_state.h"
#include "state/show_state.h"

namespace Misc {

// Shows a read's notice or, while QuietShowRead is set, only counts it. QuietRead keeps the three
// shared values and puts them back, so quiet reads can nest; Troubled reads the live values and
// must be asked before the scope ends.
void ReadNotice(pf::BoxPrompt prompt, int style, std::string_view title) {
    if (QuietShowRead) {
        ++HeldReadNotices;
        return;
    }
    pf::MsgBox(prompt, style, title);
}

QuietRead::QuietRead() : quiet_(QuietShowRead), held_(HeldReadNotices), repaired_(ShowRepaired) {
    QuietShowRead = -1;
    HeldReadNotices = 0;
    ShowRepaired = 0;
}

QuietRead::~QuietRead() {
    QuietShowRead = quiet_;
    HeldReadNotices = held_;
    ShowRepaired = repaired_;
}

bool QuietRead::Troubled() const { return HeldReadNotices > 0 || ShowRepaired != 0; }

}  // namespace Misc
