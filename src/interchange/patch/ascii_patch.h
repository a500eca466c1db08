// interchange/patch/ascii_patch.h: the soft patch of one control system
// written as a USITT ASCII file for a lighting console. The list lives in the
// worksheet's row list while the export runs: RowList(0, r) the stored dimmer,
// RowList(1, r) the whole channel, entries 0 to gNF; the caller rebuilds the
// worksheet afterwards.
#pragma once
#include <cstdint>
#include <string>

namespace MainCode5 {

// The patch list of system 0-5 (A-F), one entry per dimmer in item order:
// -1 when it holds an entry, else 0 after "There are no dimmers to patch!".
int16_t FNExpPatchInit(int16_t system);
// Sorts the list by dimmer and writes it to path (a full path), then says
// it has been saved; nothing is written for an empty list.
void ExpAscPatchDo(const std::string& path);

}  // namespace MainCode5
