// files/File4_save.cpp: the version-3 show writer's entry and the read-only lock.
#include "files/File4_save.h"

#include <string>

#include "platform/files.h"

int16_t SaveInProgress = 0;

namespace File4 {

// The version-3 writer is not built yet: nothing is written, and the caller
// is told so by the result.
int16_t FNSaveVer3File(std::string_view, std::string_view, int16_t) { return 0; }

int16_t FNClearReadOnly(std::string_view fileName, std::string_view folder) {
    if (fileName.empty() || folder.empty()) return 0;
    const std::string path = std::string(folder) + std::string(fileName);
    if (!pf::PathExists(path) || pf::IsFolder(path)) return 0;
    pf::SetReadOnly(path, false);
    return -1;
}

}  // namespace File4
