// platform/runtime/files.h: files and folders as the program's procedures see them.
// Paths use "\" or "/" as separators; a component that does not exist as
// spelled resolves to an entry differing only in letter case. Failures raise
// RtError with the file error numbers (52, 53, 57, 61, 62, 70, 71, 75, 76).
#pragma once
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

// The program's data folder with a trailing separator: $QWENDOLRAKE_HOME when
// set, else the per-user data folder. Made when missing. A relative path
// given to any routine here starts in it, as in the program's current folder.
const std::string& ProgramFolder();
// Tests point the program folder at a fresh temporary folder (made when
// missing); an empty folder goes back to the one the environment names.
void SetProgramFolder(const std::string& folder);

// The path as it exists on disk (letter case resolved, "/" separators).
std::string ResolvePath(std::string_view path);

bool PathExists(std::string_view path);
bool IsFolder(std::string_view path);
int64_t FileLen(std::string_view path);
// Deletes a file, or every file a wildcard name matches; a read-only file is
// refused (75), as the original platform did.
void Kill(std::string_view path);
void MkDir(std::string_view path);
// Renames a file or folder; never over an existing file (58).
void RenameFile(std::string_view from, std::string_view to);
// Names (not paths) of the files in folder matching pattern ("*.QWL", "QW Temp*"),
// letter case ignored, in byte order; folders, "." and ".." never listed; a
// missing folder gives none.
std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern);

// The read-only attribute, kept as the write permission bits: set clears every
// write bit, clear gives the owner write again; the other bits stay. A write
// through this file layer refuses a read-only file (70) even where the system
// would let it through.
bool IsReadOnly(std::string_view path);
void SetReadOnly(std::string_view path, bool readOnly);

// Whole-file read and raw write.
std::string ReadAll(std::string_view path);
// Writes to a temporary file beside the target and renames it over the
// target only when complete (flushed to disk): a failure leaves the old file
// byte for byte and no temporary file. The file keeps its mode; a read-only
// target is refused (70), a link is written through.
void SafeWrite(std::string_view path, std::string_view bytes);
// Adds to the end of a file (the error log), making it when missing.
void AppendToFile(std::string_view path, std::string_view bytes);

// Tests stand in for a failure while a file is read: the next reading
// of the file at path raises error number at its line (from 1). A script
// reset clears it.
void FailReadingAt(std::string_view path, int line, int32_t number);

// Reads a text file line by line: a line ends at CR, CR LF or LF; the last
// line needs no end. Also reads values separated by blanks, commas and line
// ends across lines, as the old show formats do.
class LineReader {
public:
    explicit LineReader(std::string_view path);
    // Reader over bytes already in memory.
    static LineReader FromBytes(std::string bytes);
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    // Next whole line; error 62 past the end.
    std::string ReadLine();
    // The same line without a copy, valid until the reader reads again.
    std::string_view ReadLineView();
    // Next line as a number; a number beyond every double reads as infinite.
    double ReadNumber();
    // Next value separated by blanks, commas or line ends; a quoted value keeps
    // its commas and blanks; "1,,2" holds an empty value between; error 62 when
    // only separators are left.
    std::string ReadValue();
    // The line (from 1) of the last line or value read; 0 before any.
    int LineNumber() const { return line_; }

private:
    LineReader() = default;
    void SkipEnd();
    std::string bytes_;
    std::size_t pos_ = 0;
    int line_ = 0;
    int ends_ = 0;      // line ends passed
    int failLine_ = 0;  // the line a test fails the read at; 0 none
    int32_t failNumber_ = 0;
};

// Where text's first CR or LF stands; its size when it holds none.
inline std::size_t LineEndIn(std::string_view text) {
    if (text.empty()) return 0;  // a bare view's data may be null, which memchr refuses
    const char* begin = text.data();
    std::size_t end = text.size();
    if (const void* cr = std::memchr(begin, '\r', end))
        end = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
    if (const void* lf = std::memchr(begin, '\n', end))
        end = static_cast<std::size_t>(static_cast<const char*>(lf) - begin);
    return end;
}

// What a one-line box keeps of text: the first of its lines (split at each CR
// or LF) holding more than blanks, else its first. A copied cell or a line of
// a document often comes with a break before it, which must not empty a box.
// Inline with the writer's lines: a show writes some 30,000 texts and
// 200,000 numbers, where a call apiece would cost more than the bytes.
inline std::string_view FirstLineOf(std::string_view text) {
    std::size_t end = LineEndIn(text);
    if (end == text.size()) return text;
    const std::string_view first = text.substr(0, end);
    for (;;) {
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(" \t") != std::string_view::npos) return line;
        if (end == text.size()) return first;
        text.remove_prefix(end + 1);
        end = LineEndIn(text);
    }
}

// Builds a text file's bytes: lines end with CR LF; numbers are written with one
// blank before a value that is not negative and one blank after it. Every line
// of the program's own files goes out here, and no text ends a line early: a
// text holding CR or LF gives the line what a one-line box keeps of it
// (FirstLineOf), so a reader always finds the lines that were written.
class LineWriter {
public:
    LineWriter() = default;
    explicit LineWriter(std::size_t reserve) { bytes_.reserve(reserve); }
    void Line(std::string_view text) {
        bytes_ += FirstLineOf(text);
        bytes_ += "\r\n";
    }
    // A file's path or name, or an empty line (no file) when it holds a line
    // break: cut there, it would name another file or none.
    void Path(std::string_view path) {
        Line(path.find_first_of("\r\n") == std::string_view::npos ? path : std::string_view());
    }
    // The line cut, or padded with blanks, to width.
    void Fixed(std::string_view text, std::size_t width) {
        const std::size_t start = bytes_.size();
        bytes_ += FirstLineOf(text).substr(0, width);
        bytes_.resize(start + width, ' ');
        bytes_ += "\r\n";
    }
    // A text whose line ends are its own: its length alone on a line, then its
    // bytes as they stand and a line end; the reader takes the length's bytes.
    void Counted(std::string_view text);
    // A number alone on its line (" 12 ", "-3 "); a float keeps single precision.
    void Number(double value);
    void Number(float value);
    // " 12 " or "-3 ", as Str writes it, made in place.
    void Number(int value) {
        char line[16];
        char* end = line;
        if (value >= 0) *end++ = ' ';
        end = std::to_chars(end, line + sizeof line, value).ptr;
        for (char c : {' ', '\r', '\n'}) *end++ = c;
        bytes_.append(line, static_cast<std::size_t>(end - line));
    }
    void Number(long value);
    void Number(long long value);
    void Number(unsigned value);
    void Number(unsigned long value);
    // One byte after the last line, as the show's end-of-file mark.
    void EndMark(char mark) { bytes_ += mark; }
    const std::string& Bytes() const { return bytes_; }
    // The bytes, leaving the writer empty.
    std::string Take() { return std::move(bytes_); }
    // Hands the bytes to SafeWrite.
    void Save(std::string_view path) const;

private:
    std::string bytes_;
};

// Another copy of the program already holds the lock in the program folder;
// otherwise this process takes it and holds it while it runs.
bool AnotherCopyRunning();
// The command line after the program name, as one Windows-1252 text.
const std::string& CommandLine();
// The running program's own file, as a full path ("/opt/qwendolrake/qwendolrake").
std::string ProgramFileName();
void SetCommandLine(int argc, char** argv);

}  // namespace pf
