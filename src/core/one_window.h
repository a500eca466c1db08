// core/one_window.h: the program's one window of a class, made when first
// asked for and released while the window system still stands: at the
// program's end, or by a test.
#pragma once
#include <memory>

#include "platform/application.h"
#include "platform/form.h"

template <class Window>
void ReleaseWindow();

template <class Window>
std::unique_ptr<Window>& WindowSlot() {
    static std::unique_ptr<Window> window;
    static const bool releasedAtExit = (pf::AtProgramExit([] { ReleaseWindow<Window>(); }), true);
    (void)releasedAtExit;
    return window;
}

template <class Window>
Window& OneWindow() {
    std::unique_ptr<Window>& window = WindowSlot<Window>();
    if (!window) window = std::make_unique<Window>();
    return *window;
}

// Unloads and destroys the window; it is made anew when next asked for.
template <class Window>
void ReleaseWindow() {
    std::unique_ptr<Window>& window = WindowSlot<Window>();
    if (!window) return;
    if (window->Loaded()) {
        window->Hide();
        window->Unload();
    }
    window.reset();
}
