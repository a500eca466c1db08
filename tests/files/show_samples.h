// tests/files/show_samples.h: the small show of the golden file, the golden
// compare, and file helpers shared by the show-file tests.
#pragma once
#include <string>

#include "support/first_difference.h"

// Fills the tables with the small show of tests/data/files/small_show.qw3.
void BuildSmallShow();
// The clock and identity the golden files were laid out with, and no
// function keys.
void UseGoldenSetup();
// The bytes of a file, or of a fixture in tests/data/files.
std::string FileBytes(const std::string& path);
std::string GoldenBytes(const std::string& name);
void WriteBytes(const std::string& path, const std::string& bytes);
