// counting/count_assembly.cpp: the list of things to count. The type walk
// reads the list's length afresh at every step, so that an accessory type
// added during the walk ("B w/ C for A") is split in its turn. The names a
// color or template rebuild adds are working names: the show's changed flags
// and the list's re-sort request are kept as they were before it.
#include "counting/count_assembly.h"

#include <string>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/count_occurs.h"
#include "model/delimited_text.h"
#include "model/footnote_text.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/type_kinds.h"

namespace Count2 {

namespace {

constexpr int16_t ListFull = 1;
constexpr const char* TypesTitle = "Assembling Instrument Types List";
constexpr const char* ListTitle = "Assembling Counting List";

int16_t HighestFootnote() {
    for (int note = LastFootnote; note >= 1; --note)
        if (!NoteTexts(FootnoteRow, note).empty()) return int16_t(note);
    return 0;
}

// The accessory's name: an existing type's name as it is, else the part
// followed by " for " and the base, its first letter made upper case.
std::string AccessoryName(const std::string& rest, const std::string& base) {
    for (int p = 1; p <= gEX(InstrumentTypeList); ++p)
        if (PhraseEquals(CategoryOrderPointers(p, InstrumentTypeList), InstrumentTypeList, rest)) return rest;
    std::string name = rest + " for " + base;
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
    return name;
}

class TypeAssembly {
public:
    int16_t Run() {
        trap_(1, [] {
            for (int slot = 0; slot <= MaxPhrases; ++slot) RowList(0, slot) = 0;
            ProgressStart = MillisecondOfDay();
        });
        for (int p = 1; !stop_ && !trap_.Left() && p <= gEX(InstrumentTypeList); ++p) trap_(2, [&] { Visit(p); });
        trap_(3, [] { QW1::ShowProgress(2, 1, TypesTitle); });
        return result_;
    }

private:
    void Visit(int p) {
        QW1::ShowProgress(p, gEX(InstrumentTypeList), TypesTitle);
        const int16_t slot = CategoryOrderPointers(p, InstrumentTypeList);
        const std::string name = PhraseText(slot, InstrumentTypeList);
        if (TypeDetails(slot, TypeKind) == KindLight) RowList(0, slot) = -1;
        if (FNAccessories(name, gACStr) == 0) return;
        const std::string base = ParseLine;
        // A name with nothing before or after the word names no second
        // thing: an empty base would free the type's slot under its units.
        if (base.empty() || AccessoryRest.empty()) return;
        QW1::FNOneFifty(base, InstrumentTypeList, 1);
        const int16_t baseSlot = gHIX;
        if (baseSlot == 0) SetPhrase(slot, InstrumentTypeList, base);
        const std::string accessory = AccessoryName(AccessoryRest, base);
        const int16_t count = gTN;
        for (int k = 0; k < count && !stop_; ++k) {
            if (ItemTable(k, TypeCategory) != slot) continue;
            AddAccessoryUnit(k, accessory);
            if (baseSlot != 0) ItemTable(k, TypeCategory) = baseSlot;
        }
    }

    void AddAccessoryUnit(int k, const std::string& accessory) {
        result_ = QW1::FNOneFifty(accessory, InstrumentTypeList, 2);
        if (result_ == ListFull) {
            QW2::NamesFull(InstrumentTypeList);
            stop_ = true;
            return;
        }
        if (gTN + 1 > MaxItems) {
            pf::MsgBox(
                "Sorry!\r\nThere are too many items\r\nafter accessories are broken\r\nout from instrument types.",
                pf::vbCritical);
            stop_ = true;
            return;
        }
        const int16_t added = gTN;
        gTN = int16_t(gTN + 1);
        for (int field = 0; field <= UnitOrderCategory; ++field) ItemTable(added, field) = ItemTable(k, field);
        ItemTable(added, TypeCategory) = gHIX;
        ItemTable(added, WattageCategory) = 0;
        TypeDetails(gHIX, TypeKind) = KindAccessory;
    }

    ErrorTrap trap_{"FNAsmTypes", "Count2"};
    int16_t result_ = 0;
    bool stop_ = false;
};

// What adding working names to a list marks, put back once the rebuild is done.
class ChangedFlags {
public:
    explicit ChangedFlags(int16_t list) : list_(list), dirty_(DocDirty), showChanged_(ShowChanged) {
        needsSort_ = ListNeedsSort(list);
    }
    void PutBack() const {
        DocDirty = dirty_;
        ShowChanged = showChanged_;
        ListNeedsSort(list_) = needsSort_;
    }

private:
    int16_t list_;
    decltype(DocDirty) dirty_;
    int16_t showChanged_;
    int16_t needsSort_ = 0;
};

class ListAssembly {
public:
    explicit ListAssembly(int16_t category) : list_(int16_t(category - FirstListCategory)) {}

    int16_t Run() {
        trap_(1, [&] {
            ProgressStart = MillisecondOfDay();
            QW1::ShowProgress(1, 3, ListTitle);
            QW1::ShowProgress(2, 3, ListTitle);
            qw::Unused(list_, 0);
            HighFootnote = HighestFootnote();
            QW1::ShowProgress(3, 3, ListTitle);
        });
        trap_(2, [&] { Save(); });
        const ChangedFlags flags(list_);
        trap_(3, [&] { separator_ = gCSStr.empty() ? int16_t(0) : int16_t(static_cast<unsigned char>(gCSStr[0])); });
        for (int i = 1; !stop_ && !trap_.Left() && i <= SavedEX; ++i) trap_(4, [&] { Split(i); });
        trap_(5, [&] { flags.PutBack(); });
        trap_(6, [] { QW1::ShowProgress(2, 1, ListTitle); });
        return result_;
    }

private:
    void Save() {
        SavedEX = gEX(list_);
        SavedHX = gHX(list_);
        for (int slot = 0; slot <= MaxPhrases + 1; ++slot) SavedPhrases(slot) = CategoryPhrases(slot, list_);
        for (int i = 0; i <= MaxPhrases; ++i) {
            SavedReversePointers(i) = CategoryReversePointers(i, list_);
            SavedOrderPointers(i) = CategoryOrderPointers(i, list_);
        }
        CountListSaved = -1;
        gEX(list_) = 0;
    }

    void Split(int i) {
        QW1::ShowProgress(i, SavedEX, ListTitle);
        ParseLine = qw::FNSubNotesStr(QW2::TrimAll(SavedPhrases(SavedOrderPointers(i))));
        while (!ParseLine.empty()) {
            // The sheet count takes a combined frame's colors one by one.
            const std::string part = gCountHow == 3 ? FNParseSheetColorStr()
                                                    : QW2::TrimAll(QW1::FNCParseTextStr(separator_));
            if (part.empty() || part == gNCStr) continue;
            if (!gGBOStr.empty() && part.compare(0, gGBOStr.size(), gGBOStr) == 0) continue;
            result_ = QW1::FNOneFifty(part, list_, 2);
            if (result_ != ListFull) continue;
            ParseLine.clear();
            stop_ = true;
            pf::MsgBox("Sorry!\r\nThere were too many different kinds to count", pf::vbCritical);
        }
    }

    ErrorTrap trap_{"FNAsmList", "Count2"};
    int16_t list_;
    int16_t separator_ = 0;
    int16_t result_ = 0;
    bool stop_ = false;
};

}  // namespace

int16_t FNAccessories(std::string_view text, std::string_view separator) {
    AccessoryRest.clear();
    const std::size_t at = text.empty() || separator.empty() ? std::string_view::npos : text.find(separator);
    if (at == std::string_view::npos) {
        ParseLine = std::string(text);
        return 0;
    }
    ParseLine = QW2::TrimAll(text.substr(0, at));
    AccessoryRest = QW2::TrimAll(text.substr(at + separator.size()));
    return -1;
}

int16_t FNAsmTypes() { return TypeAssembly().Run(); }

int16_t FNAsmList(int16_t category) { return ListAssembly(category).Run(); }

}  // namespace Count2
