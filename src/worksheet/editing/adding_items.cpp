// worksheet/editing/adding_items.cpp: making items from the Adding Units rows.
//
// Order of creation: positions left to right; within a position the unit
// tokens left to right; within a token the copies outside and the numbers or
// letters inside ("1-3" twice gives 1, 2, 3, 1, 2, 3).
#include "worksheet/editing/adding_items.h"

#include <string>
#include <string_view>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/bulk_run.h"
#include "model/chop_text.h"
#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "model/text_to_num.h"
#include "model/ucase.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/drawing/strings.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/adding_rows.h"

namespace Adding {

namespace {

constexpr int LastAddedWidthTwips = 2800;

struct UnitParts {
    int16_t number = 0;
    int16_t letter = 0;
    int16_t prefix = 0;
};

// One press of an add button.
class AddRun {
public:
    // The rows' texts converted; false when one cannot be read (its message
    // has been shown).
    bool Convert();
    void MakeAll();

private:
    void UnitsOfPosition();
    void Range(std::string_view first, std::string_view last);
    void LastToken(const std::string& token);
    // Copies of one unit, converted whole.
    void Repeat(int16_t code);
    // The codec on one side of a token; an empty side is the unit converted last.
    UnitParts Read(std::string_view side);
    static int16_t Build(UnitParts unit);
    void Make(int16_t code);
    void ShowLast(int item, int16_t code);

    pf::Arr<int16_t, 0, AddingLastRow> values_{};
    std::string positionText_, unitText_;
    int16_t typeSlot_ = 0;
    int16_t positionSlot_ = 0;
    int16_t multiplier_ = 1;
    UnitParts last_{};
    int16_t lastCode_ = 0;
    int count_ = 0;
    bool stopped_ = false;
};

bool AddRun::Convert() {
    multiplier_ = AddingMultiplier > 0 ? AddingMultiplier : int16_t(1);
    for (int r = 0; r <= AddingLastRow; ++r) {
        const int category = DefaultColumnOrder(r);
        const std::string text = AddingRowText(r);
        // Positions and units follow their own grammar below.
        if (category == PositionCategory) {
            positionText_ = text;
            continue;
        }
        if (category == UnitCategory) {
            unitText_ = text;
            continue;
        }
        values_(r) = QW1::FNTextToNum(text, category, 0);
        if (values_(r) == InvalidValue) return false;
        if (category == TypeCategory) typeSlot_ = values_(r);
    }
    if (unitText_.empty()) unitText_ = "0";
    return true;
}

void AddRun::MakeAll() {
    std::string rest = positionText_;
    do {
        const std::size_t slash = rest.find('\\');
        const std::string position = QW2::TrimAll(rest.substr(0, slash));
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        if (QW1::FNOneFifty(position, PositionList, 2) == 1) {
            QW2::NamesFull(PositionList);
            return;
        }
        positionSlot_ = gHIX;
        UnitsOfPosition();
    } while (!rest.empty() && !stopped_);
}

void AddRun::UnitsOfPosition() {
    std::string rest = unitText_;
    while (!stopped_) {
        rest = QW2::TrimAll(rest);
        const std::size_t comma = rest.find(','), dash = rest.find('-');
        if (comma == std::string::npos && dash == std::string::npos) {
            // A list that ends with a comma has no last token.
            if (!rest.empty()) LastToken(rest);
            return;
        }
        if (dash < comma) {
            const std::string after = rest.substr(dash + 1);
            const std::size_t next = after.find(',');
            Range(std::string_view(rest).substr(0, dash), std::string_view(after).substr(0, next));
            if (next == std::string::npos) return;
            rest = after.substr(next + 1);
        } else {
            // An empty token repeats the unit converted last ("1,,2").
            Read(std::string_view(rest).substr(0, comma));
            Repeat(lastCode_);
            rest = rest.substr(comma + 1);
        }
    }
}

void AddRun::Range(std::string_view first, std::string_view last) {
    const int16_t from = Read(first).number;
    const UnitParts to = Read(last);
    for (int copy = 1; copy <= multiplier_; ++copy)
        for (int n = from; n <= to.number && !stopped_; ++n) Make(Build({int16_t(n), to.letter, to.prefix}));
}

void AddRun::LastToken(const std::string& token) {
    const std::string upper = UCase(token);
    const bool letterRun = upper.size() >= 3 && static_cast<unsigned char>(upper[0]) > 64 &&
                           static_cast<unsigned char>(upper[1]) > 64;
    if (!letterRun) {
        Read(upper);
        Repeat(lastCode_);
        return;
    }
    // "AC12": from A12 to C12.
    const UnitParts first = Read(upper.substr(0, 1) + upper.substr(2));
    const int16_t lastLetter = Read(upper.substr(1)).letter;
    for (int copy = 1; copy <= multiplier_; ++copy)
        for (int letter = first.letter; letter <= lastLetter && !stopped_; ++letter)
            Make(Build({first.number, int16_t(letter), first.prefix}));
}

void AddRun::Repeat(int16_t code) {
    for (int copy = 1; copy <= multiplier_ && !stopped_; ++copy) Make(code);
}

UnitParts AddRun::Read(std::string_view side) {
    if (QW2::TrimAll(side).empty()) return last_;
    UnitText = std::string(side);
    QW1::Units();
    last_ = {UnitNumber, UnitLetter, UnitPrefix};
    lastCode_ = UnitCode;
    return last_;
}

int16_t AddRun::Build(UnitParts unit) { return QW1::MakeUnitCode(unit.number, unit.letter, unit.prefix); }

void AddRun::Make(int16_t code) {
    if (stopped_) return;
    if (gTN + 1 > MaxItems) {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox({pf::LoadResString(pf::StrSorry) + "\r\nNo more items can be added!\r\n" + pf::Str(MaxItems) +
                        " item limit has been reached!",
                    pf::Here()},
                   pf::vbCritical);
        stopped_ = true;
        return;
    }
    if (gTN + 1 == MaxItems) {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("WARNING!\r\nOnly ONE MORE ITEM can be added\r\nbefore limit is reached!", pf::vbExclamation);
    }
    QW2::MarkAllChanged();
    const int item = gTN;
    gTN = int16_t(gTN + 1);
    for (int r = 0; r <= AddingLastRow; ++r) {
        const int category = DefaultColumnOrder(r);
        ItemTable(item, category) = category == UnitCategory       ? code
                                    : category == PositionCategory ? positionSlot_
                                                                   : values_(r);
    }
    ItemTable(item, UnitOrderCategory) = 0;
    qw::AssignFreshItemID(item);
    if (TypeDetails(typeSlot_, TypeFramesPerCircuit) == 0 && QW2::FNPREFIX(code) == 0)
        TypeDetails(typeSlot_, TypeFramesPerCircuit) = 1;
    if (count_ == 0) ScrollToItem = int16_t(item);
    FullRedraw = -1;
    ++count_;
    ShowLast(item, code);
}

void AddRun::ShowLast(int item, int16_t code) {
    AddingUnitsWnd* w = ExistingWindow<AddingUnitsWnd>();
    if (!w || !w->Loaded()) return;
    w->AddedQtyTxt.SetCaption(pf::Str(count_) + " items added");
    const std::string last =
        QW1::FNMakeStringStr(item, PositionCategory) + " #" + QW1::FNMakeBareStringStr(code, UnitCategory) + " - " +
        QW1::FNMakeStringStr(item, PurposeCategory) + " " + QW1::FNMakeStringStr(item, ChannelCategory);
    w->LastAddedField.SetCaption(QW2::FNChopStr(w->Surface(), last, LastAddedWidthTwips));
}

}  // namespace

void HandleAdd() {
    ErrorTrap trap("HandleAdd", "Adding");
    trap(1, [] {
        AddingUnitsWnd* w = ExistingWindow<AddingUnitsWnd>();
        if (w && w->Loaded()) w->AddingEdit[0].SetFocus();
        AddingFocusRow = 0;
    });
    trap(2, [] { SaveAddingFields(); });
    trap(3, [] { AddingGo(); });
    trap(4, [] {
        if (SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds\\raindrop.WAV");
    });
}

void AddingGo() {
    ErrorTrap trap("AddingGo", "Adding");
    AddRun run;
    bool readable = false;
    trap(1, [&] { readable = run.Convert(); });
    trap(2, [&] {
        if (!readable) return;
        // Units read again for each Position tell of each trouble once.
        const BulkRun oneBoxEach("list of units");
        run.MakeAll();
    });
    trap(3, [] { Misc::ResortChangedLists(); });
    trap(4, [] {
        QW2::PushSpecial(ActionRecomputeHighs);
        DataChanged = -1;
    });
}

void AddingLookup() {
    ErrorTrap trap("AddingLookup", "Adding");
    if (DefaultColumnOrder(AddingFocusRow) != TypeCategory) return;
    trap(1, [] { SaveAddingFields(); });
    trap(2, [] {
        const std::string typed = AddingRowText(AddingFocusRow);
        if (typed.empty()) return;
        for (int p = 1; p <= gEX(InstrumentTypeList); ++p) {
            const int slot = CategoryOrderPointers(p, InstrumentTypeList);
            if (!PhraseEquals(slot, InstrumentTypeList, typed)) continue;
            const int16_t watts = TypeDetails(slot, TypeDefaultWatts);
            if (watts <= 0) return;
            for (int r = 0; r <= AddingLastRow; ++r)
                if (DefaultColumnOrder(r) == WattageCategory) SetAddingRowText(r, pf::Str(watts));
            SetAddingFields(-1);
            return;
        }
    });
}

}  // namespace Adding
