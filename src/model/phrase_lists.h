// model/phrase_lists.h: looking names up in the ten phrase lists, adding
// them, alphabetizing the lists. Phrases are compared by their exact trimmed
// text, letter case included.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "state/phrase_tables.h"

// The phrase of a slot, trimmed.
std::string PhraseText(int slot, int list);
// A text as a list keeps it for a name: control characters blanked, trimmed,
// cut to PhraseWidth.
std::string KeptPhrase(std::string_view text);
// The name a text gives an item, as every road stores it: KeptPhrase, none
// ("") for ".".
std::string NamedPhrase(std::string_view text);
// Whether a text, control characters blanked and trimmed, is past PhraseWidth.
bool TooLongForName(std::string_view text);
// KeptPhrase, the user told when the text was cut, unless a command reading
// many values told of one already (model/bulk_run.h).
std::string KeptPhraseTold(std::string_view text);
// Whether the slot's text trims to the given trimmed text (no copy made).
bool PhraseEquals(int slot, int list, std::string_view trimmed);
// Whether the slot's text trims to empty.
bool PhraseIsFree(int slot, int list);
// Stores a phrase blank-padded (or cut) to 80 characters. Emptying a slot
// that held a name, or giving it another, moves the show's generation on
// (model/undo.h): the undo copy's items may point at that slot; and queues
// ActionFindKeptChoices, never dropped: a limit, flag or View may name it.
void SetPhrase(int slot, int list, std::string_view text);
// Stores a name a file gives for the slot as the list keeps a typed one
// (KeptPhrase), as every road that takes names from a file keeps them; true
// when that changed the name (a control character blanked, a name cut), which
// a show reader counts as a repair.
bool SetPhraseFromFile(int slot, int list, std::string_view text);
// A name changed in place, as SetPhrase stores it: it keeps its slot, and
// whatever points at the slot, the undo copy's items among them, follows it;
// the limits, flags and View naming it take its new text.
void RenamePhrase(int slot, int list, std::string_view text);
// Stores a note blank-padded (or cut) to 40 characters.
void SetPhraseNote(std::string& note, std::string_view text);

namespace QW1 {

// FNOneFifty's mode that adds a missing name without queueing the re-sort.
constexpr int16_t AddWithoutResort = 2;

// Looks text up in the list and, unless mode is 1, adds it when missing
// (mode 2 leaves the re-sort to the caller, others queue deferred action 50).
// Leaves the slot in gHIX (0 none) and the list in gSC. Returns 1 when the
// list is full and nothing was added, else 0. A text past PhraseWidth is cut,
// told unless a command reading many values told of one already
// (model/bulk_run.h).
int16_t FNOneFifty(std::string_view text, int16_t list, int16_t mode);
// FNOneFifty for a record's name that the record is read for again (to store
// it): the text becomes the name as the list keeps it (NamedPhrase), so that
// a name cut is told once a record, however often the record is read.
int16_t LookUpRecordName(std::string& text, int16_t list, int16_t mode);
// Sorts the display order: alphabetically when honourKeep is 0 or the list's
// KeepAlphabetized bit is set; the Instrument Type list is grouped by kind
// first either way; other lists are left alone.
void Asortex(int16_t list, int16_t honourKeep);

}  // namespace QW1

namespace QW2 {

// "Sorry!" / "No more room for <list name>", unless a command reading many
// values told of a full list already (model/bulk_run.h).
void NamesFull(int16_t list);
// Rebuilds CategoryReversePointers of the list from its display order.
void HardToSorted(int16_t list);

}  // namespace QW2

namespace Misc {

// Alphabetizes every list that got new names (deferred action 50).
void ResortChangedLists();

}  // namespace Misc
