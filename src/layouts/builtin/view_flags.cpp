// layouts/builtin/view_flags.cpp: the factory worksheet columns of each sort
// order and the factory preference words.
#include "layouts/builtin/view_flags.h"

#include <array>
#include <cstdint>

#include "state/prefs_state.h"
#include "state/worksheet_state.h"

namespace DefaultsMore4 {

namespace {

// By category 0 to 22 (rows) and sort order 0 to 19 (columns): 1 shown. A 1
// for a category outside a sort order's column sequence ends hidden, since
// start-up appends such categories hidden.
constexpr std::array<std::array<int16_t, 20>, 23> kWorkColShown = {{
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},  // 0 Mark
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 1 Channel
    { 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 2 Dimmer
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 3 Unit#
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 4 Wattage
    { 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 5 Circuit#
    { 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 6 System
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 7 Number 1
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 8 Number 2
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // 9 Number 3
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},  // 10 Number 4
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 11 Purpose
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 12 Position
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 13 Instrument Type
    { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},  // 14 Color
    { 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},  // 15 Template
    { 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 16 Circuit Name
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},  // 17 Text 1
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 18 Text 2
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},  // 19 Text 3
    { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},  // 20 Text 4
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 21 unit order in a locked position
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 22 Device Type
}};

// Word 1 12, word 6 512, word 7 bit 4 (save preferences without asking).
constexpr std::array<int16_t, 11> kPrefWords = {0, 12, 0, 0, 0, 0, 512, 4, 0, 0, 0};

}  // namespace

void SetDefaultViewFlags() {
    for (int sortOrder = 0; sortOrder <= 19; ++sortOrder) {
        for (int category = 0; category <= 22; ++category) {
            WorkColShown(sortOrder, category) = kWorkColShown[category][sortOrder];
        }
    }
    for (int word = 0; word <= 10; ++word) PrefWords(word) = kPrefWords[word];
    PrefsList.Fill(0);
}

}  // namespace DefaultsMore4
