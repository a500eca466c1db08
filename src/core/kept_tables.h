// core/kept_tables.h: tables a reader fills, kept whole beside it, so that a
// file refused halfway leaves them as they were.
#pragma once
#include <tuple>

template <class... Table>
class KeptTables {
public:
    // Takes the copy.
    explicit KeptTables(Table&... live) : live_(live...), kept_(live...) {}
    // Puts the copy back into the live tables.
    void Restore() { live_ = kept_; }

private:
    std::tuple<Table&...> live_;
    std::tuple<Table...> kept_;
};
