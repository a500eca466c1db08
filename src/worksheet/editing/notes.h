// worksheet/editing/notes.h: the Notes & Marks window's five lines filled from
// the show's footnotes or mark notes and taken back, its tabs, and the
// hand-over of pending edits before other commands read the notes.
#pragma once

namespace DimNotes {

// A note is too long for its line from this width on, in twips of the
// window's current font.
constexpr int NoteFitWidth = 5910;
// The last number on the first line: footnotes 96 to 100, marks 11 to 15.
constexpr int LastFootnoteTop = 96;
constexpr int LastMarkTop = 11;
// The tab pictures: footnotes in front, mark notes in front.
constexpr int FootnotesTabPicture = 517;
constexpr int MarkNotesTabPicture = 519;
constexpr int FootnotesHelp = 4450;
constexpr int MarkNotesHelp = 4660;

// Fills the lines for NotesPage from the scroll bar's value, lowering the
// notes' font up to four sizes where a note does not fit.
void NotesShow();
// Takes the lines, the show file note and the footnote phrase back into the
// show, marking what changed.
void NotesGet();
// The tab picture, the scroll range and which fields the page lets the user edit.
void NotesRefresh();
// A press on the tab picture at (MouseX, MouseY): the other page shown.
void NotesMouse();
// The window's pending edits into the show while it is visible.
void NotesSync();

}  // namespace DimNotes
