// model/item_sort.cpp: the item sort. A Shell sort with halving gaps whose
// chains are bubble-walked until they rest; the order it leaves equal keys in
// is printed and shown, so the procedure itself is part of the result.
#include "model/item_sort.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "core/error_trap.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "model/watch_pointer.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace QW1 {
namespace {

enum class Answer { InOrder, Equal, Greater, Compacted };

Answer ByValue(int32_t a, int32_t b) {
    if (a == b) return Answer::Equal;
    return a > b ? Answer::Greater : Answer::InOrder;
}

// No dimmer first, then dimmers ascending, then non-dims by ascending size.
Answer ByDimmer(int16_t a, int16_t b) {
    if (a == b) return Answer::Equal;
    if (a == 0) return Answer::InOrder;
    if (b == 0) return Answer::Greater;
    if (a > 0 && b < 0) return Answer::InOrder;
    if (a < 0 && b > 0) return Answer::Greater;
    if (a < 0) return a < b ? Answer::Greater : Answer::InOrder;
    return a > b ? Answer::Greater : Answer::InOrder;
}

bool ItemIsEmpty(int item) {
    for (int f = 0; f <= 21; ++f)
        if (ItemTable(item, f) != 0) return false;
    return true;
}

class Sorter {
public:
    Sorter(int16_t sortDef, int16_t list, int16_t moveMask)
        : sortDef_(sortDef), list_(list), moveMask_(moveMask | OwnBit(list)) {}

    // One walk of the chain i, i+g, ...; true when it exchanged anything.
    bool WalkChain(int start, int gap, int count) {
        bool exchanged = false;
        for (int j = start, k = start + gap; k < count; j = k, k += gap) {
            switch (Compare(j, k)) {
                case Answer::Greater:
                    Exchange(j, k);
                    exchanged = true;
                    break;
                case Answer::Compacted: exchanged = true; break;
                default: break;
            }
        }
        return exchanged;
    }

private:
    // Without the bit of the array being sorted its exchanges would not take
    // effect and a chain would be walked for ever.
    static int16_t OwnBit(int16_t list) {
        if (list == 0) return MoveRowList0;
        if (list == 1) return MoveRowList1;
        return MoveScratchList;
    }

    int16_t Entry(int pos) const {
        if (list_ == 0) return RowList(0, pos);
        if (list_ == 1) return RowList(1, pos);
        return ScratchList(pos);
    }

    void Exchange(int j, int k) {
        if (moveMask_ & MoveRowList0) std::swap(RowList(0, j), RowList(0, k));
        if (moveMask_ & MoveRowList1) std::swap(RowList(1, j), RowList(1, k));
        if (moveMask_ & MoveSelection) std::swap(gSel(j), gSel(k));
        if (moveMask_ & MoveScratchList) std::swap(ScratchList(j), ScratchList(k));
    }

    Answer Compare(int j, int k) {
        const int keys = SortOrders(sortDef_, 0);
        bool itemsRead = false;
        int a = 0, b = 0;
        for (int level = 1;; ++level) {
            const int16_t category = SortOrders(sortDef_, level);
            Answer answer;
            if (category == SortDefCompact) {
                answer = Compact(j, k);
            } else {
                if (!itemsRead) {
                    a = Entry(j);
                    b = Entry(k);
                    itemsRead = true;
                }
                answer = CompareItems(category, a, b);
            }
            if (answer != Answer::Equal || level >= keys) return answer;
        }
    }

    Answer CompareItems(int16_t category, int a, int b) {
        switch (category) {
            case 0: {
                const int marks = MarkText(ItemTable(a, 0)).compare(MarkText(ItemTable(b, 0)));
                return ByValue(marks, 0);
            }
            case 1: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
                return ByValue(ItemTable(a, category), ItemTable(b, category));
            case 2: return ByDimmer(ItemTable(a, 2), ItemTable(b, 2));
            case 3: return ByUnit(a, b);
            case 11: case 12: case 13: case 14: case 15:
            case 16: case 17: case 18: case 19: case 20: {
                const int16_t slotA = ItemTable(a, category);
                const int16_t slotB = ItemTable(b, category);
                if (slotA < 0 || slotB < 0) return Answer::InOrder;
                const int list = category - 11;
                return ByValue(CategoryReversePointers(slotA, list),
                               CategoryReversePointers(slotB, list));
            }
            default: return Answer::InOrder;
        }
    }

    // Fixed unit order first; then units with the number first before those
    // with the letter first; letter-first units by letter, then number.
    static Answer ByUnit(int a, int b) {
        const Answer fixedOrder = ByValue(ItemTable(a, 21), ItemTable(b, 21));
        if (fixedOrder != Answer::Equal) return fixedOrder;
        const int16_t codeA = ItemTable(a, 3);
        const int16_t codeB = ItemTable(b, 3);
        if (codeA == codeB) return Answer::Equal;
        const Answer prefix = ByValue(QW2::FNPREFIX(codeA), QW2::FNPREFIX(codeB));
        if (prefix != Answer::Equal) return prefix;
        const int32_t numberA = QW2::FNNUM(codeA), numberB = QW2::FNNUM(codeB);
        const int32_t letterA = QW2::FNLETTER(codeA), letterB = QW2::FNLETTER(codeB);
        const bool letterFirst = QW2::FNPREFIX(codeA) == 1;
        Answer first = letterFirst ? ByValue(letterA, letterB) : ByValue(numberA, numberB);
        if (first != Answer::Equal) return first;
        Answer second = letterFirst ? ByValue(numberA, numberB) : ByValue(letterA, letterB);
        return second == Answer::Greater ? Answer::Greater : Answer::InOrder;
    }

    // Key 30: the positions are item numbers; an empty item changes places
    // with a filled one behind it and loses its IDs on the way.
    static Answer Compact(int j, int k) {
        if (!ItemIsEmpty(j) || ItemIsEmpty(k)) return Answer::InOrder;
        ExternalIds(j) = BlankExternalId();
        ItemIds(j) = 0;
        for (int f = 0; f <= 21; ++f) std::swap(ItemTable(j, f), ItemTable(k, f));
        std::swap(ExternalIds(j), ExternalIds(k));
        std::swap(ItemIds(j), ItemIds(k));
        return Answer::Compacted;
    }

    // The mark letters of a value; the same value gives the same text for the
    // whole sort, so each is built once.
    const std::string& MarkText(int16_t value) {
        auto found = markTexts_.find(value);
        if (found == markTexts_.end())
            found = markTexts_.emplace(value, FNMakeBareStringStr(value, 0)).first;
        return found->second;
    }

    int16_t sortDef_;
    int16_t list_;
    int16_t moveMask_;
    std::unordered_map<int16_t, std::string> markTexts_;
};

}  // namespace

void SortF(int16_t sortDef, int16_t list, int16_t moveMask, int16_t count) {
    ErrorTrap trap("SortF", "QW1");
    trap(1, [&] {
        if (sortDef == SortDefCompact) count = gTN;
    });
    if (count == 0) return;
    Sorter sorter(sortDef, list, moveMask);
    int16_t watch = 0;
    for (int gap = count / 2; gap != 0; gap /= 2) {
        for (int start = 0; start < gap; ++start) {
            trap(3, [&] {
                watch = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch);
                while (sorter.WalkChain(start, gap, count)) {
                }
            });
            if (trap.Left()) return;
        }
    }
}

}  // namespace QW1
