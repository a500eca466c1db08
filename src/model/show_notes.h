// model/show_notes.h: the show's title lines, its footnotes and the notes of
// its marks.
#pragma once
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

// The show's title lines used by page headers.
extern pf::Arr<std::string, 0, 7> ShowInfo;
// Row 0: footnote n (1..100); row 1: the note of mark k (bit k).
extern pf::Arr2<std::string, 0, 1, 0, 100> NoteTexts;
constexpr int FootnoteRow = 0;
constexpr int MarkNoteRow = 1;
// 1 when footnote n is broken down during counting.
extern pf::Arr<int16_t, 0, 100> FootnoteBreakdown;

void ResetShowNotes();
