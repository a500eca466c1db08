// draw/fonts_styles.h: the fonts of layout slots, window slots and reports on
// the output, the test for installed faces, and the line heights of a layout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {
class Surface;
struct CommonDialog;
}  // namespace pf

// Bits of a font style word.
constexpr int16_t StyleBold = 1;
constexpr int16_t StyleItalic = 2;
constexpr int16_t StyleUnderline = 4;
constexpr int16_t StyleStrikethrough = 128;
// The place of a face whose test is not to be listed as missing.
constexpr int16_t FontPlaceUnlisted = -1;
// A report's font: on the Reports window and its text box, and on paper.
inline constexpr const char* ReportBoxName = "ReportTxt";
inline constexpr const char* ReportWindowFace = "Courier New";
inline constexpr const char* ReportFace = "Arial";
constexpr double ReportPoints = 10;
// A layout font's size when its stored one is unusable.
constexpr int16_t DefaultPoints = 12;
// The text a font's line height is measured on.
inline constexpr const char* HeightSample = "Testy";
// The check mark of the hand-drawn check lists: "a" in Marlett.
inline constexpr const char* CheckMarkFace = "Marlett";
inline constexpr const char* CheckMarkText = "a";
constexpr double CheckMarkPoints = 14;

// The font dialog's options for layout and header fonts: screen and printer
// fonts, effects, fonts that look alike on both, existing and scalable fonts only.
constexpr int LayoutFontDialogFlags = 0x3 | 0x100 | 0x8000 | 0x10000 | 0x20000;

namespace QW1 {

// Starts the font dialog of a layout font at the face, size and style word,
// black, with those options; its Cancel raises ErrCancel.
void SetUpFontDialog(pf::CommonDialog& dialog, std::string_view face, double points, int16_t style);
// The style word of the font chosen in the dialog.
int16_t FNFontDialogStyle(const pf::CommonDialog& dialog);

// Bold, italic, underline and strikethrough of the output from the style word.
void SetOnlySty(const int16_t& style);
// The face when the screen (and with onPrinter -1 the printer) uses it as
// named, letter case included; otherwise "" and the face is listed as missing
// under place.
std::string CheckFontName(std::string_view face, int16_t onPrinter, int16_t place);
// The font of a layout slot of gPwork on the output; on the Reports window
// its text box takes the report font instead.
void SetFontSizeSty(int16_t slot);
// The report font on the output.
void FixedFont();

}  // namespace QW1

namespace QW2 {

// The window font of the slot on the printer while routed to it, else on the
// window; a face that is not installed becomes "Arial" in the font table.
void SetFontHere(pf::Surface& window, int16_t slot);

}  // namespace QW2

namespace qw {

// Measures the line height of every slot of gPwork's layout ("Testy") into
// attributes 4 to 7; on the printer when a printout or a printed report is
// under way.
void CalcHeights();

}  // namespace qw
