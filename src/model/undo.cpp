// model/undo.cpp: the undo copy. The item table goes to "UndoStorage" in its
// raw layout; the IDs and External IDs stay in memory beside it, so that an
// undone Delete, Clone or Balance puts every item back with its own identity.
// When the command that took the copy ends, the show as it left it is kept
// beside: any later change, by whatever road, makes the two differ.
#include "model/undo.h"
#include "state/show_state.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "platform/runtime/files.h"
#include "platform/windows/msgbox.h"
#include "state/settings_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"

namespace {

constexpr int kRows = MaxItems + 1;
constexpr int kFields = 22;

std::string TableBytes() {
    std::string bytes(std::size_t(UndoFileBytes), '\0');
    const int16_t* table = ItemTable.data();
    std::size_t at = 0;
    for (int f = 0; f < kFields; ++f) {
        for (int i = 0; i < kRows; ++i) {
            const auto v = static_cast<uint16_t>(table[i * kFields + f]);
            bytes[at++] = char(v & 0xFF);
            bytes[at++] = char(v >> 8);
        }
    }
    return bytes;
}

void TableFromBytes(const std::string& bytes) {
    int16_t* table = ItemTable.data();
    std::size_t at = 0;
    for (int f = 0; f < kFields; ++f) {
        for (int i = 0; i < kRows; ++i) {
            const auto lo = static_cast<unsigned char>(bytes[at++]);
            const auto hi = static_cast<unsigned char>(bytes[at++]);
            table[i * kFields + f] = static_cast<int16_t>(uint16_t(lo | (hi << 8)));
        }
    }
}

// What Undo puts back and how its values read, as the copy's command left it.
void KeepShowAsLeft() {
    if (UndoKind == 0 || UndoLeftKept) return;
    const std::size_t cells = std::size_t(gTN) * kFields;
    std::copy_n(ItemTable.data(), cells, UndoLeftTable.data());
    std::copy_n(ItemIds.data(), gTN, UndoLeftIds.data());
    std::copy_n(ExternalIds.data(), gTN, UndoLeftExternalIds.data());
    UndoLeftInterpretations = Interpretations;
    UndoLeftCount = gTN;
    UndoLeftKept = true;
}

bool ShowAsLeft() {
    if (gTN != UndoLeftCount) return false;
    const std::size_t cells = std::size_t(gTN) * kFields;
    return std::equal(ItemTable.data(), ItemTable.data() + cells, UndoLeftTable.data()) &&
           std::equal(ItemIds.data(), ItemIds.data() + gTN, UndoLeftIds.data()) &&
           std::equal(ExternalIds.data(), ExternalIds.data() + gTN, UndoLeftExternalIds.data()) &&
           std::equal(Interpretations.data(), Interpretations.data() + Interpretations.size(),
                      UndoLeftInterpretations.data());
}

}  // namespace

std::string UndoFilePath() { return pf::ProgramFolder() + "SETTINGS\\UndoStorage"; }

namespace Undo {

void UndoSave(int16_t kind) {
    ErrorTrap trap("UndoSave", "Undo");
    if (PermitUndo == 0) return;
    const std::string path = UndoFilePath();
    trap(2, [&] {
        if (qw::FileExists(path)) pf::Kill(path);
    });
    trap(3, [&] {
        // A scratch copy needs no flush to disk: a plain write keeps cell edits quick.
        if (pf::PathExists(path)) pf::SafeWrite(path, TableBytes());
        else pf::AppendToFile(path, TableBytes());
        // Only a copy that reached the disk takes the identities: an old copy
        // that could be neither deleted nor replaced keeps its own.
        UndoIdsHeld = false;
        UndoItemIds = ItemIds;
        UndoExternalIds = ExternalIds;
        UndoIdsHeld = true;
    });
    trap(4, [&] {
        UndoItemCount = gTN;
        UndoKind = kind;
        // An Undo that takes every unit of the View's name away goes back to it.
        ViewAtUndoCopy = {gIT, gDIO, ChosenText, ChosenIsGroup == -1, ViewGroupNames};
        // A generation of its own: a snapshot taken before the copy, put
        // back, may lack names the copy's items point at.
        NewShowGeneration();
        UndoGeneration = ShowGeneration;
        // The command goes on changing the show; what it leaves is kept at its end.
        UndoLeftKept = false;
        pf::AtCommandEnd(&KeepShowAsLeft);
    });
}

int16_t FNUndoRestore() {
    ErrorTrap trap("FNUndoRestore", "Undo");
    int16_t result = 0;
    const std::string path = UndoFilePath();
    bool restored = false;
    trap(2, [&] {
        // Without the identities that went with it, the table alone would put
        // IDs and External IDs on the wrong rows: such a copy is not offered.
        if (PermitUndo == 0 || !UndoIdsHeld || !UndoOffered() || !qw::FileExists(path)) return;
        const std::string bytes = pf::ReadAll(path);
        // A copy of another size was not written by this program: leave it be.
        if (int64_t(bytes.size()) != UndoFileBytes) return;
        TableFromBytes(bytes);
        ItemIds = UndoItemIds;
        ExternalIds = UndoExternalIds;
        gTN = UndoItemCount;
        UndoKind = 0;
        UndoIdsHeld = false;
        restored = true;
    });
    // The items are back even when the file will not go: the caller must
    // still rebuild the worksheet.
    trap(2, [&] {
        if (restored) pf::Kill(path);
    });
    trap(2, [&] {
        if (restored) result = -1;
    });
    return result;
}

bool UndoOffered() { return UndoKind != 0 && UndoGeneration == ShowGeneration && (!UndoLeftKept || ShowAsLeft()); }

void NewShowGeneration() { ShowGeneration = ++LastShowGeneration; }

}  // namespace Undo
