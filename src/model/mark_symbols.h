// model/mark_symbols.h: the mark letters of the show's vocabulary.
#pragma once
#include <string>

// Fifteen characters; character k + 1 is the letter of mark bit k.
extern std::string MarkSymbols;
inline constexpr const char* FactoryMarkSymbols = "ABCDEFPRSTW$?!*";
