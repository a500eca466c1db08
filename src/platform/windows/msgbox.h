// platform/windows/msgbox.h: message boxes and the input box, with the original codes.
// In tests the answers come from the script (platform/scripting/script.h).
#pragma once
#include <string>
#include <string_view>

namespace pf {

// Buttons, icon and default button, added together as the original did.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The title of every message box that gives none of its own.
inline constexpr std::string_view AppTitle = "Qwendolrake 3";

// Lines of prompt are joined by CR LF. Returns a MsgBoxResult.
int MsgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = AppTitle);

struct InputBoxAnswer {
    bool cancelled = false;
    std::string text;
};
InputBoxAnswer InputBox(std::string_view prompt, std::string_view title = AppTitle, std::string_view defaultText = {});

}  // namespace pf
