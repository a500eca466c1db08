// platform/runtime/datetime.cpp: the one clock (system or test), date patterns, chance.
#include "platform/runtime/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace pf {

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    // The year is taken to start in March, so January and February belong to the year before and a
    // leap day comes last.
    y -= m <= 2;
    // Division truncates toward zero, so years below 0 are shifted first to round down: year -1
    // belongs to era -1.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March; 153 is the length of five months from March on. For 1 May, (153 * 2 + 2)
    // / 5 = 61, which is March and April.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 1 March of year 0 and
    // 1970-01-01, which therefore gives 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, or the last days of a cycle would spill into
    // the next year: day 146096 gives 145999 / 365 = 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0. Day 306 gives 1532 / 153 = 10, which the lines below turn
    // into 1 January of the next civil year.
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 0 Sunday .. 6 Saturday.
int Weekday(const DateTime& t) {
    int64_t z = DaysFromCivil(t.year, t.month, t.day);
    // Day 0 was a Thursday, hence the 4. Below -4 the remainder is zero or negative, so it is
    // counted back from 6: day -5 is a Saturday.
    return static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
}

bool gTestClock = false;
double gTestSeconds = 0;  // local seconds since 1970-01-01 00:00 of the test clock

// Counts the fields as they stand, without a time zone and without range checks; a second of 60
// simply runs into the next minute.
double LocalSecondsOf(const DateTime& t) {
    return static_cast<double>(DaysFromCivil(t.year, t.month, t.day)) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 +
           t.second;
}

DateTime DateTimeOf(double localSeconds) {
    // Rounding down, not toward zero, keeps times before 1970 right: -1 becomes day -1 with 86399
    // seconds left, so 23:59:59 on 31 December 1969.
    double whole = std::floor(localSeconds);
    int64_t days = static_cast<int64_t>(std::floor(whole / 86400.0));
    int64_t rest = static_cast<int64_t>(whole) - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

double SystemLocalSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    // The zone and summer time enter here; the local fields are then counted as plain seconds, to
    // match what the test clock holds.
    localtime_r(&ts.tv_sec, &tm);
    DateTime t{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return LocalSecondsOf(t) + ts.tv_nsec / 1e9;
}

double LocalSeconds() { return gTestClock ? gTestSeconds : SystemLocalSeconds(); }

constexpr const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The caller must keep `at` within s, or the unsigned subtraction wraps. This tests a prefix, so
// an exact match needs a length check as well.
bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view word) {
    if (s.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(s[at + i]) != Lower(word[i])) return false;
    return true;
}

std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// A pattern cut into runs of one placeholder letter and literal text.
struct Token {
    char letter = 0;  // 'd','m','y','h','n','s','w','q', 'A' for an AM/PM marker; 0 literal
    int count = 0;
    std::string text;  // literal text, or the AM/PM spelling
};

std::vector<Token> Tokenize(std::string_view p) {
    std::vector<Token> tokens;
    auto literal = [&](std::string_view s) {
        // Neighbouring literal pieces join into one token, whether they were quoted, escaped or
        // plain.
        if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
        tokens.back().text += s;
    };
    for (std::size_t i = 0; i < p.size();) {
        char c = Lower(p[i]);
        // The markers must be caught before single letters are looked at, or the M in them would
        // be read as a month.
        if (StartsWithNoCase(p, i, "AMPM")) {
            tokens.push_back({'A', 0, "AMPM"});
            i += 4;
        } else if (StartsWithNoCase(p, i, "AM/PM") || StartsWithNoCase(p, i, "A/P")) {
            std::size_t len = StartsWithNoCase(p, i, "AM/PM") ? 5 : 3;
            tokens.push_back({'A', 0, std::string(p.substr(i, len))});
            i += len;
        } else if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's' || c == 'w' || c == 'q') {
            std::size_t j = i;
            while (j < p.size() && Lower(p[j]) == c) ++j;
            tokens.push_back({c, static_cast<int>(j - i), {}});
            i = j;
        } else if (p[i] == '\\' && i + 1 < p.size()) {
            literal(p.substr(i + 1, 1));
            i += 2;
        } else if (p[i] == '"') {
            std::size_t end = p.find('"', i + 1);
            // An unclosed quote takes in the rest of the pattern; i then passes the end, which
            // stops the loop.
            if (end == std::string_view::npos) end = p.size();
            literal(p.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            literal(p.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// "m" and "mm" mean minutes right after an hour or right before seconds.
bool IsMinute(const std::vector<Token>& tokens, std::size_t k) {
    // Three or more letters ask for a month name, whatever stands beside them.
    if (tokens[k].count > 2) return false;
    for (std::size_t j = k; j-- > 0;) {
        // Literals between placeholders do not count, so in "hh:mm" the colon is skipped and the
        // hour is found.
        if (tokens[j].letter == 0) continue;
        if (tokens[j].letter == 'h') return true;
        break;
    }
    for (std::size_t j = k + 1; j < tokens.size(); ++j) {
        if (tokens[j].letter == 0) continue;
        return tokens[j].letter == 's';
    }
    return false;
}

// Needs the hour of the 24-hour clock: 0 to 11 are AM, 12 and later PM.
std::string AmPm(const Token& t, int hour) {
    bool pm = hour >= 12;
    std::string_view s = t.text;
    if (StartsWithNoCase(s, 0, "AMPM")) return pm ? "PM" : "AM";
    if (s.size() == 5) return std::string(pm ? s.substr(3, 2) : s.substr(0, 2));  // keeps the pattern's case
    return std::string(pm ? s.substr(2, 1) : s.substr(0, 1));
}

// Shared by the whole process and not locked. Until Randomize runs, each start of the program
// draws the same sequence.
uint32_t gRndSeed = 0x50000;

}  // namespace

DateTime Now() { return DateTimeOf(LocalSeconds()); }

double Timer() {
    double s = LocalSeconds();
    // Takes off the whole days, leaving at least 0 and less than 86400.
    return s - std::floor(s / 86400.0) * 86400.0;
}

int64_t ClockSeconds() {
    if (gTestClock) return static_cast<int64_t>(std::floor(gTestSeconds));
    // Monotonic, so a change of the system time cannot stop or rush a reminder;
    // the offset keeps it well away from 0, which callers use for "not running".
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count() + 1000000;
}

std::string FormatDate(const DateTime& when, std::string_view pattern) {
    // Prefix and length together make an exact match that ignores letter case.
    if (StartsWithNoCase(pattern, 0, "Short Time") && pattern.size() == 10)
        return Two(when.hour) + ":" + Two(when.minute);
    if (StartsWithNoCase(pattern, 0, "Long Time") && pattern.size() == 9) pattern = "h:mm:ss AMPM";
    else if (StartsWithNoCase(pattern, 0, "Medium Time") && pattern.size() == 11) pattern = "hh:mm AMPM";
    else if (StartsWithNoCase(pattern, 0, "Short Date") && pattern.size() == 10) pattern = "m/d/yyyy";
    else if (StartsWithNoCase(pattern, 0, "Medium Date") && pattern.size() == 11) pattern = "dd-mmm-yy";
    else if (StartsWithNoCase(pattern, 0, "Long Date") && pattern.size() == 9) pattern = "dddd, mmmm d, yyyy";

    std::vector<Token> tokens = Tokenize(pattern);
    bool twelve = false;
    for (const Token& t : tokens) twelve = twelve || t.letter == 'A';
    int hour = when.hour;
    // One marker anywhere puts all hours of the pattern on the 12-hour clock: 0 and 12 show as 12,
    // and 17 as 5.
    if (twelve) hour = hour % 12 == 0 ? 12 : hour % 12;

    std::string out;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        int n = t.count;
        switch (t.letter) {
            case 0: out += t.text; break;
            case 'A': out += AmPm(t, when.hour); break;
            // Five or more letters stand for a whole date and call this function again; those
            // patterns hold at most four in a row, so it goes no deeper.
            case 'd':
                if (n == 1) out += std::to_string(when.day);
                else if (n == 2) out += Two(when.day);
                else if (n == 3) out += std::string(kDays[Weekday(when)]).substr(0, 3);
                else if (n == 4) out += kDays[Weekday(when)];
                else if (n == 5) out += FormatDate(when, "m/d/yyyy");
                else out += FormatDate(when, "dddd, mmmm d, yyyy");
                break;
            case 'm':
                // The minute test comes first, since the same letter serves both. For names the
                // month must be 1 to 12, as it indexes the table.
                if (IsMinute(tokens, k)) out += n == 1 ? std::to_string(when.minute) : Two(when.minute);
                else if (n == 1) out += std::to_string(when.month);
                else if (n == 2) out += Two(when.month);
                else if (n == 3) out += std::string(kMonths[when.month - 1]).substr(0, 3);
                else out += kMonths[when.month - 1];
                break;
            case 'y':
                if (n == 1) {
                    int64_t doy = DaysFromCivil(when.year, when.month, when.day) - DaysFromCivil(when.year, 1, 1) + 1;
                    out += std::to_string(doy);
                } else if (n == 2) {
                    // The second remainder keeps years below 0 within 0 to 99.
                    out += Two(((when.year % 100) + 100) % 100);
                } else {
                    out += std::to_string(when.year);
                }
                break;
            case 'h': out += n == 1 ? std::to_string(hour) : Two(hour); break;
            case 'n': out += n == 1 ? std::to_string(when.minute) : Two(when.minute); break;
            case 's': out += n == 1 ? std::to_string(when.second) : Two(when.second); break;
            case 'w': out += std::to_string(Weekday(when) + 1); break;
            case 'q': out += std::to_string((when.month - 1) / 3 + 1); break;
        }
    }
    return out;
}

// The original platform's generator: a 24-bit linear congruence.
float Rnd() {
    // Unsigned arithmetic wraps at 32 bits, which leaves the low 24 bits kept here unaffected.
    gRndSeed = (gRndSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    // A float holds 24 bits exactly, so even the largest seed is not rounded up to 1.
    return static_cast<float>(gRndSeed) / 16777216.0f;
}

void Randomize() {
    double t = Timer();
    uint64_t bits;
    static_assert(sizeof bits == sizeof t);
    std::memcpy(&bits, &t, sizeof bits);
    // The whole seed comes from the clock, so one clock reading always gives
    // one sequence.
    uint32_t hi = static_cast<uint32_t>(bits >> 32);
    uint32_t lo = static_cast<uint32_t>(bits);
    // Folds the four bytes of the low half into one; the next line folds the high half into the 16
    // bits above it.
    uint32_t low = (lo ^ (lo >> 8) ^ (lo >> 16) ^ (lo >> 24)) & 0xFFu;
    gRndSeed = ((((hi & 0xFFFFu) ^ (hi >> 16)) << 8) | low) & 0xFFFFFFu;
}

void SetTestClock(const DateTime& start) {
    gTestClock = true;
    gTestSeconds = LocalSecondsOf(start);
}

void AdvanceTestClock(double seconds) {
    // Without a time set before, the test clock starts at the present system time and from then on
    // moves only when told to.
    if (!gTestClock) {
        gTestSeconds = SystemLocalSeconds();
        gTestClock = true;
    }
    gTestSeconds += seconds;
}

// The test time stays stored but unused: a later AdvanceTestClock starts afresh from the system
// time.
void UseSystemClock() { gTestClock = false; }

}  // namespace pf
