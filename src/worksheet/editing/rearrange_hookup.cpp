// worksheet/editing/rearrange_hookup.cpp: the range table between the
// Rearrange Hookup window's lines and RowList and ScratchList, its sort and
// the moving of the items.
#include "worksheet/editing/rearrange_hookup.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "model/doc_slots.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/rearrange_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "worksheet/editing/MoveWnd.h"
#include "worksheet/editing/clipboard_copy.h"

namespace {

constexpr Category OptionCategories[6] = {ChannelCategory, DimmerCategory,  Number1Category,
                                          Number2Category, Number3Category, Number4Category};

int16_t& Start(int r) { return RowList(0, r); }
int16_t& End(int r) { return RowList(1, r); }
int16_t& NewStart(int r) { return ScratchList(r); }

// The category of the first option that is on; 0 for none.
int16_t ChosenCategory() {
    MoveWnd& w = TheMoveWnd();
    for (int i = 0; i < 6; ++i)
        if (w.MoveCatBtn[i].Value()) return int16_t(OptionCategories[i]);
    return 0;
}

bool MovableCategory(int category) {
    for (Category c : OptionCategories)
        if (c == category) return true;
    return false;
}

// The highest row from 5000 down whose start is not 0; 0 when none is.
int LastFilledRow() {
    for (int r = MoveLastRow; r >= 1; --r)
        if (Start(r) != 0) return r;
    return 0;
}

// The refusal, its reason in the last two lines.
void SayNothingMoved(std::string_view why, std::string_view more, pf::BoxSite site = pf::Here()) {
    pf::MsgBox({ClipStuff::MessageLines({"Sorry!", "Nothing was moved because", why, more}), site}, pf::vbCritical);
}

struct Move {
    int item;
    int16_t value;
};

// The file-local work of MoveGo: the rows made whole, checked, and the items
// moved, or the first row that refuses the move.
class RangeMove {
public:
    explicit RangeMove(int lastRow) : lastRow_(lastRow) {}

    // An empty end or new start stands for the start; an end that is a whole
    // ten takes in its lettered values (110 reaches to 110I).
    void CompleteRows() {
        for (int r = 1; r <= lastRow_; ++r) {
            if (Start(r) == 0) continue;
            if (End(r) == 0) End(r) = Start(r);
            if (NewStart(r) == 0) NewStart(r) = Start(r);
            if (End(r) % 10 == 0) End(r) = int16_t(End(r) < 32767 - 9 ? End(r) + 9 : 32767);
        }
    }

    // The first filled row holding an entry that did not convert; 0 for none.
    int UnreadRow() const {
        for (int r = 1; r <= lastRow_; ++r)
            if (Start(r) != 0 && (Start(r) == InvalidValue || End(r) == InvalidValue || NewStart(r) == InvalidValue))
                return r;
        return 0;
    }

    // Finds each item's first matching row and its new value; the first row
    // that would carry a value out of the category's range, onto 0 or across
    // it, is returned (0 when every move fits). Empty values stay as they are.
    int PlanMoves() {
        int32_t low = 0, high = 0;
        if (!QW1::StoredNumberRange(MoveCategory, low, high)) return 0;
        for (int i = 0; i < gTN; ++i) {
            if (ItemTable(i, SystemCategory) != gSysNum) continue;
            const int32_t v = ItemTable(i, MoveCategory);
            if (v == 0) continue;
            const int r = FirstRowHolding(v);
            if (r == 0) continue;
            const int32_t moved = v + NewStart(r) - Start(r);
            if (moved < low || moved > high || moved == 0 || (moved < 0) != (v < 0)) return r;
            moves_.push_back({i, int16_t(moved)});
        }
        return 0;
    }

    void Apply() {
        int16_t frame = WatchFirstFrame;
        for (const Move& m : moves_) {
            frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
            ItemTable(m.item, MoveCategory) = m.value;
        }
        if (!moves_.empty()) QW2::MarkShowChanged();
    }

private:
    int FirstRowHolding(int32_t v) const {
        for (int r = 1; r <= lastRow_; ++r)
            if (Start(r) != 0 && Start(r) <= v && v <= End(r)) return r;
        return 0;
    }

    int lastRow_;
    std::vector<Move> moves_;
};

}  // namespace

namespace Utilities {

int16_t MoveCategoryOf(int option) { return int16_t(OptionCategories[option]); }

void MoveGet() {
    ErrorTrap trap("MoveGet", "Utilities");
    trap(1, [] { MoveCategory = ChosenCategory(); });
    trap(2, [] {
        if (MoveScrollPos < 1) MoveScrollPos = 1;
    });
    trap(3, [] {
        if (!MovableCategory(MoveCategory)) {
            pf::Beep();
            return;
        }
        MoveWnd& w = TheMoveWnd();
        for (int k = 0; k < MoveShownRows; ++k) {
            const int r = MoveScrollPos + k;
            Start(r) = QW1::FNTextToNum(w.MoveStart[k].Text(), MoveCategory, 0);
            End(r) = QW1::FNTextToNum(w.MoveEnd[k].Text(), MoveCategory, 0);
            NewStart(r) = QW1::FNTextToNum(w.MoveNew[k].Text(), MoveCategory, 0);
        }
    });
}

void MoveRefresh() {
    ErrorTrap trap("MoveRefresh", "Utilities");
    trap(1, [] { MoveCategory = ChosenCategory(); });
    trap(2, [] { MoveScrollPos = int16_t(TheMoveWnd().MoveScrollBar.Value()); });
    trap(3, [] {
        if (!MovableCategory(MoveCategory)) return;
        auto text = [](int16_t value) {
            return value == 0 ? std::string() : QW1::FNMakeBareStringStr(value, MoveCategory);
        };
        MoveWnd& w = TheMoveWnd();
        for (int k = 0; k < MoveShownRows; ++k) {
            const int r = MoveScrollPos + k;
            w.MoveStart[k].SetText(text(Start(r)));
            w.MoveEnd[k].SetText(text(End(r)));
            w.MoveNew[k].SetText(text(NewStart(r)));
        }
    });
}

void MoveSwap(int16_t r) {
    std::swap(Start(r), Start(r + 1));
    std::swap(End(r), End(r + 1));
    std::swap(NewStart(r), NewStart(r + 1));
}

void MoveSort() {
    ErrorTrap trap("MoveSort", "Utilities");
    trap(1, [] {
        // Past the last filled row every row is empty: no pass exchanges there.
        const int last = LastFilledRow();
        int16_t frame = WatchFirstFrame;
        bool exchanged = true;
        while (exchanged) {
            frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
            exchanged = false;
            for (int r = 1; r < last; ++r) {
                const bool emptyFirst = Start(r) == 0 && Start(r + 1) != 0;
                const bool later = Start(r) != 0 && Start(r + 1) != 0 && Start(r) > Start(r + 1);
                if (emptyFirst || later) {
                    MoveSwap(int16_t(r));
                    exchanged = true;
                }
            }
        }
    });
    trap(2, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void MoveGo() {
    ErrorTrap trap("MoveGo", "Utilities");
    int lastRow = 0;
    trap(1, [] {
        if (gSysNum < 0 || gSysNum > LastSystem) gSysNum = 0;
    });
    trap(2, [&] {
        lastRow = LastFilledRow();
        if (lastRow == 0) SayNothingMoved("you didn't enter any", "ranges to move.");
    });
    if (lastRow == 0 || !MovableCategory(MoveCategory)) return;
    trap(3, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    RangeMove move(lastRow);
    int refused = 0;
    trap(4, [&] {
        refused = move.UnreadRow();
        if (refused != 0) {
            pf::SetScreenMousePointer(pf::vbDefault);
            SayNothingMoved("range" + pf::Str(refused) + " holds an entry", "that is not a valid number.");
        }
    });
    if (refused != 0) return;
    trap(5, [&] {
        move.CompleteRows();
        refused = move.PlanMoves();
        if (refused != 0) {
            pf::SetScreenMousePointer(pf::vbDefault);
            SayNothingMoved("range" + pf::Str(refused) + " would carry numbers", "past their limits or across zero.");
        }
    });
    if (refused != 0) return;
    trap(6, [&] { move.Apply(); });
    trap(7, [] {
        if (gTN > 0 && SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds/raindrop.WAV");
    });
    trap(8, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace Utilities
