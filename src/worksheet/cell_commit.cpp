// worksheet/cell_commit.cpp: the commit of the edit line into cells.
#include "worksheet/cell_commit.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "model/bulk_run.h"
#include "model/doc_slots.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "model/selection.h"
#include "model/special_queue.h"
#include "model/text_to_num.h"
#include "model/ucase.h"
#include "model/undo.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/worksheet_rows.h"

namespace {

constexpr int16_t AddAndQueueResort = 0;

// One commit: the rows it writes, and whether and how it changed anything.
class Commit {
public:
    Commit(int16_t category, int16_t undoEachCell) : category_(category), undoEachCell_(undoEachCell) {}

    // Calls write(row, item) for each row written, in row order, with the
    // busy pointer moving; write returns false to stop.
    template <class Write>
    void ForEachRow(Write&& write) {
        auto one = [&](int16_t row) {
            frame_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame_);
            return write(row, RowList(1, row));
        };
        if (EditOneRow == 1) {
            one(HoverRow);
            return;
        }
        for (int16_t row = 0; row <= gNF; ++row)
            if (QW2::FNTestTheBit(row, category_) && !one(row)) return;
    }
    // Stores the value unless the item holds it already; the undo copy is
    // taken just before the first change.
    void Store(int16_t item, int16_t value) {
        if (ItemTable(item, category_) == value) return;
        if (undoEachCell_ == -1 && !undoTaken_) {
            Undo::UndoSave(CellEditUndo);
            undoTaken_ = true;
        }
        ItemTable(item, category_) = value;
        changed_ = true;
    }
    void Redraw(int16_t item, int16_t row) { Display::DrawOneUnit(item, row); }
    bool Changed() const { return changed_; }
    // Whether more than one row is written.
    bool ManyRows() const {
        if (EditOneRow == 1) return false;
        int rows = 0;
        for (int16_t row = 0; row <= gNF && rows < 2; ++row)
            if (QW2::FNTestTheBit(row, category_)) ++rows;
        return rows > 1;
    }

private:
    int16_t category_;
    int16_t undoEachCell_;
    int16_t frame_ = WatchFirstFrame;
    bool undoTaken_ = false;
    bool changed_ = false;
};

std::string CurrentName(int16_t item, int16_t category) {
    const int16_t slot = ItemTable(item, category);
    return slot > 0 ? PhraseText(slot, category - FirstListCategory) : std::string();
}

// Plain: the text replaces every cell. 1 when the list was full.
int16_t PlainCommit(Commit& commit, int16_t category, const std::string& text) {
    gSysNow = 0;
    int16_t value = 0;
    if (IsListCategory(category)) {
        const int16_t list = category - FirstListCategory;
        if (QW1::FNOneFifty(text, list, AddAndQueueResort) == 1) {
            QW2::NamesFull(list);
            return 1;
        }
        value = gHIX;
    } else {
        value = QW1::FNTextToNum(text, category, AddAndQueueResort);
        if (value == InvalidValue) return 0;
    }
    commit.ForEachRow([&](int16_t row, int16_t item) {
        gSysNow = ItemTable(item, SystemCategory);
        int16_t itemValue = value;
        if (category == DimmerCategory) itemValue = QW1::FNTextToNum(text, category, AddAndQueueResort);
        // A dimmer that does not read in the item's own system leaves its old one.
        if (itemValue != InvalidValue) commit.Store(item, itemValue);
        commit.Redraw(item, row);
        return true;
    });
    return 0;
}

void AppendMarks(Commit& commit, const std::string& text) {
    const int16_t mask = Display::MarkMask(QW2::TrimAll(UCase(text)));
    commit.ForEachRow([&](int16_t row, int16_t item) {
        commit.Store(item, int16_t(ItemTable(item, MarkCategory) | mask));
        commit.Redraw(item, row);
        return true;
    });
}

// Looks the new name up or adds it and stores its slot; false when the list is full.
bool StoreName(Commit& commit, int16_t item, int16_t row, int16_t category, const std::string& name) {
    const int16_t list = category - FirstListCategory;
    if (QW1::FNOneFifty(name, list, QW1::AddWithoutResort) == 1) {
        QW2::NamesFull(list);
        return false;
    }
    commit.Store(item, gHIX);
    commit.Redraw(item, row);
    return true;
}

int16_t AppendNames(Commit& commit, int16_t category, const std::string& text, int16_t showCombined) {
    int16_t full = 0;
    commit.ForEachRow([&](int16_t row, int16_t item) {
        const std::string combined = CurrentName(item, category) + text;
        if (showCombined == -1) TheDisplayWnd().DisplayEditBox.SetText(combined);
        if (StoreName(commit, item, row, category, combined)) return true;
        full = 1;
        return false;
    });
    return full;
}

void ReplaceMarks(Commit& commit, const std::string& oldText, const std::string& newText) {
    const int16_t oldMask = Display::MarkMask(QW2::TrimAll(UCase(oldText)));
    const int16_t newMask = Display::MarkMask(QW2::TrimAll(UCase(newText)));
    commit.ForEachRow([&](int16_t row, int16_t item) {
        const int16_t marks = ItemTable(item, MarkCategory);
        if (marks & oldMask) {
            commit.Store(item, int16_t((marks & ~oldMask) | newMask));
            commit.Redraw(item, row);
        } else if (EditOneRow == 1) {
            commit.Redraw(item, row);
        }
        return true;
    });
}

int16_t ReplaceNames(Commit& commit, int16_t category, const std::string& oldText, const std::string& newText) {
    int16_t full = 0;
    commit.ForEachRow([&](int16_t row, int16_t item) {
        std::string name = CurrentName(item, category);
        const size_t at = name.empty() ? std::string::npos : name.find(oldText);
        if (at == std::string::npos) {
            if (EditOneRow == 1) commit.Redraw(item, row);
            return true;
        }
        name.replace(at, oldText.size(), newText);
        if (StoreName(commit, item, row, category, name)) return true;
        full = 1;
        return false;
    });
    return full;
}

}  // namespace

namespace Display {

int16_t MarkMask(std::string_view letters) {
    int mask = 0;
    for (char c : letters) {
        const size_t k = MarkSymbols.find(c);
        if (k != std::string::npos && k < 15) mask |= 1 << k;
    }
    return int16_t(mask);
}

int16_t FNEditGo(int16_t category, int16_t append, int16_t showCombined, int16_t undoEachCell) {
    ErrorTrap trap("FNEditGo", "Display");
    int16_t full = 0;
    Commit commit(category, undoEachCell);
    // A text written into many cells tells of each trouble once.
    std::optional<BulkRun> oneBoxEach;
    if (gNF >= 0 && category >= 0) {
        if (commit.ManyRows()) oneBoxEach.emplace("entry");
        std::string text;
        trap(1, [&] { text = qw::CleanControlChars(TheDisplayWnd().DisplayEditBox.Text()); });
        const bool namesOrMarks = category == MarkCategory || IsListCategory(category);
        const size_t equals = text.find('=');
        trap(2, [&] {
            if (namesOrMarks && equals != std::string::npos) {
                const std::string oldText = text.substr(0, equals), newText = text.substr(equals + 1);
                if (category == MarkCategory) ReplaceMarks(commit, oldText, newText);
                else full = ReplaceNames(commit, category, oldText, newText);
            } else if (namesOrMarks && append == -1) {
                if (category == MarkCategory) AppendMarks(commit, text);
                else full = AppendNames(commit, category, text, showCombined);
            } else {
                full = PlainCommit(commit, category, text);
            }
        });
    }
    trap(3, [] { EditOneRow = 0; });
    trap(4, [&] {
        if (!commit.Changed()) return;
        QW2::MarkAllChanged();
        // Written, the text is no longer typed: the edit line shows the cells.
        Display3::RefreshEditLine();
    });
    trap(5, [] { Misc::ResortChangedLists(); });
    trap(6, [] { QW2::PushSpecial(ActionRecomputeHighs); });
    return full;
}

}  // namespace Display
