// files/show_copy.cpp: the show through a temporary copy, kept in memory as
// well, so that a copy that cannot be read back never leaves the show the
// command changed (or another show) in its place.
#include "files/show_copy.h"

#include <array>

#include "core/file_checks.h"
#include "core/read_notices.h"
#include "core/scoped_value.h"
#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "files/show_snapshot.h"
#include "platform/runtime/files.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace File {

namespace {

// What the copy must hold again when it is read back.
struct Counts {
    int16_t items = gTN;
    std::array<int16_t, PhraseListCount> highest{}, shown{};
    std::array<int16_t, SystemCount> ranges{};
    int16_t dimmerSlots = DimmerDetails(0, 0);
    Counts() {
        for (int list = 0; list < PhraseListCount; ++list) {
            highest[list] = gHX(list);
            shown[list] = gEX(list);
        }
        for (int s = 0; s < SystemCount; ++s) ranges[s] = gHD(s);
    }
    bool operator==(const Counts&) const = default;
};

void DeleteFile(const std::string& path) {
    if (path.empty()) return;
    try {
        if (pf::PathExists(path)) pf::Kill(path);
    } catch (...) {
        // A file that cannot go is left; the next free number is taken next time.
    }
}

}  // namespace

// The show's file as the user knows it, which no read may change, taken
// before the copy is written.
struct ShowCopy::Marks {
    std::string name = DocNames(DocShow);
    std::string folder = DocFolders(DocShow);
    decltype(DocDirty) dirty = DocDirty;
    int16_t locked = DocLocked(DocShow);
    int16_t changed = ShowChanged;
    int16_t dataChanged = DataChanged;
    // A read ends the undo; the show's own stays with the show put back,
    // which is of its generation again.
    int16_t undoKind = UndoKind;
    int64_t generation = ShowGeneration;
    int16_t sysNum = gSysNum;
    std::string lockedPath = LockedFilePath;
    std::string identifier = ReadFileIdentifier;
    std::string layoutUsed = LastLayoutUsed;
    int32_t changesStarted = ChangesStartedAt;
    int32_t reminderStart = ReminderIntervalStart;
    Counts counts;

    void PutBack() const {
        DocNames(DocShow) = name;
        DocFolders(DocShow) = folder;
        DocDirty = dirty;
        DocLocked(DocShow) = locked;
        ShowChanged = changed;
        DataChanged = dataChanged;
        UndoKind = undoKind;
        ShowGeneration = generation;
        gSysNum = sysNum;
        LockedFilePath = lockedPath;
        ReadFileIdentifier = identifier;
        LastLayoutUsed = layoutUsed;
        ChangesStartedAt = changesStarted;
        ReminderIntervalStart = reminderStart;
    }
};

ShowCopy::ShowCopy() { ++ShowsSetAside; }

ShowCopy::~ShowCopy() {
    --ShowsSetAside;
    if (!keepFile_ && !name_.empty()) DeleteFile(Path());
}

bool ShowCopy::Write() {
    marks_ = std::make_unique<Marks>();
    name_ = qw::ReserveTempFileName();
    folder_ = pf::ProgramFolder();
    bool written = false;
    {
        ScopedValue<int16_t> saving(SaveInProgress, -1);
        written = File4::FNSaveVer3File(name_, folder_, -1) == -1;
    }
    marks_->PutBack();
    if (!written) {
        DeleteFile(Path());
        marks_.reset();
        return false;
    }
    // Taken after the write, which gives items their IDs and the show its
    // File Identifier: the copy and the show kept in memory are one.
    marks_->counts = Counts();
    show_ = std::make_unique<ShowSnapshot>();
    return true;
}

bool ShowCopy::ReadBack() {
    if (!show_) return true;
    bool read = false;
    try {
        // The user never opened the copy: what the reader would say of it, or
        // repair in it, is not told; a copy that needed either is not the
        // show it was written from.
        const Misc::QuietRead quiet;
        show_->RestoreCopy();
        read = FNGetVer3File(name_, folder_) == -1 && !quiet.Troubled() && Counts() == marks_->counts;
    } catch (...) {
        read = false;
    }
    if (read) {
        marks_->PutBack();
        show_.reset();
        return true;
    }
    PutBack();
    // A folder made where the copy was holds no copy.
    keepFile_ = pf::PathExists(Path()) && !pf::IsFolder(Path());
    std::string prompt = "Sorry!\r\nThe copy of your show could not be read back,\r\nso the show is as it was before.";
    if (keepFile_) prompt += "\r\nThe copy is kept in the file\r\n\"" + Path() + "\"";
    pf::MsgBox({prompt, pf::Here()}, pf::vbCritical);
    return false;
}

void ShowCopy::PutBack() {
    if (show_) show_->Restore();
    show_.reset();
    if (marks_) marks_->PutBack();
}

void ShowCopy::KeepAside() {
    if (show_) show_->KeepAside();
}

}  // namespace File
