// model/bulk_run.cpp: one box per kind of trouble in a command that reads many values.
#include "model/bulk_run.h"

#include "core/text_edits.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// Limits the warning boxes of a command that reads many values. TroubleTelling holds the current
// mode, and TroublesMet counts each kind of trouble while a run is open. TellTrouble counts a
// trouble and lets the first of its kind through, and LeftOutLines turns the counts into closing
// lines. These must be fetched before End, which clears both.
bool Unreadable(int kind) { return kind >= UnreadableEntry; }

std::string LongNameOf(int category) { return QW2::TrimAll(CategoryNames(category, LongName)); }

// The first of a kind had its box, so only a count above 1 leaves something untold.
bool MetUntold(int kind) { return TroublesMet(kind) > 1; }

// Once some entries were refused untold, the last message names every
// category that refused one, with its count, so that no column goes unnamed.
bool Counted(int kind, bool entriesUntold) {
    // With three refusals in one category and one in another, both are listed; with one in each,
    // neither is.
    if (Unreadable(kind)) return entriesUntold && TroublesMet(kind) > 0;
    return MetUntold(kind);
}

}  // namespace

// began_ takes its value before Open changes the mode, so an object made inside a running command
// stays false and its destructor leaves that run alone.
BulkRun::BulkRun(std::string_view name) : began_(TroubleTelling == TellEachTrouble) {
    if (began_) Open(name);
}

BulkRun::~BulkRun() {
    if (began_) End();
}

void BulkRun::Begin(std::string_view name) {
    Open(name);
    // Marks a run that no object will end; EndLeftBehind acts only on this mark.
    TroubleRunHeld = -1;
}

void BulkRun::Open(std::string_view name) {
    // Only the first Open begins a held command, so the single call in End balances it even after
    // Begin is called within a run.
    if (TroubleTelling == TellEachTrouble) pf::BeginHeldCommand();
    TroubleTelling = name.empty() ? TellFirstCountRest : TellFirstOnly;
    TroubleRunName = name;
    TroublesMet.Fill(0);
}

void BulkRun::End() {
    // Read before the mode is reset, so a second End does not end a held command twice.
    const bool held = TroubleTelling != TellEachTrouble;
    TroubleTelling = TellEachTrouble;
    TroubleRunName.clear();
    TroubleRunHeld = 0;
    TroublesMet.Fill(0);
    if (held) pf::EndHeldCommand();
}

void BulkRun::EndLeftBehind() {
    if (TroubleRunHeld == -1) End();
}

namespace QW2 {

bool TellTrouble(int kind, std::string& prompt) {
    if (TroubleTelling == TellEachTrouble) return true;
    if (++TroublesMet(kind) > 1) return false;
    if (TroubleTelling == TellFirstOnly) prompt += "\r\nAny more in this " + TroubleRunName + " will not be shown.";
    return true;
}

std::vector<std::string> LeftOutLines() {
    std::vector<std::string> lines;
    if (TroubleTelling != TellFirstCountRest) return lines;
    bool entriesUntold = false;
    // A pass of its own, because one category with untold refusals also changes what is listed for
    // the categories before it.
    for (int kind = UnreadableEntry; kind < TroubleKinds; ++kind) entriesUntold = entriesUntold || MetUntold(kind);
    for (int kind = 0; kind < TroubleKinds; ++kind) {
        if (!Counted(kind, entriesUntold)) continue;
        const int32_t met = TroublesMet(kind);
        std::string line = pf::Str(met);
        // Only entries need a singular form: the other kinds are listed from a count of 2 up.
        if (Unreadable(kind))
            line += (met == 1 ? " entry was" : " entries were") + std::string(" not valid in ") +
                    LongNameOf(kind - UnreadableEntry) + ".";
        else if (kind == LongRecord) line += " records were too long.";
        else
            line += " names could not be stored: no more room for " + LongNameOf(kind - FullList + FirstListCategory) +
                    ".";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace QW2
