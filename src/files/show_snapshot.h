// files/show_snapshot.h: a copy of every show table a show reader replaces,
// so that a file refused halfway leaves the show in memory as it was; and
// the copy a comparison keeps of the show it began with.
#pragma once
#include <memory>

namespace File {

class ShowSnapshot {
public:
    // Takes the copy.
    ShowSnapshot();
    ~ShowSnapshot();
    ShowSnapshot(const ShowSnapshot&) = delete;
    ShowSnapshot& operator=(const ShowSnapshot&) = delete;
    // Puts the copy back into the live tables.
    void Restore();
    // Puts the copy back into the live tables and keeps it for another time.
    void RestoreCopy() const;
    // While a read keeps a show aside, puts a copy of it back into the live
    // tables, so that a save before the read ends (the error window's rescue)
    // saves the show the user had, never one half read; the read's own end
    // still finds its copy. Nothing happens when no show is kept aside.
    static void PutBackKeptShow();
    // Makes this copy the one PutBackKeptShow puts back again, once another
    // read that kept its own has ended.
    void KeepAside();

private:
    struct Tables;
    std::unique_ptr<Tables> kept_;
    // The copy of the read in progress, if any.
    static Tables* aside_;
    // The last copy ended, kept for the next: its texts keep their room, so
    // taking a copy of a show like the last allocates nothing.
    static std::unique_ptr<Tables>& Spare();
};

// A comparison's copy of the show at its start: the other file's records
// add items, and names to the phrase lists and control systems, that must
// all go when the comparison ends. A later comparison's copy replaces it.
void KeepShowForComparison();
// The comparison's items removed (MainCode::CompareRestore) and the show put
// back as the comparison found it, its copy then dropped; with no copy kept,
// only the items are removed.
void PutBackComparedShow();

}  // namespace File
