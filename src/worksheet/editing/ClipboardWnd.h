// worksheet/editing/ClipboardWnd.h: the Windows Clipboard window, where the
// clipboard's text is shown as it stood when Edit > Show Clipboard was last
// chosen. Modeless and sizable; it reopens where it was last closed, at the
// size it had.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ClipboardWnd : public pf::Form {
public:
    ClipboardWnd();

    // Its entry in WindowOpen and WindowPlace.
    static constexpr int WindowNumber = 14;

    pf::TextBox ClipWndTxt{this, "ClipWndTxt"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
};

// The program's one Windows Clipboard window, made on first use.
ClipboardWnd& TheClipboardWnd();
