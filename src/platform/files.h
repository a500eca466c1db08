// platform/files.h: files and folders as the program's procedures see them.
// Paths use "\" or "/" as separators; a component that does not exist as
// spelled resolves to an entry differing only in letter case. Failures raise
// RtError with the file error numbers (52, 53, 57, 61, 62, 70, 71, 75, 76).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// The program's data folder with a trailing separator: $QWENDOLRAKE_HOME when
// set, else the per-user data folder. Made when missing.
const std::string& ProgramFolder();
// Tests point the program folder at a fresh temporary folder.
void SetProgramFolder(const std::string& folder);

// The path as it exists on disk (letter case resolved, "/" separators).
std::string ResolvePath(std::string_view path);

bool PathExists(std::string_view path);
bool IsFolder(std::string_view path);
int64_t FileLen(std::string_view path);
void Kill(std::string_view path);
void MkDir(std::string_view path);
void RenameFile(std::string_view from, std::string_view to);
// Names (not paths) in folder matching pattern ("*.QWL", "QW Temp*"), letter
// case ignored; "." and ".." never listed.
std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern);

// The read-only attribute, kept as the write permission bits.
bool IsReadOnly(std::string_view path);
void SetReadOnly(std::string_view path, bool readOnly);

// Whole-file read and raw write.
std::string ReadAll(std::string_view path);
// Writes to a temporary file beside the target and renames it over the
// target only when complete: a failure leaves the old file as it was.
void SafeWrite(std::string_view path, std::string_view bytes);
void AppendToFile(std::string_view path, std::string_view bytes);

// Reads a text file line by line: a line ends at CR, CR LF or LF; the last
// line needs no end. Also reads values separated by blanks, commas and line
// ends across lines, as the old show formats do.
class LineReader {
public:
    explicit LineReader(std::string_view path);
    // Reader over bytes already in memory.
    static LineReader FromBytes(std::string bytes);
    bool AtEnd() const;
    // Next whole line; error 62 past the end.
    std::string ReadLine();
    // Next line as a number (Val of the line).
    double ReadNumber();
    // Next value separated by blanks, commas or line ends; a quoted value keeps its commas.
    std::string ReadValue();
    int LineNumber() const { return line_; }

private:
    LineReader() = default;
    std::string bytes_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

// Builds a text file's bytes: lines end with CR LF; numbers are written with one
// blank before a value that is not negative and one blank after it.
class LineWriter {
public:
    void Line(std::string_view text);
    void Number(double value);
    const std::string& Bytes() const { return bytes_; }
    // Hands the bytes to SafeWrite.
    void Save(std::string_view path) const;

private:
    std::string bytes_;
};

// Another copy of the program already holds the lock in the program folder.
bool AnotherCopyRunning();
// The command line after the program name, as one text.
const std::string& CommandLine();
void SetCommandLine(int argc, char** argv);

}  // namespace pf
