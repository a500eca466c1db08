// state/show_state.h: what the model keeps beside the show's tables: the row
// lists and selection, the shared work arrays, the deferred-action queue, the
// document slots and changed marks, the undo copy's kind, the show's
// generation it belongs to and the show as its command left it, the printout limits, the progress of a long job,
// the registers of the unit-number codec, and how the troubles met in the
// values a command reads are told.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/checked_array.h"
#include "state/code_numbers.h"

// Item number on each row: list 1 the rows of the current find (worksheet and
// printing), list 0 a second list (focus charts, reports, dimmer assigning).
extern pf::Arr2<int16_t, 0, 1, 0, 7000> RowList;
// Last row in use of list 1; -1 = none.
extern int16_t gNF;
// Per worksheet row, bit 2^c set = the cell of category c is selected.
extern pf::Arr<int32_t, 0, 5000> gSel;
// The selection mask of a row selected as a whole: bits 0 to 21.
constexpr int32_t WholeRowMask = 0x3FFFFF;
// Work arrays shared by many commands in turn; no lasting meaning.
extern pf::Arr<int16_t, 0, 7000> ScratchList;
extern pf::Arr<int32_t, 0, 7000> ScratchLongs;
extern pf::Arr2<int16_t, 0, 7000, 0, 5> ScratchTable;
extern pf::Arr<std::string, 0, 2000> ScratchTexts;

// -1 when the key was held at the last QW2::ReadModifierKeys, else 0.
extern int16_t ShiftDown;
extern int16_t AltDown;
extern int16_t CtrlDown;

// Deferred actions: element 0 the number of waiting codes (0 to 10); 1..count
// the codes, oldest first.
extern pf::Arr<int16_t, 0, 10> SpecialQueue;
// Codes whose action must not be lost, kept aside while the queue is full
// (QW2::PushSpecialSurely), oldest first.
extern std::vector<int16_t> SpecialsAside;

// Document slots by file kind.
constexpr int DocShow = 1;
constexpr int DocTabText = 2;
constexpr int DocCommaText = 3;
constexpr int DocLayouts = 5;
constexpr int DocPrefs = 6;
constexpr int DocSettings = 7;
constexpr int DocLibrary = 8;
extern pf::Arr<std::string, 0, 10> DocNames;  // "" = none
extern pf::Arr<std::string, 0, 10> DocFolders;
extern pf::Arr<int16_t, 0, 10> DocDirty;   // -1 = changed since read or written
extern pf::Arr<int16_t, 0, 10> DocLocked;  // -1 = held read-only while open
// The kind last opened, saved, imported or exported.
extern int16_t CurrentDoc;
// -1 after any change of show data.
extern int16_t ShowChanged;
// -1 once a reader repaired the show it read: File4::FNOpenFile clears the
// changed marks after its read, then marks a repaired show changed again, so
// that the repair is saved and the file opens whole next time.
extern int16_t ShowRepaired;
// The show's date and time stamp, printed in page headers.
extern std::string DatedText;
extern std::string TimeText;

// Kind of the command whose undo copy is kept: 0 = nothing to undo, 1 cell edit,
// 2 Renumber, 3 Search & Replace, 4 Adding Units, 5 Delete Items, 6 Balance, 7 Clone.
extern int16_t UndoKind;
constexpr int16_t CellEditUndo = 1;
constexpr int16_t DeleteUndo = 5;
constexpr int16_t BalanceUndo = 6;
constexpr int16_t CloneUndo = 7;
// gTN when the copy was written.
extern int16_t UndoItemCount;
// The identities that belong to the copy on disk; valid only while UndoIdsHeld.
extern bool UndoIdsHeld;
extern pf::Arr<int32_t, 0, 5000> UndoItemIds;
extern pf::Arr<std::string, 0, 5000> UndoExternalIds;
// The show's generation. Items point at phrase slots, so a copy of the items
// is true only for the show and the slots it was taken from: the generation
// moves on to a number never given before whenever the show in the tables is
// replaced or a slot that held a name is emptied or given another. A snapshot
// of the show keeps it with the tables, so the show put back is of its own
// generation again.
extern int64_t ShowGeneration;
// The last generation given.
extern int64_t LastShowGeneration;
// ShowGeneration when the undo copy was written: the copy is offered only
// while the show is of that generation.
extern int64_t UndoGeneration;
// The show as the command that took the undo copy left it, kept when that
// command ended (UndoLeftKept): the items in use, their identities and how
// stored values read. The copy is offered only while the show is still so.
extern bool UndoLeftKept;
extern int16_t UndoLeftCount;
extern pf::Arr2<int16_t, 0, 5000, 0, 21> UndoLeftTable;
extern pf::Arr<int32_t, 0, 5000> UndoLeftIds;
extern pf::Arr<std::string, 0, 5000> UndoLeftExternalIds;
extern pf::Arr<int16_t, 0, 21> UndoLeftInterpretations;

// Printout limits 1 to 10; entry 0 is never used.
extern pf::Arr<int16_t, 0, 10> LimitKinds;     // 1 Lights ... 32 Misc; 63 any kind
extern pf::Arr<int16_t, 0, 10> LimitCategory;  // 0 to 20; -1 = no category condition
extern pf::Arr<int16_t, 0, 10> LimitOperator;  // 0 is, 1 is not, 2 contains, 3 does not contain
extern pf::Arr<std::string, 0, 10> LimitText;
extern pf::Arr<int16_t, 0, 10> LimitValue;
constexpr int LimitCount = 10;
extern pf::Arr<std::string, 0, 10> LimitLabel;
// The active limit, 1 to 10; 0 = none.
extern int16_t CurrentLimit;
constexpr int16_t LimitAnyKind = 63;

// Start of the running job, millisecond of the day; 0 or less = not yet.
extern int32_t ProgressStart;
// When not empty, shown in place of the job's own text.
extern std::string ProgressCaption;
// Second of the day at which the watch pointer last moved.
extern int32_t WatchSecond;
// Cursor resource loaded as the custom pointer now; 0 = none.
extern int32_t MouseIconId;

// The unit-number codec works on these five registers: a caller sets them,
// calls QW1::Units and reads them back. Any call into the codec overwrites them.
extern std::string UnitText;  // text to parse, or "" to ask for the text of UnitCode
extern int16_t UnitNumber;    // 0-250
extern int16_t UnitLetter;    // 0 none, 1-26 A-Z
extern int16_t UnitPrefix;    // 1 letter first ("A12"), 0 letter after ("12a")
extern int16_t UnitCode;      // -1 on input: build the code from the three parts

// -1 while an import of delimited text runs, so that QW2::BadNum offers
// Cancel; its Cancel sets ImportCancelled to -1.
extern int16_t ImportRunning;
extern int16_t ImportCancelled;
// -1 while stored values are worked out from texts the user is not typing
// now (the flags' values after a show is opened): QW2::BadNum stays silent.
extern int16_t EntryWarningsOff;
// Texts refused so far (QW2::BadNum, QW2::NamesFull), told or not: a reader
// that must store no refused value compares it before and after a reading.
extern int32_t ValuesRefused;

// Troubles met in the values a command reads, by kind. A name cut to a
// phrase's width is stored all the same: no kind of these, its boxes are the
// command's (platform/windows/box_rounds.cpp), which counts those left out.
constexpr int LongRecord = 0;  // a record or pasted row past the longest line
// A name its phrase list has no room for: a kind of its own for each list,
// FullList + the list, so that each full list is named.
constexpr int FullList = 1;
// A text its category does not take: a kind of its own for each category,
// UnreadableEntry + the category, so that each column read is named.
constexpr int UnreadableEntry = FullList + LastListCategory - FirstListCategory + 1;
constexpr int TroubleKinds = UnreadableEntry + LastCategory + 1;
// How they are told: each one while values are typed one by one. A command
// that reads many values at once (model/bulk_run.h) tells of the first of each
// kind only and either counts the rest in its last message or, having none,
// says in that first box that the rest will not be shown.
constexpr int16_t TellEachTrouble = 0;
constexpr int16_t TellFirstCountRest = 1;
constexpr int16_t TellFirstOnly = 2;
extern int16_t TroubleTelling;
// The command a first box names under TellFirstOnly ("merge").
extern std::string TroubleRunName;
// -1 while the run is one begun over several calls (BulkRun::Begin), which
// only its own road ends.
extern int16_t TroubleRunHeld;
// Troubles met in the running command, by kind, told or not.
extern pf::Arr<int32_t, 0, TroubleKinds - 1> TroublesMet;

// Everything above at its start value; the document slots point the
// preferences at the program's Settings folder.
void ResetShowState();
