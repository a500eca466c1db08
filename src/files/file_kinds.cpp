// files/file_kinds.cpp: file kinds from the first line or record, file lists, whole files.
#include "files/file_kinds.h"

#include <algorithm>
#include <fstream>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "files/file_paths.h"
#include "files/show_file_format.h"
#include "files/version2_format.h"
#include "model/delimited_text.h"
#include "platform/runtime/files.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"

namespace File2 {
namespace {

// Only the start of a file is looked at: enough for a first record as long
// as any record the readers take.
constexpr std::size_t KindProbeBytes = std::size_t(QW1::MaxLineLength) + 2;

struct KnownFirstLine {
    const char* line;
    int16_t kind;
};
constexpr KnownFirstLine KnownFirstLines[] = {
    {ShowFile::FirstLine, FileShow3},
    {ShowFile::Mac072097, FileShow3},
    {ShowFile::Mac100596, FileShow3},
    {ShowFile::Mac053197, FileShow3},
    {ShowFile::Mac060297, FileShow3},
    {ShowFile::Mac070197, FileShow3},
    {"Qwendolrake/Win Layout File", FileLayouts},
    {"Win3 Qwendolrake Prefs 8/18/98", FilePrefs},
    {"Win3 Qwendolrake Prefs 6/17/98", FilePrefs},
    {"Win3 Qwendolrake Options 9/1/01", FileSettings},
    {"Win3 Qwendolrake Options 9/1/99", FileSettings},
    {"Win3 Qwendolrake Options 7/10/99", FileSettings},
    {"Win3 Qwendolrake Options 7/16/98", FileSettings},
    {"Qwendolrake 3 for Windows Library File", FileLibrary},
    {Version2File::FirstLineV1, FileShow12},
    {Version2File::FirstLineV2Old, FileShow12},
    {Version2File::FirstLine, FileShow12},
    {"QW3 Automated Action Data File 11/24/98", FileAutoAction},
};

int16_t KindOfFirstLine(std::string_view start) {
    // Any control character but TAB ends the line.
    std::size_t end = 0;
    while (end < start.size() && (static_cast<unsigned char>(start[end]) >= 32 || start[end] == '\t')) ++end;
    const std::string line = QW2::TrimAll(start.substr(0, end));
    for (const KnownFirstLine& known : KnownFirstLines)
        if (line == known.line) return known.kind;
    // Other programs' text by its first record, whose quoted cells may hold
    // line breaks and the other separator; any other control character
    // ends what is looked at.
    end = 0;
    while (end < start.size() && (static_cast<unsigned char>(start[end]) >= 32 || start[end] == '\t' ||
                                  start[end] == '\r' || start[end] == '\n'))
        ++end;
    switch (QW1::FirstRecordSeparator(start.substr(0, end))) {
        case QW1::TabSeparator: return FileTabText;
        case QW1::CommaSeparator: return FileCommaText;
        default: return FileUnknown;
    }
}

}  // namespace

int16_t FNGetFileKind(std::string_view fileName, std::string_view folder) {
    int16_t kind = FileUnknown;
    IgnoreErrors([&] {
        const std::string path = pf::ResolvePath(std::string(folder) + std::string(fileName));
        if (pf::FileLen(path) <= 0) return;
        std::ifstream in(path, std::ios::binary);
        std::string start(KindProbeBytes, '\0');
        in.read(start.data(), std::streamsize(start.size()));
        start.resize(std::size_t(in.gcount()));
        kind = KindOfFirstLine(start);
    });
    return kind;
}

void GetFileList(int16_t listKind) {
    ErrorTrap trap("GetFileList", "File2");
    if (listKind != LayoutFiles && listKind != AutoActionFiles) return;
    const bool layouts = listKind == LayoutFiles;
    const std::string folder = pf::ProgramFolder() +
                               (layouts ? std::string(File4::LayoutsFolder) : std::string("AUTO/"));
    auto& list = layouts ? LayoutFileList : AutoFileList;
    int16_t& count = layouts ? LayoutFileCount : AutoFileCount;
    trap(1, [&] {
        count = 0;
        for (const std::string& name : pf::ListFolder(folder, layouts ? "*.QWL" : "*.QWA")) {
            if (count >= FileListLimit) break;
            ++count;
            list(count) = name;
            if (!layouts) AutoFileFolders(count) = folder;
        }
    });
    trap(2, [&] { std::sort(&list(1), &list(1) + count); });
}

bool FNTooBigToRead(std::string_view fileName, std::string_view folder) {
    constexpr int64_t MostBytes = int64_t{256} * 1024 * 1024;
    if (pf::FileLen(std::string(folder) + std::string(fileName)) <= MostBytes) return false;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({"Sorry!\r\n\"" + std::string(fileName) + "\"\r\nis too big to import.", pf::Here()},
               pf::vbOKOnly + pf::vbCritical);
    return true;
}

void GetFile(std::string_view fileName, std::string_view folder) {
    ErrorTrap trap("GetFile", "File2");
    const std::string path = std::string(folder) + std::string(fileName);
    trap(1, [&] {
        FileImageLength = 0;
        FileImage.clear();
    });
    if (path.empty()) return;
    trap(2, [&] {
        FileImage = pf::ReadAll(path);
        FileImageLength = int32_t(FileImage.size());
    });
    trap(3, [&] {
        OpenFileReadOnly = File4::FNIsReadOnly(fileName, folder);
        if (OpenFileReadOnly)
            pf::MsgBox({"Note!\r\n\"" + std::string(fileName) +
                            "\"\r\nis read-only. You will not\r\nbe able to save changes to it.",
                        pf::Here()},
                       pf::vbOKOnly + pf::vbExclamation);
    });
    IgnoreErrors([] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace File2
