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
// The same for one window: for a window loaded after the last SetPops.
void SetCategoryCaptions(pf::Form& form);

}  // namespace QW2
