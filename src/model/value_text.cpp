// model/value_text.cpp: stored values and cells as text.
#include "model/value_text.h"

#include <cmath>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/dim_numbers.h"
#include "model/phrase_lists.h"
#include "model/unit_numbers.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// Turns stored 16-bit field values into the text shown for them. FNMakeStringStr serves a whole
// cell: a plain column goes to FNMakeBareStringStr, where ValueText picks a formatter by the
// field's interpretation code, while combined categories join several such texts fetched through
// FieldText. Dimmer text depends on the shared gSysNow, which the plain column path sets from the
// item before formatting. Unit text passes through the shared registers UnitCode and UnitText, so
// formatting one overwrites what they held.
std::string WattText(int16_t value) {
    if (value < 1) return {};
    // Thousands are tested in single precision, as the value was always shown.
    const float thousands = pf::CSng(value) / 1000.0f;
    // 2000 gives 2.0, equal to its floor, and prints as 2 with the kilowatt suffix; 1500 gives 1.5
    // and stays 1500 with the watt suffix.
    if (thousands == std::floor(thousands)) return std::to_string(int(thousands)) + pf::LoadResString(pf::StrKilowatts);
    return std::to_string(value) + pf::LoadResString(pf::StrWatts);
}

// Bit k stands for the letter at index k of MarkSymbols, so letters come out in bit order: 5 (bits
// 0 and 2) gives the first and third. The sign bit is not read, and a bit beyond the end of
// MarkSymbols adds nothing.
std::string MarkText(int16_t value) {
    std::string text;
    for (int k = 0; k <= 14; ++k)
        if ((value & (1 << k)) != 0 && std::size_t(k) < MarkSymbols.size()) text += MarkSymbols[std::size_t(k)];
    return text;
}

std::string UnitCodeText(int16_t value) {
    UnitCode = value;
    // Units formats UnitCode only when UnitText is empty; text left from an earlier call would be
    // parsed instead.
    UnitText.clear();
    QW1::Units();
    // Units writes a number 0 as a blank, so the trim is what makes code 0 come out empty.
    return QW2::TrimAll(UnitText);
}

// A dimmer inside a DMX universe of gSysNow as universe/address, address 1
// being the universe's first dimmer; a dimmer no universe holds goes with
// universe 1.
std::string UniverseText(int16_t value) {
    if (value < 0) return QW2::FNFMTStr(value);
    if (value == 0) return {};
    // The value is ten times the dimmer number, while the universe bounds are whole dimmers, so
    // the last digit is dropped for the search.
    const int number = value / 10;
    int universe = 0;
    for (int u = 0; u < UniverseCount; ++u) {
        // Both bounds belong to the universe, and the first range that fits wins.
        if (DmxUniverses(gSysNow)(u, 0) <= number && number <= DmxUniverses(gSysNow)(u, 1)) {
            universe = u;
            break;
        }
    }
    const int first = DmxUniverses(gSysNow)(universe, 0);
    // With a universe starting at 513, value 5140 (dimmer 514) becomes 5140 - 5120 = 20, which is
    // address 2 in tenths. A start of 0 leaves the value as it is, since the formula would
    // otherwise add 10.
    const int16_t relative = first > 0 ? pf::ToInt16(value - 10 * (first - 1)) : value;
    std::string name = QW2::TrimAll(DmxUniverseLabels(gSysNow, universe));
    if (name.empty()) name = std::to_string(universe + 1);
    return name + "/" + QW2::FNFMTStr(relative);
}

std::string ValueText(int16_t value, int field) {
    switch (Interpretations(field)) {
        case 1:
            // Fields 11 to 20 map onto phrase lists 0 to 9, and the value is a slot in that list.
            // Slot 0 means no name and gives empty text.
            if (field >= 11 && field <= 20 && value >= 1 && value <= MaxPhrases + 1)
                return PhraseText(value, field - 11);
            return {};
        case 2:
        case 11: return QW2::FNFMTStr(value);
        case 3: return WattText(value);
        case 4: return MarkText(value);
        case 5: return value == 0 ? std::string() : std::to_string(value);
        // Tenths: 125 shows as 12.5. The blank that leads the format is trimmed off in
        // FNMakeBareStringStr.
        case 6: return value == 0 ? std::string() : pf::Format(pf::CSng(value) / 10.0f, " ####.0");
        // Hundredths: 1250 shows as 12.50.
        case 7: return value == 0 ? std::string() : pf::Format(pf::CSng(value) / 100.0f, "Standard");
        case 8: return UnitCodeText(value);
        case 9: return value >= 0 && value <= 5 ? std::string(1, char('A' + value)) : std::string();
        case 10: return UniverseText(value);
        default: return {};
    }
}

const char* KindName(int16_t kind) {
    switch (kind) {
        case 0: return "Light";
        case 1: return "Moving Light";
        case 2: return "Device";
        case 3: return "Accessory";
        case 4: return "Power";
        case 5: return "Other";
        default: return "";
    }
}

std::string FieldText(int item, int field) { return QW1::FNMakeBareStringStr(ItemTable(item, field), field); }

// "Text" followed by a blank and the number's text, when that reads as a number other than 0.
std::string WithNumber(std::string text, const std::string& numberText) {
    if (pf::Val(numberText) != 0) text += " " + numberText;
    return text;
}

}  // namespace

namespace QW1 {

std::string FNMakeBareStringStr(int16_t value, int field) {
    ErrorTrap trap("FNMakeBareStringStr", "QW1");
    std::string text;
    trap(1, [&] {
        // UniverseText indexes the universe tables by gSysNow, so an index out of range falls back
        // to gSysNum first.
        if (gSysNow < 0 || gSysNow >= SystemCount) gSysNow = gSysNum;
    });
    if (field < 0 || field > 20) return text;
    trap(2, [&] { text = ValueText(value, field); });
    if (!text.empty()) text = QW2::TrimAll(text);
    return text;
}

std::string FNMakeStringStr(int item, int category) {
    ErrorTrap trap("FNMakeStringStr", "QW1");
    std::string text;
    if (item < 0) return text;
    trap(1, [&] {
        if (category >= MarkCategory && category <= LastColumnCategory) {
            // Dimmer text must use the universes of the item's own system. gSysNow keeps this
            // value after the call.
            gSysNow = ItemTable(item, SystemCategory);
            text = FNMakeBareStringStr(ItemTable(item, category), category);
            // Only a channel that has text is wrapped; an empty one would otherwise show as a bare
            // pair of parentheses.
            if (category == ChannelCategory && !text.empty() && (OptionBits & ChannelInParentheses) != 0)
                text = "(" + text + ")";
            // Leaves only this step; the text built so far is still returned below.
            return;
        }
        switch (category) {
            case UnitOrderCategory: text = std::to_string(ItemTable(item, UnitOrderCategory)); break;
            case DeviceTypeCategory: text = KindName(TypeDetails(ItemTable(item, TypeCategory), TypeKind)); break;
            case ExternalIdCategory: text = QW2::TrimAll(ExternalIds(item)); break;
            case ItemIdCategory: text = std::to_string(ItemIds(item)); break;
            case PositionOrderCategory:
                // The reverse pointer turns the item's position slot into its place in the list's
                // display order.
                text = std::to_string(CategoryReversePointers(ItemTable(item, PositionCategory), PositionList));
                break;
            case UnitSequenceCategory: {
                const int16_t order = ItemTable(item, UnitOrderCategory);
                // An item with no stored order shows the number in ScratchTable, which is only
                // read here.
                text = std::to_string(order != 0 ? order : ScratchTable(item, 0));
                break;
            }
            case PositionUnitCategory: {
                text = FieldText(item, PositionCategory);
                const std::string unit = FieldText(item, UnitCategory);
                if (!unit.empty()) text += " #" + unit;
                break;
            }
            case TypeWattageCategory:
                text = WithNumber(FieldText(item, TypeCategory), FieldText(item, WattageCategory));
                break;
            case CircuitNameNumCategory:
                text = WithNumber(FieldText(item, CircuitNameCategory), FieldText(item, CircuitNumCategory));
                break;
            case ColorTemplateCategory: {
                const std::string color = FieldText(item, ColorCategory), pattern = FieldText(item, TemplateCategory);
                // gCSStr and the blank separate the two parts only when both exist, while gGBOStr
                // goes before the pattern with or without a color.
                if (!color.empty() && !pattern.empty()) text = color + gCSStr + " " + gGBOStr + pattern;
                else if (!pattern.empty()) text = gGBOStr + pattern;
                else text = color;
                break;
            }
            default: break;
        }
    });
    return text;
}

}  // namespace QW1
