// model/show_notes.cpp: title lines, footnotes and mark notes.
#include "model/show_notes.h"

pf::Arr<std::string, 0, 7> ShowInfo;
pf::Arr2<std::string, 0, 1, 0, 100> NoteTexts;
pf::Arr<int16_t, 0, 100> FootnoteBreakdown;

void ResetShowNotes() {
    ShowInfo.Fill(std::string());
    NoteTexts.Fill(std::string());
    FootnoteBreakdown.Fill(0);
}
