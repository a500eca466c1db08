// platform/windows/sendkeys.cpp: the key-string notation and its delivery.
#include "platform/windows/sendkeys.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cctype>

#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/key_map_internal.h"

// Qt's own entry for typed keys: the full road of a key from the window
// system, menu shortcuts included (exported by Qt Gui for its test library).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text,
                                    bool autorep, ushort count);

namespace pf {

// The modifiers of the stroke being delivered; Deliver sets it around the two key events and then
// puts the old value back.
extern int gSentModifiers;

namespace {

struct NamedKey {
    const char* name;
    int code;
};

// Names stand in capitals because Braced capitalizes what it reads before comparing, so "{enter}"
// works too.
constexpr NamedKey Names[] = {
    {"BACKSPACE", vbKeyBack},    {"BS", vbKeyBack},
    {"BKSP", vbKeyBack},         {"BREAK", vbKeyPause},
    {"CAPSLOCK", vbKeyCapital},  {"DELETE", vbKeyDelete},
    {"DEL", vbKeyDelete},        {"DOWN", vbKeyDown},
    {"END", vbKeyEnd},           {"ENTER", vbKeyReturn},
    {"ESC", vbKeyEscape},        {"HELP", vbKeyHelp},
    {"HOME", vbKeyHome},         {"INSERT", vbKeyInsert},
    {"INS", vbKeyInsert},        {"LEFT", vbKeyLeft},
    {"NUMLOCK", vbKeyNumlock},   {"PGDN", vbKeyPageDown},
    {"PGUP", vbKeyPageUp},       {"PRTSC", vbKeyPrint},
    {"RIGHT", vbKeyRight},       {"SCROLLLOCK", vbKeyScrollLock},
    {"TAB", vbKeyTab},           {"UP", vbKeyUp},
    {"ADD", vbKeyAdd},           {"SUBTRACT", vbKeySubtract},
    {"MULTIPLY", vbKeyMultiply}, {"DIVIDE", vbKeyDivide},
};

// Being noreturn, it can end a switch case: the '}' case in Parse would otherwise run on into
// default.
[[noreturn]] void Bad() { Raise(5); }

// The stroke that types one character with the modifiers held.
KeyStroke CharStroke(unsigned char ch, int held) {
    KeyStroke k;
    int shift = 0;
    if (!KeyForChar(ch, k.keyCode, shift)) k.keyCode = 0;  // typed by its character alone
    k.shift = held | shift;
    // With Ctrl or Alt held the stroke types no text, except that Ctrl alone with a letter gives
    // its control character: "^c" is 67 - 65 + 1 = 3.
    if (held & (vbCtrlMask | vbAltMask)) {
        if ((held & vbCtrlMask) && !(held & vbAltMask) && std::isalpha(ch))
            k.text = std::string(1, static_cast<char>(std::toupper(ch) - 'A' + 1));
        return k;
    }
    // Only letters change with a held Shift: "+a" types "A", while "+1" keeps the text "1" and
    // carries the Shift mask.
    if ((held & vbShiftMask) && std::isalpha(ch)) ch = static_cast<unsigned char>(std::toupper(ch));
    k.text = std::string(1, static_cast<char>(ch));
    return k;
}

// Only Enter, Backspace and Escape get text here; the other named keys, Tab among them, go by
// their code alone.
KeyStroke NamedStroke(int code, int held) {
    KeyStroke k;
    k.keyCode = code;
    k.shift = held;
    if (code == vbKeyReturn) k.text = "\r";
    else if (code == vbKeyBack) k.text = "\b";
    else if (code == vbKeyEscape) k.text = "\x1b";
    return k;
}

// One {...} item from just after the brace; pos ends after the closing brace.
std::vector<KeyStroke> Braced(std::string_view keys, std::size_t& pos, int held) {
    // "{}}" types a closing brace: the first character may be "}".
    std::size_t close = keys.find('}', pos + 1);
    if (close == std::string_view::npos) Bad();
    const std::string_view inside = keys.substr(pos, close - pos);
    pos = close + 1;
    std::string_view name = inside;
    int count = 1;
    // The search starts at the second character so that a blank can itself be the key: "{  3}"
    // types three blanks.
    const std::size_t blank = inside.find(' ', 1);
    if (blank != std::string_view::npos) {
        name = inside.substr(0, blank);
        const std::string_view number = inside.substr(blank + 1);
        // Five digits at most keep the count at 99999 or less, well inside an int. A count of 0 is
        // accepted and gives no stroke.
        if (number.empty() || number.size() > 5) Bad();
        count = 0;
        for (char ch : number) {
            if (!std::isdigit(static_cast<unsigned char>(ch))) Bad();
            count = count * 10 + (ch - '0');
        }
    }
    if (name.empty()) Bad();
    KeyStroke stroke;
    // A single character is typed as itself, whatever it means outside braces, so "{F}" is the
    // letter and not a function key.
    if (name.size() == 1) {
        stroke = CharStroke(static_cast<unsigned char>(name[0]), held);
    } else {
        std::string upper;
        for (char ch : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        int code = 0;
        for (const NamedKey& n : Names)
            if (upper == n.name) code = n.code;
        // Reached only when the table has no such name. An F followed by anything but digits is an
        // error, and "F5" gives vbKeyF1 + 4.
        if (code == 0 && upper.size() >= 2 && upper[0] == 'F') {
            int f = 0;
            for (std::size_t i = 1; i < upper.size(); ++i) {
                if (!std::isdigit(static_cast<unsigned char>(upper[i]))) Bad();
                f = f * 10 + (upper[i] - '0');
            }
            if (f < 1 || f > 16) Bad();
            code = vbKeyF1 + f - 1;
        }
        if (code == 0) Bad();
        stroke = NamedStroke(code, held);
    }
    return std::vector<KeyStroke>(static_cast<std::size_t>(count), stroke);
}

// Turns keys from pos on into strokes. held gathers the modifiers for the next key or group; outer
// carries those of the enclosing groups. pos is shared with the nested call, so reading goes on
// after the closing parenthesis: in "+(ab)c" Shift holds for a and b, not for c.
void Parse(std::string_view keys, std::size_t& pos, std::vector<KeyStroke>& out, bool inGroup, int outer) {
    int held = 0;
    while (pos < keys.size()) {
        const char ch = keys[pos];
        switch (ch) {
            case '+':
                held |= vbShiftMask;
                ++pos;
                // continue passes over the reset of held below, so modifiers add up: "^+a" has
                // both Ctrl and Shift.
                continue;
            case '^':
                held |= vbCtrlMask;
                ++pos;
                continue;
            case '%':
                held |= vbAltMask;
                ++pos;
                continue;
            case '~':
                out.push_back(NamedStroke(vbKeyReturn, outer | held));
                ++pos;
                break;
            case '{': {
                ++pos;
                for (KeyStroke& k : Braced(keys, pos, outer | held)) out.push_back(k);
                break;
            }
            case '(':
                ++pos;
                Parse(keys, pos, out, true, outer | held);
                break;
            case ')':
                // A parenthesis that closes nothing, or a modifier with no key after it as in
                // "(a+)", is an error.
                if (!inGroup || held) Bad();
                ++pos;
                return;
            case '}': Bad();
            default: out.push_back(CharStroke(static_cast<unsigned char>(ch), outer | held)); ++pos;
        }
        held = 0;
    }
    // The string may not end inside a group or just after a modifier, as "(ab" and "a+" do.
    if (inGroup || held) Bad();
}

void Deliver(const KeyStroke& k) {
    // The target is looked up for each stroke, so after a Tab has moved the focus the next key
    // goes to the newly focused widget.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    Qt::KeyboardModifiers mods;
    if (k.shift & vbShiftMask) mods |= Qt::ShiftModifier;
    if (k.shift & vbCtrlMask) mods |= Qt::ControlModifier;
    if (k.shift & vbAltMask) mods |= Qt::AltModifier;
    const QString text = ToQString(k.text);
    Qt::Key key = QtKey(k.keyCode);
    // Qt has a key of its own for Shift+Tab, Key_Backtab.
    if (key == Qt::Key_Tab && (k.shift & vbShiftMask)) key = Qt::Key_Backtab;
    // Qt numbers Latin-1 character keys by their capital's code point, so a character without a
    // known key code can still name its key.
    if (key == Qt::Key_unknown && !text.isEmpty()) key = static_cast<Qt::Key>(text.at(0).toUpper().unicode());
    QWindow* window = target->window()->windowHandle();
    // Without a native window there is nothing to send the event through, so the widget gets the
    // stroke directly.
    if (!window) {
        DeliverKeyStroke(target, k.keyCode, k.shift, text);
        return;
    }
    // Saved rather than cleared afterwards, so that a delivery nested in a handler's own event
    // loop leaves the outer stroke's modifiers in place.
    const int previous = gSentModifiers;
    gSentModifiers = k.shift;
    qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text, false, 1);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text, false, 1);
    gSentModifiers = previous;
}

}  // namespace

std::vector<KeyStroke> ParseKeyString(std::string_view keys) {
    std::vector<KeyStroke> out;
    std::size_t pos = 0;
    Parse(keys, pos, out, false, 0);
    return out;
}

void SendKeys(std::string_view keys) {
    // Parsed before the timer is set, so a bad string raises its error in the caller. The strokes
    // own their text, and keys need not outlive this call.
    std::vector<KeyStroke> strokes = ParseKeyString(keys);
    if (strokes.empty()) return;
    QTimer::singleShot(0, qApp, [strokes = std::move(strokes)] {
        for (const KeyStroke& k : strokes) Deliver(k);
    });
}

}  // namespace pf
