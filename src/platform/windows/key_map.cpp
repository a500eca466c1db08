// platform/windows/key_map.cpp: key codes to Qt keys and back, US keyboard.
#include <QtGlobal>

#include "platform/windows/key_codes.h"
#include "platform/windows/key_map_internal.h"

namespace pf {

namespace {

struct CharKey {
    int code;
    char plain;
    char shifted;
};

// The keys that type punctuation, with and without Shift.
constexpr CharKey CharKeys[] = {
    {48, '0', ')'},   {49, '1', '!'},  {50, '2', '@'},   {51, '3', '#'},  {52, '4', '$'},  {53, '5', '%'},
    {54, '6', '^'},   {55, '7', '&'},  {56, '8', '*'},   {57, '9', '('},  {186, ';', ':'}, {187, '=', '+'},
    {188, ',', '<'},  {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'},
    {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'}, {32, ' ', ' '},
};

struct NamedKey {
    int code;
    Qt::Key key;
};

constexpr NamedKey NamedKeys[] = {
    {vbKeyBack, Qt::Key_Backspace},
    {vbKeyTab, Qt::Key_Tab},
    {vbKeyReturn, Qt::Key_Return},
    {vbKeyShift, Qt::Key_Shift},
    {vbKeyControl, Qt::Key_Control},
    {vbKeyMenu, Qt::Key_Alt},
    {vbKeyPause, Qt::Key_Pause},
    {vbKeyCapital, Qt::Key_CapsLock},
    {vbKeyEscape, Qt::Key_Escape},
    {vbKeyPageUp, Qt::Key_PageUp},
    {vbKeyPageDown, Qt::Key_PageDown},
    {vbKeyEnd, Qt::Key_End},
    {vbKeyHome, Qt::Key_Home},
    {vbKeyLeft, Qt::Key_Left},
    {vbKeyUp, Qt::Key_Up},
    {vbKeyRight, Qt::Key_Right},
    {vbKeyDown, Qt::Key_Down},
    {vbKeyPrint, Qt::Key_Print},
    {vbKeyInsert, Qt::Key_Insert},
    {vbKeyDelete, Qt::Key_Delete},
    {vbKeyHelp, Qt::Key_Help},
    {vbKeyNumlock, Qt::Key_NumLock},
    {vbKeyScrollLock, Qt::Key_ScrollLock},
    {vbKeyMultiply, Qt::Key_Asterisk},
    {vbKeyAdd, Qt::Key_Plus},
    {vbKeySubtract, Qt::Key_Minus},
    {vbKeyDecimal, Qt::Key_Period},
    {vbKeyDivide, Qt::Key_Slash},
};

}  // namespace

int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey == Qt::Key_Enter) return vbKeyReturn;
    if (qtKey == Qt::Key_Backtab) return vbKeyTab;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16) return vbKeyF1 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vbKeyA + (qtKey - Qt::Key_A);
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vbKeyNumpad0 + (qtKey - Qt::Key_0);
        for (const NamedKey& k : NamedKeys)
            if (k.key == qtKey && k.code >= vbKeyMultiply && k.code <= vbKeyDivide) return k.code;
    }
    for (const NamedKey& k : NamedKeys)
        if (k.key == qtKey && (k.code < vbKeyMultiply || k.code > vbKeyDivide)) return k.code;
    // Qt names the character the key typed; the code is the key's.
    if (qtKey > 0 && qtKey < 0x7F) {
        for (const CharKey& k : CharKeys)
            if (qtKey == k.plain || qtKey == k.shifted) return k.code;
    }
    return 0;
}

Qt::Key QtKey(int code) {
    if (code >= vbKeyF1 && code <= vbKeyF1 + 15) return static_cast<Qt::Key>(Qt::Key_F1 + (code - vbKeyF1));
    if (code >= vbKeyA && code <= vbKeyA + 25) return static_cast<Qt::Key>(Qt::Key_A + (code - vbKeyA));
    if (code >= vbKeyNumpad0 && code <= vbKeyNumpad0 + 9)
        return static_cast<Qt::Key>(Qt::Key_0 + (code - vbKeyNumpad0));
    for (const NamedKey& k : NamedKeys)
        if (k.code == code) return k.key;
    for (const CharKey& k : CharKeys)
        if (k.code == code) return static_cast<Qt::Key>(static_cast<unsigned char>(k.plain));
    return Qt::Key_unknown;
}

bool KeyForChar(unsigned char ch, int& keyCode, int& shift) {
    shift = 0;
    if (ch >= 'a' && ch <= 'z') {
        keyCode = vbKeyA + (ch - 'a');
        return true;
    }
    if (ch >= 'A' && ch <= 'Z') {
        keyCode = vbKeyA + (ch - 'A');
        shift = 1;
        return true;
    }
    for (const CharKey& k : CharKeys) {
        if (ch == static_cast<unsigned char>(k.plain)) {
            keyCode = k.code;
            return true;
        }
        if (ch == static_cast<unsigned char>(k.shifted)) {
            keyCode = k.code;
            shift = 1;
            return true;
        }
    }
    return false;
}

}  // namespace pf
