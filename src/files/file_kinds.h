// files/file_kinds.h: what a file holds by its first line or record, the file lists of
// the Layouts and Auto folders, and reading a whole file into FileImage.
#pragma once
#include <cstdint>
#include <string_view>

// What a file's first line says it holds.
enum FileKind : int16_t {
    FileUnknown = 0,
    FileShow3 = 1,
    FileTabText = 2,
    FileCommaText = 3,
    FileLayouts = 5,
    FilePrefs = 6,
    FileSettings = 7,
    FileLibrary = 8,
    FileShow12 = 10,
    FileAutoAction = 20,
};

// The list kinds of File2::GetFileList.
constexpr int16_t LayoutFiles = 5;
constexpr int16_t AutoActionFiles = 10;

namespace File2 {

// The kind of folder + name: one of the program's by its first line, else
// tab or comma text by its first record (QW1::FirstRecordSeparator; at most
// QW1::MaxLineLength + 2 bytes read); never reports an error: a missing,
// empty or unreadable file is FileUnknown.
int16_t FNGetFileKind(std::string_view fileName, std::string_view folder);
// Refills LayoutFileList (LayoutFiles) or AutoFileList with AutoFileFolders
// (AutoActionFiles): the first 20 names the folder lists, sorted by byte.
void GetFileList(int16_t listKind);
// Reads the whole of folder + name into FileImage and FileImageLength, sets
// OpenFileReadOnly, and gives the read-only note.
void GetFile(std::string_view fileName, std::string_view folder);
// Whether folder + name is too big to read into FileImage (FileImageLength is
// 32-bit, and a text this size holds far more than a show's items): says so
// and returns true, reading nothing.
bool FNTooBigToRead(std::string_view fileName, std::string_view folder);

}  // namespace File2
