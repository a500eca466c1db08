// tests/support/temp_files.h: the temporary files a merge or compare may leave
// in the program folder.
#pragma once
#include <string>
#include <vector>

// The names in folder that begin "QW Temp", in the folder's order.
std::vector<std::string> TempFiles(const std::string& folder);
