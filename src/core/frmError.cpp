// core/frmError.cpp: the error window.
#include "core/frmError.h"

#include <string>

#include "platform/msgbox.h"
#include "platform/rt.h"

void frmError::ErrMsg(std::string_view sPN, std::string_view sMN, int16_t iLine, int32_t lErr) {
    pf::MsgBox(std::string(sMN) + "." + std::string(sPN) + " line " + std::to_string(iLine) +
               ": " + pf::ErrorDescription(lErr), pf::vbExclamation);
}
