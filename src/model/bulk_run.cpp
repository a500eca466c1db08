// model/bulk_run.cpp: one box per kind of trouble in a command that reads many values.
#include "model/bulk_run.h"

#include "core/text_edits.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// A text cut to a phrase's width is stored all the same: its first box alone
// is enough.
bool LeavesOut(int kind) { return kind != LongText; }

std::string FullListName(int kind) {
    return QW2::TrimAll(CategoryNames(kind - FullList + FirstListCategory, LongName));
}

}  // namespace

BulkRun::BulkRun(std::string_view name) : began_(TroubleTelling == TellEachTrouble) {
    if (began_) Begin(name);
}

BulkRun::~BulkRun() {
    if (began_) End();
}

void BulkRun::Begin(std::string_view name) {
    if (TroubleTelling == TellEachTrouble) pf::BeginHeldCommand();
    TroubleTelling = name.empty() ? TellFirstCountRest : TellFirstOnly;
    TroubleRunName = name;
    TroublesMet.Fill(0);
}

void BulkRun::End() {
    const bool held = TroubleTelling != TellEachTrouble;
    TroubleTelling = TellEachTrouble;
    TroubleRunName.clear();
    TroublesMet.Fill(0);
    if (held) pf::EndHeldCommand();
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
    std::vector<std::string> lines;
    if (TroubleTelling != TellFirstCountRest) return lines;
    for (int kind = 0; kind < TroubleKinds; ++kind) {
        if (!LeavesOut(kind) || TroublesMet(kind) <= 1) continue;
        std::string line = pf::Str(TroublesMet(kind));
        if (kind == UnreadableEntry) line += " entries were not valid.";
        else if (kind == LongRecord) line += " records were too long.";
        else line += " names could not be stored: no more room for " + FullListName(kind) + ".";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace QW2
