// tests/support/show_damage.cpp: a show file's bytes with one line changed.
#include "support/show_damage.h"

#include <gtest/gtest.h>

std::string Damaged(std::string bytes, const std::string& after, const std::string& line, bool cut) {
    const std::size_t at = bytes.find(after);
    EXPECT_NE(at, std::string::npos) << after;
    if (at == std::string::npos) return bytes;
    const std::size_t start = at + after.size();
    const std::size_t end = bytes.find("\r\n", start);
    bytes.replace(start, end - start, line);
    if (cut) bytes.resize(bytes.find("\r\n", start) + 2);
    return bytes;
}
