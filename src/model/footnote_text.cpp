// model/footnote_text.cpp: footnote references, frame labels and detail texts.
#include "model/footnote_text.h"

#include "core/error_trap.h"
#include "model/numbers.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_tables.h"

namespace qw {

namespace {

constexpr int HighestFootnote = 100;
constexpr int LettersPerRound = 26;
constexpr int LastDetailRow = 5;

// The footnote the text after the phrase names, or 0 when its number is not
// 1 to 100 after rounding.
int16_t FootnoteAfter(std::string_view after, bool dropSign) {
    double value = pf::ValUnbounded(after);
    if (dropSign && value < 0) value = -value;
    if (value < 0 || value > HighestFootnote + 1) return 0;
    const int16_t n = pf::CInt(value);
    return n >= 1 && n <= HighestFootnote ? n : 0;
}

}  // namespace

int16_t FNGetFootNum(std::string_view text) {
    ErrorTrap trap("FNGetFootNum", "QW");
    int16_t result = 0;
    trap(1, [&] {
        if (gFootnoteStr.empty() || text.empty()) return;
        const std::size_t at = text.find(gFootnoteStr);
        if (at == std::string_view::npos) return;
        result = FootnoteAfter(text.substr(at + gFootnoteStr.size()), false);
    });
    return result;
}

std::string FNSubNotesStr(std::string_view text) {
    ErrorTrap trap("FNSubNotesStr", "QW");
    std::string out;
    std::string_view rest = text;
    trap(1, [&] {
        if (gFootnoteStr.empty() || HighFootnote == 0) return;
        const std::string_view phrase = gFootnoteStr;
        while (!rest.empty()) {
            const std::size_t at = rest.find(phrase);
            if (at == std::string_view::npos) break;
            out.append(rest.substr(0, at));
            rest.remove_prefix(at);
            std::size_t end = phrase.size();
            while (end < rest.size() && (rest[end] == ' ' || (rest[end] >= '0' && rest[end] <= '9'))) ++end;
            const int16_t n = FootnoteAfter(rest.substr(phrase.size()), true);
            if (n != 0 && !NoteTexts(FootnoteRow, n).empty() && FootnoteBreakdown(n) == 1)
                out += NoteTexts(FootnoteRow, n);
            else out.append(rest.substr(0, end));
            rest.remove_prefix(end);
        }
    });
    out.append(rest);
    return out;
}

std::string FNNumToLtrStr(int16_t n) {
    ErrorTrap trap("FNNumToLtrStr", "QW");
    std::string label;
    trap(1, [&] {
        if (n < 1 || n > LastFrameLabel) return;
        const char letter = static_cast<char>('A' + (n - 1) % LettersPerRound);
        label.assign(static_cast<std::size_t>((n - 1) / LettersPerRound + 1), letter);
    });
    return label;
}

std::string FNMakeSizeStr(int16_t size) {
    ErrorTrap trap("FNMakeSizeStr", "QW");
    std::string text;
    trap(1, [&] {
        if (UseMetric & MetricBit) {
            const float millimetres = pf::CSng(size * 0.254f);
            text = pf::Format(QW2::FNRoundWhole(millimetres), "#####") + "mm";
        } else {
            text = pf::Format(size / 100.0, "###.00") + "\"";
        }
    });
    return text;
}

std::string FNStockNumberStr(int16_t slot, int16_t row) {
    ErrorTrap trap("FNStockNumberStr", "QW");
    std::string text;
    trap(1, [&] {
        if (slot < 0 || row < 0 || slot > MaxPhrases || row > LastDetailRow) return;
        const int16_t value = TypeDetails(slot, row);
        if (value >= 1) text = pf::Str(int(value));
        else if (value == -1) text = pf::LoadResString(pf::StrNotApplicable);
    });
    return text;
}

}  // namespace qw
