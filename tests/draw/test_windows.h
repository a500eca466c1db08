// tests/draw/test_windows.h: a plain custom-drawn window to draw on, and the
// error-window answer for statements that are expected to fail.
#pragma once
#include <string_view>

#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"

class TestWnd : public pf::Form {
public:
    explicit TestWnd(std::string_view name = "TestWnd", int widthTwips = 6000, int heightTwips = 4000)
        : Form(name, widthTwips, heightTwips) {
        SetBackColor(pf::vbWhite);
    }
};

// Continues from the error window that the next reported error opens.
inline void ContinueAfterError() {
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
}
