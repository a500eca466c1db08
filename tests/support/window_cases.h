// tests/support/window_cases.h: a table row that makes one window of a kind,
// for the tests that go through many windows in turn.
#pragma once
#include <memory>

#include "platform/windows/form.h"

template <class Window>
std::unique_ptr<pf::Form> MakeWindow() {
    return std::make_unique<Window>();
}

struct WindowCase {
    const char* name;
    std::unique_ptr<pf::Form> (*make)();
};
