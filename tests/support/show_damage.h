// tests/support/show_damage.h: a show file's bytes with one line changed, as
// a damaged file or a repairable one holds it.
#pragma once
#include <string>

// The bytes with the line after `after` (the first match) replaced by `line`;
// `cut` ends the bytes after that line. A missing `after` fails the test and
// leaves the bytes.
std::string Damaged(std::string bytes, const std::string& after, const std::string& line, bool cut = false);
