// core/one_window.h: the one holder of the program's windows. Each window
// class has one window, made when first asked for (its `TheXWnd()` accessor
// returns OneWindow<XWnd>()) and released while the window system still
// stands: at the program's end, or by a test.
#pragma once
#include <memory>

#include "core/scoped_value.h"
#include "platform/windows/application.h"
#include "platform/windows/form.h"

template <class Window>
void ReleaseWindow();

// The holder itself; use the functions below.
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

// The window when it has been made, else null.
template <class Window>
Window* ExistingWindow() {
    return WindowSlot<Window>().get();
}

// The window when it has been made and is loaded, else null.
template <class Window>
Window* LoadedWindow() {
    Window* window = ExistingWindow<Window>();
    return window && window->Loaded() ? window : nullptr;
}

// True while ReleaseWindow unloads the window: its closing handlers then
// know the program, not the user, is closing it.
template <class Window>
bool& WindowReleasing() {
    static bool releasing = false;
    return releasing;
}

// Hides, unloads and destroys the window; it is made anew when next asked for.
template <class Window>
void ReleaseWindow() {
    std::unique_ptr<Window>& window = WindowSlot<Window>();
    if (!window) return;
    const ScopedValue releasing(WindowReleasing<Window>(), true);
    if (window->Loaded()) {
        window->Hide();
        window->Unload();
    }
    window.reset();
}

// Destroys the window without running its closing handlers.
template <class Window>
void DropWindow() {
    WindowSlot<Window>().reset();
}
