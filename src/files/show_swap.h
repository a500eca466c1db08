// files/show_swap.h: another show file read into the show tables for a while,
// the current show kept in a temporary copy (files/show_copy.h) and read back
// afterwards (merge and compare).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "files/show_copy.h"

namespace File {

// One swap of shows. While it lasts the program's windows take no input but
// the progress and error windows' (no save, quit or edit can reach the other
// show), and the idle run takes no deferred action; the codes waiting before
// it are waiting again after it, those the other show's reading posted are
// dropped; the shared work arrays (ScratchList, ScratchLongs, ScratchTable)
// hold what they held before, once either show is read. Every temporary file
// it made is deleted when it ends, but a copy that could not be read back. The current show's file name, folder, changed
// marks, lock and undo stay as they were throughout.
class ShowSwap {
public:
    ShowSwap();
    // A swap that ends with the other show still in memory puts the current
    // show back from memory.
    ~ShowSwap();
    ShowSwap(const ShowSwap&) = delete;
    ShowSwap& operator=(const ShowSwap&) = delete;

    // Writes the current show to a new temporary file (ShowTempName) and keeps
    // it in memory too: false when it could not be written.
    bool SaveCurrent();
    // Reads folder + name (an empty folder takes the whole path) into the show
    // tables by its kind, its lists checked and repaired as File > Open does
    // (MainCode::RepairLists), a version-2 show with its templates split off:
    // the kind read (FileShow3, FileShow12), or FileUnknown when the file is
    // of another kind, empty, missing or refused; the current show is then
    // still in memory.
    int16_t ReadOther(std::string_view name, std::string_view folder);
    // Whether the lists of the show read were repaired. The caller tells the
    // user (MainCode::ListsRepairedNote), once for the command.
    bool ListsRepaired() const { return listsRepaired_; }
    // A new empty file in the program folder for what is taken from the other
    // show: its bare name, also left in WorkTempName.
    std::string MakeWorkFile();
    // Reads the copy back as the show (ShowCopy::ReadBack): false when the
    // show kept in memory was put back instead.
    bool ReadCurrentBack();
    // True while the other show is in the tables.
    bool Swapped() const { return swapped_; }

private:
    struct Kept;
    void PutBackKept();
    std::unique_ptr<Kept> kept_;
    ShowCopy copy_;
    std::string workName_;
    bool saved_ = false;
    bool swapped_ = false;
    bool heldInput_ = false;
    bool listsRepaired_ = false;
};

}  // namespace File
