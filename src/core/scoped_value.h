// core/scoped_value.h: a flag or kind swapped for a while, put back however the scope ends.
#pragma once
#include <utility>

// Gives `place` the value for the scope; the kept value goes back when the
// scope ends, also when an error leaves it.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& place, T value) : place_(place), kept_(std::exchange(place, std::move(value))) {}
    ~ScopedValue() { place_ = std::move(kept_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& place_;
    T kept_;
};
