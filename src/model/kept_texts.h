// model/kept_texts.h: the texts that limits, flags and the View keep of a
// list's names follow a name renamed in place.
#pragma once
#include <string>

namespace QW1 {

// Every limit, flag and View (and the View kept with the undo copy) that
// names `from` in the list names `to` instead: the slot they point at keeps
// its units, and the name they are found again by is its new one.
void FollowRenamedName(int list, const std::string& from, const std::string& to);

}  // namespace QW1
