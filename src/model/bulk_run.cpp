// model/bulk_run.cpp: one box per kind of trouble in a command that reads many values.
#include "model/bulk_run.h"

#include "platform/runtime/rt.h"
#include "state/show_state.h"

namespace {

// A text cut to a phrase's width is stored all the same: its first box alone
// is enough.
bool LeavesOut(int kind) { return kind != LongText; }

}  // namespace

BulkRun::BulkRun(std::string_view name) : began_(TroubleTelling == TellEachTrouble) {
    if (began_) Begin(name);
}

BulkRun::~BulkRun() {
    if (began_) End();
}

void BulkRun::Begin(std::string_view name) {
    TroubleTelling = name.empty() ? TellFirstCountRest : TellFirstOnly;
    TroubleRunName = name;
    TroublesMet.Fill(0);
}

void BulkRun::End() {
    TroubleTelling = TellEachTrouble;
    TroubleRunName.clear();
    TroublesMet.Fill(0);
}

namespace QW2 {

bool TellTrouble(int kind, std::string& prompt) {
    if (TroubleTelling == TellEachTrouble) return true;
    if (++TroublesMet(kind) > 1) return false;
    if (TroubleTelling == TellFirstOnly && LeavesOut(kind))
        prompt += "\r\nAny more in this " + TroubleRunName + " will not be shown.";
    return true;
}

std::vector<std::string> LeftOutLines() {
    static constexpr const char* Counted[TroubleKinds] = {" entries were not valid.", " records were too long.",
                                                          " names could not be stored.", ""};
    std::vector<std::string> lines;
    if (TroubleTelling != TellFirstCountRest) return lines;
    for (int kind = 0; kind < TroubleKinds; ++kind)
        if (LeavesOut(kind) && TroublesMet(kind) > 1) lines.push_back(pf::Str(TroublesMet(kind)) + Counted[kind]);
    return lines;
}

}  // namespace QW2
