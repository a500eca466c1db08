// checks/error_checks_dimmers.cpp: the checks of dimmers and circuits. The
// per-system checks take each control system that items use in turn, each
// with a heading of its own.
#include "checks/error_checks_dimmers.h"

#include <functional>
#include <map>
#include <string>

#include "checks/error_findings.h"
#include "model/dimmer_storage.h"
#include "model/print_limits.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace ErrorChks {

namespace {

constexpr int16_t OutsideRangesCheck = 25, OverloadedDimmersCheck = 26, BadDimmersCheck = 27;
constexpr int16_t SharedDimmersCheck = 28, OverloadedCircuitsCheck = 29, OverloadedCablesCheck = 30;
constexpr int16_t SharedCircuitsCheck = 31, SharedCablesCheck = 32;
// Thousands separated by commas, nothing at all for 0.
constexpr const char* AmountPattern = "##,###";
// The letter B of a stored dimmer value: the other side of a multiplexed dimmer.
constexpr int SideBLetter = 2;

int16_t Field(int16_t item, int category) { return ItemTable(item, category); }

std::string Amount(long long watts) { return pf::Format(double(watts), AmountPattern); }

// A dimmer number of the range tables as the worksheet shows it in the system.
std::string DimmerText(int16_t number, int system) {
    gSysNow = int16_t(system);
    return QW1::FNMakeBareStringStr(pf::ToInt16(number * 10), DimmerCategory);
}

std::string CircuitText(int16_t circuit) { return QW1::FNMakeBareStringStr(circuit, CircuitNumCategory); }

std::string CableText(int16_t slot) { return QW1::FNMakeBareStringStr(slot, CircuitNameCategory); }

// " in System " and the letter, for a system other than A.
std::string InOtherSystem(int system) {
    if (system == SystemA) return {};
    return " in System " + QW1::FNMakeBareStringStr(int16_t(system), SystemCategory);
}

// The dimmer a stored value belongs to: its number with the letter dropped
// (truncated toward zero, so N12A, -121, is -12).
int16_t DimmerNumber(int16_t stored) { return int16_t(stored / 10); }

bool OnSideB(int16_t stored) { return (stored % 10 + 10) % 10 == SideBLetter; }

bool HasRanges(int system) { return SystemUsed(system) && gHD(system) > 0; }

// Rating x voltage in watts; 0 when either is not given.
long long CircuitCapacity(int system) {
    const int16_t amps = SystemSettings(system, SysCircuitAmps), volts = SystemSettings(system, SysVoltage);
    return amps > 0 && volts > 0 ? static_cast<long long>(amps) * volts : 0;
}

struct DimmerLoad {
    long long all = 0;
    long long sideB = 0;  // the items on the dimmer's letter B
};

// The load of each dimmer number that a listed item of the system uses. The
// items are read once per system rather than once per dimmer.
std::map<int16_t, DimmerLoad> DimmerLoads(int system) {
    std::map<int16_t, DimmerLoad> loads;
    for (int16_t item = 0; item < gTN; ++item) {
        if (!ListedIn(item, system)) continue;
        const int16_t dimmer = Field(item, DimmerCategory), watts = Field(item, WattageCategory);
        DimmerLoad& load = loads[DimmerNumber(dimmer)];
        load.all += watts;
        if (OnSideB(dimmer)) load.sideB += watts;
    }
    return loads;
}

// Every dimmer slot of the system's ranges that have slots, range by range.
void ForEachDimmer(int system, ErrorFindings& out, const std::function<void(int16_t range)>& beforeRange,
                   const std::function<void(int16_t range, int slot)>& dimmer) {
    for (int16_t r = 1; r <= gHD(system) && !ErrorFindings::Cancelled(); ++r) {
        beforeRange(r);
        const int16_t first = DimmerRanges(system)(r, RangeFirstSlot), last = DimmerRanges(system)(r, RangeLastSlot);
        if (first <= 0 || last <= 0) continue;
        for (int k = first; k <= last && !ErrorFindings::Cancelled(); ++k) {
            out.Tick();
            dimmer(r, k);
        }
    }
}

void OutsideRanges(ErrorFindings& out) {
    for (int s = 0; s < SystemCount && !ErrorFindings::Cancelled(); ++s) {
        if (!HasRanges(s)) continue;
        out.NewHeading();
        SortItems({PositionCategory, UnitCategory});
        for (int r = 0; r < gTN && !ErrorFindings::Cancelled(); ++r) {
            out.Tick();
            const int16_t item = ScratchList(r);
            if (ListedIn(item, s) && QW2::FNFindDimRange(Field(item, DimmerCategory), int16_t(s)) == -1)
                out.Item("Dimmer number outside range:", false, item);
        }
    }
}

// A multiplexed dimmer carries its letter B items on its other side; each
// side is held against the range's capacity.
void OverloadedDimmers(ErrorFindings& out) {
    for (int s = 0; s < SystemCount && !ErrorFindings::Cancelled(); ++s) {
        if (!HasRanges(s)) continue;
        out.NewHeading();
        const std::map<int16_t, DimmerLoad> loads = DimmerLoads(s);
        const std::string heading = SystemHeading(s, " dimmers overloaded:");
        const auto bringInLine = [s](int16_t r) {
            CurrentDimRange = r;
            gSysNum = int16_t(s);
            QW2::CheckDimStorage();
        };
        ForEachDimmer(s, out, bringInLine, [&](int16_t r, int k) {
            const int16_t capacity = DimmerRanges(s)(r, RangeCapacity);
            if (capacity <= 0) return;
            const int16_t number = DimmerDetails(k, DetailNumber);
            const auto found = loads.find(number);
            const DimmerLoad load = found == loads.end() ? DimmerLoad{} : found->second;
            const bool multiplexed = DimmerDetails(k, DetailMultiplexed) == -1;
            const long long sideA = multiplexed ? load.all - load.sideB : load.all;
            const long long sideB = multiplexed ? load.sideB : 0;
            if (capacity >= sideA && capacity >= sideB) return;
            std::string line = DimmerText(number, s) + ":  Capacity is " + Amount(capacity) + "w" + "  Load is " +
                               Amount(sideA) + "w";
            if (multiplexed) line += "/" + Amount(sideB) + "w (Multiplexed)";
            out.Line(heading, line);
        });
    }
}

void BadDimmers(ErrorFindings& out) {
    for (int s = 0; s < SystemCount && !ErrorFindings::Cancelled(); ++s) {
        if (!HasRanges(s)) continue;
        out.NewHeading();
        const std::map<int16_t, DimmerLoad> used = DimmerLoads(s);
        const std::string heading = SystemHeading(s, " bad dimmer being used:");
        ForEachDimmer(
            s, out, [](int16_t) {},
            [&](int16_t, int k) {
                const int16_t number = DimmerDetails(k, DetailNumber);
                if (DimmerDetails(k, DetailStatus) > 0 && used.count(number) != 0)
                    out.Entry(heading, DimmerText(number, s));
            });
    }
}

// One sorted row of a split-group walk: the group is (outer, number), and a
// group whose other value changes to one that is not 0 is a finding, once.
struct GroupRow {
    int16_t outer;
    int16_t number;
    int16_t other;
};

void SplitGroups(ErrorFindings& out, const std::function<bool(int16_t item)>& listed,
                 const std::function<GroupRow(int16_t item)>& rowOf,
                 const std::function<void(int16_t item, const GroupRow& row)>& report) {
    GroupRow prev{0, 0, 0};
    bool reported = false;
    for (int r = 0; r < gTN && !ErrorFindings::Cancelled(); ++r) {
        out.Tick();
        const int16_t item = ScratchList(r);
        if (!listed(item)) continue;
        const GroupRow row = rowOf(item);
        if (row.outer == prev.outer && row.number == prev.number && row.number != 0) {
            if (row.other != prev.other && row.other != 0 && !reported) {
                report(item, row);
                reported = true;
            }
        } else {
            reported = false;
        }
        prev = row;
    }
}

// One heading for all systems: rows sorted by system first.
void SharedDimmers(ErrorFindings& out) {
    SortItems({SystemCategory, DimmerCategory, ChannelCategory});
    SplitGroups(
        out, [](int16_t item) { return QW1::FNLimitOK(item) != 0; },
        [](int16_t item) {
            return GroupRow{Field(item, SystemCategory), Field(item, DimmerCategory), Field(item, ChannelCategory)};
        },
        [&out](int16_t, const GroupRow& row) {
            gSysNow = row.outer;
            out.Entry("Dimmers used in more than one channel:",
                      QW1::FNMakeBareStringStr(row.number, DimmerCategory) + InOtherSystem(row.outer));
        });
}

// A circuit is its Circuit# alone, or with cables its Circuit Name and Circuit#.
int16_t CableOf(int16_t item, bool cables) { return cables ? Field(item, CircuitNameCategory) : int16_t{0}; }

void OverloadedCircuits(ErrorFindings& out, bool cables) {
    for (int s = 0; s < SystemCount && !ErrorFindings::Cancelled(); ++s) {
        const long long capacity = CircuitCapacity(s);
        if (!SystemUsed(s) || capacity == 0) continue;
        out.NewHeading();
        if (cables) SortItems({CircuitNameCategory, CircuitNumCategory});
        else SortItems({CircuitNumCategory});
        const std::string heading =
            SystemHeading(s, cables ? " circuits overloaded (multi-cable method):" : " circuits overloaded:");
        int16_t prevCable = 0, prevCircuit = 0;
        long long load = 0;
        const auto closeGroup = [&] {
            if ((prevCable == 0 && prevCircuit == 0) || load <= capacity) return;
            const std::string text = ":  Capacity is " + Amount(capacity) + "w " + "  Load is " + Amount(load) + "w";
            if (cables) out.Line(heading, CableText(prevCable) + InOtherSystem(s) + CircuitText(prevCircuit) + text);
            else out.Entry(heading, CircuitText(prevCircuit) + text);
        };
        for (int r = 0; r < gTN && !ErrorFindings::Cancelled(); ++r) {
            out.Tick();
            const int16_t item = ScratchList(r);
            const int16_t cable = CableOf(item, cables), circuit = Field(item, CircuitNumCategory);
            if (!ListedIn(item, s) || (cable == 0 && circuit == 0)) continue;
            if (cable == prevCable && circuit == prevCircuit) {
                load += Field(item, WattageCategory);
            } else {
                closeGroup();
                load = Field(item, WattageCategory);
            }
            prevCable = cable;
            prevCircuit = circuit;
        }
        if (!ErrorFindings::Cancelled()) closeGroup();
    }
}

void SharedCircuits(ErrorFindings& out, bool cables) {
    for (int s = 0; s < SystemCount && !ErrorFindings::Cancelled(); ++s) {
        if (!SystemUsed(s)) continue;
        out.NewHeading();
        gSysNow = int16_t(s);
        if (cables) SortItems({CircuitNameCategory, CircuitNumCategory, DimmerCategory});
        else SortItems({CircuitNumCategory, DimmerCategory});
        const std::string heading =
            SystemHeading(s, cables ? " circuits used in more than one dimmer (multi-cable method):"
                                    : " circuits used in more than one dimmer:");
        SplitGroups(
            out, [s](int16_t item) { return ListedIn(item, s); },
            [cables](int16_t item) {
                return GroupRow{CableOf(item, cables), Field(item, CircuitNumCategory), Field(item, DimmerCategory)};
            },
            [&](int16_t, const GroupRow& row) {
                out.Entry(heading, (cables ? CableText(row.outer) : std::string()) + CircuitText(row.number));
            });
    }
}

}  // namespace

void RunDimmerCheck(int16_t n, ErrorFindings& out) {
    switch (n) {
        case OutsideRangesCheck: OutsideRanges(out); break;
        case OverloadedDimmersCheck: OverloadedDimmers(out); break;
        case BadDimmersCheck: BadDimmers(out); break;
        case SharedDimmersCheck: SharedDimmers(out); break;
        case OverloadedCircuitsCheck: OverloadedCircuits(out, false); break;
        case OverloadedCablesCheck: OverloadedCircuits(out, true); break;
        case SharedCircuitsCheck: SharedCircuits(out, false); break;
        case SharedCablesCheck: SharedCircuits(out, true); break;
        default: break;
    }
}

}  // namespace ErrorChks
