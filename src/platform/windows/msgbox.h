// platform/windows/msgbox.h: message boxes and the input box, with the original codes.
// In tests the answers come from the script (platform/scripting/script.h).
#pragma once
#include <source_location>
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

// Where a box is asked from. A box with OK alone tells of a trouble: one
// command shows it once from each site, however often it is asked, and ends
// with one box counting those left out. A site that tells of several kinds
// (a full list, by list) names each with its own variant.
struct BoxSite {
    BoxSite(std::source_location where = std::source_location::current(), int variant = 0)
        : file(where.file_name()), line(where.line()), variant(variant) {}
    const char* file;
    unsigned line;
    int variant;
};

// Lines of prompt are joined by CR LF. Returns a MsgBoxResult.
int MsgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = AppTitle,
           BoxSite site = std::source_location::current());

// A command that runs past one call (the idle steps of one job, with the
// windows it opens) holds its command from its start to its end: every box
// shown meanwhile belongs to it. A hold inside a hold joins it.
void BeginHeldCommand();
void EndHeldCommand();

struct InputBoxAnswer {
    bool cancelled = false;
    std::string text;
};
InputBoxAnswer InputBox(std::string_view prompt, std::string_view title = AppTitle, std::string_view defaultText = {});

}  // namespace pf
