// files/show_snapshot.h: a copy of every show table a show reader replaces,
// so that a file refused halfway leaves the show in memory as it was.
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

private:
    struct Tables;
    std::unique_ptr<Tables> kept_;
};

}  // namespace File
