// state/dimmer_tables.cpp: the dimmer and control-system tables and their
// factory values.
#include "state/dimmer_tables.h"

pf::Arr<pf::Arr2<int16_t, 0, MaxDimRanges, 0, 12>, 0, SystemCount - 1> DimmerRanges;
pf::Arr2<std::string, 0, SystemCount - 1, 0, MaxDimRanges> DimmerRangeLabels;
pf::Arr2<int16_t, 0, MaxDimmerEntries, 0, 5> DimmerDetails;
pf::Arr2<int16_t, 0, SystemCount - 1, 0, 10> SystemSettings;
pf::Arr<std::string, 0, SystemCount - 1> SystemNotes;
pf::Arr<int16_t, 0, SystemCount - 1> gHD;
pf::Arr<int16_t, 0, SystemCount - 1> SystemInUse;
int16_t SystemsInUse;
pf::Arr<pf::Arr2<int16_t, 0, UniverseCount - 1, 0, 1>, 0, SystemCount - 1> DmxUniverses;
pf::Arr2<std::string, 0, SystemCount - 1, 0, UniverseCount - 1> DmxUniverseLabels;
std::string RangeKindsV2;
pf::Arr<int16_t, 0, 100> BadDimmersV2;
int16_t gSysNum;
int16_t gSysNow;
int16_t CurrentDimRange;

void ResetDimmerStorage() {
    for (int s = 0; s < SystemCount; ++s) {
        DimmerRanges(s).Fill(0);
        DmxUniverses(s).Fill(0);
    }
    DimmerDetails.Fill(0);
    SystemSettings.Fill(0);
    for (int s = 0; s < SystemCount; ++s) {
        SystemSettings(s, SysCircuitAmps) = FactoryCircuitAmps;
        SystemSettings(s, SysTwoferAmps) = FactoryTwoferAmps;
    }
    DimmerRangeLabels.Fill(std::string());
    SystemNotes.Fill(std::string());
    gHD.Fill(0);
    SystemInUse.Fill(0);
    SystemsInUse = 0;
    DmxUniverseLabels.Fill(std::string());
    BadDimmersV2.Fill(0);
    RangeKindsV2.assign(RangeKindCount, 'D');
    gSysNum = 0;
    gSysNow = 0;
    CurrentDimRange = -1;
}
