// model/undo.h: one level of undo for the commands that change items.
#pragma once
#include <cstdint>
#include <string>

// The undo copy of the item table: 22 fields x 5001 items x 2 bytes, field by field.
constexpr int64_t UndoFileBytes = 220044;
// ProgramFolder + "SETTINGS\UndoStorage".
std::string UndoFilePath();

namespace Undo {

// Keeps a copy of the item table, with every item's ID and External ID,
// before a command changes items, for the show's generation now; when the
// command ends, the show as it left it is kept too (a copy taken outside any
// command has none). Nothing happens while PermitUndo is off.
void UndoSave(int16_t kind);
// Puts the copy back: -1 when it was read, 0 when there was none or it is
// not offered.
int16_t FNUndoRestore();
// True while a copy is kept, the show is still of the generation it was
// taken from, and its items, their identities and how their values read are
// as the copy's command left them: only then does Undo give back that
// command's change and nothing else.
bool UndoOffered();
// The show replaced, or a slot that held a name emptied or given another:
// a number never given before, so no copy taken earlier is offered.
void NewShowGeneration();

}  // namespace Undo
