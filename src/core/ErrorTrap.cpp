// core/ErrorTrap.cpp: the trap's answer to a failing statement.
#include "core/ErrorTrap.h"

#include <exception>

#include "core/frmError.h"
#include "platform/rt.h"

bool ErrorTrap::Failed(int16_t line) {
    int32_t number = pf::ErrInternal;
    try {
        throw;
    } catch (const std::exception& e) {
        number = pf::ErrorNumberOf(e);
    } catch (...) {
    }
    if (number == 0) return true;
    frmError::ErrMsg(procedure_, module_, line, number);
    if (!resumed_) {
        resumed_ = true;
        return true;
    }
    left_ = true;
    return false;
}
