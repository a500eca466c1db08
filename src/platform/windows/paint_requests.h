// platform/windows/paint_requests.h: telling a window that its inside is up to date.
#pragma once

namespace pf {

class Form;

// Drops a pending request for the window's Paint handler: what was drawn is
// shown as it stands and no second paint follows.
void ValidateForm(Form& form);

}  // namespace pf
