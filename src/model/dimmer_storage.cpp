// model/dimmer_storage.cpp: the dimmer and control-system tables and their
// factory values.
#include "model/dimmer_storage.h"

pf::Arr<pf::Arr2<int16_t, 0, MaxDimRanges, 0, 12>, 0, SystemCount - 1> DimmerRanges;
pf::Arr2<std::string, 0, SystemCount - 1, 0, MaxDimRanges> DimmerRangeLabels;
pf::Arr2<int16_t, 0, MaxDimmerEntries, 0, 5> DimmerDetails;
pf::Arr2<int16_t, 0, SystemCount - 1, 0, 10> SystemSettings;
pf::Arr<std::string, 0, SystemCount - 1> SystemNotes;
pf::Arr<int16_t, 0, SystemCount - 1> gHD;
pf::Arr<int16_t, 0, SystemCount - 1> SystemInUse;
int16_t SystemsInUse = 0;
pf::Arr<pf::Arr2<int16_t, 0, UniverseCount - 1, 0, 1>, 0, SystemCount - 1> DmxUniverses;
pf::Arr2<std::string, 0, SystemCount - 1, 0, UniverseCount - 1> DmxUniverseLabels;
std::string RangeKindsV2;
pf::Arr<int16_t, 0, 100> BadDimmersV2;
int16_t gSysNum = 0;
int16_t gSysNow = 0;
int16_t CurrentDimRange = -1;

void ResetDimmerStorage() {
    for (int s = 0; s < SystemCount; ++s) {
        DimmerRanges(s).Fill(0);
        DmxUniverses(s).Fill(0);
    }
    DimmerDetails.Fill(0);
    SystemSettings.Fill(0);
    DimmerRangeLabels.Fill(std::string());
    SystemNotes.Fill(std::string());
    gHD.Fill(0);
    SystemInUse.Fill(0);
    SystemsInUse = 0;
    DmxUniverseLabels.Fill(std::string());
    BadDimmersV2.Fill(0);
    RangeKindsV2.clear();
    gSysNum = 0;
    gSysNow = 0;
    CurrentDimRange = -1;
    QW2::ClearDimInfo();
    QW1::EnsureRangeKinds();
}
