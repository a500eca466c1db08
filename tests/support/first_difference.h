// tests/support/first_difference.h: the golden compare of a written file.
#pragma once
#include <algorithm>
#include <string>

// Empty when equal, else the first differing line (1-based) with both texts;
// a file cut short differs.
inline std::string FirstDifference(const std::string& got, const std::string& want) {
    if (got == want) return {};
    std::size_t gotAt = 0, wantAt = 0;
    for (int line = 1;; ++line) {
        const std::size_t gotEnd = std::min(got.find('\n', gotAt), got.size());
        const std::size_t wantEnd = std::min(want.find('\n', wantAt), want.size());
        const std::string gotLine = got.substr(gotAt, gotEnd - gotAt);
        const std::string wantLine = want.substr(wantAt, wantEnd - wantAt);
        if (gotLine != wantLine || gotEnd == got.size() || wantEnd == want.size())
            return "line " + std::to_string(line) + ": got [" + gotLine + "] want [" + wantLine + "]";
        gotAt = gotEnd + 1;
        wantAt = wantEnd + 1;
    }
}
