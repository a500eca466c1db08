// tests/support/golden.h: the golden-file compare every file format's tests share.
#pragma once
#include <string>

// The bytes of a file.
std::string FileBytes(const std::string& path);
// Empty when equal, else the first differing line (1-based) with both texts;
// a file cut short differs.
std::string FirstDifference(const std::string& got, const std::string& want);
