// platform/runtime/rt_format.cpp: numbers as text, alone (Str) and through format patterns.
#include "platform/runtime/rt.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pf {

namespace {

// A magnitude as significant decimal digits: value = 0.digits * 10^point,
// i.e. `point` digits stand before the decimal point. Going through a fixed
// number of significant digits, as the original platform did, is what makes
// 1.005 read as 1.005 rather than 1.00499999999999989...
struct Decimal {
    std::string digits;  // no leading zero; empty for zero
    int point = 0;
};

Decimal ToDecimal(double magnitude, int significant) {
    Decimal d;
    if (magnitude == 0 || !std::isfinite(magnitude)) return d;
    // to_chars, not printf: the locale must never bring a decimal comma.
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1);
    std::string s(buf, written.ptr);
    std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Digit k of the number counted from the first significant one, 0 beyond it.
char DigitAt(const Decimal& d, int k) { return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0'; }

// Rounds half away from zero to `decimals` places; returns the whole part's
// digits (empty for zero) and exactly `decimals` fraction digits.
void RoundTo(const Decimal& d, int decimals, std::string& whole, std::string& fraction) {
    int keep = d.point + decimals;  // significant digits that survive
    std::string kept;
    for (int k = 0; k < keep; ++k) kept.push_back(DigitAt(d, k));
    int point = d.point;
    if (keep >= 0 && DigitAt(d, keep) >= '5') {
        int k = keep - 1;
        while (k >= 0 && kept[k] == '9') kept[k--] = '0';
        if (k >= 0) {
            ++kept[k];
        } else {
            kept.insert(kept.begin(), '1');
            ++point;
        }
    }
    // kept now holds the digits from 10^(point-1) down to 10^-decimals.
    whole.clear();
    fraction.clear();
    int total = static_cast<int>(kept.size());
    for (int k = 0; k < point; ++k) whole.push_back(k < total ? kept[k] : '0');
    for (int i = 0; i < decimals; ++i) {
        int k = point + i;
        fraction.push_back(k >= 0 && k < total ? kept[k] : '0');
    }
    std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
}

// The digits of a number with no blank before it: "12", "-3", ".5", "1E-05".
std::string PlainNumber(double value, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
    Decimal d = ToDecimal(std::fabs(value), significant);
    if (d.digits.empty()) return "0";
    std::string out = value < 0 ? "-" : "";
    int exp10 = d.point - 1;
    if (exp10 >= significant || exp10 < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        return out + buf;
    }
    if (d.point <= 0) return out + "." + std::string(-d.point, '0') + d.digits;
    if (static_cast<int>(d.digits.size()) <= d.point)
        return out + d.digits + std::string(d.point - d.digits.size(), '0');
    return out + d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
}

std::string StrOf(double value, int significant) {
    std::string s = PlainNumber(value, significant);
    return s[0] == '-' ? s : " " + s;
}

// One section of a format pattern, taken apart.
struct Item {
    enum Kind { Required, Optional, Point, Comma, Literal } kind;
    std::string text;  // for Literal
};

struct Section {
    std::vector<Item> items;
    int percent = 0;
};

Section ParseSection(std::string_view p) {
    Section s;
    bool seenPoint = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '0') s.items.push_back({Item::Required, {}});
        else if (c == '#') s.items.push_back({Item::Optional, {}});
        else if (c == '.' && !seenPoint) s.items.push_back({Item::Point, {}}), seenPoint = true;
        else if (c == ',' && !seenPoint) s.items.push_back({Item::Comma, {}});
        else if (c == '\\' && i + 1 < p.size()) s.items.push_back({Item::Literal, std::string(1, p[++i])});
        else if (c == '"') {
            std::size_t end = p.find('"', i + 1);
            if (end == std::string_view::npos) end = p.size();
            s.items.push_back({Item::Literal, std::string(p.substr(i + 1, end - i - 1))});
            i = end;
        } else {
            if (c == '%') ++s.percent;
            s.items.push_back({Item::Literal, std::string(1, c)});
        }
    }
    return s;
}

bool IsDigitItem(const Item& it) { return it.kind == Item::Required || it.kind == Item::Optional; }

// Formats a magnitude through one section; `negative` asks for a leading "-".
std::string FormatSection(double magnitude, const Section& sec, bool negative) {
    const auto& items = sec.items;
    int n = static_cast<int>(items.size());
    int pointAt = n;
    for (int i = 0; i < n; ++i)
        if (items[i].kind == Item::Point) pointAt = i;

    // Integer part: where its digit placeholders start and end.
    int firstDigit = -1, lastDigit = -1, firstRequired = -1;
    for (int i = 0; i < pointAt; ++i) {
        if (!IsDigitItem(items[i])) continue;
        if (firstDigit < 0) firstDigit = i;
        lastDigit = i;
        if (items[i].kind == Item::Required && firstRequired < 0) firstRequired = i;
    }
    // Commas right after the last integer digit scale by 1000; one between
    // digit placeholders asks for thousands grouping.
    bool group = false;
    int scale = 0;
    for (int i = 0; i < pointAt; ++i) {
        if (items[i].kind != Item::Comma) continue;
        bool digitAfter = false;
        for (int j = i + 1; j < pointAt; ++j) digitAfter = digitAfter || IsDigitItem(items[j]);
        if (i > firstDigit && firstDigit >= 0 && digitAfter) group = true;
        else if (firstDigit >= 0 && i > lastDigit) ++scale;
    }
    int minWhole = 0;
    if (firstRequired >= 0)
        for (int i = firstRequired; i <= lastDigit; ++i) minWhole += IsDigitItem(items[i]) ? 1 : 0;
    int decimals = 0;
    for (int i = pointAt + 1; i < n; ++i) decimals += IsDigitItem(items[i]) ? 1 : 0;

    double v = magnitude;
    for (int i = 0; i < sec.percent; ++i) v *= 100;
    for (int i = 0; i < scale; ++i) v /= 1000;
    std::string whole, fraction;
    RoundTo(ToDecimal(v, 15), decimals, whole, fraction);
    bool zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(whole.size()) < minWhole) whole.insert(0, minWhole - whole.size(), '0');

    // Trailing "#" places drop their zeros.
    std::vector<int> fracKinds;
    for (int i = pointAt + 1; i < n; ++i)
        if (IsDigitItem(items[i])) fracKinds.push_back(items[i].kind);
    int shown = decimals;
    while (shown > 0 && fracKinds[shown - 1] == Item::Optional && fraction[shown - 1] == '0') --shown;

    // The integer part is built from the right, so extra digits land at the
    // leftmost placeholder and literals between placeholders keep their place.
    std::string rev;
    int w = static_cast<int>(whole.size());
    int next = w - 1;  // next digit of `whole` to place
    auto putDigit = [&](int k) {
        int fromRight = w - 1 - k;
        if (group && fromRight > 0 && fromRight % 3 == 0) rev.push_back(',');
        rev.push_back(whole[k]);
    };
    for (int i = pointAt - 1; i >= 0; --i) {
        const Item& it = items[i];
        if (IsDigitItem(it)) {
            if (i == firstDigit) {
                while (next >= 0) putDigit(next--);
            } else if (next >= 0) {
                putDigit(next--);
            }
        } else if (it.kind == Item::Literal) {
            rev.append(it.text.rbegin(), it.text.rend());
        }
    }
    std::string out(rev.rbegin(), rev.rend());

    if (pointAt < n) {
        out.push_back('.');
        int f = 0;
        for (int i = pointAt + 1; i < n; ++i) {
            const Item& it = items[i];
            if (IsDigitItem(it)) {
                if (f < shown) out.push_back(fraction[f]);
                ++f;
            } else if (it.kind == Item::Literal) {
                out += it.text;
            } else if (it.kind == Item::Comma) {
                out.push_back(',');
            }
        }
    }
    return negative && !zero ? "-" + out : out;
}

std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '"') quoted = !quoted;
        else if (c == '\\' && !quoted) ++i;
        else if (c == ';' && !quoted) {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(pattern.substr(start));
    return parts;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string Str(double value) { return StrOf(value, 15); }
std::string Str(float value) { return StrOf(value, 7); }
std::string Str(int value) { return StrOf(value, 15); }
std::string Str(unsigned value) { return StrOf(value, 15); }
std::string Str(long value) { return StrOf(static_cast<double>(value), 15); }
std::string Str(unsigned long value) { return StrOf(static_cast<double>(value), 15); }
std::string Str(long long value) { return StrOf(static_cast<double>(value), 15); }
std::string Str(unsigned long long value) { return StrOf(static_cast<double>(value), 15); }

std::string Format(double value, std::string_view pattern) {
    if (pattern.empty() || SameName(pattern, "General Number")) {
        std::string s = PlainNumber(value, 15);
        // Alone a fraction keeps its leading zero here: Format(.5) is "0.5".
        if (s[0] == '.') return "0" + s;
        if (s.compare(0, 2, "-.") == 0) return "-0" + s.substr(1);
        return s;
    }
    if (SameName(pattern, "Fixed")) pattern = "0.00";
    else if (SameName(pattern, "Standard")) pattern = "#,##0.00";
    else if (SameName(pattern, "Percent")) pattern = "0.00%";

    std::vector<std::string_view> parts = SplitSections(pattern);
    double magnitude = std::fabs(value);
    if (value < 0 && parts.size() >= 2 && !parts[1].empty())
        return FormatSection(magnitude, ParseSection(parts[1]), false);
    if (value == 0 && parts.size() >= 3 && !parts[2].empty())
        return FormatSection(magnitude, ParseSection(parts[2]), false);
    return FormatSection(magnitude, ParseSection(parts[0]), value < 0);
}

}  // namespace pf
