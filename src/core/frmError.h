// core/frmError.h: the error entry every trap reports to, and the error window
// that answers the errors it does not know.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The error being reported; overwritten by every report.
struct ErrorRecord {
    std::string module;
    std::string procedure;
    int16_t line = 0;
    int32_t number = 0;
    int16_t category = 0;  // no caller passes one
};
extern ErrorRecord LastError;

class frmError {
public:
    // Reports one run-time error: a known number gets its plain message box,
    // any other opens the error window modally. Never throws.
    static void ErrMsg(std::string_view sPN, std::string_view sMN, int16_t iLine, int32_t lErr,
                       int16_t vErrCat = 0);

    // The plain message of a known error number; empty for any other.
    static std::string KnownErrorMessage(int32_t number);
};
