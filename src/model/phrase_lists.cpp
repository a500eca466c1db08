// model/phrase_lists.cpp: phrase lookup, adding, alphabetizing and the full-list warning.
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/bulk_run.h"
#include "model/doc_slots.h"
#include "model/kept_texts.h"
#include "model/special_queue.h"
#include "model/ucase.h"
#include "model/undo.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/file_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

void AssignPadded(std::string& field, std::string_view text, std::size_t width) {
    const std::size_t length = std::min(text.size(), width);
    if (field.size() != width) {
        field.assign(text.substr(0, length));
        field.resize(width, ' ');
        return;
    }
    // A field of its width already is written over in place (the text may
    // be a part of it).
    if (length > 0) std::memmove(field.data(), text.data(), length);
    std::fill(field.begin() + std::ptrdiff_t(length), field.end(), ' ');
}

bool Blankish(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

// Lookups run over up to 2000 phrases per typed cell: compare in place
// rather than trimming a copy of each.
bool PhraseEquals(int slot, int list, std::string_view trimmed) {
    const std::string_view phrase = CategoryPhrases(slot, list);
    std::size_t begin = 0;
    while (begin < phrase.size() && Blankish(phrase[begin])) ++begin;
    if (phrase.size() - begin < trimmed.size() || phrase.compare(begin, trimmed.size(), trimmed) != 0) return false;
    for (std::size_t i = begin + trimmed.size(); i < phrase.size(); ++i)
        if (!Blankish(phrase[i])) return false;
    return !trimmed.empty() || begin == phrase.size();
}

bool PhraseIsFree(int slot, int list) { return PhraseEquals(slot, list, {}); }

std::string PhraseText(int slot, int list) { return std::string(QW2::TrimAllView(CategoryPhrases(slot, list))); }

std::string KeptPhrase(std::string_view text) {
    // Trimmed again after the cut: the phrase is stored and compared without trailing blanks.
    return QW2::TrimAll(QW2::TrimAll(qw::CleanControlChars(text)).substr(0, PhraseWidth));
}

std::string NamedPhrase(std::string_view text) {
    std::string name = KeptPhrase(text);
    if (name == ".") name.clear();
    return name;
}

bool TooLongForName(std::string_view text) {
    return QW2::TrimAllView(qw::CleanControlChars(text)).size() > std::size_t(PhraseWidth);
}

std::string KeptPhraseTold(std::string_view text) {
    std::string name = QW2::TrimAll(qw::CleanControlChars(text));
    if (name.size() <= std::size_t(PhraseWidth)) return name;
    // Many in one command (a paste, an import): the command shows the first
    // and counts the rest, naming them.
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({"Sorry!\r\nThis text was too long:\r\n" + name + "\r\nIt has been shortened to 80 char.", pf::Here()},
               pf::vbOKOnly);
    return KeptPhrase(name);
}

void SetPhrase(int slot, int list, std::string_view text) {
    // Items point at slots: a slot that held a name and is emptied or given
    // another leaves a copy of the items pointing at a name it no longer
    // holds. A generation already moved on from the copy's needs no other.
    // The kept choices (limits, flags, the View) held by this slot are found
    // again by their names once the command ends; a show file's reader and
    // writer, a show held in the tables for a while and a count's list saved
    // aside leave that to the road that called them.
    if (!PhraseIsFree(slot, list) && !PhraseEquals(slot, list, QW2::TrimAllView(text.substr(0, PhraseWidth)))) {
        if (ShowGeneration == UndoGeneration) Undo::NewShowGeneration();
        if (ShowFileBusy == 0 && ShowsSetAside == 0 && CountListSaved == 0)
            QW2::PushSpecialSurely(ActionFindKeptChoices);
    }
    AssignPadded(CategoryPhrases(slot, list), text, PhraseWidth);
}

void RenamePhrase(int slot, int list, std::string_view text) {
    const std::string from = PhraseText(slot, list);
    AssignPadded(CategoryPhrases(slot, list), text, PhraseWidth);
    QW1::FollowRenamedName(list, from, PhraseText(slot, list));
}

bool SetPhraseFromFile(int slot, int list, std::string_view text) {
    // Most names need no copy: a short one without control characters is
    // kept as it is, its blanks trimmed by every comparison.
    const bool plain = text.size() <= std::size_t(PhraseWidth) && std::none_of(text.begin(), text.end(), [](char c) {
                           const auto code = static_cast<unsigned char>(c);
                           return code < 32 || code > 254;
                       });
    if (plain) {
        SetPhrase(slot, list, text);
        return false;
    }
    const std::string kept = KeptPhrase(text);
    SetPhrase(slot, list, kept);
    return kept != QW2::TrimAllView(text);
}

void SetPhraseNote(std::string& note, std::string_view text) { AssignPadded(note, text, PhraseNoteWidth); }

namespace {

// The lowest free slot 1..gHX, a new slot above it, or 0 when the list is full.
int FreeSlot(int list) {
    if (gHX(list) == 0) {
        gHX(list) = 1;
        return 1;
    }
    for (int slot = 1; slot <= gHX(list); ++slot)
        if (PhraseIsFree(slot, list)) return slot;
    if (gHX(list) + 1 > MaxPhrases) return 0;
    gHX(list) = int16_t(gHX(list) + 1);
    return gHX(list);
}

// A display position's sort key: its slot and the phrase trimmed and upper-cased.
struct Entry {
    std::string key;
    int16_t slot;
};

std::vector<Entry> DisplayOrder(int list) {
    std::vector<Entry> entries;
    entries.reserve(std::size_t(gEX(list)) + 1);
    for (int p = 0; p <= gEX(list); ++p) {
        const int16_t slot = CategoryOrderPointers(p, list);
        entries.push_back({UCase(QW2::TrimAllView(CategoryPhrases(slot, list))), slot});
    }
    return entries;
}

// a < b as their capitals compare, byte by byte without sign.
bool CapitalsBefore(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        const auto x = static_cast<unsigned char>(UCaseChar(a[i])), y = static_cast<unsigned char>(UCaseChar(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// A list read from a file is most often in order already, and then every walk
// of the sort leaves it so: checked in place, without building the keys.
bool InDisplayOrder(int list) {
    std::string_view before;
    for (int p = 0; p <= gEX(list); ++p) {
        const std::string_view text = QW2::TrimAllView(CategoryPhrases(CategoryOrderPointers(p, list), list));
        if (p > 0 && CapitalsBefore(text, before)) return false;
        before = text;
    }
    return true;
}

void StoreDisplayOrder(int list, const std::vector<Entry>& entries) {
    for (std::size_t p = 0; p < entries.size(); ++p) CategoryOrderPointers(int(p), list) = entries[p].slot;
}

// Shell sort by halving gaps; each chain is walked again until a walk makes
// no exchange. Users see the order it leaves equal texts in, so keep it.
void ShellSort(std::vector<Entry>& entries) {
    const std::size_t n = entries.size();
    // With no two keys alike every sort leaves the one order, so a fast sort
    // serves; only equal keys need the walk below to place them as users know.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return entries[a].key < entries[b].key; });
    bool distinct = true;
    for (std::size_t i = 1; i < n && distinct; ++i) distinct = entries[order[i - 1]].key != entries[order[i]].key;
    if (distinct) {
        std::vector<Entry> sorted;
        sorted.reserve(n);
        for (std::size_t i : order) sorted.push_back(std::move(entries[i]));
        entries = std::move(sorted);
        return;
    }
    for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
        for (std::size_t start = 0; start < gap; ++start) {
            bool exchanged = true;
            while (exchanged) {
                exchanged = false;
                for (std::size_t i = start; i + gap < n; i += gap) {
                    if (entries[i].key.compare(entries[i + gap].key) > 0) {
                        std::swap(entries[i], entries[i + gap]);
                        exchanged = true;
                    }
                }
            }
        }
    }
}

// By kind, and within a kind alphabetically when asked; equal entries keep
// their order. Position 0 stands for no name, whatever kind a damaged file
// gave its slot: it stays first.
void SortByKind(std::vector<Entry>& entries, bool alphabetical) {
    if (entries.empty()) return;
    std::vector<std::pair<int16_t, Entry>> keyed;
    keyed.reserve(entries.size() - 1);
    for (std::size_t i = 1; i < entries.size(); ++i)
        keyed.emplace_back(TypeDetails(entries[i].slot, TypeKind), std::move(entries[i]));
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return alphabetical && a.second.key < b.second.key;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) entries[i + 1] = std::move(keyed[i].second);
}

}  // namespace

namespace QW1 {

int16_t FNOneFifty(std::string_view text, int16_t list, int16_t mode) {
    ErrorTrap trap("FNOneFifty", "QW1");
    int16_t result = 0;
    std::string name;
    bool found = false;
    int slot = 0;
    trap(1, [&] {
        gSC = list;
        gHIX = 0;
    });
    trap(2, [&] { name = KeptPhraseTold(text); });
    if (NamedPhrase(name).empty()) return result;
    if (list < 0) return result;
    trap(6, [&] {
        for (int p = 1; p <= gEX(list); ++p) {
            const int16_t candidate = CategoryOrderPointers(p, list);
            if (PhraseEquals(candidate, list, name)) {
                gHIX = candidate;
                found = true;
                break;
            }
        }
    });
    if (mode == 1 || found || trap.Left()) return result;
    trap(8, [&] {
        slot = FreeSlot(list);
        if (slot == 0) {
            gHIX = 0;
            result = 1;
        }
    });
    if (slot == 0) return result;
    trap(9, [&] {
        SetPhrase(slot, list, name);
        const int16_t position = pf::ToInt16(gEX(list) + 1);
        gEX(list) = position;
        CategoryOrderPointers(position, list) = int16_t(slot);
        CategoryReversePointers(slot, list) = position;
        gHIX = int16_t(slot);
        ListNeedsSort(list) = -1;
        QW2::MarkAllChanged();
        DataChanged = -1;
    });
    trap(10, [&] {
        if (mode != 2) QW2::PushSpecial(ActionResortLists);
    });
    return result;
}

int16_t LookUpRecordName(std::string& text, int16_t list, int16_t mode) {
    const int16_t full = FNOneFifty(text, list, mode);
    text = NamedPhrase(text);
    return full;
}

void Asortex(int16_t list, int16_t honourKeep) {
    ErrorTrap trap("Asortex", "QW1");
    bool alphabetical = false;
    bool sorted = false;
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2,
         [&] { alphabetical = honourKeep == 0 || (list >= 0 && list < 15 && ((KeepAlphabetized >> list) & 1) != 0); });
    trap(3, [&] {
        if (list == InstrumentTypeList || !alphabetical) return;
        if (!InDisplayOrder(list)) {
            std::vector<Entry> entries = DisplayOrder(list);
            ShellSort(entries);
            StoreDisplayOrder(list, entries);
        }
        sorted = true;
    });
    trap(4, [&] {
        if (list != InstrumentTypeList) return;
        std::vector<Entry> entries = DisplayOrder(list);
        SortByKind(entries, alphabetical);
        StoreDisplayOrder(list, entries);
        sorted = true;
    });
    trap(5, [&] {
        if (sorted) QW2::HardToSorted(list);
        ListNeedsSort(list) = 0;
        pf::SetScreenMousePointer(pf::vbDefault);
    });
}

}  // namespace QW1

namespace QW2 {

void NamesFull(int16_t list) {
    ErrorTrap trap("NamesFull", "QW2");
    ++ValuesRefused;
    trap(1, [&] {
        std::string prompt = "Sorry!\r\nNo more room for " + TrimAll(CategoryNames(list + FirstListCategory, LongName));
        if (!TellTrouble(FullList + list, prompt)) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox({prompt, pf::Here(list)}, pf::vbOKOnly + pf::vbCritical);
    });
}

void HardToSorted(int16_t list) {
    ErrorTrap trap("HardToSorted", "QW2");
    if (list < 0 || list >= PhraseListCount) return;
    // Downward, so a slot listed twice keeps its lowest position.
    trap(1, [&] {
        for (int p = gEX(list); p >= 1; --p) {
            const int16_t slot = CategoryOrderPointers(p, list);
            if (slot >= 1 && slot <= gHX(list)) CategoryReversePointers(slot, list) = int16_t(p);
        }
    });
}

}  // namespace QW2

namespace Misc {

void ResortChangedLists() {
    for (int16_t list = 0; list < PhraseListCount; ++list)
        if (ListNeedsSort(list) == -1) QW1::Asortex(list, 1);
}

}  // namespace Misc
