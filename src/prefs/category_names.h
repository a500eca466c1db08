// prefs/category_names.h: renaming categories on the Names page of the show
// preferences, and restoring the built-in names.
#pragma once
#include <cstdint>
#include <string>

#include "platform/windows/controls.h"
#include "platform/windows/msgbox.h"

namespace pf {
class Form;
}

namespace Preferences {

// The Names page's controls on the show preferences window: six rows of the
// built-in long name and three boxes for the long, medium and short names,
// and the scroll bar that picks the first row's list position.
struct NamesPage {
    explicit NamesPage(pf::Form* form);
    pf::ControlArray<pf::Label> PermTxt;
    pf::ControlArray<pf::TextBox> LongTxt;
    pf::ControlArray<pf::TextBox> MedTxt;
    pf::ControlArray<pf::TextBox> ShortTxt;
    pf::VScrollBar NameScrollBar;
};
constexpr int NamesPageRows = 6;

// Puts the renamable categories into RenamableCategories: element 0 the
// count, then each category + 1 in ascending order.
void ListRenamableCategories();
// Fills the page's six rows from the list position the scroll bar shows.
void ShowCatShow(NamesPage& page);
// Takes the rows shown back into CategoryNames; a blank entry stops it with a
// message and shows the stored names again.
void ShowCatGet(NamesPage& page);
// The text cut to maxLength characters, after a message when it was longer.
std::string ShowCatCut(const std::string& text, int16_t maxLength, pf::BoxSite site = pf::Here());
// Restores built-in names: every name of categories 0 to 38 (Device Type
// keeps its fixed names), or with onlyBlank only the blank ones.
void ShowCatPerms(int16_t onlyBlank);

}  // namespace Preferences
