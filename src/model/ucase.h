// model/ucase.h: upper case by the Windows-1252 letters, as the program's
// text comparisons and typed-text readers apply it.
#pragma once
#include <string>
#include <string_view>

// Every lower-case letter of Windows-1252 (a-z, the accented letters, š, œ, ž, ÿ)
// becomes its capital; every other byte is kept.
std::string UCase(std::string_view text);
char UCaseChar(char c);
