// phrases/list_fonts.h: the font of the two phrase list windows, chosen from
// their context menus.
#pragma once
#include <initializer_list>

namespace pf {
class Control;
class Form;
}  // namespace pf

namespace Lists {

// The font dialog for the window's font slot, sizes from smallest to largest
// points: the chosen face and whole size go to the slot, to the window
// (regular) and to the controls, the row height is measured again and the
// window repaints. A cancel changes nothing; a step that fails is skipped.
void SetListWindowFont(pf::Form& window, int slot, int smallest, int largest,
                       std::initializer_list<pf::Control*> controls);

}  // namespace Lists
