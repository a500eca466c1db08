// worksheet/editing/notes.cpp: the Notes & Marks window's lines and tabs.
#include "worksheet/editing/notes.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "model/doc_slots.h"
#include "model/phrase_pruning.h"
#include "model/ucase.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "state/main_window_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/NotesWnd.h"

namespace {

// NotesPage holds a row index of NoteTexts, so it says both which page is in front and where its
// notes are stored.
bool MarksPage() { return NotesPage == MarkNoteRow; }

// The number on the last line: the page's last note, or four below the first.
int LastShown() { return std::min(NotesTopRow + 4, MarksPage() ? MarkCount : LastFootnote); }

// Note n of the page: footnote n, or the note of the mark lettered n.
std::string& NoteOf(int n) { return MarksPage() ? NoteTexts(MarkNoteRow, n - 1) : NoteTexts(FootnoteRow, n); }

// Measures in the font the window's surface has at that moment, so the answer changes after
// SetFontPoints.
bool TooLong(NotesWnd& w, const std::string& text) { return w.Surface().MeasureWidth(text) >= DimNotes::NoteFitWidth; }

// One pass over the lines; true when it chose a smaller font, which ends it.
bool FillPass(NotesWnd& w, bool& anyTooLong) {
    // Reset on each pass, so the caller sees only what the last, completed pass found.
    anyTooLong = false;
    const int last = LastShown();
    for (int n = NotesTopRow, r = 1; n <= last && r <= NotesWnd::Lines; ++n, ++r) {
        if (MarksPage() && n < 1) continue;
        w.FootNum[r].SetText(MarksPage() ? MarkSymbols.substr(n - 1, 1) : QW2::TrimAll(pf::Str(n)));
        const std::string& text = NoteOf(n);
        w.FootEF[r].SetText(text);
        if (TooLong(w, text)) {
            // The sizes count down from the number field's font, which this code leaves alone, so
            // repeated passes do not lower the limit. From 9 points the sizes tried are 8, 7, 6
            // and 5.
            const int s0 = pf::CInt(w.FootNum[1].Font().points);
            for (int size = s0 - 1; size >= s0 - 4; --size) {
                w.Surface().SetFontPoints(size);
                if (TooLong(w, text)) continue;
                // All lines take the new size, not just the long one, so that they keep matching
                // each other.
                for (int k = 1; k <= NotesWnd::Lines; ++k) {
                    pf::FontSpec font = w.FootEF[k].Font();
                    font.points = size;
                    w.FootEF[k].SetFont(font);
                }
                return true;
            }
        }
        // Reached when the note fits as it is or when none of the smaller sizes was enough; only
        // the second case shows the alert.
        const bool tooLong = TooLong(w, text);
        w.AlertPict[r].SetVisible(tooLong);
        if (tooLong) anyTooLong = true;
        if (!MarksPage()) w.FootCheck[r].SetValue(FootnoteBreakdown(n) == 1 ? pf::vbChecked : pf::vbUnchecked);
    }
    return false;
}

}  // namespace

namespace DimNotes {

void NotesShow() {
    NotesWnd& w = TheNotesWnd();
    // Must come before the fill, which takes its first note number from NotesTopRow.
    NotesTopRow = int16_t(w.FootnoteScrollBar.Value());
    w.FootPhraseEF1.SetCaption(gFootnoteStr);
    w.SampleUseTxt.SetCaption("Sample: " + gFootnoteStr + " 4");
    // Emptied first because a pass may skip a line, which would otherwise go on showing the text
    // of another note.
    for (int r = 1; r <= NotesWnd::Lines; ++r) w.FootEF[r].SetText("");
    bool anyTooLong = false;
    // Each change of font ends a pass early, so the lines are filled and measured again until a
    // pass gets through without one.
    while (FillPass(w, anyTooLong)) {
    }
    w.ShowNoteEF.SetText(QW2::TrimAll(ShowNote));
    if (anyTooLong) w.NotesAdviceTxt.SetCaption("CAUTION! Some entries are too long to show completely!");
    else if (MarksPage())
        w.NotesAdviceTxt.SetCaption("Notes for marks are NOT consulted or broken down during counting");
    else w.NotesAdviceTxt.SetCaption("Checked box means you want that footnote broken down during counting");
}

// Matches lines to notes through NotesPage and NotesTopRow, so it has to run before either
// changes; otherwise the edits would land on other notes. Values are compared first, so untouched
// lines do not mark the show changed.
void NotesGet() {
    ErrorTrap trap("NotesGet", "DimNotes");
    NotesWnd& w = TheNotesWnd();
    trap(1, [] {
        if (NotesTopRow < 0) NotesTopRow = 0;
    });
    trap(2, [&] {
        const std::string phrase = qw::CleanControlChars(w.FootPhraseEF1.Caption());
        if (phrase == gFootnoteStr) return;
        gFootnoteStr = phrase;
        // The phrase marks the DocPrefs slot, whereas the notes below mark the show.
        DocDirty(DocPrefs) = -1;
    });
    trap(3, [&] {
        const int last = LastShown();
        for (int n = NotesTopRow, r = 1; n <= last && r <= NotesWnd::Lines; ++n, ++r) {
            if (MarksPage() && n < 1) continue;
            const std::string text = qw::CleanControlChars(w.FootEF[r].Text());
            if (text != NoteOf(n)) {
                NoteOf(n) = text;
                QW2::MarkShowChanged();
            }
            if (MarksPage()) {
                const std::string letter = UCase(w.FootNum[r].Text());
                // An emptied letter field keeps the old letter, and only the first character
                // counts. The size test guards the index: for mark 3, typing "q" stores "Q" at
                // MarkSymbols[2].
                if (!letter.empty() && MarkSymbols.size() >= size_t(n) && letter[0] != MarkSymbols[n - 1]) {
                    MarkSymbols[n - 1] = letter[0];
                    QW2::MarkShowChanged();
                }
            } else {
                const int16_t breakdown = w.FootCheck[r].Value() == pf::vbChecked ? 1 : 0;
                if (breakdown != FootnoteBreakdown(n)) {
                    FootnoteBreakdown(n) = breakdown;
                    QW2::MarkShowChanged();
                }
            }
        }
    });
    trap(4, [&] {
        std::string note = qw::CleanControlChars(w.ShowNoteEF.Text());
        if (note == QW2::TrimAll(ShowNote)) return;
        // ShowNote is kept at a fixed width: a shorter note is padded with blanks, a longer one is
        // cut. That is why it is trimmed for showing and comparing.
        note.resize(ShowNoteWidth, ' ');
        ShowNote = note;
        QW2::MarkShowChanged();
    });
}

void NotesRefresh() {
    ErrorTrap trap("NotesRefresh", "DimNotes");
    NotesWnd& w = TheNotesWnd();
    trap(1,
         [&] { w.TabPicture.SetPicture(pf::LoadResPicture(MarksPage() ? MarkNotesTabPicture : FootnotesTabPicture)); });
    trap(2, [&] {
        // The limit keeps the last line on the page's last note: 96 + 4 = 100 for footnotes, 11 +
        // 4 = 15 for marks.
        w.FootnoteScrollBar.SetMax(MarksPage() ? LastMarkTop : LastFootnoteTop);
        for (int r = 1; r <= NotesWnd::Lines; ++r) {
            // Mark letters can be edited, while footnote numbers are fixed; only footnotes have a
            // breakdown box.
            w.FootNum[r].SetLocked(!MarksPage());
            w.FootCheck[r].SetVisible(!MarksPage());
        }
        w.FootnoteScrollBar.SetMin(1);
    });
    // Read back last, since the new range may have moved the scroll bar's value.
    trap(3, [&] { NotesTopRow = int16_t(w.FootnoteScrollBar.Value()); });
}

void NotesMouse() {
    ErrorTrap trap("NotesMouse", "DimNotes");
    NotesWnd& w = TheNotesWnd();
    // Stays -1 when the press hits neither tab.
    int16_t page = -1;
    trap(1, [&] {
        const int p = pf::CInt(w.Surface().PixelSizeX()), q = pf::CInt(w.Surface().PixelSizeY());
        const bool inRow = MouseY >= NotesWnd::TabTop && MouseY < NotesWnd::TabTop + 25 * q;
        // Each tab is 77 pixels wide, with 7 pixels between them that belong to neither. At 15
        // twips a pixel the first runs from 375 up to 1530 and the second from 1635 up to 2790.
        if (inRow && MouseX >= 25 * p && MouseX < 102 * p) page = FootnoteRow;
        if (inRow && MouseX >= 109 * p && MouseX < 186 * p) page = MarkNoteRow;
        if (page >= 0) w.SetHelpContextID(page == MarkNoteRow ? MarkNotesHelp : FootnotesHelp);
    });
    if (page < 0 || page == NotesPage) return;
    // The edits are taken while NotesPage still names the page they were typed on; after the
    // switch they would be stored as the other page's notes.
    trap(2, [] { NotesGet(); });
    trap(3, [&] { NotesPage = page; });
    trap(4, [] { NotesShow(); });
    // At once: the new page's scroll range may move the lines before anything reads them.
    trap(5, [&] { w.Refresh(); });
}

void NotesSync() {
    // With no window, or a hidden one, the show is left as it is.
    NotesWnd* w = ExistingWindow<NotesWnd>();
    if (w && w->Visible()) NotesGet();
}

}  // namespace DimNotes
