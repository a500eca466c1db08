// files/show_copy.h: the show written to a temporary copy and kept in memory
// too, for a command that changes the show tables for a while (a count's
// broken-out units, the other show of a merge or a comparison) and reads the
// copy back at its end.
#pragma once
#include <memory>
#include <string>

namespace File {

class ShowSnapshot;

// One copy of the show. The file name, folder, changed marks, lock and undo
// of the show are those it was written with after any end. Its file is
// deleted when it goes, but a copy that could not be read back.
class ShowCopy {
public:
    ShowCopy();
    ~ShowCopy();
    ShowCopy(const ShowCopy&) = delete;
    ShowCopy& operator=(const ShowCopy&) = delete;

    // Writes the show to a new "QW Temp" file in the program folder and keeps
    // it in memory: false when it could not be written (nothing is kept).
    bool Write();
    // The copy's bare name; empty before Write.
    const std::string& Name() const { return name_; }
    // Reads the copy back as the show, quietly: true when read whole, with
    // nothing to tell or repair, and it holds the items, names and ranges it
    // was written with. Otherwise the show kept
    // in memory is put back whole and the user told so, and where the copy
    // stays. Whatever the tables hold meanwhile, the read starts over the
    // show kept, so that a refused copy leaves nothing of what they held.
    bool ReadBack();
    // Puts the show back from memory without reading the copy.
    void PutBack();
    // Whether the file stays, since it could not be read back.
    bool FileKept() const { return keepFile_; }
    // Makes the show kept the one a rescue save writes again, once a read
    // that kept a show of its own has ended.
    void KeepAside();

private:
    struct Marks;
    std::unique_ptr<Marks> marks_;
    std::unique_ptr<ShowSnapshot> show_;
    std::string Path() const { return folder_ + name_; }
    std::string name_;
    std::string folder_;
    bool keepFile_ = false;
};

}  // namespace File
