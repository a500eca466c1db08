// files/file_paths.cpp: file dialogs, path splitting and the read-only attribute.
#include "files/file_paths.h"

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/input.h"

namespace File4 {
namespace {

constexpr int OpenFlags = pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist | pf::cdlOFNFileMustExist;
constexpr int SaveFlags = pf::cdlOFNOverwritePrompt | pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist;

// Runs one file dialog; errors inside it count as a cancel.
std::string AskForFile(bool save, std::string_view fileName, std::string_view filter) {
    std::string chosen;
    try {
        chosen = FNAskFile(save, save ? "Save File" : "Open a File", fileName, filter, save ? 0 : 1,
                           save ? SaveFlags : OpenFlags);
    } catch (...) {
        chosen.clear();
    }
    IgnoreErrors([] { pf::DoEvents(); });
    return chosen;
}

bool IsSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

// The file of name and folder when both are given and it exists as a file.
bool ExistingFile(std::string_view fileName, std::string_view folder, std::string& path) {
    if (fileName.empty() || folder.empty()) return false;
    path = std::string(folder) + std::string(fileName);
    return pf::PathExists(path) && !pf::IsFolder(path);
}

}  // namespace

std::string FNAskFile(bool save, std::string_view title, std::string_view fileName, std::string_view filter,
                      int filterIndex, int flags) {
    pf::CommonDialog dialog;
    dialog.cancelError = true;
    dialog.dialogTitle = std::string(title);
    dialog.fileName = std::string(fileName);
    dialog.filter = std::string(filter);
    dialog.filterIndex = filterIndex;
    dialog.flags = flags;
    try {
        if (save) dialog.ShowSave();
        else dialog.ShowOpen();
    } catch (const pf::RtError& e) {
        if (e.Number() == pf::ErrCancel) return std::string();
        throw;
    }
    return dialog.fileName;
}

std::string FNFileOpen(std::string_view fileName, std::string_view filter) {
    return AskForFile(false, fileName, filter);
}

std::string FNFileSave(std::string_view proposedName, std::string_view filter) {
    return AskForFile(true, proposedName, filter);
}

void ChooseAnyFile(std::string& path, std::string& name, std::string& folder) {
    std::string chosen = FNFileOpen(path, "All|*.*");
    if (chosen.empty()) {
        path.clear();
        return;
    }
    FigureFilePath(chosen, name, folder);
}

void FigureFilePath(std::string& full, std::string& name, std::string& folder) {
    ErrorTrap trap("FigureFilePath", "File4");
    trap(1, [&] {
        if (!full.empty()) {
            for (std::size_t i = full.size(); i-- > 0;) {
                if (!IsSeparator(full[i])) continue;
                folder = full.substr(0, i + 1);
                name = full.substr(i + 1);
                return;
            }
            return;
        }
        if (!folder.empty() && !IsSeparator(folder.back())) folder += '/';
        full = folder + name;
    });
}

int16_t FNIsReadOnly(std::string_view fileName, std::string_view folder) {
    try {
        std::string path;
        if (!ExistingFile(fileName, folder, path)) return 0;
        return pf::IsReadOnly(path) ? -1 : 0;
    } catch (...) {
        return 0;
    }
}

int16_t FNSetReadOnly(std::string_view fileName, std::string_view folder) {
    try {
        std::string path;
        if (!ExistingFile(fileName, folder, path)) return 0;
        pf::SetReadOnly(path, true);
        return -1;
    } catch (...) {
        return 0;
    }
}

bool IsBareFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace File4
