// files/recent_files.h: the five show files used most recently.
#pragma once
#include <string_view>

namespace File5 {

// Drops entries whose file is gone, then puts path at the top of RecentFiles
// (moving it up when it is there already, exactly as spelled).
void RecentItems(std::string_view path);

}  // namespace File5
