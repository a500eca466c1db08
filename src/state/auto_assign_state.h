// state/auto_assign_state.h: the choices of one automatic dimmer assigning
// run, which its window sets and the run reads, and the run's two outcomes
// for the dimmer use report. Kept for the program's session, never saved.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"
#include "state/phrase_tables.h"

// The range type to assign from: 0 Dimmers, 1 Non-Dims, 2 Peripheral
// Control, 3 Fluorescent, 4 Other, 5 Empty; a range joins when its type is
// this value. Peripheral Control leaves capacities out of the rules.
extern int16_t AutoAssignWhat;
constexpr int16_t AssignPeripheral = 2;
// The instrument kind that receives dimmers (TypeDetails kind 0-5), 6 all kinds.
extern int16_t AutoAssignTo;
constexpr int16_t AssignAllKinds = 6;
// How units may share a dimmer: 1 Anywhere, 2 By Positions, 3 By Groups of
// Positions, 4 By Circuit Names, 5 By Groups of Ckt Names.
extern int16_t AutoAssignTwofer;
// 1 new ranges of the capacities below replace the system's ranges; 2 the
// existing ranges are used.
extern int16_t AutoAssignMethod;
constexpr int16_t AssignAddRanges = 1;
constexpr int16_t AssignExistingRanges = 2;
// Dimmers left free at the end of each rack.
extern int16_t AutoAssignSpares;
// -1 when chosen, else 0.
extern int16_t AutoAssignErase;
extern int16_t AutoAssignStripsFirst;
extern int16_t AutoAssignMark;
// The mark letter given to items that receive a dimmer; "" none.
extern std::string MarkLetterStr;
// The capacities in watts of the ranges that adding ranges makes; 0 none.
extern pf::Arr<int16_t, 1, 4> AutoAssignCapacities;
// The phrase list whose slots carry the dimmer groups: 1 Position or 5
// Circuit Name. Held here rather than read from gSC, which other windows
// change while the groups wait for the run.
extern int16_t AutoAssignGroupList;
// The dimmer group of each slot of that list; units share a dimmer only
// within one group.
extern pf::Arr<int16_t, 0, MaxPhrases> DimmerGroups;
// Outcomes of the last run: -1 when an erased item had a channel and no
// wattage, and when some candidate found no place; else 0.
extern int16_t AutoAssignNoWatts;
extern int16_t AutoAssignNotFit;

void ResetAutoAssignState();
