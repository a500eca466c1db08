// platform/runtime/val_unbounded.h: reading a number from outside text, where
// one too large for any type must be refused rather than stop the program.
#pragma once
#include <string_view>

namespace pf {

// Val, except that a number beyond the double range reads as infinity of its
// sign instead of raising error 6, so that the caller's range check refuses it.
double ValUnbounded(std::string_view text);

// CSng, except that a number beyond the single range becomes infinity of its
// sign instead of raising error 6, for a reading kept in single precision.
float SngUnbounded(double value);

// Whether a text begins with a number, after blanks: a digit, or a sign or a
// point before one. "abc", "nan" and "inf" hold none, though Val reads them
// as 0: a field that takes a number refuses them instead.
bool BeginsWithNumber(std::string_view text);

}  // namespace pf
