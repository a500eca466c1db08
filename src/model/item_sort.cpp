// model/item_sort.cpp: the item sort. A Shell sort with halving gaps whose
// chains are bubble-walked until they rest; the order it leaves equal keys in
// is printed and shown, so the procedure itself is part of the result.
#include "model/item_sort.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "state/code_numbers.h"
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

// Without the bit of the array being sorted its exchanges would not take
// effect and a chain would be walked for ever.
int16_t OwnBit(int16_t list) {
    if (list == 0) return MoveRowList0;
    if (list == 1) return MoveRowList1;
    return MoveScratchList;
}

int16_t ListedItem(int16_t list, int pos) {
    if (list == 0) return RowList(0, pos);
    if (list == 1) return RowList(1, pos);
    return ScratchList(pos);
}

// Compares the items themselves at every step: the road of compacting, which
// changes the table as it goes, and of any definition the keyed sort below
// cannot read beforehand.
class TableSorter {
public:
    TableSorter(int16_t sortDef, int16_t list, int16_t moveMask)
        : sortDef_(sortDef), list_(list), moveMask_(moveMask | OwnBit(list)) {}

    // Walks the chain start, start + gap, ... until a walk exchanges nothing.
    void SettleChain(int start, int gap, int count) {
        while (WalkChain(start, gap, count)) {
        }
    }

    void Finish() {}

private:
    // One walk of the chain; true when it exchanged anything.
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
                    a = ListedItem(list_, j);
                    b = ListedItem(list_, k);
                    itemsRead = true;
                }
                answer = CompareItems(category, a, b);
            }
            if (answer != Answer::Equal || level >= keys) return answer;
        }
    }

    Answer CompareItems(int16_t category, int a, int b) {
        switch (category) {
            case MarkCategory: {
                const int marks = MarkText(ItemTable(a, MarkCategory)).compare(MarkText(ItemTable(b, MarkCategory)));
                return ByValue(marks, 0);
            }
            case ChannelCategory:
            case WattageCategory:
            case CircuitNumCategory:
            case SystemCategory:
            case Number1Category:
            case Number2Category:
            case Number3Category:
            case Number4Category: return ByValue(ItemTable(a, category), ItemTable(b, category));
            case DimmerCategory: return ByDimmer(ItemTable(a, DimmerCategory), ItemTable(b, DimmerCategory));
            case UnitCategory: return ByUnit(a, b);
            case PurposeCategory:
            case PositionCategory:
            case TypeCategory:
            case ColorCategory:
            case TemplateCategory:
            case CircuitNameCategory:
            case Text1Category:
            case Text2Category:
            case Text3Category:
            case Text4Category: {
                const int16_t slotA = ItemTable(a, category);
                const int16_t slotB = ItemTable(b, category);
                if (slotA < 0 || slotB < 0) return Answer::InOrder;
                const int list = category - 11;
                return ByValue(CategoryReversePointers(slotA, list), CategoryReversePointers(slotB, list));
            }
            default: return Answer::InOrder;
        }
    }

    // Fixed unit order first; then units with the number first before those
    // with the letter first; letter-first units by letter, then number.
    static Answer ByUnit(int a, int b) {
        const Answer fixedOrder = ByValue(ItemTable(a, UnitOrderCategory), ItemTable(b, UnitOrderCategory));
        if (fixedOrder != Answer::Equal) return fixedOrder;
        const int16_t codeA = ItemTable(a, UnitCategory);
        const int16_t codeB = ItemTable(b, UnitCategory);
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
        if (found == markTexts_.end()) found = markTexts_.emplace(value, FNMakeBareStringStr(value, 0)).first;
        return found->second;
    }

    int16_t sortDef_;
    int16_t list_;
    int16_t moveMask_;
    std::unordered_map<int16_t, std::string> markTexts_;
};

// The same sort with every entry's keys read once before it starts: each key
// becomes one number whose order is the key's rule, so a comparison is a walk
// along two short rows of numbers, and an exchange swaps two row numbers. It
// answers every comparison as TableSorter would, so the order of equal keys
// is the same; the moved arrays take the final order at the end.
class KeyedSorter {
public:
    // None for compacting, or where reading the keys fails: TableSorter then
    // sorts, and meets the fault at the same step it always did.
    static std::optional<KeyedSorter> Make(int16_t sortDef, int16_t list, int16_t moveMask, int count) {
        try {
            const int levels = std::max<int>(SortOrders(sortDef, 0), 1);
            for (int level = 1; level <= levels; ++level)
                if (SortOrders(sortDef, level) == SortDefCompact) return std::nullopt;
            return KeyedSorter(sortDef, list, moveMask, count, levels);
        } catch (...) {
            return std::nullopt;
        }
    }

    void SettleChain(int start, int gap, int count) {
        if (ranked_.empty()) {
            while (WalkChain(start, gap, count)) {
            }
            return;
        }
        // Where every pair compares, the walks come to rest in the chain's
        // stable order, which an insertion reaches in far fewer steps.
        for (int k = start + gap; k < count; k += gap) {
            const uint64_t entry = ranked_[std::size_t(k)];
            int j = k;
            for (; j > start && (ranked_[std::size_t(j - gap)] >> 32) > (entry >> 32); j -= gap)
                ranked_[std::size_t(j)] = ranked_[std::size_t(j - gap)];
            ranked_[std::size_t(j)] = entry;
        }
    }

    // Puts each moved array in the final order.
    void Finish() {
        if (!ranked_.empty())
            for (int pos = 0; pos < count_; ++pos)
                order_[std::size_t(pos)] = int(ranked_[std::size_t(pos)] & 0xFFFFFFFFu);
        if (moveMask_ & MoveRowList0) Reorder([](int pos) -> int16_t& { return RowList(0, pos); });
        if (moveMask_ & MoveRowList1) Reorder([](int pos) -> int16_t& { return RowList(1, pos); });
        if (moveMask_ & MoveSelection) Reorder([](int pos) -> int32_t& { return gSel(pos); });
        if (moveMask_ & MoveScratchList) Reorder([](int pos) -> int16_t& { return ScratchList(pos); });
    }

private:
    bool WalkChain(int start, int gap, int count) {
        bool exchanged = false;
        for (int j = start, k = start + gap; k < count; j = k, k += gap) {
            if (Greater(order_[std::size_t(j)], order_[std::size_t(k)])) {
                std::swap(order_[std::size_t(j)], order_[std::size_t(k)]);
                exchanged = true;
            }
        }
        return exchanged;
    }

    KeyedSorter(int16_t sortDef, int16_t list, int16_t moveMask, int count, int levels)
        : moveMask_(moveMask | OwnBit(list)), count_(count), levels_(levels) {
        TouchMovedArrays();
        std::vector<int16_t> items(std::size_t(count), 0);
        for (int pos = 0; pos < count; ++pos) items[std::size_t(pos)] = ListedItem(list, pos);
        keys_.assign(std::size_t(count) * std::size_t(levels_), Stop);
        for (int level = 1; level <= levels_; ++level) {
            const int16_t category = SortOrders(sortDef, level);
            std::vector<int64_t> levelKeys = category == 0 ? MarkKeys(items) : Keys(category, items);
            for (int pos = 0; pos < count; ++pos)
                keys_[std::size_t(pos) * std::size_t(levels_) + std::size_t(level - 1)] = levelKeys[std::size_t(pos)];
        }
        order_.resize(std::size_t(count));
        for (int pos = 0; pos < count; ++pos) order_[std::size_t(pos)] = pos;
        Rank();
    }

    // When no key stops a comparison, each entry's whole row of keys becomes
    // one rank (equal rows, equal ranks) kept above its position in ranked_.
    void Rank() {
        if (std::find(keys_.begin(), keys_.end(), Stop) != keys_.end()) return;
        auto row = [&](int pos) { return keys_.begin() + std::ptrdiff_t(pos) * levels_; };
        auto less = [&](int a, int b) {
            return std::lexicographical_compare(row(a), row(a) + levels_, row(b), row(b) + levels_);
        };
        std::vector<int> byKeys = order_;
        std::sort(byKeys.begin(), byKeys.end(), less);
        ranked_.resize(std::size_t(count_));
        uint64_t rank = 0;
        for (std::size_t i = 0; i < byKeys.size(); ++i) {
            if (i > 0 && less(byKeys[i - 1], byKeys[i])) ++rank;
            ranked_[std::size_t(byKeys[i])] = (rank << 32) | uint64_t(byKeys[i]);
        }
    }

    // A key that ends the comparison with the entries left in place: a
    // negative phrase slot, or a category that does not sort.
    static constexpr int64_t Stop = std::numeric_limits<int64_t>::min();

    bool Greater(int a, int b) const {
        const int64_t* keyA = &keys_[std::size_t(a) * std::size_t(levels_)];
        const int64_t* keyB = &keys_[std::size_t(b) * std::size_t(levels_)];
        for (int level = 0; level < levels_; ++level) {
            if (keyA[level] == Stop || keyB[level] == Stop) return false;
            if (keyA[level] != keyB[level]) return keyA[level] > keyB[level];
        }
        return false;
    }

    // The last position of each moved array is read, so that one too short
    // fails here rather than halfway through the sort.
    void TouchMovedArrays() const {
        const int last = count_ - 1;
        if (moveMask_ & MoveRowList0) static_cast<void>(RowList(0, last));
        if (moveMask_ & MoveRowList1) static_cast<void>(RowList(1, last));
        if (moveMask_ & MoveSelection) static_cast<void>(gSel(last));
        if (moveMask_ & MoveScratchList) static_cast<void>(ScratchList(last));
    }

    template <class At>
    void Reorder(At at) const {
        using Value = std::remove_reference_t<decltype(at(0))>;
        std::vector<Value> old(static_cast<std::size_t>(count_));
        for (int pos = 0; pos < count_; ++pos) old[std::size_t(pos)] = at(pos);
        for (int pos = 0; pos < count_; ++pos) at(pos) = old[std::size_t(order_[std::size_t(pos)])];
    }

    // Marks order by their letters' text: each text's rank among those in use.
    static std::vector<int64_t> MarkKeys(const std::vector<int16_t>& items) {
        std::map<int16_t, std::string> texts;
        for (int16_t item : items) {
            const int16_t value = ItemTable(item, MarkCategory);
            if (!texts.count(value)) texts.emplace(value, FNMakeBareStringStr(value, 0));
        }
        std::vector<std::string> ranked;
        for (const auto& entry : texts) ranked.push_back(entry.second);
        std::sort(ranked.begin(), ranked.end());
        std::unordered_map<int16_t, int64_t> rank;
        for (const auto& entry : texts)
            rank[entry.first] = std::lower_bound(ranked.begin(), ranked.end(), entry.second) - ranked.begin();
        std::vector<int64_t> keys;
        for (int16_t item : items) keys.push_back(rank[ItemTable(item, MarkCategory)]);
        return keys;
    }

    static std::vector<int64_t> Keys(int16_t category, const std::vector<int16_t>& items) {
        std::vector<int64_t> keys;
        keys.reserve(items.size());
        for (int16_t item : items) keys.push_back(Key(category, item));
        return keys;
    }

    static int64_t Key(int16_t category, int item) {
        switch (category) {
            case ChannelCategory:
            case WattageCategory:
            case CircuitNumCategory:
            case SystemCategory:
            case Number1Category:
            case Number2Category:
            case Number3Category:
            case Number4Category: return ItemTable(item, category);
            case DimmerCategory: return DimmerKey(ItemTable(item, DimmerCategory));
            case UnitCategory: return UnitKey(item);
            case PurposeCategory:
            case PositionCategory:
            case TypeCategory:
            case ColorCategory:
            case TemplateCategory:
            case CircuitNameCategory:
            case Text1Category:
            case Text2Category:
            case Text3Category:
            case Text4Category: {
                const int16_t slot = ItemTable(item, category);
                if (slot < 0) return Stop;
                return CategoryReversePointers(slot, category - 11);
            }
            default: return Stop;
        }
    }

    // ByDimmer's order: no dimmer, dimmers up, then non-dims by growing size.
    static int64_t DimmerKey(int16_t dimmer) {
        if (dimmer >= 0) return dimmer;
        return 32768 - int64_t{dimmer};
    }

    // ByUnit's order packed into one number: fixed unit order, prefix flag,
    // then number and letter in the order the prefix flag gives. The three
    // parts of a unit code hold all its bits, so equal numbers are equal codes.
    static int64_t UnitKey(int item) {
        const int16_t code = ItemTable(item, UnitCategory);
        const int16_t prefix = QW2::FNPREFIX(code);
        const int64_t number = QW2::FNNUM(code), letter = QW2::FNLETTER(code);
        const int64_t first = prefix == 1 ? letter : number;
        const int64_t second = prefix == 1 ? number : letter;
        return ((int64_t{ItemTable(item, UnitOrderCategory)} + 32768) << 34) | ((int64_t{prefix} + 2) << 32) |
               ((first + 32768) << 16) | (second + 32768);
    }

    int16_t moveMask_;
    int count_;
    int levels_;
    std::vector<int64_t> keys_;
    std::vector<int> order_;
    std::vector<uint64_t> ranked_;
};

template <class Sorter>
void ShellSort(ErrorTrap& trap, Sorter& sorter, int16_t count) {
    int16_t watch = 0;
    for (int gap = count / 2; gap != 0; gap /= 2) {
        for (int start = 0; start < gap; ++start) {
            trap(3, [&] {
                watch = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch);
                sorter.SettleChain(start, gap, count);
            });
            if (trap.Left()) break;
        }
        if (trap.Left()) break;
    }
    sorter.Finish();
}

}  // namespace

void SortF(int16_t sortDef, int16_t list, int16_t moveMask, int16_t count) {
    ErrorTrap trap("SortF", "QW1");
    trap(1, [&] {
        if (sortDef == SortDefCompact) count = gTN;
    });
    if (count == 0) return;
    if (count >= 2) {
        std::optional<KeyedSorter> keyed = KeyedSorter::Make(sortDef, list, moveMask, count);
        if (keyed) {
            ShellSort(trap, *keyed, count);
            return;
        }
    }
    TableSorter sorter(sortDef, list, moveMask);
    ShellSort(trap, sorter, count);
}

}  // namespace QW1
