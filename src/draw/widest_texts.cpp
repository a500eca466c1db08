// draw/widest_texts.cpp: widest texts and highest values.
#include "draw/widest_texts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/output_surface.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr int LeastColumnTwips = 300;

std::string PhraseText(int16_t slot, int list) {
    if (slot == 0) return std::string();
    return QW2::TrimAll(CategoryPhrases(slot, list));
}

int16_t Measured(const pf::Surface& surface, int16_t slot, int list) {
    return pf::CInt(surface.MeasureWidth(PhraseText(slot, list)));
}

// The widths of one list's names in one font, each measured at its first
// use: a show of thousands of items uses a few dozen names. A slot outside
// the list is measured every time, and fails as it would.
class MeasuredNames {
public:
    MeasuredNames(const pf::Surface& surface, int list) : surface_(surface), list_(list) {}

    int16_t operator()(int16_t slot) {
        if (slot < 0 || slot > MaxPhrases) return Measured(surface_, slot, list_);
        int16_t& width = widths_[std::size_t(slot)];
        if (width == Unmeasured) width = Measured(surface_, slot, list_);
        return width;
    }

private:
    static constexpr int16_t Unmeasured = -32768;
    const pf::Surface& surface_;
    int list_;
    std::vector<int16_t> widths_ = std::vector<int16_t>(MaxPhrases + 1, Unmeasured);
};

}  // namespace

namespace QW1 {

int16_t FNMaxWidth(pf::Surface& window, int16_t list, int16_t mode) {
    ErrorTrap trap("FNMaxWidth", "QW1");
    int16_t least = 0;
    trap(1, [&] { least = pf::ToInt16(20 * gOutputTwipsX); });
    int16_t result = least;
    trap(2, [&] {
        const pf::Surface& surface = RoutedSurface(window);
        if (mode >= 0) {
            if (gEX(list) == 0) return;
            const int16_t margin = pf::ToInt16(15 * gOutputTwipsX);
            for (int p = gEX(list); p >= 0; --p) {
                const int16_t width =
                    pf::CInt(surface.MeasureWidth(PhraseText(CategoryOrderPointers(p, list), list)) + margin);
                result = std::max(result, width);
            }
            return;
        }
        const int category = list + FirstListCategory;
        int32_t sum = 0;
        int32_t count = 0;
        MeasuredNames measured(surface, list);
        if (mode == WidthAverageItems) {
            for (int item = gTN - 1; item >= 0; --item) {
                sum += measured(ItemTable(item, category));
                ++count;
            }
        } else if (mode == WidthAverageRows || mode == WidthWidestRows) {
            for (int row = gNF; row >= 0; --row) {
                const int16_t item = RowList(1, row);
                if (item < 0) continue;
                const int16_t width = measured(ItemTable(item, category));
                if (mode == WidthWidestRows) {
                    result = std::max(result, width);
                } else {
                    sum += width;
                    ++count;
                }
            }
        }
        if (count > 0) result = pf::ToInt16(sum / count);
    });
    return std::max(result, least);
}

int16_t FNCatWidthGet(pf::Surface& window, int16_t list, int16_t mode, int16_t widened, int16_t column) {
    ErrorTrap trap("FNCatWidthGet", "QW1");
    int16_t width = 0;
    trap(1, [&] {
        int16_t measureMode = WidthAverageRows;
        if (mode == 1) {
            measureMode = WidthAverageItems;
        } else if (widened == WorkColumns(gDIO, column)) {
            measureMode = 0;
        }
        width = FNMaxWidth(window, list, measureMode);
    });
    return std::max<int16_t>(width, LeastColumnTwips);
}

int16_t FNFindHighest(int16_t category) {
    ErrorTrap trap("FNFindHighest", "QW1");
    int16_t result = 0;
    if (gTN < 1 || category < 1 || category > 20) return 0;
    trap(1, [&] {
        if (category >= FirstListCategory) {
            const int list = category - FirstListCategory;
            int16_t widest = 0;
            for (int p = 1; p <= gEX(list); ++p) {
                const int16_t slot = CategoryOrderPointers(p, list);
                const int16_t width = FNTextWidth(PhraseText(slot, list));
                if (width > widest) {
                    widest = width;
                    result = slot;
                }
            }
            return;
        }
        for (int item = 0; item < gTN; ++item) result = std::max(result, ItemTable(item, category));
    });
    trap(2, [&] {
        if (gSysNum < 0 || gSysNum >= SystemCount) return;
        if (category == 2) {
            for (int range = 1; range <= gHD(gSysNum); ++range) {
                const int16_t last = pf::ToInt16(int32_t{DimmerRanges(gSysNum)(range, RangeEnd)} * 10);
                result = std::max(result, last);
            }
        } else if (category == 1) {
            result = std::max(result, SystemSettings(gSysNum, SysHighChannel));
        }
    });
    return result;
}

void CheckHighs() {
    ErrorTrap trap("CheckHighs", "QW1");
    trap(1, [] {
        HighNums.Fill(0);
        LowNums.Fill(0);
    });
    trap(2, [] {
        for (int item = gTN - 1; item >= 0; --item) {
            const int16_t system = ItemTable(item, SystemCategory);
            if (system < 0 || system >= SystemCount) continue;
            for (int category = 1; category <= 10; ++category) {
                const int16_t value = ItemTable(item, category);
                if (value > HighNums(system, category)) HighNums(system, category) = value;
                if (value < LowNums(system, category)) LowNums(system, category) = value;
            }
        }
    });
    trap(3, [] {
        for (int system = 0; system < SystemCount; ++system)
            if (HighNums(system, 1) > SystemSettings(system, SysHighChannel))
                SystemSettings(system, SysHighChannel) = HighNums(system, 1);
    });
    trap(4, [] {
        for (int category = 1; category <= 10; ++category) {
            if (SystemBreakdown(category) != 0) continue;
            int16_t high = 0, low = 0;
            for (int system = 0; system < SystemCount; ++system) {
                high = std::max(high, HighNums(system, category));
                low = std::min(low, LowNums(system, category));
            }
            for (int system = 0; system < SystemCount; ++system) {
                HighNums(system, category) = high;
                LowNums(system, category) = low;
            }
        }
    });
}

}  // namespace QW1
