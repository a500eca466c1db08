// tests/support/raised_error.h: the run-time error a call raises.
#pragma once
#include <functional>

#include "platform/runtime/rt.h"

// Runs f and returns the number of the RtError it raised, 0 for none.
inline int RaisedError(const std::function<void()>& f) {
    try {
        f();
    } catch (const pf::RtError& e) {
        return e.Number();
    }
    return 0;
}
