// platform/windows/msgbox.h: message boxes and the input box, with the original codes.
// In tests the answers come from the script (platform/scripting/script.h).
#pragma once
#include <cstddef>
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
// command shows it once from each site, however often it is asked, and
// counts those left out before its next box and at its end. A site that tells
// of several kinds (a full list, by list) names each with its own variant.
struct BoxSite {
    const char* file;
    unsigned line;
    int variant;
};

// The site of the call this is written in: written as a parameter's default,
// the site of the call of that function, so a helper that shows what its
// caller gives it passes the caller's site on.
constexpr BoxSite Here(int variant = 0, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    return {file, line, variant};
}

// A box's text and the site that decides its kind. A literal's site is where
// it is written; a text made at run time names its site, so that a helper
// cannot make all its callers' troubles one kind by mistake.
class BoxPrompt {
public:
    template <std::size_t N>
    BoxPrompt(const char (&literal)[N], const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
        : text_(literal, N - 1), site_{file, line, 0} {}
    BoxPrompt(std::string_view text, BoxSite site) : text_(text), site_(site) {}
    std::string_view Text() const { return text_; }
    const BoxSite& Site() const { return site_; }

private:
    std::string_view text_;
    BoxSite site_;
};

// Lines of prompt are joined by CR LF. Returns a MsgBoxResult.
int MsgBox(BoxPrompt prompt, int style = vbOKOnly, std::string_view title = AppTitle);

// A handler called from the window system is one command, unless a held
// command is running, which it joins; so is the program's own start-up.
class CommandScope {
public:
    CommandScope();
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    bool opened_;
};

// A command that runs past one call (the idle steps of one job, with the
// windows it opens) holds its command from its start to its end: every box
// shown meanwhile belongs to it. A hold inside a hold joins it. Meanwhile the
// program's windows take the user's input only when modal, so that no command
// of the user's (a cell typed between a merge's records) runs inside it.
void BeginHeldCommand();
void EndHeldCommand();

// Runs the action once when the command running now is over: its handler has
// returned and its hold, if it took one, has ended. Outside any command it
// does nothing.
void AtCommandEnd(void (*action)());

struct InputBoxAnswer {
    bool cancelled = false;
    std::string text;
};
InputBoxAnswer InputBox(std::string_view prompt, std::string_view title = AppTitle, std::string_view defaultText = {});

}  // namespace pf
