// layouts/margin_text.cpp: page dimensions between their text and hundredths
// of an inch.
#include "layouts/margin_text.h"

#include <cmath>

#include "core/error_trap.h"
#include "model/numbers.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "state/prefs_state.h"

namespace {

constexpr float MillimetresPerHundredth = 0.254f;
constexpr float HundredthsPerMillimetre = 3.93701f;
constexpr float LargestDimension = 32000;

bool Metric() { return (UseMetric & MetricBit) != 0; }

}  // namespace

namespace Layout {

std::string FNMakeMarginStr(int16_t hundredths) {
    ErrorTrap trap("FNMakeMarginStr", "Layout");
    std::string text;
    trap(1, [&] {
        if (Metric()) text = pf::Format(QW2::FNRoundWhole(pf::CSng(hundredths * MillimetresPerHundredth)), "#####");
        else if (hundredths != 0) text = pf::Format(hundredths / 100.0, "###.00");
        else text = "0";
    });
    return text;
}

std::optional<int16_t> FNCalcMarginNumber(std::string_view text) {
    const double read = pf::ValUnbounded(text);
    // Far outside, the number would not even fit a single.
    const double scaled = read * (Metric() ? HundredthsPerMillimetre : 100.0);
    if (!(std::abs(scaled) <= LargestDimension + 1)) return std::nullopt;
    const float typed = pf::CSng(read);
    const float rounded = QW2::FNRound(pf::CSng(typed * (Metric() ? HundredthsPerMillimetre : 100.0f)));
    if (rounded > LargestDimension || rounded < -LargestDimension) return std::nullopt;
    return pf::ToInt16(static_cast<int64_t>(pf::Int(rounded)));
}

void ReportIllegalDimension(std::string_view text, pf::BoxSite site) {
    pf::MsgBox({"Sorry!\r\nDimension: " + std::string(text) + "\r\nis outside of legal ranges", site}, pf::vbCritical);
}

}  // namespace Layout
