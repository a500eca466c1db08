// tests/support/temp_files.cpp: the "QW Temp" files of a folder.
#include "support/temp_files.h"

#include <filesystem>

std::vector<std::string> TempFiles(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("QW Temp", 0) == 0)
            found.push_back(entry.path().filename().string());
    return found;
}
