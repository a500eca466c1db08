// tests/support/golden.cpp: the golden-file compare.
#include "support/golden.h"

#include <algorithm>
#include <fstream>
#include <sstream>

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string FirstDifference(const std::string& got, const std::string& want) {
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
