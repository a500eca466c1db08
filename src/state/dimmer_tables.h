// state/dimmer_tables.h: control systems A-F, their dimmer ranges, the one
// per-dimmer table all six systems share, and the DMX universes.
//
// Dimmer numbers in these tables are plain numbers (12, not the item's 120),
// negative for a non-dim. A range with entries owns the run of DimmerDetails
// slots from its field 7 to its field 8, one slot per dimmer; the runs of all
// ranges of all systems cover slots 1 to the count with no gap, in the order
// they were first given entries.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

constexpr int SystemCount = 6;  // control systems 0-5, shown A-F
constexpr int LastSystem = SystemCount - 1;
enum ControlSystem : int { SystemA = 0, SystemB = 1, SystemC = 2 };
constexpr int MaxDimRanges = 60;        // ranges 1-60 per system; 0 unused
constexpr int MaxDimmerEntries = 5000;  // slots of DimmerDetails over all systems
constexpr int UniverseCount = 10;       // DMX universes 1-10, held at 0-9

// DimmerRanges fields.
enum DimRangeField : int {
    RangeGroup = 1,      // group number, 0 none
    RangeRackSize = 2,   // 0-32000
    RangeStart = 3,      // plain dimmer number, negative non-dim, 0 not set
    RangeEnd = 4,        // non-dims: start is the one nearer zero (N1-N10 is -1, -10)
    RangeCapacity = 5,   // watts
    RangeType = 6,       // 0 Dimmer, 1 Non-Dim, 2 Peripheral, 3 Fluorescent, 4 Other, 5 Mixed
    RangeFirstSlot = 7,  // first DimmerDetails slot of the run; 0 no entries
    RangeLastSlot = 8,   // last slot of the run
    // Work values of automatic dimmer assigning, saved with the show.
    RangeLastGiven = 9,    // the number last handed out; after a run, type 0: dimmers left
    RangeGivenCount = 10,  // dimmers handed out; after the report, numbers in use
    RangeSequence = 11,    // 1, 2, 3 ... for the ranges a run added, in order; else 0
    // 0 and 12 carry nothing.
};
constexpr int LastDimRangeField = 12;

// DimmerDetails fields of slots 1 to the count; slot 0 field 0 is the count.
enum DimDetailField : int {
    DetailNumber = 0,       // plain dimmer number, negative non-dim
    DetailType = 1,         // 0 Dimmer, 1 Non-Dim, 2 Peripheral, 3 Fluorescent, 4 Other
    DetailStatus = 2,       // 0 Good, 1 Bad, 2 Non-Existent
    DetailPhase = 3,        // 0 none, 1 A, 2 B, 3 C
    DetailMultiplexed = 4,  // 0 regular, -1 multiplexed
    DetailTaken = 5,        // automatic assigning's work flag; not saved
};
// DetailStatus values.
constexpr int16_t StatusGood = 0, StatusBad = 1, StatusMissing = 2;

// SystemSettings fields; 5-10 are unused but saved.
enum SystemSettingField : int {
    SysHighChannel = 0,  // stored like a channel value (number x 10 + letter)
    SysVoltage = 1,      // 0 = not given
    SysCircuitAmps = 2,
    SysTwoferAmps = 3,
    SysHighCircuit = 4,  // stored like a channel value
};

// System s, range r (0-60), field 0-12.
extern pf::Arr<pf::Arr2<int16_t, 0, MaxDimRanges, 0, 12>, 0, SystemCount - 1> DimmerRanges;
extern pf::Arr2<std::string, 0, SystemCount - 1, 0, MaxDimRanges> DimmerRangeLabels;
extern pf::Arr2<int16_t, 0, MaxDimmerEntries, 0, 5> DimmerDetails;
extern pf::Arr2<int16_t, 0, SystemCount - 1, 0, 10> SystemSettings;
extern pf::Arr<std::string, 0, SystemCount - 1> SystemNotes;
// Per system: ranges 1 to gHD(s) are the ones in use (the highest range whose
// start and end are both set).
extern pf::Arr<int16_t, 0, SystemCount - 1> gHD;
// -1 when at least one item belongs to the system; recomputed by QW2::SysUsed,
// never saved.
extern pf::Arr<int16_t, 0, SystemCount - 1> SystemInUse;
extern int16_t SystemsInUse;
// First (end 0) and last (end 1) plain dimmer number of universes 1-10 (held
// at 0-9) of each system; 0 = not set.
extern pf::Arr<pf::Arr2<int16_t, 0, UniverseCount - 1, 0, 1>, 0, SystemCount - 1> DmxUniverses;
extern pf::Arr2<std::string, 0, SystemCount - 1, 0, UniverseCount - 1> DmxUniverseLabels;
// The version-2 show file's range kinds ("D", "N", "P" at the odd characters)
// and bad-dimmer list.
extern std::string RangeKindsV2;
extern pf::Arr<int16_t, 0, 100> BadDimmersV2;

// The current control system 0-5 of the dimmer windows, printing and reports.
extern int16_t gSysNum;
// The system whose DMX universes apply while a value turns into text or back.
extern int16_t gSysNow;
// The current range row 1-60 of system gSysNum; 0 or below: none.
extern int16_t CurrentDimRange;

// A system's circuit and twofer ratings when nothing else is given, amperes.
constexpr int16_t FactoryCircuitAmps = 20;
constexpr int16_t FactoryTwoferAmps = 15;
// The version-2 file's kinds of ranges 1-60: all "D" unless the file says otherwise.
constexpr int RangeKindCount = 60;

// No ranges, entries, universes or notes; the factory ratings of every system.
void ResetDimmerStorage();
