// interchange/automation/action_files.cpp: one walk over a mode's lines
// serves the writer and the reader, so the two cannot drift apart.
#include "interchange/automation/action_files.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "core/error_trap.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "platform/runtime/files.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/automation_state.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/text_reader_state.h"

namespace Export {
namespace {

constexpr int16_t Any16Min = std::numeric_limits<int16_t>::min();
constexpr int16_t Any16Max = std::numeric_limits<int16_t>::max();
constexpr int AutoSaveFlags = pf::cdlOFNOverwritePrompt | pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist;

// The lines of the import part: mode 3 has no mark line.
template <class Lines>
void ImportLines(Lines& lines, AutoActionSettings& s, bool withMark) {
    lines.Number(s.skipFirst, -1, 0);
    lines.Number(s.importOptions, Any16Min, Any16Max);
    lines.Text(s.ignoreText);
    lines.Quote(s.quote);
    if (withMark) lines.Mark(s.mark);
    lines.Number(s.importCount, 0, MapFields);
    for (int n = 1; n <= MapFields; ++n) {
        lines.Number(s.importMap[n], -1, LastExportCategory);
        lines.Number(s.importUse[n], -1, 0);
    }
}

template <class Lines>
void MergeLines(Lines& lines, MergeChoices& m) {
    lines.Number(m.addUnmatched, -1, 0);
    for (int16_t& copied : m.categories) lines.Number(copied, -1, 0);
    for (int16_t* flag : {&m.byExternalId, &m.byItemId, &m.hasPosition, &m.hasUnit, &m.hasPurpose, &m.anyMethod})
        lines.Number(*flag, -1, 0);
}

template <class Lines>
void CompareLines(Lines& lines, CompareChoices& c) {
    for (int16_t& wanted : c.reports) lines.Number(wanted, -1, 0);
    for (int16_t& printed : c.kinds) lines.Number(printed, 0, 1);
}

template <class Lines>
void ExportLines(Lines& lines, AutoActionSettings& s) {
    lines.Number(s.exportOptions, Any16Min, Any16Max);
    lines.Number(s.selectedOnly, Any16Min, Any16Max);
    lines.Number(s.noLabels, -1, 0);
    lines.Number(s.exportCount, 0, MapFields);
    for (int n = 1; n <= MapFields; ++n) {
        lines.Number(s.exportMap[n], 0, LastExportCategory);
        lines.Number(s.exportUse[n], -1, 0);
    }
    lines.Number(s.limit, 0, LimitCount);
    lines.Text(s.limitLabel);
    lines.Number(s.limitKinds, Any16Min, Any16Max);
    lines.Number(s.limitCategory, -1, LastColumnCategory);
    lines.Number(s.limitOperator, 0, 3);
    lines.Text(s.limitText);
    lines.Number(s.limitValue, Any16Min, Any16Max);
}

// The lines after the mode line, the data file's included.
template <class Lines>
void ModeLines(Lines& lines, AutoActionSettings& s) {
    switch (s.mode) {
        case AutoModeImport: ImportLines(lines, s, true); break;
        case AutoModeMerge:
            ImportLines(lines, s, true);
            MergeLines(lines, s.merge);
            break;
        case AutoModeCompare:
            ImportLines(lines, s, false);
            CompareLines(lines, s.compare);
            break;
        default: ExportLines(lines, s); break;
    }
    lines.Path(s.dataPath);
}

class Writer {
public:
    void Number(const int16_t& value, int16_t, int16_t) { out.Number(int(value)); }
    void Text(const std::string& text) { out.Line(text); }
    void Path(const std::string& path) { out.Path(path); }
    void Quote(const char& quote) { out.Line(std::string(1, quote)); }
    // No mark is written as a blank.
    void Mark(const std::string& mark) { out.Line(mark.empty() ? std::string(" ") : mark.substr(0, 1)); }
    pf::LineWriter out;
};

// Takes the lines one by one; the first line missing or out of range spoils
// the whole file.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    void Number(int16_t& value, int16_t low, int16_t high) {
        std::string_view line = Next();
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        int read = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), read);
        if (line.empty() || error != std::errc() || end != line.data() + line.size() || read < low || read > high) {
            sound = false;
            return;
        }
        value = int16_t(read);
    }
    void Text(std::string& text) { text = std::string(Next()); }
    void Path(std::string& path) { Text(path); }
    void Quote(char& quote) {
        const std::string_view line = Next();
        if (line != "\"" && line != "'") sound = false;
        else quote = line.front();
    }
    void Mark(std::string& mark) {
        const std::string_view line = Next();
        mark = line.empty() || line.front() == ' ' ? std::string() : std::string(1, line.front());
    }
    // The next line without its end (CR LF, or LF alone); past the end the
    // file is spoilt.
    std::string_view Next() {
        if (pos_ >= bytes_.size()) {
            sound = false;
            return {};
        }
        std::size_t end = bytes_.find('\n', pos_);
        if (end == std::string_view::npos) end = bytes_.size();
        std::string_view line = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }
    bool sound = true;

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The merge options live in ScratchList from the File Merge window's OK to
// the merge's end.
MergeChoices TakeMergeChoices() {
    MergeChoices m;
    m.addUnmatched = ScratchList(MergeAddUnmatched);
    for (std::size_t c = 0; c < m.categories.size(); ++c) m.categories[c] = ScratchList(MergeCategories + int(c));
    m.byExternalId = MatchByExternalId;
    m.byItemId = MatchByItemId;
    m.hasPosition = MatchHasPosition;
    m.hasUnit = MatchHasUnit;
    m.hasPurpose = MatchHasPurpose;
    m.anyMethod = MatchAnyMethod;
    return m;
}

// Every merge option the file does not carry is off.
void GiveMergeChoices(const MergeChoices& m) {
    ScratchList.Fill(0);
    ScratchList(MergeAddUnmatched) = m.addUnmatched;
    for (std::size_t c = 0; c < m.categories.size(); ++c) ScratchList(MergeCategories + int(c)) = m.categories[c];
    MatchByExternalId = m.byExternalId;
    MatchByItemId = m.byItemId;
    MatchHasPosition = m.hasPosition;
    MatchHasUnit = m.hasUnit;
    MatchHasPurpose = m.hasPurpose;
    MatchAnyMethod = m.anyMethod;
}

// The reports chosen live in ScratchTable's first row; the paperwork kinds 2
// to 6 are the only ones an automated compare chooses.
constexpr int FirstCompareKind = 2;
CompareChoices TakeCompareChoices() {
    CompareChoices c;
    for (std::size_t k = 0; k < c.reports.size(); ++k) c.reports[k] = ScratchTable(CompareChoiceRow, int(k));
    for (std::size_t k = 0; k < c.kinds.size(); ++k) c.kinds[k] = WhatToPrint(FirstCompareKind + int(k), 0);
    return c;
}

void GiveCompareChoices(const CompareChoices& c) {
    for (std::size_t k = 0; k < c.reports.size(); ++k) ScratchTable(CompareChoiceRow, int(k)) = c.reports[k];
    for (std::size_t k = 0; k < c.kinds.size(); ++k) WhatToPrint(FirstCompareKind + int(k), 0) = c.kinds[k];
}

// The folder as start-up made it, whatever its letter case.
std::string AutoFolder() { return pf::ResolvePath(pf::ProgramFolder() + "AUTO") + "/"; }

}  // namespace

AutoActionSettings TakeSettings(int16_t mode) {
    AutoActionSettings s;
    s.mode = mode;
    s.skipFirst = ImportSkipFirst;
    s.importOptions = ImportOptionBits;
    s.ignoreText = ImportIgnoreText;
    s.quote = QuoteChar == "'" ? '\'' : '"';
    s.mark = ImportMarkChar.substr(0, 1);
    s.importCount = ImportFieldCount;
    s.exportOptions = ExportOptionBits;
    s.selectedOnly = ExportSelectedOnly;
    s.noLabels = ExportNoLabels;
    s.exportCount = ExportFieldCount;
    for (int n = 1; n <= MapFields; ++n) {
        s.importMap[n] = ImportMap(n, MapCategory);
        s.importUse[n] = ImportMap(n, MapUse);
        s.exportMap[n] = ExportMap(n, MapCategory);
        s.exportUse[n] = ExportMap(n, MapUse);
    }
    // With no limit the "None" entry 0 is written.
    s.limit = CurrentLimit;
    s.limitLabel = LimitLabel(CurrentLimit);
    s.limitKinds = LimitKinds(CurrentLimit);
    s.limitCategory = LimitCategory(CurrentLimit);
    s.limitOperator = LimitOperator(CurrentLimit);
    s.limitText = LimitText(CurrentLimit);
    s.limitValue = LimitValue(CurrentLimit);
    if (mode == AutoModeMerge) s.merge = TakeMergeChoices();
    if (mode == AutoModeCompare) s.compare = TakeCompareChoices();
    s.dataPath = AutoDataPath;
    return s;
}

std::string AutoActionText(const AutoActionSettings& settings) {
    AutoActionSettings s = settings;
    Writer writer;
    writer.Text(AutoActionFirstLine);
    writer.Number(s.mode, AutoModeImport, AutoModeTabExport);
    ModeLines(writer, s);
    writer.Text(AutoActionLastLine);
    return writer.out.Bytes();
}

bool ParseAutoAction(const std::string& bytes, AutoActionSettings& settings) {
    Reader reader(bytes);
    AutoActionSettings s;
    if (reader.Next() != AutoActionFirstLine) return false;
    reader.Number(s.mode, AutoModeImport, AutoModeTabExport);
    if (!reader.sound) return false;
    ModeLines(reader, s);
    if (!reader.sound || reader.Next() != AutoActionLastLine || !reader.sound) return false;
    settings = s;
    return true;
}

void GiveSettings(const AutoActionSettings& s) {
    AutoActionMode = s.mode;
    AutoDataPath = s.dataPath;
    if (s.mode <= AutoModeCompare) {
        ImportSkipFirst = s.skipFirst;
        ImportOptionBits = s.importOptions;
        ImportIgnoreText = s.ignoreText;
        QuoteChar.assign(1, s.quote);
        if (s.mode != AutoModeCompare) ImportMarkChar = s.mark;
        ImportFieldCount = s.importCount;
        for (int n = 1; n <= MapFields; ++n) {
            ImportMap(n, MapCategory) = s.importMap[n];
            ImportMap(n, MapUse) = s.importUse[n];
        }
    }
    if (s.mode == AutoModeMerge) GiveMergeChoices(s.merge);
    if (s.mode == AutoModeCompare) GiveCompareChoices(s.compare);
    if (s.mode < AutoModeCommaExport) return;
    ExportOptionBits = s.exportOptions;
    ExportSelectedOnly = s.selectedOnly;
    ExportNoLabels = s.noLabels;
    ExportFieldCount = s.exportCount;
    for (int n = 1; n <= MapFields; ++n) {
        ExportMap(n, MapCategory) = s.exportMap[n];
        ExportMap(n, MapUse) = s.exportUse[n];
    }
    CurrentLimit = s.limit;
    LimitLabel(s.limit) = s.limitLabel;
    LimitKinds(s.limit) = s.limitKinds;
    LimitCategory(s.limit) = s.limitCategory;
    LimitOperator(s.limit) = s.limitOperator;
    LimitText(s.limit) = s.limitText;
    LimitValue(s.limit) = s.limitValue;
}

int16_t FNSaveAuto(int16_t mode) {
    ErrorTrap trap("FNSaveAuto", "Export");
    int16_t result = 0;
    std::string chosen;
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    const bool asked = trap(2, [&] {
        chosen = File4::FNAskFile(true, "Save Automated Action", AutoFolder() + "*.qwa",
                                  "Automated Qwendolrake Action File|*.qwa", 0, AutoSaveFlags);
        pf::DoEvents();
    });
    if (asked && !chosen.empty() && mode >= AutoModeImport && mode <= AutoModeTabExport) {
        trap(3, [&] {
            pf::SafeWrite(chosen, AutoActionText(TakeSettings(mode)));
            result = -1;
        });
    }
    if (result) {
        trap(4, [] {
            pf::SetScreenMousePointer(pf::vbDefault);
            pf::MsgBox(
                "Choose Automated from the File\r\nmenu to automatically execute\r\nthis file action again\r\nat any "
                "time.",
                pf::vbOKOnly + pf::vbInformation);
        });
    }
    IgnoreErrors([] { pf::SetScreenMousePointer(pf::vbDefault); });
    return result;
}

int16_t FNReadAuto(const std::string& name, const std::string& folder, AutoActionSettings& settings) {
    ErrorTrap trap("FNGetAuto", "Export");
    int16_t result = 0;
    if (name.empty()) return 0;
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2, [&] {
        const std::string path = folder + name;
        if (!pf::PathExists(path)) return;
        if (ParseAutoAction(pf::ReadAll(path), settings)) result = -1;
    });
    IgnoreErrors([] { pf::SetScreenMousePointer(pf::vbDefault); });
    return result;
}

int16_t FNGetAuto(const std::string& name, const std::string& folder) {
    AutoActionSettings settings;
    if (!FNReadAuto(name, folder, settings)) return 0;
    GiveSettings(settings);
    return -1;
}

}  // namespace Export
