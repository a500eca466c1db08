// state/phrase_tables.cpp: the phrase-list tables and their factory values.
#include "state/phrase_tables.h"

pf::Arr2<std::string, 0, MaxPhrases + 1, 0, PhraseListCount - 1> CategoryPhrases;
pf::Arr2<int16_t, 0, MaxPhrases, 0, PhraseListCount - 1> CategoryOrderPointers;
pf::Arr2<int16_t, 0, MaxPhrases, 0, PhraseListCount - 1> CategoryReversePointers;
pf::Arr<int16_t, 0, PhraseListCount - 1> gEX;
pf::Arr<int16_t, 0, PhraseListCount - 1> gHX;
pf::Arr<int16_t, 0, PhraseListCount - 1> ListNeedsSort;
int16_t KeepAlphabetized;
pf::Arr2<int16_t, 0, MaxPhrases, 0, 5> TypeDetails;
pf::Arr<std::string, 0, MaxPhrases> PositionNotes;
pf::Arr<std::string, 0, MaxPhrases> CircuitNotes;
pf::Arr<int16_t, 0, MaxPhrases> PositionLockFlags;
int16_t gHIX;
int16_t gSC;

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
