// platform/windows/clipboard.h: the system clipboard as text (Windows-1252).
#pragma once
#include <string>
#include <string_view>

namespace pf::clipboard {

void Clear();
// Replaces the clipboard's contents with the text.
void SetText(std::string_view text1252);
// The clipboard's text; "" when it holds none.
std::string GetText();
// True when the clipboard holds text (an empty text counts as none).
bool HasText();

}  // namespace pf::clipboard
