// platform/windows/dialogs.h: the shared common dialog: file open and save, font and
// colour. The program sets what the dialog shows, calls Show..., and reads
// the answer back from the same fields. In tests the answers come from the
// script (platform/scripting/script.h).
#pragma once
#include <cstdint>
#include <string>

namespace pf {

// Flags of the file dialogs.
constexpr int cdlOFNReadOnly = 0x1;         // in and out: the read-only box is ticked
constexpr int cdlOFNOverwritePrompt = 0x2;  // ask before replacing a file
constexpr int cdlOFNHideReadOnly = 0x4;     // no read-only box
constexpr int cdlOFNNoChangeDir = 0x8;
constexpr int cdlOFNPathMustExist = 0x800;
constexpr int cdlOFNFileMustExist = 0x1000;
// Flags of the font dialog.
constexpr int cdlCFScreenFonts = 0x1;
constexpr int cdlCFEffects = 0x100;
constexpr int cdlCFLimitSize = 0x2000;  // sizes between Min and Max only
constexpr int cdlCFForceFontExist = 0x10000;
// Flag of the colour dialog: start at Color.
constexpr int cdlCCRGBInit = 0x1;

enum class DialogKind { Open, Save, Font, Color };

struct CommonDialog {
    // Cancel raises error 32755 (ErrCancel) instead of returning.
    bool cancelError = false;
    std::string dialogTitle;
    int flags = 0;

    // File dialogs. FileName is the initial name, a folder or a pattern such
    // as "*.qw3" before, and the chosen full path after. Filter pairs a
    // description with its patterns: "Shows (*.qw3)|*.qw3|All|*.*"; "*.*"
    // means every file. FilterIndex counts from 1 (0 is taken as 1).
    std::string fileName;
    std::string fileTitle;  // after: the chosen name without its folder
    std::string filter;
    int filterIndex = 0;
    std::string initDir;
    std::string defaultExt;

    // Font dialog; the size keeps its fraction (9.75).
    std::string fontName;
    double fontSize = 8.25;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;
    int min = 0;  // size limits, with cdlCFLimitSize
    int max = 0;

    // Colour dialog: red + 256 green + 65536 blue.
    int32_t color = 0;

    void ShowOpen();
    void ShowSave();
    void ShowFont();
    void ShowColor();
};

// What a test answers to a common dialog.
struct DialogAnswer {
    bool cancel = false;
    std::string fileName;  // the full path chosen
    int filterIndex = 0;   // 0 keeps the one asked
    bool readOnly = false;
    std::string fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;
    int32_t color = 0;

    static DialogAnswer Cancel();
    static DialogAnswer File(std::string path);
    static DialogAnswer Font(std::string name, double size, bool bold = false, bool italic = false);
    static DialogAnswer Color(int32_t color);
};

// A dialog as it was asked: its kind, every setting at the call, and the
// window it opened above ("" for none).
struct DialogAsked {
    DialogKind kind;
    CommonDialog settings;
    std::string owner;
};

}  // namespace pf
