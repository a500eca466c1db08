// platform/windows/paint_requests.cpp: dropping a window's pending paint request.
#include "platform/windows/paint_requests.h"

#include "platform/windows/form_internal.h"

namespace pf {

void ValidateForm(Form& form) { FormEvents::Of(form).needsPaint = false; }

}  // namespace pf
