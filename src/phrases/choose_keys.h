// phrases/choose_keys.h: the name chooser from the keyboard. ArrowKeysNavigate
// says whether the keys move through the list or stay with the type-in box;
// Tab hands them from one to the other.
#pragma once
#include <cstdint>

namespace MainCode5 {

// The display position the arrow keys move from: the first chosen name, else
// the name the type-in box holds (trimmed, exactly), else the first name,
// which is then chosen; 0 only for an empty list.
int16_t FNFindSelNow();

}  // namespace MainCode5

namespace Lists {

// The chooser's key before its controls: Tab between the list and the box;
// while the list has the keys the arrows, Home and End move the one chosen
// name and Page Up and Down do nothing. A key it takes comes back 0.
void ChooserKeyDown(int& keyCode);

}  // namespace Lists
