// prefs/captions.h: the menu entries that show category names or paperwork
// titles, renewed whenever the names may have changed.
#pragma once
#include <string>
#include <string_view>

namespace pf {
class Form;
}

namespace QW2 {

// The text with every "&" doubled, so that a caption shows a name as typed
// and never takes an access key from it.
std::string PlainCaption(std::string_view text);
// Renews the category-named menu captions, the Paperwork menu's titles and its
// check mark on every loaded window that has those menus.
void SetPops();
// The Paperwork menu entry of a paperwork kind 0 to 23, -1 for none; the
// kind of an entry, -1 for the commands and separators.
int PaperworkMenuEntry(int kind);
int PaperworkKindOfEntry(int entry);
// Unchecks every kind entry of the window's Paperwork menu and checks entry.
void CheckPaperworkEntry(pf::Form& form, int entry);
// The same for one window: for a window loaded after the last SetPops.
void SetCategoryCaptions(pf::Form& form);

}  // namespace QW2
