// worksheet/editing/search_replace.cpp: finding and replacing stored values
// row by row.
#include "worksheet/editing/search_replace.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/bulk_run.h"
#include "model/doc_slots.h"
#include "model/phrase_lists.h"
#include "model/selection.h"
#include "model/text_to_num.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr int16_t AddAndQueueSort = 0;
constexpr int16_t MarkBits = 0x7FFF;  // marks A to O

// A text that should name a phrase but came back as the empty cell: either
// no such phrase (look-up only) or no room for a new one.
bool NamesNoPhrase(int category, int16_t value, const std::string& text) {
    return IsListCategory(category) && value == 0 && !QW2::TrimAll(text).empty();
}

bool Matches(int16_t x, int16_t v, int16_t category, bool containing) {
    if (category == MarkCategory) return containing ? (x & v & MarkBits) != 0 : x == v;
    if (!IsListCategory(category) || !containing) return x == v;
    if (x == 0) return false;
    return PhraseText(x, category - FirstListCategory).find(SearchForText) != std::string::npos;
}

void WattageRule(int item, int16_t category) {
    if (category != TypeCategory || (ReplaceOptions & ReplaceWattsToo) == 0) return;
    ItemTable(item, WattageCategory) = TypeDetails(ItemTable(item, TypeCategory), TypeDefaultWatts);
}

// A name is stored hit by hit: appended, it is each hit's own, and a full
// list tells of the first hit without room and counts the rest.
bool StoresNames(int16_t category) { return IsListCategory(category); }

// A name the list has no room for leaves the cell as it was: false.
bool StoreName(int16_t row, int item, int16_t category) {
    std::string text = ReplaceWithText;
    const int16_t old = ItemTable(item, category);
    if ((ReplaceOptions & ReplaceAppend) != 0 && old != 0)
        text = PhraseText(old, category - FirstListCategory) + ReplaceWithText;
    const int16_t slot = QW1::FNTextToNum(text, category, AddAndQueueSort);
    if (gHIX == InvalidValue || slot == InvalidValue || NamesNoPhrase(category, slot, text)) return false;
    if (SearchScope == 2) QW2::SetTheBit(row, category);
    ItemTable(item, category) = slot;
    WattageRule(item, category);
    QW2::MarkAllChanged();
    return true;
}

// Whether the hit's cell took the replacement.
bool WriteHit(int16_t row, int item, int16_t category, int16_t w) {
    if (StoresNames(category)) return StoreName(row, item, category);
    if (SearchScope == 2) QW2::SetTheBit(row, category);
    if ((ReplaceOptions & ReplaceAppend) != 0 && category == MarkCategory) {
        ItemTable(item, MarkCategory) = int16_t(ItemTable(item, MarkCategory) | w);
    } else {
        ItemTable(item, category) = w;
        WattageRule(item, category);
    }
    QW2::MarkAllChanged();
    return true;
}

// "Success!" when a hit took the replacement; the found and replaced counts
// differ only when names found no room, which the left-out lines count.
void TellResult(bool doReplace, int found, int replaced) {
    pf::SetScreenMousePointer(pf::vbDefault);
    std::string lines;
    if (doReplace && found > 0) {
        lines += "\r\n " + std::to_string(found) + " found";
        if (replaced != found) lines += "\r\n " + std::to_string(replaced) + " replaced";
    }
    for (const std::string& line : QW2::LeftOutLines()) lines += "\r\n" + line;
    if (found == 0) pf::MsgBox({"Sorry!\r\nNothing found" + lines, pf::Here()}, pf::vbExclamation);
    else if (doReplace && replaced == 0) pf::MsgBox({"Sorry!" + lines, pf::Here()}, pf::vbExclamation);
    else pf::MsgBox({"Success!" + lines, pf::Here()}, pf::vbInformation);
}

}  // namespace

namespace Display3 {

void SearchReplace(int16_t searchCategory, int16_t replaceCategory, bool doReplace) {
    ErrorTrap trap("SearchReplace", "Display3");
    // Names stored in every hit tell of the first one cut or without room,
    // and the result counts the rest.
    const BulkRun oneBoxEach;
    int found = 0, replaced = 0;
    bool go = gNF >= 0;
    int16_t v = 0, w = 0;
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(4, [&] {
        if (!go) return;
        v = QW1::FNTextToNum(SearchForText, searchCategory, QW1::LookUpOnly);
        if (v == InvalidValue || gHIX == InvalidValue) {
            pf::Beep();
            go = false;
        } else if (SearchContaining == 0 && NamesNoPhrase(searchCategory, v, SearchForText)) {
            // A mistyped name would otherwise match every empty cell.
            go = false;
        }
    });
    trap(5, [&] {
        if (!go || !doReplace || StoresNames(replaceCategory)) return;
        w = QW1::FNTextToNum(ReplaceWithText, replaceCategory, AddAndQueueSort);
        if (w == InvalidValue || gHIX == InvalidValue) {
            pf::Beep();
            go = false;
        }
    });
    trap(7, [&] {
        if (!go) return;
        int16_t lastSelected = -1;
        for (int16_t r = 0; r <= gNF; ++r)
            if (gSel(r) != 0) lastSelected = r;
        const int16_t below = int16_t(lastSelected + 1);
        const bool containing = SearchContaining != 0;
        for (int16_t r = 0; r <= gNF; ++r) {
            const bool considered = SearchScope == 0 || (SearchScope == 1 && gSel(r) != 0) ||
                                    (SearchScope == 2 && r >= below);
            if (SearchScope == 2) gSel(r) = 0;
            const int item = RowList(1, r);
            if (!considered || item < 0) continue;
            if (!Matches(ItemTable(item, searchCategory), v, searchCategory, containing)) continue;
            ++found;
            if (!doReplace) {
                FullRedraw = -1;
                ScrollToItem = int16_t(item);
                break;
            }
            if (WriteHit(r, item, replaceCategory, w)) ++replaced;
        }
    });
    trap(8, [&] { TellResult(doReplace, found, replaced); });
    trap(9, [] {
        if (gHIX == InvalidValue) gHIX = 0;
    });
}

}  // namespace Display3
