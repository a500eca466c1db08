// state/show_tables.h: the show's central tables: items, categories and their
// names, item IDs, the vocabulary's special words and mark letters, the title
// lines and notes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/checked_array.h"

// A show holds at most 5000 items; row 5000 of the item tables never holds one.
constexpr int MaxItems = 5000;
// What the conversion of typed text returns when it gives no valid stored
// value; no stored field ever holds it.
constexpr int InvalidValue = -32000;
// Width of an External ID, blank-padded.
constexpr int ExternalIdWidth = 25;

// Items 0 to gTN - 1 are in use.
extern int16_t gTN;
// Stored value of categories 0-21 per item (row-major: the undo file's raw layout
// is field by field, so it is written column by column).
extern pf::Arr2<int16_t, 0, MaxItems, 0, 21> ItemTable;
// Interpretation code 0-11 of each stored category (how a value reads as text).
extern pf::Arr<int16_t, 0, 21> Interpretations;
// The interpretation codes.
enum Interpretation : int16_t {
    InterpPhrase = 1,
    InterpNumberLetter = 2,  // ten times the number plus a letter (Channel)
    InterpWatts = 3,
    InterpMarks = 4,
    InterpInteger = 5,
    InterpTenths = 6,
    InterpHundredths = 7,
    InterpUnitCode = 8,
    InterpSystem = 9,
    InterpUniverseDimmer = 10,
    InterpPlainDimmer = 11
};
// Permanent ID of each item (category 24); 0 = none yet.
extern pf::Arr<int32_t, 0, MaxItems> ItemIds;
// External ID of each item (category 23), always ExternalIdWidth characters.
extern pf::Arr<std::string, 0, MaxItems> ExternalIds;
// A new ID is ItemIdBase + ++ItemIdCounter. The base is drawn at each start
// (Init::InitBasis), a multiple of ItemIdBaseStep up to LargestItemIdBase;
// the counter travels with the show. The show reader takes a counter from 0
// to LargestItemIdCounter, which leaves room for a full show's new IDs, and
// qw::AssignItemID never passes it: past it, the count starts again at 1.
extern int32_t ItemIdBase;
extern int32_t ItemIdCounter;
constexpr int32_t ItemIdBaseStep = 100000;
constexpr int32_t LargestItemIdBase = 9999 * ItemIdBaseStep;
constexpr int32_t LargestItemIdCounter = INT32_MAX - LargestItemIdBase - (MaxItems + 1);

// The three name tables: long (30), medium (20) and short (10 characters),
// stored blank-padded to their width.
enum CategoryNameKind : int { LongName = 0, MediumName = 1, ShortName = 2 };
constexpr int CategoryNameWidth[3] = {30, 20, 10};
extern pf::Arr2<std::string, 0, 39, 0, 2> CategoryNames;

// The six special words of the show's vocabulary.
extern std::string gNCStr;        // no color
extern std::string gGBOStr;       // template key phrase
extern std::string gACStr;        // type / accessory separator
extern std::string gCSStr;        // colors counted one by one
extern std::string gACSStr;       // colors combined in one frame
extern std::string gFootnoteStr;  // footnote phrase

// Fifteen characters; character k + 1 is the letter of mark bit k.
extern std::string MarkSymbols;
// The marks' bits in an item's Mark field (category 0): bit k is mark k + 1.
constexpr int MarkCount = 15;
constexpr int16_t AllMarkBits = 0x7FFF;
inline constexpr const char* FactoryMarkSymbols = "ABCDEFPRSTW$?!*";

// The show's title lines used by page headers.
extern pf::Arr<std::string, 0, 7> ShowInfo;
// Row 0: footnote n (1..100); row 1: the note of mark k (bit k).
extern pf::Arr2<std::string, 0, 1, 0, 100> NoteTexts;
constexpr int FootnoteRow = 0;
constexpr int MarkNoteRow = 1;
// 1 when footnote n is broken down during counting.
extern pf::Arr<int16_t, 0, 100> FootnoteBreakdown;
constexpr int LastFootnote = 100;  // footnotes 1 to 100; 0 none
// The show's one-line note, always ShowNoteWidth characters.
constexpr int ShowNoteWidth = 40;
extern std::string ShowNote;
// The show file's identity, made at its first save and kept by every later one.
extern std::string FileIdentifier;
// The layout file the show was last printed with; empty when never printed.
extern std::string LastLayoutUsed;
// Per category 0-21: -1 when it is broken down by control system.
extern pf::Arr<int16_t, 0, 21> SystemBreakdown;
// The two-column focus charts: per chart 0-1, entries 0-2000.
extern pf::Arr2<int16_t, 0, 1, 0, 2000> FocusChartSetup;
// A right-hand entry of a pair: no position, or the left one's chart wrapped
// round to the right.
constexpr int16_t FocusPairNone = 0, FocusPairWrap = -1;

// Device Type's names are fixed texts, set apart from the string table, and
// set again whenever a show or the preferences are read.
inline constexpr const char* DeviceTypeNames[3] = {"Device Type", "Dev Typ", "Dev"};

// The built-in name of a category from the string table; blank where it has none.
std::string PermanentCategoryName(int category, int kind);
// Stores a category name blank-padded (or cut) to its table's width.
void SetCategoryName(int category, int kind, std::string_view name);
// A blank External ID.
std::string BlankExternalId();

// No items, the factory vocabulary, no title lines or notes (ResetShowNotes
// also empties the note, identity, layout name and focus charts, and sets
// the factory system breakdown).
void ResetItemTables();
void ResetVocabulary();
void ResetShowNotes();
