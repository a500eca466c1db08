// files/recent_files.cpp: keeping the recent-file list, newest first.
#include "files/recent_files.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "state/file_state.h"

namespace File5 {

void RecentItems(std::string_view path) {
    ErrorTrap trap("RecentItems", "File5");
    std::string* first = &RecentFiles(0);
    std::string* last = first + RecentFileCount;
    trap(1, [&] {
        for (std::string* entry = first; entry != last; ++entry)
            if (!qw::FileExists(*entry)) entry->clear();
        // Non-empty entries to the front, keeping their order.
        std::stable_partition(first, last, [](const std::string& entry) { return !entry.empty(); });
    });
    trap(2, [&] {
        std::string* found = std::find(first, last, path);
        if (found == last) found = last - 1;
        *found = std::string(path);
        std::rotate(first, found, found + 1);
    });
    trap(3, [] {
        if (ShowRecentItemsRoad()) ShowRecentItemsRoad()();
    });
}

std::function<void()>& ShowRecentItemsRoad() {
    static std::function<void()> road;
    return road;
}

}  // namespace File5
