// model/undo.h: one level of undo for the commands that change items.
#pragma once
#include <cstdint>
#include <string>

// The undo copy of the item table: 22 fields x 5001 items x 2 bytes, field by field.
constexpr int64_t UndoFileBytes = 220044;
// ProgramFolder + "SETTINGS\UndoStorage".
std::string UndoFilePath();

// Kinds of undo copy (UndoKind): a cell edit, Delete Items.
constexpr int16_t UndoCellEdit = 1;
constexpr int16_t UndoDelete = 5;

namespace Undo {

// Keeps a copy of the item table, with every item's ID and External ID,
// before a command changes items. Nothing happens while PermitUndo is off.
void UndoSave(int16_t kind);
// Puts the copy back: -1 when it was read, 0 when there was none.
int16_t FNUndoRestore();

}  // namespace Undo
