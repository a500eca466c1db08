// core/error_trap.cpp: the trap's answer to a failing statement.
#include "core/error_trap.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/runtime/rt.h"
#include "state/error_state.h"
#include "state/file_state.h"

namespace {

void KeepAndPrint(std::string_view procedure, std::string_view module, int16_t line, int32_t number) {
    LastError = {std::string(module), std::string(procedure), line, number, 0};
    std::fprintf(stderr, "Error %d in %.*s.%.*s, line %d\n", int(number), int(module.size()), module.data(),
                 int(procedure.size()), procedure.data(), int(line));
}

ErrorSink gSink = KeepAndPrint;

}  // namespace

void SetErrorSink(ErrorSink sink) { gSink = sink ? sink : KeepAndPrint; }

bool ErrorTrap::Failed(int16_t line) {
    int32_t number = pf::ErrInternal;
    try {
        throw;
    } catch (const std::exception& e) {
        number = pf::ErrorNumberOf(e);
    } catch (...) {
    }
    if (number == 0) return true;
    // The read-back of the show's own copy fails as a whole, and its caller
    // tells the user so once (Misc::QuietRead): an error on the way is one of
    // the read's troubles, not a window of its own.
    if (QuietShowRead) ++HeldReadNotices;
    else gSink(procedure_, module_, line, number);
    if (!resumed_) {
        resumed_ = true;
        return true;
    }
    left_ = true;
    return false;
}
