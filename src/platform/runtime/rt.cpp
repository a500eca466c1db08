// platform/runtime/rt.cpp: numbered errors, reading numbers from text, roundings and
// checked integer arithmetic.
#include "platform/runtime/rt.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <new>

namespace pf {

// Turns failed conversions and arithmetic into exceptions that carry an error number, so a caller
// gets a value in range or an RtError. Val reads text through ValRadix for "&" forms and
// from_chars for decimals, with BeyondLargest sorting overflow from underflow. CInt and CLng share
// RoundHalfEven and check the range after rounding. Failed checks go through Raise, which looks up
// the standard text, and ErrorNumberOf turns a caught exception back into a number. No state is
// kept between calls.
RtError::RtError(int32_t number, const std::string& description) : std::runtime_error(description), number_(number) {}

void Raise(int32_t number) { throw RtError(number, ErrorDescription(number)); }

void Raise(int32_t number, const std::string& description) { throw RtError(number, description); }

// Numbers without a case of their own share the default text, so a lookup never fails.
std::string ErrorDescription(int32_t number) {
    switch (number) {
        case 5: return "Invalid procedure call or argument";
        case ErrOverflow: return "Overflow";
        case ErrOutOfMemory: return "Out of memory";
        case ErrSubscript: return "Subscript out of range";
        case ErrDivisionByZero: return "Division by zero";
        case ErrTypeMismatch: return "Type mismatch";
        case 48: return "Error in loading DLL";
        case ErrInternal: return "Internal error";
        case ErrBadFileName: return "Bad file name or number";
        case ErrFileNotFound: return "File not found";
        case 55: return "File already open";
        case ErrDeviceIO: return "Device I/O error";
        case 58: return "File already exists";
        case ErrDiskFull: return "Disk full";
        case ErrReadPastEnd: return "Input past end of file";
        case 67: return "Too many files";
        case 68: return "Device unavailable";
        case ErrPermissionDenied: return "Permission denied";
        case ErrDiskNotReady: return "Disk not ready";
        case 74: return "Can't rename with different drive";
        case ErrPathFileAccess: return "Path/File access error";
        case ErrPathNotFound: return "Path not found";
        case 380: return "Invalid property value";
        case 482: return "Printer error";
        case 484: return "Problem getting printer information";
        case ErrCancel: return "Cancel was selected";
        default: return "Application-defined or object-defined error";
    }
}

// Standard library exceptions map to the nearest number: a failed allocation to out of memory,
// std::out_of_range to the subscript error. Anything else counts as internal.
int32_t ErrorNumberOf(const std::exception& e) {
    if (auto* rt = dynamic_cast<const RtError*>(&e)) return rt->Number();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return ErrOutOfMemory;
    if (dynamic_cast<const std::out_of_range*>(&e)) return ErrSubscript;
    return ErrInternal;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "&H" hex, "&O" or a bare "&" octal. Like the original platform, a value that
// fits 16 bits reads as a signed 16-bit number (&HFFFF is -1), one that fits
// 32 bits as a signed 32-bit number.
double ValRadix(std::string_view s) {
    // Index 0 holds the "&" that Val has already checked. With no digits after the prefix the
    // result is 0.
    std::size_t i = 1;
    int radix = 8;
    if (i < s.size() && (s[i] == 'H' || s[i] == 'h')) {
        radix = 16;
        ++i;
    } else if (i < s.size() && (s[i] == 'O' || s[i] == 'o')) {
        ++i;
    }
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        int d;
        if (IsDigit(c)) d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        // An octal number ends at 8 or 9, so "&18" reads as 1.
        if (d >= radix) break;
        v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        // Checked after each digit, so v is at most 32 bits wide before the next multiplication
        // and the 64-bit sum cannot wrap.
        if (v > 0xFFFFFFFFull) Raise(ErrOverflow);
    }
    // &H8000 gives -32768, while &H10000 takes the 32-bit path and gives 65536. The test is on the
    // value, not the digit count, so &H0000FFFF is also -1.
    if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// Whether a number too far out for a double (as from_chars reads it) is too
// large rather than too small: its first significant digit's place plus its
// exponent.
bool BeyondLargest(const std::string& num) {
    // Place counts digits before the point from the first nonzero one, or goes down by one for
    // each zero right after the point: 123.4 gives 3, 0.001 gives -2.
    int place = 0;
    bool significant = false, afterPoint = false;
    std::size_t i = 0;
    for (; i < num.size() && num[i] != 'e'; ++i) {
        const char c = num[i];
        if (c == '.') {
            afterPoint = true;
        } else if (IsDigit(c)) {
            if (!afterPoint && (significant || c != '0')) {
                significant = true;
                ++place;
            } else if (afterPoint && !significant) {
                if (c != '0') significant = true;
                else --place;
            }
        }
    }
    long long exponent = 0;
    if (i < num.size()) {
        const char* first = num.data() + i + 1;
        // from_chars refuses a leading plus sign for integers too.
        if (*first == '+') ++first;
        const auto read = std::from_chars(first, num.data() + num.size(), exponent);
        // The exponent itself does not fit a long long, so its sign alone decides.
        if (read.ec == std::errc::result_out_of_range) return num[i + 1] != '-';
    }
    // "1e400" gives 1 + 400, too large; "0.001e-400" gives -2 - 400, too small.
    return place + exponent > 0;
}

double RoundHalfEven(double v) {
    double fl = std::floor(v);
    double frac = v - fl;  // exact for every finite double
    if (frac > 0.5) return fl + 1;
    if (frac < 0.5) return fl;
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives
    // -2.
    return std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
}

}  // namespace

double Val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    // Blanks go even between digits, so "1 234" reads as 1234. A CR stays and ends the number.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
    if (!s.empty() && s[0] == '&') return ValRadix(s);

    // The longest leading number, copied in the form from_chars reads (which,
    // unlike strtod, never takes a decimal comma from the locale).
    std::string num;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool anyDigit = false;
    while (i < s.size() && IsDigit(s[i])) num.push_back(s[i++]), anyDigit = true;
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && IsDigit(s[i])) num.push_back(s[i++]), anyDigit = true;
    }
    // A lone sign or point is no number and reads as 0.
    if (!anyDigit) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        // The exponent is built apart and joined only once a digit follows, so "12E" or "5 days"
        // keeps its leading number. A D exponent is rewritten as e, which from_chars knows.
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ex.push_back(s[j++]);
            num += ex;
        }
    }
    const char* first = num.data() + (num[0] == '+' ? 1 : 0);
    double v = 0;
    // from_chars reports too large and too small with the same code and leaves v as it was, hence
    // the second look at the digits.
    if (std::from_chars(first, num.data() + num.size(), v).ec == std::errc::result_out_of_range) {
        if (BeyondLargest(num)) Raise(ErrOverflow);
        v = 0;  // below the smallest double
    }
    return v == 0 ? 0.0 : v;  // never a negative zero
}

int16_t CInt(double value) {
    double r = RoundHalfEven(value);
    // The negated test also catches NaN, which fails both comparisons. Rounding comes first:
    // 32767.5 becomes 32768 and raises, while -32768.5 becomes -32768 and fits.
    if (!(r >= -32768.0 && r <= 32767.0)) Raise(ErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
    double r = RoundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(ErrOverflow);
    return static_cast<int32_t>(r);
}

// Rounds down, so -2.5 gives -3, where Fix drops the fraction and gives -2.
double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

int16_t ToInt16(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) Raise(ErrOverflow);
    return static_cast<int16_t>(value);
}

int32_t ToInt32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) Raise(ErrOverflow);
    return static_cast<int32_t>(value);
}

float CSng(double value) {
    if (std::isnan(value)) Raise(ErrOverflow);
    float f = static_cast<float>(value);
    // A finite value too large for a float, such as 1e39, raises; a value already infinite passes
    // through.
    if (std::isinf(f) && !std::isinf(value)) Raise(ErrOverflow);
    return f;
}

int64_t IntDiv(int64_t a, int64_t b) {
    if (b == 0) Raise(ErrDivisionByZero);
    // The one quotient that does not fit: the negated minimum is one above the maximum.
    if (a == std::numeric_limits<int64_t>::min() && b == -1) Raise(ErrOverflow);
    return a / b;
}

int64_t Mod(int64_t a, int64_t b) {
    if (b == 0) Raise(ErrDivisionByZero);
    // The remainder by -1 is 0 for any a, and returning early avoids the minimum % -1, which is
    // undefined in C++. Otherwise the result takes the sign of a: -7 and 3 give -1.
    if (b == -1) return 0;
    return a % b;
}

}  // namespace pf
