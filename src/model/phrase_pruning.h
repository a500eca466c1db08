// model/phrase_pruning.h: removing the phrases no item uses, and control
// characters from typed names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qw {

// The text with every character below 32 or above 254 replaced by a blank.
std::string CleanControlChars(std::string_view text);
// Empties the phrase at display position `position` of the list (its notes,
// its position's unit-order flag, its type details, the kind too unless
// keepKind) and closes the gap in the display order.
void RemovePhraseAt(int16_t list, int position, bool keepKind);
// Removes from the list every phrase no item uses; mode -1 spares Instrument
// Types with stock. Makes the last change no longer undoable.
void Unused(int16_t list, int16_t mode);

}  // namespace qw
