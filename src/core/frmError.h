// core/frmError.h: the error window and the error entry every trap reports to.
#pragma once
#include <cstdint>
#include <string_view>

class frmError {
public:
    // Reports one run-time error: a known number gets its plain message box,
    // any other opens the error window modally.
    static void ErrMsg(std::string_view sPN, std::string_view sMN, int16_t iLine, int32_t lErr);
};
