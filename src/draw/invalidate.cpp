// draw/invalidate.cpp: repaint requests.
#include "draw/invalidate.h"

#include "platform/windows/form.h"
#include "platform/windows/paint_requests.h"
#include "state/worksheet_state.h"

namespace QW2 {

void InvalidateWindow(pf::Form& form) { form.Invalidate(); }

void ValidateWindow(pf::Form& form) { pf::ValidateForm(form); }

}  // namespace QW2

namespace qw {

// While DisplayWndForm is null the request is dropped without an error, so callers need not check
// first whether the main window exists.
void RefreshWorksheet() {
    if (DisplayWndForm) QW2::InvalidateWindow(*DisplayWndForm);
}

}  // namespace qw
