// state/prefs_state.cpp: sort definitions and preference ratings at start.
#include "state/prefs_state.h"

#include "state/dimmer_tables.h"

pf::Arr2<int16_t, 0, 32, 0, 21> SortOrders;
int16_t gSortBy;
int16_t DefaultCircuitAmps;
int16_t DefaultTwoferAmps;

void ResetPrefsState() {
    SortOrders.Fill(0);
    gSortBy = 0;
    DefaultCircuitAmps = FactoryCircuitAmps;
    DefaultTwoferAmps = FactoryTwoferAmps;
}
