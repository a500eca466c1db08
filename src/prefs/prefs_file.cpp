// prefs/prefs_file.cpp: reading and writing "QW3 Prefs". Both walk one table
// of the lines after the names and interpretations, so that the reader takes
// every line from where the writer put it.
#include "prefs/prefs_file.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/interpretation_codes.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "prefs/number_formats.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Preferences {

namespace {

// PrefWords(7): save the preferences at quit without asking.
// The old code for a plain dimmer is read and written as its newer twin.
using StoredCodes::OldPlainDimmer;
constexpr int16_t PlainDimmer = 11;

// Lines 144 to 239: a text or a number each; the mark letters fill their
// fifteen characters whichever length the line has.
struct Line {
    std::string* text = nullptr;
    int16_t* number = nullptr;
    bool markLetters = false;
};

std::vector<Line> TailLines() {
    std::vector<Line> lines;
    auto text = [&](std::string& s) { lines.push_back({&s, nullptr, false}); };
    auto number = [&](int16_t& n) { lines.push_back({nullptr, &n, false}); };
    auto marks = [&] { lines.push_back({&MarkSymbols, nullptr, true}); };
    for (int k = 0; k <= 20; ++k) text(FlipPairs(k));
    for (int f = 0; f <= 2; ++f)
        for (int a = 0; a <= 5; ++a) number(PrefsGrid(f, a));
    for (int f = 0; f <= 2; ++f) text(PrefsGridText(f));
    for (int k = 0; k <= 9; ++k) text(FKeyTexts(k));
    marks();
    for (int k = 0; k < MarkCount; ++k) text(NoteTexts(MarkNoteRow, k));
    text(gNCStr);
    text(gGBOStr);
    number(DefaultCircuitAmps);
    number(DefaultTwoferAmps);
    number(DefaultVolts);
    text(gACStr);
    text(gCSStr);
    text(gACSStr);
    text(gFootnoteStr);
    marks();
    for (int k = 1; k <= 3; ++k) number(PrefsSpareWords(k));
    number(UseMetric);
    for (int k = 4; k <= 5; ++k) number(PrefsSpareWords(k));
    for (int w = 0; w <= 10; ++w) number(PrefWords(w));
    // The list's count is always 0: one entry.
    number(PrefsList(0));
    return lines;
}

std::string Fitted(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// A number that does not fit 16 bits refuses the file.
struct OutOfRange {};

int16_t NumberLine(pf::LineReader& in) {
    const double value = in.ReadNumber();
    if (!(value >= INT16_MIN - 0.5 && value < INT16_MAX + 0.5)) throw OutOfRange{};
    return pf::CInt(value);
}

// Categories 22 to 26 take their fixed names whatever a file says.

void SetFixedCategoryNames() {
    for (int kind = LongName; kind <= ShortName; ++kind) {
        SetCategoryName(DeviceTypeCategory, kind, DeviceTypeNames[kind]);
        for (int c = DeviceTypeCategory + 1; c <= LastFixedCategory; ++c)
            SetCategoryName(c, kind, PermanentCategoryName(c, kind));
    }
}

}  // namespace

int16_t FNGetPrefs(const std::string& name, const std::string& folder) {
    ErrorTrap trap("FNGetPrefs", "Preferences");
    int16_t result = 0;
    std::unique_ptr<pf::LineReader> in;
    std::string first;
    trap(1, [&] {
        in = std::make_unique<pf::LineReader>(folder + name);
        first = in->ReadLine();
    });
    if (!in) return result;
    if (first != PrefsFirstLine) {
        trap(2, [] { DocDirty(DocPrefs) = -1; });
        return result;
    }
    // The whole file is read before anything is stored: a file refused
    // anywhere leaves the preferences as they were.
    std::vector<std::string> names, texts;
    std::vector<int16_t> interpretations, numbers;
    bool whole = false;
    bool corrupted = false;
    trap(3, [&] {
        try {
            for (int k = 0; k < (ShortName - LongName + 1) * 40; ++k) names.push_back(in->ReadLine());
            for (int c = 0; c <= 21; ++c) {
                interpretations.push_back(NumberLine(*in));
                if (!StoredCodes::InterpretationKnown(c, interpretations.back())) throw OutOfRange{};
            }
            for (const Line& line : TailLines()) {
                if (line.number) numbers.push_back(NumberLine(*in));
                else texts.push_back(in->ReadLine());
            }
            corrupted = in->ReadLine() != PrefsLastLine;
        } catch (const OutOfRange&) {
            corrupted = true;
        }
        whole = !corrupted;
    });
    if (corrupted) trap(4, [] { pf::MsgBox("QW Prefs file may be corrupted", pf::vbOKOnly); });
    if (!whole) return result;
    trap(5, [&] {
        auto name = names.begin();
        for (int kind = LongName; kind <= ShortName; ++kind)
            for (int c = 0; c <= 39; ++c) SetCategoryName(c, kind, *name++);
        SetFixedCategoryNames();
        // The number formats change through the switch the Show Prefs window
        // uses, so the show's values keep what they show.
        for (int c = 0; c <= 21; ++c)
            if (c < FirstNumberCategory || c > LastNumberCategory) Interpretations(c) = interpretations[std::size_t(c)];
        if (Interpretations(DimmerCategory) == OldPlainDimmer) Interpretations(DimmerCategory) = PlainDimmer;
        TakeNumberFormats(interpretations);
        auto number = numbers.begin();
        auto text = texts.begin();
        for (const Line& line : TailLines()) {
            if (line.number) *line.number = *number++;
            else if (line.markLetters) *line.text = Fitted(*text++, MarkCount);
            else *line.text = *text++;
        }
        result = -1;
    });
    return result;
}

int16_t FNSavePrefs(const std::string& name, const std::string& folder) {
    ErrorTrap trap("FNSavePrefs", "Preferences");
    pf::LineWriter out;
    // A file short of any line would lose values at the next start: the old
    // file stays unless every part was built.
    int partsBuilt = 0;
    trap(1, [&] {
        out.Line(PrefsFirstLine);
        for (int kind = LongName; kind <= ShortName; ++kind)
            for (int c = 0; c <= 39; ++c) out.Line(QW2::TrimAll(CategoryNames(c, kind)));
        ++partsBuilt;
    });
    trap(2, [&] {
        if (Interpretations(DimmerCategory) == OldPlainDimmer) Interpretations(DimmerCategory) = PlainDimmer;
        for (int c = 0; c <= 21; ++c) out.Number(int(Interpretations(c)));
        ++partsBuilt;
    });
    trap(3, [&] {
        for (const Line& line : TailLines()) {
            if (line.number) out.Number(int(*line.number));
            else out.Line(*line.text);
        }
        out.Line(PrefsLastLine);
        ++partsBuilt;
    });
    int16_t result = 0;
    if (partsBuilt != 3) return result;
    trap(4, [&] {
        out.Save(folder + name);
        result = -1;
    });
    return result;
}

}  // namespace Preferences
