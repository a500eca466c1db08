// platform/drawing/fonts.h: font faces as the program names them. Linux lacks the
// Windows faces the program asks for, so each has an installed metric twin,
// and the face read-back answers the asked name while its twin stands in.
// "Marlett" is drawn by the platform itself.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// A font as a surface or control holds it.
struct FontSpec {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const FontSpec&) const = default;
};

// The face a request ends up with: the asked name when the face is installed
// or stands in through its twin (compared case-sensitively, as the program's
// font checks do); otherwise the name of the face chosen in its place.
std::string FaceInUse(std::string_view requested);

// The faces a font list offers: the installed ones and the aliased names
// whose twin is installed, sorted.
std::vector<std::string> FontFaces();

// The symbol face whose glyphs the platform draws ("Marlett").
bool IsSymbolFace(std::string_view face);

// Measuring in twips, independent of the device: the same text measures the
// same on the screen and on the printer.
double TextWidthTwips(const FontSpec& font, std::string_view line1252);
// One line with its leading.
double LineHeightTwips(const FontSpec& font);
double AscentTwips(const FontSpec& font);

}  // namespace pf
