// prefs/program_prefs.h: the pages of the Qwendolrake Preferences window:
// filling them from the live options, storing them back with the documents
// that keep them marked changed, and the tab strip's hit test.
#pragma once
#include <cstdint>

namespace Preferences {

// Pages of the window.
constexpr int16_t GeneralPage = 1, FlipPairsPage = 2, DangerousPage = 3;
// The reminder's seconds are 16-bit: at most this many minutes.
constexpr int MostReminderMinutes = 546;
// Help topics of the three tabs.
constexpr int GeneralHelp = 4600, FlipPairsHelp = 4610, DangerousHelp = 4620;

// The tab strip's picture with page 1 to 3 in front.
int PrefsTabPicture(int16_t page);
// Shows page 1 to 3 alone, filled from the live values, with its tab in front.
void QWPrefsBuild(int16_t page);
// Stores page 1 to 3 into the live values and marks their documents changed.
void QWPrefsClose(int16_t page);
// A press at (x, y), twips: on a tab other than the current page's, the page
// shown is stored and the tab's page built.
void QWPrefsMouse(int16_t x, int16_t y);

}  // namespace Preferences
