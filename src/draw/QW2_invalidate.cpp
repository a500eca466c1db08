// draw/QW2_invalidate.cpp: repaint requests.
#include "draw/QW2_invalidate.h"

#include "platform/form.h"

namespace QW2 {

void InvalidateWindow(pf::Form& form) { form.Invalidate(); }

}  // namespace QW2
