// files/show_swap.cpp: the current show through a temporary copy while
// another show is in the tables. The show is kept in memory as well, so that
// a copy that cannot be read back never leaves the other show in its place.
#include "files/show_swap.h"

#include <array>
#include <utility>

#include "core/file_checks.h"
#include "core/scoped_value.h"
#include "files/file_kinds.h"
#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "files/show_snapshot.h"
#include "files/version2_reader.h"
#include "model/color_templates.h"
#include "model/verify_lists.h"
#include "platform/runtime/files.h"
#include "platform/windows/input_hold.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/other_show_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace File {

namespace {

// The windows that still take input during a swap.
const char* const SwapWindows[] = {"ProgressWnd", "frmError"};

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

void DeleteTemp(const std::string& name) {
    if (name.empty()) return;
    const std::string path = pf::ProgramFolder() + name;
    try {
        if (pf::PathExists(path)) pf::Kill(path);
    } catch (...) {
        // A file that cannot go is left; the next free number is taken next time.
    }
}

}  // namespace

// The show's file as the user knows it, which no read may change, and what
// the swap holds for its time.
struct ShowSwap::Kept {
    std::string name = DocNames(DocShow);
    std::string folder = DocFolders(DocShow);
    decltype(DocDirty) dirty = DocDirty;
    int16_t locked = DocLocked(DocShow);
    int16_t changed = ShowChanged;
    int16_t dataChanged = DataChanged;
    // The list checks on the other show end the undo; the current show's stays.
    int16_t undoKind = UndoKind;
    int16_t sysNum = gSysNum;
    std::string lockedPath = LockedFilePath;
    std::string identifier = ReadFileIdentifier;
    std::string layoutUsed = LastLayoutUsed;
    int32_t changesStarted = ChangesStartedAt;
    int32_t reminderStart = ReminderIntervalStart;
    decltype(SpecialQueue) queue = SpecialQueue;
    // The shared work arrays carry the caller's choices across the swap
    // (merge options, compare choices), which the readers use for their own work.
    decltype(ScratchList) scratchList = ScratchList;
    decltype(ScratchLongs) scratchLongs = ScratchLongs;
    decltype(ScratchTable) scratchTable = ScratchTable;
    ScopedValue<int16_t> busy{ShowFileBusy, int16_t(-1)};
    Counts counts;

    void PutBack() const {
        DocNames(DocShow) = name;
        DocFolders(DocShow) = folder;
        DocDirty = dirty;
        DocLocked(DocShow) = locked;
        ShowChanged = changed;
        DataChanged = dataChanged;
        UndoKind = undoKind;
        gSysNum = sysNum;
        LockedFilePath = lockedPath;
        ReadFileIdentifier = identifier;
        LastLayoutUsed = layoutUsed;
        ChangesStartedAt = changesStarted;
        ReminderIntervalStart = reminderStart;
        ScratchList = scratchList;
        ScratchLongs = scratchLongs;
        ScratchTable = scratchTable;
    }
};

ShowSwap::ShowSwap() : kept_(std::make_unique<Kept>()) {
    if (!pf::WindowInputHeld()) {
        pf::HoldWindowInput({std::begin(SwapWindows), std::end(SwapWindows)});
        heldInput_ = true;
    }
}

ShowSwap::~ShowSwap() {
    try {
        if (swapped_) PutBackKept();
        DeleteTemp(workName_);
        if (!keepCopy_) DeleteTemp(copyName_);
        if (WorkTempName == workName_) WorkTempName.clear();
        if (!keepCopy_ && ShowTempName == copyName_) ShowTempName.clear();
        SpecialQueue = kept_->queue;
    } catch (...) {
        // Nothing may leave a destructor; the input is given back below.
    }
    if (heldInput_) pf::ReleaseWindowInput();
}

void ShowSwap::PutBackKept() {
    show_->Restore();
    kept_->PutBack();
    swapped_ = false;
}

bool ShowSwap::SaveCurrent() {
    copyName_ = qw::ReserveTempFileName();
    ShowTempName = copyName_;
    bool written = false;
    {
        ScopedValue<int16_t> saving(SaveInProgress, -1);
        written = File4::FNSaveVer3File(copyName_, pf::ProgramFolder(), -1) == -1;
    }
    // Taken after the write, which gives items their IDs and the show its
    // File Identifier: the copy and the show kept in memory are one.
    kept_->counts = Counts();
    show_ = std::make_unique<ShowSnapshot>();
    kept_->PutBack();
    return written;
}

int16_t ShowSwap::ReadOther(std::string_view name, std::string_view folder) {
    const int16_t kind = File2::FNGetFileKind(name, folder);
    if (!show_ || (kind != FileShow3 && kind != FileShow12)) return FileUnknown;
    swapped_ = true;
    bool read = false;
    if (kind == FileShow3) read = FNGetVer3File(name, folder) == -1;
    else read = FNGetVer2File(name, folder) == -1;
    // A reader refusing the file leaves the show as it was: the current one.
    if (!read) {
        swapped_ = false;
        kept_->PutBack();
        return FileUnknown;
    }
    // The lists checked as File > Open checks them, so that nothing the
    // current show takes from this one comes from a slot holding no name.
    listsRepaired_ = MainCode::RepairLists();
    if (kind == FileShow12) Display2::SplitColorToTemp();
    ScratchList = kept_->scratchList;
    ScratchLongs = kept_->scratchLongs;
    ScratchTable = kept_->scratchTable;
    // A rescue save from the error window now saves the show kept, not this one.
    show_->KeepAside();
    return kind;
}

std::string ShowSwap::MakeWorkFile() {
    DeleteTemp(workName_);
    workName_ = qw::ReserveTempFileName();
    WorkTempName = workName_;
    return workName_;
}

bool ShowSwap::ReadCurrentBack() {
    if (!swapped_) return true;
    bool read = false;
    try {
        read = FNGetVer3File(copyName_, pf::ProgramFolder()) == -1 && Counts() == kept_->counts;
    } catch (...) {
        read = false;
    }
    if (read) {
        kept_->PutBack();
        swapped_ = false;
        return true;
    }
    PutBackKept();
    keepCopy_ = true;
    pf::MsgBox({"Sorry!\r\nThe copy of your show could not be read back,\r\nso the show is as it was before.\r\n"
                "The copy is kept in the file\r\n\"" +
                    pf::ProgramFolder() + copyName_ + "\"",
                pf::Here()},
               pf::vbCritical);
    return false;
}

}  // namespace File
