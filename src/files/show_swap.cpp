// files/show_swap.cpp: the current show through its copy (files/show_copy.h)
// while another show is in the tables.
#include "files/show_swap.h"

#include <utility>

#include "core/file_checks.h"
#include "core/scoped_value.h"
#include "files/file_kinds.h"
#include "files/show_file_reader.h"
#include "files/version2_reader.h"
#include "model/color_templates.h"
#include "model/verify_lists.h"
#include "platform/runtime/files.h"
#include "platform/windows/input_hold.h"
#include "state/file_state.h"
#include "state/other_show_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace File {

namespace {

// The windows that still take input during a swap.
const char* const SwapWindows[] = {"ProgressWnd", "frmError"};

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

// What the swap holds for its time besides the show.
struct ShowSwap::Kept {
    decltype(SpecialQueue) queue = SpecialQueue;
    // The shared work arrays carry the caller's choices across the swap
    // (merge options, compare choices), which the readers use for their own work.
    decltype(ScratchList) scratchList = ScratchList;
    decltype(ScratchLongs) scratchLongs = ScratchLongs;
    decltype(ScratchTable) scratchTable = ScratchTable;
    ScopedValue<int16_t> busy{ShowFileBusy, int16_t(-1)};

    void PutBackWork() const {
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
        if (WorkTempName == workName_) WorkTempName.clear();
        if (!copy_.FileKept() && ShowTempName == copy_.Name()) ShowTempName.clear();
        SpecialQueue = kept_->queue;
    } catch (...) {
        // Nothing may leave a destructor; the input is given back below.
    }
    if (heldInput_) pf::ReleaseWindowInput();
}

void ShowSwap::PutBackKept() {
    copy_.PutBack();
    kept_->PutBackWork();
    swapped_ = false;
}

bool ShowSwap::SaveCurrent() {
    saved_ = copy_.Write();
    ShowTempName = copy_.Name();
    kept_->PutBackWork();
    return saved_;
}

int16_t ShowSwap::ReadOther(std::string_view name, std::string_view folder) {
    const int16_t kind = File2::FNGetFileKind(name, folder);
    if (!saved_ || (kind != FileShow3 && kind != FileShow12)) return FileUnknown;
    swapped_ = true;
    bool read = false;
    if (kind == FileShow3) read = FNGetVer3File(name, folder) == -1;
    else read = FNGetVer2File(name, folder) == -1;
    // A reader refusing the file leaves the show as it was: the current one.
    if (!read) {
        PutBackKept();
        return FileUnknown;
    }
    // The lists checked as File > Open checks them, so that nothing the
    // current show takes from this one comes from a slot holding no name.
    listsRepaired_ = MainCode::RepairLists();
    if (kind == FileShow12) Display2::SplitColorToTemp();
    kept_->PutBackWork();
    // A rescue save from the error window now saves the show kept, not this one.
    copy_.KeepAside();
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
    const bool read = copy_.ReadBack();
    kept_->PutBackWork();
    swapped_ = false;
    return read;
}

}  // namespace File
