// files/recent_files.h: the five show files used most recently.
#pragma once
#include <functional>
#include <string_view>

namespace File5 {

// Drops entries whose file is gone, then puts path at the top of RecentFiles
// (moving it up when it is there already, exactly as spelled), and has the
// File menu show the list.
void RecentItems(std::string_view path);

// The main window's File menu shown from RecentFiles, which the worksheet
// connects; unconnected, the list changes unseen.
std::function<void()>& ShowRecentItemsRoad();

}  // namespace File5
