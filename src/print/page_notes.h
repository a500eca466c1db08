// print/page_notes.h: the notes under a page's header (the key to marks, the
// control system and printout limit notes, a note of the paperwork), the page
// footers, the page's footnote count, the printer page eject, and the clearing
// of the blocks' placed rectangles before the page view draws.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The text a footnote takes in the footnote block: its number, a full stop,
// two blanks and its text.
std::string FootnoteBlockText(int16_t n);

namespace qw {

// On page 1, when wanted and the kind has a Mark column, the key to the marks
// that the current find's items carry ("Key to Marks:" and one line per mark,
// in mark order); returns the y below it. No trap of its own.
int16_t FNShowMarksKey(int16_t y, int16_t page, int16_t wanted);
// On page 1, the control system note of a kind printed per system (when more
// than one system is in use) and the printout limit note; returns the y below.
int16_t FNShowLimitedNote(int16_t y, int16_t page);
// A one-line note across the print area, nothing for an empty text; returns the y below.
int16_t FNShowMiscNote(int16_t y, std::string_view text);
// The head of a page drawn without a measuring pass: the short header 3 twips
// below the print area's top, the long header 3 pixels above what follows on
// page 1 (on every page when the kind asks), then the marks key, the limited
// note and the note; returns the y below them. No trap of its own.
int16_t FNPrintPageHead(int16_t page, int16_t firstPage, std::string_view note);
// Before a page of the kind: the hourglass up, the page's footnote counts and
// the kind's drawn blocks forgotten.
void StartPageDrawing(int kind);
// The program's line in the left half of the page foot and the page's range
// of entries ("1  thru  24") in the right half.
void PrintFooters(const std::string& first, const std::string& last);
// Counts every reference the text makes to a footnote 1 to 100 in the page's
// footnote table, with the footnote's height in the footnote block.
void CheckFoot(std::string text);
// Ends the printer page when a print run has put something on it and the find is not empty.
void PageEject();
// Empties the placed rectangles of every block of kinds 2 to 22. No trap of its own.
void ClearLayoutCells();

}  // namespace qw
