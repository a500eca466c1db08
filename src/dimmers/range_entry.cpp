// dimmers/range_entry.cpp: checking and storing a typed dimmer range row and
// a control system's own fields.
#include "dimmers/range_entry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/dim_numbers.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "model/text_to_num.h"
#include "model/ucase.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/show_tables.h"

namespace DimNotes {
namespace {

constexpr const char* InvalidNumberText = "Sorry!\r\nStarting and/or ending\r\ndimmer number is invalid.";
constexpr const char* MixedRangeText = "Sorry!\r\nYou cannot mix dimmer and non-dim numbers within a range";
constexpr const char* RatingsText =
    "Caution!\r\nYour circuit capacities and/or voltage\r\nmay be too high - please check!";

constexpr int LargestRackSize = 32000;
constexpr float LargestCapacity = 32000.0f;
// Ratings and volts above these are worth a second look.
constexpr int HighestUsualAmps = 100;
constexpr int HighestUsualVolts = 600;
// A system rating is stored up to this value; below it, down to the 16-bit
// bound.
constexpr double LargestRating = 32009;
// A "+" count's reading that can stand for a number of dimmers.
constexpr int LargestCountValue = 30009;

// Dimmers of a range from start to end; 0 unless both are set.
int DimmerCount(int start, int end) { return start != 0 && end != 0 ? std::abs(end - start) + 1 : 0; }

// Val of the text rounded to a whole number, halves to the even one.
double WholeVal(std::string_view text) { return std::nearbyint(pf::ValUnbounded(text)); }

// One typed range row taken into range r of system s, step by step; a
// refusal stops the steps, and the recount still follows.
class RangeRowTaking {
public:
    explicit RangeRowTaking(const RangeRowTexts& texts)
        : texts_(texts), s_(CurrentSystem()), r_(CurrentDimRange), range_(DimmerRanges(s_)) {}

    void Run() {
        ErrorTrap trap("GetDimEF", "DimNotes");
        if (r_ >= 1 && r_ <= MaxDimRanges) {
            TrapSteps steps(trap);
            steps(1, [this] { oldCount_ = DimmerCount(range_(r_, RangeStart), range_(r_, RangeEnd)); });
            steps(2, [this] { DimmerRangeLabels(s_, r_) = texts_.label; });
            steps(3, [this] { TakeRackSize(); });
            steps(4, [this] { rackSize_ = range_(r_, RangeRackSize); });
            steps(5, [this] { ConvertNumbers(); });
            steps(6, [&] {
                if (start_ != InvalidValue && end_ != InvalidValue) return;
                pf::MsgBox({InvalidNumberText, pf::Here()}, pf::vbOKOnly + pf::vbCritical);
                steps.Stop();
            });
            steps(7, [this] { ContinuePreviousRange(); });
            steps(8, [this] {
                start_ /= 10;
                end_ /= 10;
            });
            steps(9, [this] { TakeCountForm(); });
            steps(10, [this] { newCount_ = DimmerCount(start_, end_); });
            steps(11, [&] {
                if (DimmerDetails(0, 0) - oldCount_ + newCount_ <= MaxDimmerEntries) return;
                pf::MsgBox({TooManyDimmersText, pf::Here()}, pf::vbOKOnly + pf::vbCritical);
                steps.Stop();
            });
            steps(12, [&] {
                if (OrderAndCheckSides()) return;
                pf::MsgBox({MixedRangeText, pf::Here()}, pf::vbOKOnly + pf::vbCritical);
                steps.Stop();
            });
            steps(13, [this] {
                range_(r_, RangeStart) = pf::ToInt16(start_);
                range_(r_, RangeEnd) = pf::ToInt16(end_);
            });
            steps(14, [this] {
                if (rackSize_ == 0) range_(r_, RangeRackSize) = pf::ToInt16(newCount_);
            });
            steps(15, [this] { TakeCapacity(); });
            steps(16, [] {
                QW2::CheckDimStorage();
                QW2::MarkShowChanged();
            });
        }
        trap(17, [this] { RecountRanges(s_); });
    }

private:
    // Outside 0-32000 the rack size stays as it was.
    void TakeRackSize() {
        const double size = WholeVal(texts_.rackSize);
        if (size >= 0 && size <= LargestRackSize) range_(r_, RangeRackSize) = int16_t(size);
    }

    // Both numbers in the stored form (x 10 + letter), a dimmer given by
    // universe and address read among this system's universes.
    void ConvertNumbers() {
        startText_ = QW2::TrimAll(texts_.start);
        gSysNow = s_;
        start_ = QW1::FNTextToNum(startText_, DimmerCategory, 0);
        endText_ = QW2::TrimAll(texts_.end);
        end_ = QW1::FNTextToNum(endText_, DimmerCategory, 0);
    }

    // An end alone carries on after the previous range's end (N1 after a
    // range without one).
    void ContinuePreviousRange() {
        if (start_ != 0 || end_ == 0 || r_ <= 1) return;
        const int previousEnd = range_(r_ - 1, RangeEnd);
        start_ = previousEnd > 0 ? (previousEnd + 1) * 10 : (previousEnd - 1) * 10;
    }

    // "+n": n dimmers from the start, or after the previous range's end.
    void TakeCountForm() {
        const size_t plus = endText_.find('+');
        if (plus == std::string::npos) return;
        const int value = QW2::ParseDimNumber(std::string_view(endText_).substr(plus + 1));
        if (value < -LargestCountValue || value > LargestCountValue) return;
        const int n = value / 10;
        if (n < 1) return;
        if (start_ != 0) {
            end_ = start_ > 0 ? start_ + n - 1 : start_ - n + 1;
        } else if (r_ > 1) {
            const int previousEnd = range_(r_ - 1, RangeEnd);
            start_ = previousEnd > 0 ? previousEnd + 1 : previousEnd - 1;
            end_ = previousEnd > 0 ? previousEnd + n : previousEnd - n;
        }
    }

    // Puts the start nearer zero; false when one number is a dimmer and the
    // other a non-dim.
    bool OrderAndCheckSides() {
        if (end_ != 0 && ((end_ > 0 && end_ < start_) || (end_ <= 0 && end_ > start_))) std::swap(start_, end_);
        return !((start_ > 0 && end_ < 0) || (start_ < 0 && end_ > 0));
    }

    // Watts in single precision, so that "2.4K" is 2400; "K" alone is no number.
    // Below the 16-bit range there is no capacity, as above 32000.
    void TakeCapacity() {
        const std::string& text = texts_.capacity;
        float watts = pf::SngUnbounded(pf::ValUnbounded(text));
        if (text.size() > 1 && UCase(text).find('K') != std::string::npos) watts = watts * 1000.0f;
        const double whole = pf::Int(watts);
        range_(r_, RangeCapacity) = watts > LargestCapacity || whole < INT16_MIN ? int16_t(0) : pf::CInt(whole);
    }

    const RangeRowTexts& texts_;
    const int16_t s_;
    const int r_;
    pf::Arr2<int16_t, 0, MaxDimRanges, 0, 12>& range_;
    std::string startText_, endText_;
    int oldCount_ = 0, newCount_ = 0;
    int rackSize_ = 0;
    int start_ = 0, end_ = 0;
};

// A rating or the volts: stored when changed, from the 16-bit range's bottom
// up to 32009; a value outside stays out.
void TakeRating(std::string_view text, int16_t& stored) {
    const double value = WholeVal(text);
    if (value == stored || value > LargestRating || value < INT16_MIN) return;
    stored = pf::CInt(value);
    QW2::MarkShowChanged();
}

// The highest channel or circuit number, read as its category's cells are:
// a bad one warns and stays out; a good one raises the system's highest
// value of its category.
void TakeHighNumber(std::string_view text, int16_t& stored, int category, int16_t system) {
    const int16_t value = QW1::FNTextToNum(text, category, 0);
    if (value == InvalidValue || value == stored) return;
    stored = value;
    if (HighNums(system, category) < value) HighNums(system, category) = value;
    QW2::MarkShowChanged();
}

}  // namespace

void TakeRangeRow(const RangeRowTexts& texts) { RangeRowTaking(texts).Run(); }

RangeRowTexts RangeRowShown() { return RangeRowOf(CurrentSystem(), CurrentDimRange); }

RangeRowTexts RangeRowOf(int16_t s, int r) {
    const auto& range = DimmerRanges(s);
    return {DimmerRangeLabels(s, r), std::to_string(range(r, RangeRackSize)),
            QW1::FNMakeBareStringStr(pf::ToInt16(range(r, RangeStart) * 10), DimmerCategory),
            QW1::FNMakeBareStringStr(pf::ToInt16(range(r, RangeEnd) * 10), DimmerCategory),
            QW1::FNMakeBareStringStr(range(r, RangeCapacity), WattageCategory)};
}

void TakeSystemFields(const SystemFieldTexts& texts, RatingsWarning warning) {
    ErrorTrap trap("GetDimMiscEFs", "DimNotes");
    const int16_t s = CurrentSystem();
    trap(1, [&] { TakeRating(texts.circuitAmps, SystemSettings(s, SysCircuitAmps)); });
    trap(2, [&] { TakeRating(texts.twoferAmps, SystemSettings(s, SysTwoferAmps)); });
    trap(3, [&] { TakeRating(texts.voltage, SystemSettings(s, SysVoltage)); });
    trap(4, [&] {
        if (texts.note == SystemNotes(s)) return;
        SystemNotes(s) = texts.note;
        QW2::MarkShowChanged();
    });
    trap(5, [&] { TakeHighNumber(texts.highChannel, SystemSettings(s, SysHighChannel), ChannelCategory, s); });
    trap(6, [&] { TakeHighNumber(texts.highCircuit, SystemSettings(s, SysHighCircuit), CircuitNumCategory, s); });
    trap(7, [&] {
        if (warning == RatingsWarning::Quiet) return;
        if (SystemSettings(s, SysCircuitAmps) <= HighestUsualAmps &&
            SystemSettings(s, SysTwoferAmps) <= HighestUsualAmps && SystemSettings(s, SysVoltage) <= HighestUsualVolts)
            return;
        pf::MsgBox({RatingsText, pf::Here()}, pf::vbOKOnly + pf::vbExclamation);
    });
}

SystemFieldTexts SystemFieldsShown() {
    const int16_t s = CurrentSystem();
    return {SystemNotes(s),
            QW1::FNMakeBareStringStr(SystemSettings(s, SysHighChannel), ChannelCategory),
            QW1::FNMakeBareStringStr(SystemSettings(s, SysHighCircuit), CircuitNumCategory),
            pf::Str(int(SystemSettings(s, SysVoltage))),
            pf::Str(int(SystemSettings(s, SysTwoferAmps))),
            pf::Str(int(SystemSettings(s, SysCircuitAmps)))};
}

}  // namespace DimNotes
