// core/text_edits.cpp: trims and small text chores.
#include "core/text_edits.h"

#include <algorithm>

#include "core/error_trap.h"

namespace QW2 {

namespace {

bool IsBlankish(char c) { return static_cast<unsigned char>(c) <= 32; }

// Steps shared by both trims: blanks off both ends, and a text of NULs only is empty.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.find_first_not_of('\0') == std::string_view::npos) return {};
    return text;
}

}  // namespace

std::string TrimAll(std::string_view text) { return std::string(TrimAllView(text)); }

// Every blank is removable here, so the blanks' own trim changes nothing.
std::string_view TrimAllView(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlankish(text[begin])) ++begin;
    // Phrases and notes are padded with spaces to their width: eight at a step.
    constexpr std::string_view Spaces = "        ";
    while (end >= begin + Spaces.size() && text.substr(end - Spaces.size(), Spaces.size()) == Spaces)
        end -= Spaces.size();
    while (end > begin && IsBlankish(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string TrimKeep(std::string_view text, int16_t keep) {
    text = TrimBlanks(text);
    if (keep == 0) return std::string(text);
    auto removable = [keep](char c) { return IsBlankish(c) && static_cast<unsigned char>(c) != keep; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && removable(text[begin])) ++begin;
    while (end > begin && removable(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string CommaPrefix(std::string_view text) {
    if (text.empty()) return {};
    return std::string(text) + ", ";
}

void DoubleAmpersands(std::string& text) {
    ErrorTrap trap("DoubleAmpersands", "QW2");
    trap(1, [&] {
        const std::size_t at = text.find('&');
        if (at != std::string::npos) text.insert(at, 1, '&');
    });
}

std::string FieldStr(std::string_view text, int width, char fill) {
    std::string field(static_cast<std::size_t>(std::max(width, 0)), fill);
    field.replace(0, std::min(text.size(), field.size()), text.substr(0, field.size()));
    return field;
}

}  // namespace QW2
