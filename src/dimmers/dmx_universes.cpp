// dimmers/dmx_universes.cpp: the DMX Universes window's fields, the range
// check and the consistency check of the universes.
#include "dimmers/dmx_universes.h"

#include <cmath>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "dimmers/UniverseWnd.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "model/phrase_pruning.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"

namespace {

// " 513" for a number above 0, else nothing.
std::string NumberField(int16_t number) { return number > 0 ? pf::Str(int(number)) : std::string(); }

void TellOutsideRange(const std::string& shown, pf::BoxSite site = pf::Here()) {
    pf::MsgBox({"Sorry!\r\n\r\nDimmer " + shown + "\r\nis outside allowed range.", site},
               pf::vbOKOnly + pf::vbExclamation);
}

// Takes one number field into the stored end; true when it differed. A text
// that is no number is refused as one out of range is, not read as 0 (which
// would drop it without a word, or empty the end): the field keeps it, so
// taking the fields again tells of it again.
bool TakeNumber(const std::string& text, int16_t& stored) {
    const std::string typed = QW2::TrimAll(text);
    if (!typed.empty() && !pf::BeginsWithNumber(typed)) {
        TellOutsideRange(typed);
        stored = 0;
        return true;
    }
    float v = pf::SngUnbounded(pf::ValUnbounded(typed));
    if (v == float(stored)) return false;
    v = DimNotes::FNCheckDMXDimmer(v);
    stored = v == DimNotes::RefusedDmxDimmer ? int16_t(0) : int16_t(std::floor(v));
    return true;
}

bool Complete(int system, int universe) {
    return DmxUniverses(system)(universe, 0) != 0 && DmxUniverses(system)(universe, 1) != 0;
}

bool OutOfOrder(int system, int universe) {
    return Complete(system, universe) && DmxUniverses(system)(universe, 0) >= DmxUniverses(system)(universe, 1);
}

bool MissingNumber(int system, int universe) {
    return (DmxUniverses(system)(universe, 0) != 0) != (DmxUniverses(system)(universe, 1) != 0);
}

// Whether another complete universe of the system starts or ends inside this
// one's span; every pair is seen from both sides, so containment counts too.
bool Overlapping(int system, int universe) {
    if (!Complete(system, universe)) return false;
    const auto& u = DmxUniverses(system);
    const auto inside = [&](int16_t n) { return u(universe, 0) <= n && n <= u(universe, 1); };
    for (int other = 0; other < UniverseCount; ++other) {
        if (other == universe || !Complete(system, other)) continue;
        if (inside(u(other, 0)) || inside(u(other, 1))) return true;
    }
    return false;
}

struct Pass {
    bool (*fails)(int system, int universe);
    const char* problem;
};
constexpr Pass Passes[] = {
    {OutOfOrder, "out of order."}, {MissingNumber, "missing number(s)."}, {Overlapping, "overlapping."}};

}  // namespace

namespace DimNotes {

void SetDMXFields() {
    ErrorTrap trap("SetDMXFields", "DimNotes");
    UniverseWnd* w = LoadedWindow<UniverseWnd>();
    if (!w) return;
    trap(1, [w] {
        const int s = CurrentSystem();
        for (int i = 0; i < UniverseCount; ++i) {
            w->ULabelTxt[i].SetText(DmxUniverseLabels(s, i));
            w->UnivStartEF[i].SetText(NumberField(DmxUniverses(s)(i, 0)));
            w->UnivEndEF[i].SetText(NumberField(DmxUniverses(s)(i, 1)));
        }
    });
}

bool GetDMXFields() {
    ErrorTrap trap("GetDMXFields", "DimNotes");
    UniverseWnd* w = LoadedWindow<UniverseWnd>();
    if (!w) return false;
    bool changed = false;
    trap(1, [&] {
        const int s = CurrentSystem();
        for (int i = 0; i < UniverseCount; ++i) {
            const std::string label = qw::CleanControlChars(QW2::TrimAll(w->ULabelTxt[i].Text()));
            if (label != DmxUniverseLabels(s, i)) {
                DmxUniverseLabels(s, i) = label;
                changed = true;
            }
            if (TakeNumber(w->UnivStartEF[i].Text(), DmxUniverses(s)(i, 0))) changed = true;
            if (TakeNumber(w->UnivEndEF[i].Text(), DmxUniverses(s)(i, 1))) changed = true;
        }
    });
    if (!changed) return false;
    trap(2, [] { QW2::MarkShowChanged(); });
    bool reported = false;
    trap(3, [&] { reported = CheckDMXUniverses(); });
    return reported;
}

float FNCheckDMXDimmer(float value, pf::BoxSite site) {
    if (value >= 0 && value <= HighestDmxDimmer) return value;
    TellOutsideRange(pf::Str(value), site);
    return RefusedDmxDimmer;
}

bool CheckDMXUniverses() {
    ErrorTrap trap("CheckDMXUniverses", "DimNotes");
    bool reported = false;
    trap(1, [&] {
        for (const Pass& pass : Passes) {
            for (int s = 0; s < SystemCount; ++s) {
                for (int i = 0; i < UniverseCount; ++i) {
                    if (!pass.fails(s, i)) continue;
                    pf::MsgBox({std::string("One or more of the universes in System ") + char('A' + s) + " are " +
                                    pass.problem + "\r\nPlease check them before continuing!",
                                pf::Here()},
                               pf::vbOKOnly + pf::vbCritical);
                    reported = true;
                    QW2::MarkShowChanged();
                    return;
                }
            }
        }
    });
    return reported;
}

}  // namespace DimNotes
