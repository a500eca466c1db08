// worksheet/file_commands.h: the main window's File menu commands on the
// show as a whole: New, Open..., the recent files, Save and Save As....
#pragma once
#include <string>

namespace Display {

// Closes the show (asking to save a changed one; Cancel stops), closes the
// secondary windows and begins an empty untitled show.
void NewShowCommand();
// Opens a file chosen in the open dialog, starting in the show's folder.
void OpenShowCommand();
// Opens recent file k (0..4); a file that is gone is reported and the list
// stays as it is.
void OpenRecentCommand(int k);
// Save writes under the show's name, asking for one when it has none or when
// the name is not a show's (a delimited text's file, say); Save As always
// asks, proposing the show's name. Either one always writes a show, and the
// caption follows.
void SaveShowCommand();
void SaveShowAsCommand();

// The open road's steps on the main window (File4::Roads(), which app/
// connects): the caption naming the show, the show just opened listed from
// its first row in the View gIT (the View menu set, the rows found and
// sorted), the worksheet scrolled to its top.
void CaptionShow(const std::string& name);
void ListOpenedShow();
void ScrollToTop();

}  // namespace Display
