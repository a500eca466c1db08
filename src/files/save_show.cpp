// files/save_show.cpp: the version-3 show writer's entry.
#include "files/save_show.h"

namespace File4 {

// The version-3 writer is not built yet: nothing is written, and the caller
// is told so by the result.
int16_t FNSaveVer3File(std::string_view, std::string_view, int16_t) { return 0; }

}  // namespace File4
