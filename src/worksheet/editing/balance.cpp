// worksheet/editing/balance.cpp: copies of the listed units, numbered on.
//
// A unit written letter first ("A1") takes a new letter, shared by the
// consecutive copies of one letter; any other unit takes the next number.
#include "worksheet/editing/balance.h"

#include <algorithm>

#include "core/error_trap.h"
#include "model/unit_numbers.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/item_copies.h"
#include "worksheet/editing/stage_flips.h"

namespace Adding {

namespace {

constexpr int16_t LastUnitLetter = 26;

class BalanceRun {
public:
    explicit BalanceRun(bool flip) : flip_(flip) {}

    // The highest number and letter over every listed row, selected or not.
    void ScanRows() {
        for (int row = 0; row <= gNF; ++row) {
            const int item = RowList(1, row);
            if (item < 0) continue;
            const int16_t code = ItemTable(item, UnitCategory);
            if (QW2::FNPREFIX(code) == 1) highLetter_ = std::max(highLetter_, QW2::FNLETTER(code));
            else highNumber_ = std::max(highNumber_, QW2::FNNUM(code));
        }
    }
    // Each pass starts a new letter, so that a list of one letter repeated
    // twice takes two new letters.
    void StartPass() { lastLetter_ = 0; }
    // False once the run has stopped. A run that does not write only checks
    // that every copy's number fits, so that a run that would stop part-way
    // adds nothing.
    bool Copy(int row, bool write);

private:
    bool flip_;
    int16_t highNumber_ = 0;
    int16_t highLetter_ = 0;
    int16_t lastLetter_ = 0;
};

bool BalanceRun::Copy(int row, bool write) {
    const int source = RowList(1, row);
    if (source < 0) return true;
    const int16_t code = ItemTable(source, UnitCategory);
    int number = QW2::FNNUM(code);
    int letter = QW2::FNLETTER(code);
    const int prefix = QW2::FNPREFIX(code);
    if (prefix == 1) {
        if (letter != lastLetter_) {
            highLetter_ = int16_t(highLetter_ + 1);
            lastLetter_ = int16_t(letter);
        }
        letter = highLetter_;
    } else {
        highNumber_ = int16_t(highNumber_ + 1);
        number = highNumber_;
    }
    if (!write) return letter <= LastUnitLetter && number <= MaxUnitNumber;
    if (!RoomForAnotherItem()) return false;
    const int copy = AppendItem();
    ScrollToItem = int16_t(copy);
    for (int field = 0; field <= LastStoredCategory; ++field) ItemTable(copy, field) = ItemTable(source, field);
    const int16_t unit = QW1::MakeUnitCode(int16_t(number), int16_t(letter), int16_t(prefix));
    ItemTable(copy, UnitCategory) = unit;
    if (flip_) ItemTable(copy, PurposeCategory) = FlippedPurpose(ItemTable(source, PurposeCategory));
    const int type = ItemTable(copy, TypeCategory);
    if (TypeDetails(type, TypeFramesPerCircuit) == 0 && QW2::FNPREFIX(unit) == 0)
        TypeDetails(type, TypeFramesPerCircuit) = 1;
    return true;
}

}  // namespace

void Balance(int16_t mirror, int16_t flip, int16_t allItems, int16_t repeat) {
    ErrorTrap trap("Balance", "Adding");
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        gProgressType = 1;
    });
    trap(2, [] { ForgetApprovedFlips(); });
    trap(3, [&] {
        if (mirror == 0 && repeat < 1) return;
        const auto taken = [&](int row) { return allItems == -1 || gSel(row) == WholeRowMask; };
        // False when a copy stopped the run.
        const auto copies = [&](bool write) {
            BalanceRun run(flip == -1);
            run.ScanRows();
            if (mirror != 0) {
                for (int row = gNF; row >= 0; --row)
                    if (taken(row) && !run.Copy(row, write)) return false;
                return true;
            }
            for (int pass = 1; pass <= repeat; ++pass) {
                run.StartPass();
                for (int row = 0; row <= gNF; ++row)
                    if (taken(row) && !run.Copy(row, write)) return false;
            }
            return true;
        };
        if (!copies(false)) {
            pf::SetScreenMousePointer(pf::vbDefault);
            pf::MsgBox("SORRY!\r\nCould not finish -\r\nNumbers got too high\r\nNothing was added.", pf::vbCritical);
            return;
        }
        copies(true);
    });
    trap(4, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        gProgressType = 0;
    });
}

}  // namespace Adding
