// files/phase_templates.cpp: writing a range's phases to a template file and
// laying a template's phases onto a range.
#include "files/phase_templates.h"

#include <vector>

#include "core/error_trap.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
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

// The current range's run of entries; both 0 when it has none.
RangeSlots CurrentRun() {
    if (CurrentDimRange < 1 || CurrentDimRange > MaxDimRanges) return {};
    const auto& range = DimmerRanges(CurrentSystem());
    RangeSlots run{range(CurrentDimRange, RangeFirstSlot), range(CurrentDimRange, RangeLastSlot)};
    if (run.first < 1 || run.last < 1) return {};
    return run;
}

// One blank (or the minus sign) before the digits and one after.
std::string NumberLine(int value) {
    return (value < 0 ? std::string() : std::string(" ")) + std::to_string(value) + " \r\n";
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
    const RangeSlots run = CurrentRun();
    if (run.first == 0) return {};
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
        std::string bytes = std::string(PhaseTemplateHeader) + "\r\n" + NumberLine(run.last - run.first + 1);
        for (int slot = run.first; slot <= run.last; ++slot) bytes += NumberLine(DimmerDetails(slot, DetailPhase));
        pf::SafeWrite(path, bytes);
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
    if (lines.empty() || lines[0] != PhaseTemplateHeader) {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Sorry!\r\n\"" + path + "\"is not a valid Phase Template file.", pf::vbCritical);
        return name;
    }
    const RangeSlots run = CurrentRun();
    if (run.first == 0) return name;
    const int wanted = lines.size() > 1 ? int(pf::Val(lines[1])) : 0;
    if (wanted != run.last - run.first + 1) {
        pf::SetScreenMousePointer(pf::vbDefault);
        const int answer = pf::MsgBox("The number of entries in\r\n\"" + path +
                                          "\"\r\ndoes not fill the rack. Do you want to repeat\r\nthe pattern to cover "
                                          "the entire rack?",
                                      pf::vbYesNo + pf::vbQuestion);
        if (answer != pf::vbYes) return name;
    }
    // The pattern is the entries the file holds, however many it claims.
    const int entries = std::min<int>(wanted, int(lines.size()) - 2);
    if (entries < 1) return name;
    trap(3, [&] {
        for (int slot = run.first, k = 0; slot <= run.last; ++slot, k = (k + 1) % entries)
            DimmerDetails(slot, DetailPhase) = pf::ToInt16(int64_t(pf::Val(lines[size_t(k) + 2])));
        QW2::MarkShowChanged();
    });
    return name;
}

}  // namespace File3
