// platform/runtime/text1252.h: the Qt boundary for text. Everything above the platform
// holds single-byte Windows-1252 text; only here does it meet Unicode.
#pragma once
#include <string>
#include <string_view>

class QString;

namespace pf {

// A character with no Windows-1252 code becomes "?".
std::string FromUnicode(const QString& text);
QString ToQString(std::string_view text1252);
// UTF-8 (file names from the system) to Windows-1252 and back.
std::string Utf8To1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view text1252);

}  // namespace pf
