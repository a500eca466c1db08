// platform/runtime/rt.h: the runtime rules every procedure relies on: numbered errors,
// reading numbers from text, the roundings, checked integers, numbers as text.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pf {

constexpr int32_t ErrOutOfMemory = 7;
constexpr int32_t ErrOverflow = 6;
constexpr int32_t ErrSubscript = 9;
constexpr int32_t ErrDivisionByZero = 11;
constexpr int32_t ErrTypeMismatch = 13;
constexpr int32_t ErrInternal = 51;  // any C++ failure that carries no number of its own
constexpr int32_t ErrBadFileName = 52;
constexpr int32_t ErrFileNotFound = 53;
constexpr int32_t ErrDeviceIO = 57;
constexpr int32_t ErrDiskFull = 61;
constexpr int32_t ErrReadPastEnd = 62;
constexpr int32_t ErrPermissionDenied = 70;
constexpr int32_t ErrDiskNotReady = 71;
constexpr int32_t ErrPathFileAccess = 75;
constexpr int32_t ErrPathNotFound = 76;
constexpr int32_t ErrCancel = 32755;  // a common dialog's Cancel

// A numbered run-time error; the error entry answers it by its number.
class RtError : public std::runtime_error {
public:
    RtError(int32_t number, const std::string& description);
    int32_t Number() const { return number_; }

private:
    int32_t number_;
};

// Throws RtError with the standard description of the number.
[[noreturn]] void Raise(int32_t number);
[[noreturn]] void Raise(int32_t number, const std::string& description);

// The standard description text of an error number ("Overflow", "File not found", ...).
std::string ErrorDescription(int32_t number);

// The number an exception stands for: RtError's own, 7 for bad_alloc, 9 for
// out_of_range, 51 for any other.
int32_t ErrorNumberOf(const std::exception& e);

// The longest leading decimal number after blanks, tabs and line feeds are
// dropped anywhere (sign, digits, one point, exponent E or D); "&H" hex and
// "&O" octal, a value within 16 or 32 bits read as signed ("&HFFFF" is -1);
// 0 when the text begins with none; error 6 beyond the double range.
double Val(std::string_view text);

// Whole numbers: half to even, error 6 outside the target's range.
int16_t CInt(double value);
int32_t CLng(double value);
// Whole part rounding down (-2.5 gives -3) and toward zero (-2.5 gives -2).
double Int(double value);
double Fix(double value);
// Checked stores: error 6 outside the range, never a wrap.
int16_t ToInt16(int64_t value);
int32_t ToInt32(int64_t value);
// Single precision where a procedure computes in single.
float CSng(double value);
// Integer division truncating toward zero and its remainder; error 11 on zero.
int64_t IntDiv(int64_t a, int64_t b);
int64_t Mod(int64_t a, int64_t b);

// A number alone as text: one leading blank when not negative (" 12", "-3", " .5").
// Fifteen significant digits (seven for a float), no zero before the point,
// exponent form from 1E+15 up and below .0001 (" 1E-05").
std::string Str(double value);
std::string Str(float value);
// Whole numbers pick these, so an integer argument is never ambiguous.
std::string Str(int value);
std::string Str(unsigned value);
std::string Str(long value);
std::string Str(unsigned long value);
std::string Str(long long value);
std::string Str(unsigned long long value);
// A number through a format pattern ("#####", "###.00", " ####.0", "Standard", ...).
// "0" is a digit always shown, "#" a digit shown only when significant, "." the
// decimal point, "," between digits groups thousands (before the point: divides
// by 1000), "%" multiplies by 100, "\x" and "..." are literal, every other
// character is kept; up to three sections "positive;negative;zero". Named:
// "General Number", "Fixed", "Standard", "Percent". Halves round away from zero
// (2.5 gives 3), unlike CInt; an empty pattern gives the number's own digits.
std::string Format(double value, std::string_view pattern);

}  // namespace pf
