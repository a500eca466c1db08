// state/prefs_state.cpp: sort definitions and preference ratings at start.
#include "state/prefs_state.h"

#include "state/dimmer_tables.h"

pf::Arr2<int16_t, 0, 32, 0, 21> SortOrders;
int16_t gSortBy;
SortListsState SortDrag;
int16_t DefaultCircuitAmps;
int16_t DefaultTwoferAmps;
pf::Arr<int16_t, 0, 10> PrefWords;
pf::Arr<int16_t, 0, 20> PrefsList;
int16_t DefaultVolts;
pf::Arr<std::string, 0, 20> FlipPairs;
pf::Arr2<int16_t, 0, 2, 0, 5> PrefsGrid;
pf::Arr<std::string, 0, 2> PrefsGridText;
pf::Arr<std::string, 0, 9> FKeyTexts;
pf::Arr<int16_t, 0, 5> PrefsSpareWords;
int16_t UseMetric;
int16_t NameFirstRow;
pf::Arr<int16_t, 0, 39> RenamableCategories;
int16_t PrefsPage;

namespace {

constexpr int16_t FactoryPrefWords[11] = {0, 12, 0, 0, 0, 0, 512, 4, 0, 0, 0};
constexpr const char* FactoryFlipLeft[8] = {"Left", "LEFT", "SL", "UL", "DL", "L ", " L", "XL"};
constexpr const char* FactoryFlipRight[8] = {"Right", "RIGHT", "SR", "UR", "DR", "R ", " R", "XR"};
constexpr const char* FactoryGridFonts[3] = {"System", "Arial", "Arial"};
constexpr int16_t FactoryGridSizes[3] = {12, 12, 10};
// F5 to F12: label and playback text.
constexpr const char* FactoryFKeys[8][2] = {{"S4-10", "S4-10"}, {"S4-26", "S4-26"},   {"S4-36", "S4-36"},
                                            {"S4-50", "S4-50"}, {"VNSP", "PAR VNSP"}, {"NSP", "PAR NSP"},
                                            {"MFL", "PAR MFL"}, {"WFL", "PAR WFL"}};

}  // namespace

void ResetPrefsState() {
    SortOrders.Fill(0);
    for (int d = 0; d < WorksheetSortOrders; ++d)
        for (int k = 0; k <= FactorySortKeys[d][0]; ++k) SortOrders(d, k) = FactorySortKeys[d][k];
    SortOrders(SortDefCompact, 0) = 1;
    SortOrders(SortDefCompact, 1) = PositionAndUnitKey;
    gSortBy = 0;
    SortDrag = {};
    DefaultCircuitAmps = FactoryCircuitAmps;
    DefaultTwoferAmps = FactoryTwoferAmps;
    for (int w = 0; w <= 10; ++w) PrefWords(w) = FactoryPrefWords[w];
    PrefsList.Fill(0);
    DefaultVolts = 120;
    FlipPairs.Fill(std::string());
    for (int k = 0; k < 8; ++k)
        FlipPairs(k) = std::string(FactoryFlipLeft[k]) + FlipPairSeparator + FactoryFlipRight[k];
    PrefsGrid.Fill(0);
    for (int f = 0; f <= 2; ++f) {
        PrefsGrid(f, 1) = FactoryGridSizes[f];
        PrefsGridText(f) = FactoryGridFonts[f];
    }
    FKeyTexts.Fill(std::string());
    for (int k = 0; k < 8; ++k) FKeyTexts(k + 2) = std::string(FactoryFKeys[k][0]) + FKeySeparator + FactoryFKeys[k][1];
    PrefsSpareWords.Fill(0);
    PrefsSpareWords(3) = 5738;
    UseMetric = 0;
    NameFirstRow = 1;
    RenamableCategories.Fill(0);
    PrefsPage = 1;
}
