// model/phrase_lists.cpp: the phrase-list tables and their factory values.
#include "model/phrase_lists.h"

#include "model/QW2_text.h"

pf::Arr2<std::string, 0, MaxPhrases + 1, 0, PhraseListCount - 1> CategoryPhrases;
pf::Arr2<int16_t, 0, MaxPhrases, 0, PhraseListCount - 1> CategoryOrderPointers;
pf::Arr2<int16_t, 0, MaxPhrases, 0, PhraseListCount - 1> CategoryReversePointers;
pf::Arr<int16_t, 0, PhraseListCount - 1> gEX;
pf::Arr<int16_t, 0, PhraseListCount - 1> gHX;
pf::Arr<int16_t, 0, PhraseListCount - 1> ListNeedsSort;
int16_t KeepAlphabetized = FactoryKeepAlphabetized;
pf::Arr2<int16_t, 0, MaxPhrases, 0, 5> TypeDetails;
pf::Arr<std::string, 0, MaxPhrases> PositionNotes;
pf::Arr<std::string, 0, MaxPhrases> CircuitNotes;
pf::Arr<int16_t, 0, MaxPhrases> PositionLockFlags;
int16_t gHIX = 0;
int16_t gSC = 0;

namespace {

void AssignPadded(std::string& field, std::string_view text, std::size_t width) {
    field.assign(text.substr(0, width));
    field.resize(width, ' ');
}

bool Blankish(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

// Lookups run over up to 2000 phrases per typed cell: compare in place
// rather than trimming a copy of each.
bool PhraseEquals(int slot, int list, std::string_view trimmed) {
    const std::string_view phrase = CategoryPhrases(slot, list);
    std::size_t begin = 0;
    while (begin < phrase.size() && Blankish(phrase[begin])) ++begin;
    if (phrase.size() - begin < trimmed.size() || phrase.compare(begin, trimmed.size(), trimmed) != 0)
        return false;
    for (std::size_t i = begin + trimmed.size(); i < phrase.size(); ++i)
        if (!Blankish(phrase[i])) return false;
    return !trimmed.empty() || begin == phrase.size();
}

bool PhraseIsFree(int slot, int list) { return PhraseEquals(slot, list, {}); }

std::string PhraseText(int slot, int list) { return QW2::TrimAll(CategoryPhrases(slot, list)); }

void SetPhrase(int slot, int list, std::string_view text) {
    AssignPadded(CategoryPhrases(slot, list), text, PhraseWidth);
}

void SetPhraseNote(std::string& note, std::string_view text) { AssignPadded(note, text, PhraseNoteWidth); }

void ResetPhraseLists() {
    CategoryPhrases.Fill(std::string(PhraseWidth, ' '));
    CategoryOrderPointers.Fill(0);
    CategoryReversePointers.Fill(0);
    gEX.Fill(0);
    gHX.Fill(0);
    ListNeedsSort.Fill(0);
    KeepAlphabetized = FactoryKeepAlphabetized;
    TypeDetails.Fill(0);
    PositionNotes.Fill(std::string(PhraseNoteWidth, ' '));
    CircuitNotes.Fill(std::string(PhraseNoteWidth, ' '));
    PositionLockFlags.Fill(0);
    gHIX = 0;
    gSC = 0;
}
