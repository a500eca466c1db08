// state/phrase_tables.h: the ten phrase lists behind the text categories 11-20
// (list = category - 11), with their details and notes.
//
// An item's field stores the slot of its phrase (0 = none). A phrase belongs
// to its list while its slot stands at a display position 1..gEX(list);
// CategoryReversePointers is the inverse of that order.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

constexpr int PhraseListCount = 10;
constexpr int MaxPhrases = 2000;  // slots 1-2000 hold phrases; 0 stands for none
constexpr int PhraseWidth = 80;   // characters of a phrase, blank-padded
constexpr int PhraseNoteWidth = 40;

// Lists with a role of their own (list = category - 11).
constexpr int PurposeList = 0;
constexpr int PositionList = 1;
constexpr int InstrumentTypeList = 2;
constexpr int ColorList = 3;
constexpr int TemplateList = 4;
constexpr int CircuitNameList = 5;

// TypeDetails rows (Instrument Type slots).
constexpr int TypeStock = 0;             // stock quantity
constexpr int TypeFrameLabel = 1;        // 0 none, 1-104
constexpr int TypeFramesPerCircuit = 2;  // -1: the type's frames are not counted
constexpr int TypeFramesPerSheet = 3;
constexpr int TypeDefaultWatts = 4;
constexpr int TypeKind = 5;  // 0 Light, 1 Moving Light, 2 Device, 3 Accessory, 4 Power, 5 Other

// Slot 0-2001 of each list: the phrase blank-padded to 80 characters; a slot
// whose text trims to empty is free.
extern pf::Arr2<std::string, 0, MaxPhrases + 1, 0, PhraseListCount - 1> CategoryPhrases;
// The slot shown at display position 1..gEX(list); position 0 holds 0.
extern pf::Arr2<int16_t, 0, MaxPhrases, 0, PhraseListCount - 1> CategoryOrderPointers;
// The display position of each slot; slot 0 maps to 0.
extern pf::Arr2<int16_t, 0, MaxPhrases, 0, PhraseListCount - 1> CategoryReversePointers;
// Display positions in use, and the highest slot in use (at most 2000).
extern pf::Arr<int16_t, 0, PhraseListCount - 1> gEX;
extern pf::Arr<int16_t, 0, PhraseListCount - 1> gHX;
// -1 when the list got a new phrase since it was last alphabetized.
extern pf::Arr<int16_t, 0, PhraseListCount - 1> ListNeedsSort;
// Bit value 2^list set: the list stays alphabetical. Factory 120 (Color,
// Template, Circuit Name, Text 1).
extern int16_t KeepAlphabetized;
constexpr int16_t FactoryKeepAlphabetized = 120;
// Details of Instrument Type phrases by slot, rows 0-5.
extern pf::Arr2<int16_t, 0, MaxPhrases, 0, 5> TypeDetails;
// Notes of Position and Circuit Name phrases by slot, 40 characters, blank-padded.
extern pf::Arr<std::string, 0, MaxPhrases> PositionNotes;
extern pf::Arr<std::string, 0, MaxPhrases> CircuitNotes;
// Per Position slot: 1 = its units keep a fixed order (item field 21).
extern pf::Arr<int16_t, 0, MaxPhrases> PositionLockFlags;
// The slot found or added by the last lookup (0 none), and its list.
extern int16_t gHIX;
extern int16_t gSC;
// Empty lists, KeepAlphabetized at its factory value.
void ResetPhraseLists();
