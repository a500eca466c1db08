// prefs/show_prefs.h: the pages of the Show Preferences window: filling them
// from the show's words, names, formats and function keys, storing them back,
// and the tab strip's hit test.
#pragma once
#include <cstdint>

namespace Preferences {

// Pages of the window.
constexpr int16_t VocabPage = 1, NamesListPage = 2, NumbersPage = 3, FKeysPage = 4;
// Help topics of the four tabs.
constexpr int VocabHelp = 4470, NamesHelp = 4630, NumbersHelp = 4640, FKeysHelp = 4650;

// The tab strip's picture with page 1 to 4 in front.
int ShowPrefsTabPicture(int16_t page);
// Shows page 1 to 4 alone, filled, with its tab in front.
void ShowPrefsBuild(int16_t page);
// Stores what page 1 to 4 shows.
void ShowPrefsClose(int16_t page);
// A press at (x, y), twips: on the tab strip the tab's help topic, and for a
// tab other than the current page's the page shown stored and the tab's built.
void ShowPrefsMouse(float x, float y);
// Selects the option of Number n's format in use (1 to 4), none for another code.
void ShowNumFormat(int16_t number);

}  // namespace Preferences
