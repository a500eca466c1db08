// platform/windows/msgbox_internal.h: a message box shown as asked, whatever
// the command has shown before (platform/windows/msgbox.h).
#pragma once
#include <string_view>

namespace pf {

int ShowMsgBox(std::string_view prompt, int style, std::string_view title);

}  // namespace pf
