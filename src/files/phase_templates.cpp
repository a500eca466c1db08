// files/phase_templates.cpp: writing a range's phases to a template file and
// laying a template's phases onto a range.
#include "files/phase_templates.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/error_trap.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"

namespace {

constexpr const char* Filter = "Qwendolrake Phase Template|*.qwp";
constexpr int SaveTemplateFlags = pf::cdlOFNOverwritePrompt | pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist;
constexpr int UseTemplateFlags = pf::cdlOFNFileMustExist | pf::cdlOFNReadOnly;

struct RangeSlots {
    int16_t first = 0, last = 0;
};

// The current range's run of entries; false for a range number outside the
// table, which has none to take.
bool CurrentRun(RangeSlots& run) {
    if (CurrentDimRange < 1 || CurrentDimRange > MaxDimRanges) return false;
    const auto& range = DimmerRanges(CurrentSystem());
    run = {range(CurrentDimRange, RangeFirstSlot), range(CurrentDimRange, RangeLastSlot)};
    return true;
}

// A range without its entries means the dimmer information is broken: all
// of it goes, with a message.
bool CorruptRun(const RangeSlots& run) {
    if (run.first >= 1 && run.last >= 1) return false;
    QW2::ClearDimInfo();
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox("Sorry!\r\nDimmer details were corrupt\r\nand have been erased.\r\nPlease re-enter them.",
               pf::vbCritical);
    return true;
}

// A number line's number when it is a whole number from low to high; a
// number beyond any number reads as infinite, and so is refused too.
std::optional<int16_t> NumberLineValue(const std::string& line, double low, double high) {
    const double value = pf::ValUnbounded(line);
    if (!(value >= low && value <= high) || value != std::trunc(value)) return std::nullopt;
    return int16_t(value);
}

// The count and the phases (0 none, 1 to 3 A to C) a template file holds, or
// nothing when the count is no 16-bit number or an entry is no phase. The
// pattern is the entries the file holds, however many it claims.
struct TemplateEntries {
    int16_t count = 0;
    std::vector<int16_t> phases;
};
std::optional<TemplateEntries> ReadEntries(const std::vector<std::string>& lines) {
    TemplateEntries read;
    if (lines.size() > 1) {
        const double count = std::trunc(pf::ValUnbounded(lines[1]));
        if (!(count >= -32768 && count <= 32767)) return std::nullopt;
        read.count = int16_t(count);
    }
    for (size_t k = 2; k < lines.size() && int(k) - 2 < read.count; ++k) {
        const auto phase = NumberLineValue(lines[k], 0, 3);
        if (!phase) return std::nullopt;
        read.phases.push_back(*phase);
    }
    return read;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The path chosen in the dialog, "" for Cancel.
std::string AskPath(bool saving) {
    pf::CommonDialog dialog;
    dialog.cancelError = true;
    dialog.dialogTitle = saving ? "Save Phase Template" : "Use a Phase Template";
    dialog.fileName = pf::ProgramFolder() + PhasesFolder + "*.qwp";
    dialog.filter = Filter;
    dialog.flags = saving ? SaveTemplateFlags : UseTemplateFlags;
    try {
        if (saving) dialog.ShowSave();
        else dialog.ShowOpen();
    } catch (const std::exception& e) {
        if (pf::ErrorNumberOf(e) == pf::ErrCancel) return {};
        throw;
    }
    return dialog.fileName;
}

// The part after the last folder separator.
std::string BareName(const std::string& path) {
    const size_t cut = path.find_last_of("\\:/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

namespace File3 {

std::string FNSavePhaseTStr() {
    ErrorTrap trap("FNSavePhaseTStr", "File3");
    RangeSlots run;
    if (!CurrentRun(run) || CorruptRun(run)) return {};
    // The folder usually exists already.
    try {
        pf::MkDir(pf::ProgramFolder() + PhasesFolder);
    } catch (const std::exception&) {
    }
    std::string path;
    trap(1, [&] { path = AskPath(true); });
    if (path.empty()) return {};
    bool written = false;
    trap(2, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        pf::LineWriter out;
        out.Line(PhaseTemplateHeader);
        out.Number(run.last - run.first + 1);
        for (int slot = run.first; slot <= run.last; ++slot) out.Number(int(DimmerDetails(slot, DetailPhase)));
        out.Save(path);
        written = true;
    });
    pf::SetScreenMousePointer(pf::vbDefault);
    return written ? path : std::string();
}

std::string FNGetPhaseTStr() {
    ErrorTrap trap("FNGetPhaseTStr", "File3");
    CurrentSystem();
    std::string path;
    trap(1, [&] { path = AskPath(false); });
    if (path.empty()) return {};
    const std::string name = BareName(path);
    std::vector<std::string> lines;
    trap(2, [&] { lines = Lines(pf::ReadAll(path)); });
    // The whole file is checked before any dimmer takes a phase from it.
    const std::optional<TemplateEntries> entries =
        !lines.empty() && lines[0] == PhaseTemplateHeader ? ReadEntries(lines) : std::nullopt;
    if (!entries) {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox({"Sorry!\r\n\"" + path + "\"is not a valid Phase Template file.", pf::Here()}, pf::vbCritical);
        return name;
    }
    RangeSlots run;
    if (!CurrentRun(run) || CorruptRun(run)) return name;
    if (entries->count != run.last - run.first + 1) {
        pf::SetScreenMousePointer(pf::vbDefault);
        const int answer =
            pf::MsgBox({"The number of entries in\r\n\"" + path +
                            "\"\r\ndoes not fill the rack. Do you want to repeat\r\nthe pattern to cover "
                            "the entire rack?",
                        pf::Here()},
                       pf::vbYesNo + pf::vbQuestion);
        if (answer != pf::vbYes) return name;
    }
    const std::vector<int16_t>& phases = entries->phases;
    if (phases.empty()) return name;
    trap(3, [&] {
        for (size_t slot = size_t(run.first), k = 0; slot <= size_t(run.last); ++slot, k = (k + 1) % phases.size())
            DimmerDetails(int(slot), DetailPhase) = phases[k];
        QW2::MarkShowChanged();
    });
    return name;
}

}  // namespace File3
