// core/file_checks.cpp: does a folder or file exist, and a free temporary name.
#include "core/file_checks.h"

#include "core/text_edits.h"
#include "platform/runtime/files.h"
#include "platform/runtime/new_file.h"
#include "platform/runtime/rt.h"

namespace qw {

// Every path is absolute here, so there is no current folder to put back.
bool FolderExists(std::string_view path) {
    try {
        return pf::IsFolder(path);
    } catch (...) {
        return false;
    }
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    try {
        const std::size_t cut = path.find_last_of("\\/");
        const std::string_view folder = cut == std::string_view::npos ? std::string_view{} : path.substr(0, cut + 1);
        const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
        if (name.empty()) return false;
        for (const std::string& found : pf::ListFolder(folder, name))
            if (found[0] != '.') return true;  // hidden files count as missing
        return false;
    } catch (...) {
        return false;
    }
}

std::string MakeTempFileName() {
    for (int16_t n = 1;; n = pf::ToInt16(n + 1)) {
        const std::string candidate = "QW Temp" + QW2::TrimAll(pf::Str(n));
        if (!FileExists(pf::ProgramFolder() + candidate)) return candidate;
    }
}

std::string ReserveTempFileName() {
    for (int16_t n = 1;; n = pf::ToInt16(n + 1)) {
        const std::string candidate = "QW Temp" + QW2::TrimAll(pf::Str(n));
        const std::string path = pf::ProgramFolder() + candidate;
        if (!FileExists(path) && pf::CreateNewFile(path)) return candidate;
    }
}

}  // namespace qw

namespace File4 {

int16_t FNClearReadOnly(std::string_view fileName, std::string_view folder) {
    if (fileName.empty() || folder.empty()) return 0;
    const std::string path = std::string(folder) + std::string(fileName);
    if (!pf::PathExists(path) || pf::IsFolder(path)) return 0;
    pf::SetReadOnly(path, false);
    return -1;
}

}  // namespace File4
