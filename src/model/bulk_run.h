// model/bulk_run.h: a command that reads many values at once tells of the
// first trouble of each kind it meets, not of each (state/show_state.h).
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Held by such a command for its run; inside a run already going (an
// automated replay's import, say) it joins that one. Without a name, the
// boxes read as they do for a typed value and the command's last message adds
// QW2::LeftOutLines; with one, the first box of each kind that leaves a value
// out says that the rest in this <name> will not be shown.
class BulkRun {
public:
    explicit BulkRun(std::string_view name = {});
    ~BulkRun();
    BulkRun(const BulkRun&) = delete;
    BulkRun& operator=(const BulkRun&) = delete;
    // A run that outlives one call (an import-merge over idle turns and its
    // windows): Begin at its start, End at each of its ends.
    static void Begin(std::string_view name);
    static void End();
    // Ends such a run whose road stopped short of its end (an error left it),
    // for the idle run to call when no turn of it is queued; otherwise every
    // later box of the session would belong to it.
    static void EndLeftBehind();

private:
    static void Open(std::string_view name);
    bool began_;
};

namespace QW2 {

// Whether the box of a trouble of this kind is shown (always while values are
// typed one by one, the first of its kind in a run), counting it; a first box
// that names its run gets the line saying the rest will not be shown.
bool TellTrouble(int kind, std::string& prompt);
// The lines a run's last message adds: how many values of each kind that
// leaves one out were met, for each kind met more often than told; once a
// category refused entries untold, for every category that refused one.
std::vector<std::string> LeftOutLines();

}  // namespace QW2
