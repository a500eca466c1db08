// platform/runtime/files.cpp: files and folders with the original platform's rules:
// "\" separators, letter case ignored where the disk has only one spelling,
// the read-only attribute, numbered errors, and replacing a file only whole.
#include "platform/runtime/files.h"
#include "platform/runtime/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/runtime/val_unbounded.h"

namespace pf {

namespace {

std::string gProgramFolder;  // Windows-1252, ends in "/"
std::string gCommandLine;
std::string gArgv0;  // the program's name as started, where the system does not tell its file
int gLockFd = -1;
std::string gLockFolder;

// Letter case folded within Windows-1252 (ASCII, the Latin-1 letters, Š Œ Ž Ÿ).
unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
    if (c == 0x9F) return 0xFF;
    return c;
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A name from the disk (UTF-8) as the program sees it.
std::string NameTo1252(std::string_view utf8) { return IsAscii(utf8) ? std::string(utf8) : Utf8To1252(utf8); }

bool SameNameNoCase(std::string_view a1252, std::string_view b1252) {
    if (a1252.size() != b1252.size()) return false;
    for (std::size_t i = 0; i < a1252.size(); ++i)
        if (Fold(static_cast<unsigned char>(a1252[i])) != Fold(static_cast<unsigned char>(b1252[i]))) return false;
    return true;
}

// Windows wildcards: "*" any run, "?" one character; letter case ignored.
bool WildMatch(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*" || pattern == "*") return true;
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Fold(static_cast<unsigned char>(pattern[p])) ==
                                                                   Fold(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool Exists(const std::string& native) {
    struct stat st;
    return ::stat(native.c_str(), &st) == 0;
}

bool IsDir(const std::string& native) {
    struct stat st;
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The existing entry of folder whose name differs from `name` only in letter
// case; the first in byte order when several do.
bool FindNoCase(const std::string& folder, std::string_view name, std::string& found) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    std::string want = NameTo1252(name);
    bool any = false;
    while (dirent* e = ::readdir(dir)) {
        std::string_view entry = e->d_name;
        if (entry.size() != name.size() && IsAscii(entry) && IsAscii(name)) continue;
        if (SameNameNoCase(NameTo1252(entry), want) && (!any || entry < found)) {
            found = entry;
            any = true;
        }
    }
    ::closedir(dir);
    return any;
}

// The system's path for a program path: "\" becomes "/", the text becomes
// UTF-8, a relative path starts in the program folder (the folder the
// program's procedures take as the current one), and each component that
// does not exist as spelled takes the spelling of an entry that differs only
// in letter case. Past the first component that exists in no spelling the
// rest stays as given (a file or folder to be made).
std::string Native(std::string_view path1252) {
    std::string path = Cp1252ToUtf8(path1252);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!path.empty() && path[0] != '/') path = Cp1252ToUtf8(ProgramFolder()) + path;
    std::string out = !path.empty() && path[0] == '/' ? "/" : "";
    bool resolving = true;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string_view part(path.data() + i, j - i);
        i = j + 1;
        if (part.empty()) continue;
        std::string candidate = out + std::string(part);
        if (resolving && part != "." && part != "..") {
            struct stat st;
            if (::lstat(candidate.c_str(), &st) != 0) {
                std::string found;
                if (FindNoCase(out, part, found)) candidate = out + found;
                else resolving = false;
            }
        }
        out = candidate + "/";
    }
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string ParentOf(const std::string& native) {
    std::size_t slash = native.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return native.substr(0, slash);
}

std::string NameOf(const std::string& native) {
    std::size_t slash = native.rfind('/');
    return slash == std::string::npos ? native : native.substr(slash + 1);
}

// The error number of a failed system call on `native`.
int32_t ErrorNumberFor(int err, const std::string& native) {
    switch (err) {
        case ENOENT: return IsDir(ParentOf(native)) ? ErrFileNotFound : ErrPathNotFound;
        case ENOTDIR: return ErrPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return ErrPermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrDiskFull;
        case EIO: return ErrDeviceIO;
        case ENAMETOOLONG:
        case EILSEQ:
        case EINVAL: return ErrBadFileName;
        case EMFILE:
        case ENFILE: return 67;  // too many files
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return ErrDiskNotReady;
        case EXDEV: return 74;  // rename across drives
        default: return ErrPathFileAccess;
    }
}

[[noreturn]] void RaiseFor(int err, const std::string& native) { Raise(ErrorNumberFor(err, native)); }

std::string Checked(std::string_view path1252) {
    if (path1252.empty() || path1252.find('\0') != std::string_view::npos) Raise(ErrBadFileName);
    return Native(path1252);
}

mode_t CurrentUmask() {
    static mode_t mask = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
        return static_cast<mode_t>(022);
    }();
    return mask;
}

struct stat StatOrRaise(const std::string& native) {
    struct stat st;
    if (::stat(native.c_str(), &st) != 0) RaiseFor(errno, native);
    return st;
}

// The read-only attribute is the owner's write bit; it refuses writes even to
// a user (root) whom the system would let through.
bool ReadOnlyMode(mode_t mode) { return (mode & S_IWUSR) == 0; }

void WriteAll(int fd, std::string_view bytes, const std::string& native) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseFor(errno, native);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void MakeFolders(const std::string& native) {
    std::string partial;
    std::size_t i = 0;
    while (i < native.size()) {
        std::size_t j = native.find('/', i + 1);
        if (j == std::string::npos) j = native.size();
        partial = native.substr(0, j);
        if (!partial.empty()) ::mkdir(partial.c_str(), 0777);
        i = j;
    }
}

// A folder named relative to the directory the process started in, made whole.
std::string Absolute(std::string native) {
    if (!native.empty() && native[0] == '/') return native;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return native;
    return std::string(cwd) + "/" + native;
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

std::string DefaultProgramFolder() {
    const char* home = std::getenv("QWENDOLRAKE_HOME");
    if (home && *home) return home;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::string(data) + "/Qwendolrake";
    const char* user = std::getenv("HOME");
    std::string base = user && *user ? user : "";
    if (base.empty())
        if (passwd* pw = ::getpwuid(::getuid())) base = pw->pw_dir;
    return base + "/.local/share/Qwendolrake";
}

// The safe write's temporary files: a hidden name with mkstemp's six letters.
constexpr std::string_view kTempPrefix = ".qw-write-";
constexpr std::size_t kTempLetters = 6;
// A leftover has not been written for this long: a save starting now may not
// have locked its file yet.
constexpr time_t kStaleSeconds = 10;

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempLetters || name.substr(0, kTempPrefix.size()) != kTempPrefix)
        return false;
    return std::all_of(name.begin() + kTempPrefix.size(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A save killed midway leaves its temporary file behind. A save writing now
// holds its file locked; one that nobody holds and that has not been written
// for a while is such a leftover.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= kStaleSeconds &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

const std::string& ProgramFolder() {
    if (gProgramFolder.empty()) {
        std::string native = WithSlash(Absolute(DefaultProgramFolder()));
        MakeFolders(native);
        gProgramFolder = NameTo1252(native);
    }
    return gProgramFolder;
}

void SetProgramFolder(const std::string& folder) {
    if (folder.empty()) {
        gProgramFolder.clear();  // taken from the environment again at next use
        return;
    }
    std::string f = folder;
    std::replace(f.begin(), f.end(), '\\', '/');
    gProgramFolder = NameTo1252(WithSlash(Absolute(Cp1252ToUtf8(f))));
    MakeFolders(Cp1252ToUtf8(gProgramFolder));
}

std::string ResolvePath(std::string_view path) { return NameTo1252(Native(path)); }

bool PathExists(std::string_view path) { return !path.empty() && Exists(Native(path)); }

bool IsFolder(std::string_view path) { return !path.empty() && IsDir(Native(path)); }

int64_t FileLen(std::string_view path) { return StatOrRaise(Checked(path)).st_size; }

void Kill(std::string_view path) {
    std::string native = Checked(path);
    std::string name = NameOf(native);
    if (name.find_first_of("*?") != std::string::npos) {
        std::string folder = ParentOf(native);
        std::vector<std::string> names = ListFolder(NameTo1252(folder), NameTo1252(name));
        if (names.empty()) Raise(ErrFileNotFound);
        for (const std::string& n : names) Kill(NameTo1252(folder + "/") + n);
        return;
    }
    struct stat st = StatOrRaise(native);
    if (S_ISDIR(st.st_mode)) Raise(ErrFileNotFound);
    // The system would delete a read-only file; the original platform refused.
    if (ReadOnlyMode(st.st_mode)) Raise(ErrPathFileAccess);
    if (::unlink(native.c_str()) != 0) RaiseFor(errno, native);
}

void MkDir(std::string_view path) {
    std::string native = Checked(path);
    if (::mkdir(native.c_str(), 0777) != 0) RaiseFor(errno, native);
}

void RenameFile(std::string_view from, std::string_view to) {
    std::string source = Checked(from);
    std::string existing = Checked(to);
    struct stat src = StatOrRaise(source);
    struct stat dst;
    // Never over an existing file, except the same file spelled in another case.
    if (::stat(existing.c_str(), &dst) == 0 && !(dst.st_ino == src.st_ino && dst.st_dev == src.st_dev))
        Raise(58);  // file already exists
    // The new name as given, even where only its letter case is new.
    std::string target = existing;
    const std::size_t cut = to.find_last_of("\\/");
    const std::string_view newName = cut == std::string_view::npos ? to : to.substr(cut + 1);
    if (!newName.empty()) target = ParentOf(existing) + "/" + Cp1252ToUtf8(newName);
    if (!IsDir(ParentOf(target))) Raise(ErrPathNotFound);
    if (::rename(source.c_str(), target.c_str()) != 0) RaiseFor(errno, target);
}

std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::string native = Native(folder.empty() ? std::string_view(".") : folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        std::string_view entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        std::string name = NameTo1252(entry);
        if (!WildMatch(name, pattern)) continue;
        struct stat st;
        std::string full = native + "/" + std::string(entry);
        if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool IsReadOnly(std::string_view path) { return ReadOnlyMode(StatOrRaise(Checked(path)).st_mode); }

void SetReadOnly(std::string_view path, bool readOnly) {
    std::string native = Checked(path);
    mode_t mode = StatOrRaise(native).st_mode & 07777;
    if (readOnly) {
        mode &= ~static_cast<mode_t>(0222);
    } else {
        // One attribute cannot say who may write again: the owner only, which
        // never opens a file wider than it was.
        mode |= S_IWUSR;
    }
    if (::chmod(native.c_str(), mode) != 0) RaiseFor(errno, native);
}

std::string ReadAll(std::string_view path) {
    std::string native = Checked(path);
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) RaiseFor(errno, native);
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        Raise(ErrPathFileAccess);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            RaiseFor(err, native);
        }
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void SafeWrite(std::string_view path, std::string_view bytes) {
    std::string target = Checked(path);
    // Through a link to the file it names, so the link stays a link.
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(target.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    std::string folder = ParentOf(target);
    if (!IsDir(folder)) Raise(ErrPathNotFound);
    mode_t mode = 0666 & ~CurrentUmask();
    bool existed = ::stat(target.c_str(), &st) == 0;
    if (existed) {
        if (S_ISDIR(st.st_mode)) Raise(ErrPathFileAccess);
        if (ReadOnlyMode(st.st_mode)) Raise(ErrPermissionDenied);
        mode = st.st_mode & 07777;
    }

    std::string temp = folder + "/" + std::string(kTempPrefix) + std::string(kTempLetters, 'X');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) RaiseFor(errno, temp);
    // Held while writing, so that another save sees the file is in use.
    ::flock(fd, LOCK_EX);
    try {
        WriteAll(fd, bytes, target);
        if (::fchmod(fd, mode) != 0) RaiseFor(errno, target);
        if (existed && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only a privileged user can give a file away; keeping our own
            // ownership is the best the others can do.
        }
        if (::fsync(fd) != 0) RaiseFor(errno, target);
        int closing = fd;
        fd = -1;
        if (::close(closing) != 0) RaiseFor(errno, target);
        if (::rename(temp.c_str(), target.c_str()) != 0) RaiseFor(errno, target);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // The rename itself reaches the disk with the folder.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    RemoveStaleTemporaries(folder);
}

bool CreateNewFile(std::string_view path) {
    const std::string native = Checked(path);
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        RaiseFor(errno, native);
    }
    if (::close(fd) != 0) RaiseFor(errno, native);
    return true;
}

void AppendToFile(std::string_view path, std::string_view bytes) {
    std::string native = Checked(path);
    struct stat st;
    if (::stat(native.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) Raise(ErrPathFileAccess);
        if (ReadOnlyMode(st.st_mode)) Raise(ErrPermissionDenied);
    }
    int fd = ::open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) RaiseFor(errno, native);
    try {
        WriteAll(fd, bytes, native);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) RaiseFor(errno, native);
}

namespace {

struct FailingRead {
    std::string path;
    int line = 0;
    int32_t number = 0;
};

FailingRead& NextFailingRead() {
    static FailingRead failing;
    return failing;
}

}  // namespace

void FailReadingAt(std::string_view path, int line, int32_t number) {
    NextFailingRead() = {line > 0 ? ResolvePath(path) : std::string(), line, number};
}

LineReader::LineReader(std::string_view path) : bytes_(ReadAll(path)) {
    FailingRead& failing = NextFailingRead();
    if (failing.line > 0 && failing.path == ResolvePath(path)) {
        failLine_ = failing.line;
        failNumber_ = failing.number;
        failing = {};
    }
}

LineReader LineReader::FromBytes(std::string bytes) {
    LineReader r;
    r.bytes_ = std::move(bytes);
    return r;
}

// Passes one line end: CR LF, CR or LF.
void LineReader::SkipEnd() {
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    else if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    else return;
    if (bytes_[pos_ - 1] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    ++ends_;
}

std::string LineReader::ReadLine() { return std::string(ReadLineView()); }

namespace {

// The first byte from `from` on below 14 (line ends, a tab, the text's
// closing NUL): little else in a text is, and a show file's lines are
// short, so eight bytes are tested at once where they lie inside the text.
std::size_t NextLowByte(const char* data, std::size_t from, std::size_t size) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t Fourteens = 0x0E0E0E0E0E0E0E0Eull, HighBits = 0x8080808080808080ull;
        while (from + 8 <= size) {
            uint64_t word = 0;
            std::memcpy(&word, data + from, 8);
            // Marks every byte below 14; a mark above a marked byte may be
            // false, so only the lowest is taken.
            const uint64_t low = (word - Fourteens) & ~word & HighBits;
            if (low != 0) return from + std::size_t(std::countr_zero(low) / 8);
            from += 8;
        }
    }
    while (static_cast<unsigned char>(data[from]) > '\r') ++from;
    return from;
}

}  // namespace

std::string_view LineReader::ReadLineView() {
    const std::size_t size = bytes_.size();
    if (pos_ >= size) Raise(ErrReadPastEnd);
    const char* const data = bytes_.data();
    std::size_t end = pos_;
    for (;;) {
        end = NextLowByte(data, end, size);
        if (end >= size || data[end] == '\r' || data[end] == '\n') break;
        ++end;
    }
    const std::string_view line(data + pos_, end - pos_);
    line_ = ends_ + 1;
    if (line_ == failLine_) Raise(failNumber_);
    // The line end: CR LF, CR or LF (the text's closing NUL follows its last byte).
    if (end < size) {
        if (data[end] == '\r' && data[end + 1] == '\n') ++end;
        ++end;
        ++ends_;
    }
    pos_ = end;
    return line;
}

// A number beyond any double reads as infinity, for the reader's range check
// to refuse.
double LineReader::ReadNumber() { return ValUnbounded(ReadLine()); }

std::string LineReader::ReadValue() {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
    // Blanks and whole line ends before a value separate nothing.
    while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isEnd(bytes_[pos_]))) {
        if (isBlank(bytes_[pos_])) ++pos_;
        else SkipEnd();
    }
    if (AtEnd()) Raise(ErrReadPastEnd);
    line_ = ends_ + 1;
    std::string value;
    if (bytes_[pos_] == '"') {
        std::size_t close = bytes_.find('"', pos_ + 1);
        if (close == std::string::npos) close = bytes_.size();
        value = bytes_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = std::min(close + 1, bytes_.size());
        // Whatever follows the closing quote up to the separator is dropped.
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isEnd(bytes_[pos_])) ++pos_;
    } else {
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isBlank(bytes_[pos_]) && !isEnd(bytes_[pos_]))
            value.push_back(bytes_[pos_++]);
    }
    // One comma or line end after the value (and the blanks before it)
    // belongs to it, so a whole line may be read after the line's last value.
    std::size_t p = pos_;
    while (p < bytes_.size() && isBlank(bytes_[p])) ++p;
    if (p < bytes_.size() && bytes_[p] == ',') {
        pos_ = p + 1;
    } else if (p == bytes_.size() || isEnd(bytes_[p])) {
        pos_ = p;
        SkipEnd();
    }
    return value;
}

void LineWriter::Counted(std::string_view text) {
    Number(static_cast<long>(text.size()));
    bytes_ += text;
    bytes_ += "\r\n";
}

void LineWriter::Number(double value) { Line(Str(value) + " "); }
void LineWriter::Number(float value) { Line(Str(value) + " "); }
void LineWriter::Number(long value) { Line(Str(value) + " "); }
void LineWriter::Number(long long value) { Line(Str(value) + " "); }
void LineWriter::Number(unsigned value) { Line(Str(value) + " "); }
void LineWriter::Number(unsigned long value) { Line(Str(value) + " "); }

void LineWriter::Save(std::string_view path) const { SafeWrite(path, bytes_); }

bool AnotherCopyRunning() {
    const std::string& folder = ProgramFolder();
    if (gLockFd >= 0 && gLockFolder == folder) return false;
    if (gLockFd >= 0) {
        ::close(gLockFd);
        gLockFd = -1;
    }
    std::string lockPath = Cp1252ToUtf8(folder) + ".Qwendolrake.lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;  // cannot tell: never keep the user out for that
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    gLockFd = fd;  // held, and so locked, for the rest of the process
    gLockFolder = folder;
    return false;
}

const std::string& CommandLine() { return gCommandLine; }

std::string ProgramFileName() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) return NameTo1252(std::string_view(path, static_cast<std::size_t>(n)));
    return NameTo1252(gArgv0);
}

void SetCommandLine(int argc, char** argv) {
    if (argc > 0) gArgv0 = argv[0];
    gCommandLine.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1) gCommandLine.push_back(' ');
        gCommandLine += NameTo1252(argv[i]);
    }
}

}  // namespace pf
