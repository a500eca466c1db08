// platform/runtime/checked_array.h: fixed tables with the original bounds; an index
// outside them raises error 9 instead of touching memory it does not own.
#pragma once
#include <array>
#include <cstddef>

#include "platform/runtime/rt.h"

namespace pf {

// Holds tables of one, two or three dimensions whose bounds, both inclusive, are fixed at compile
// time and need not start at 0. Access by index goes through the private Index, which checks the
// indexes and turns them into a position in one flat std::array, the last index varying fastest.
// data() hands out that flat store, where positions count from 0 and no bounds are checked, so its
// users must keep within size().
template <class T, int Lo, int Hi>
class Arr {
public:
    static constexpr int LBound = Lo;
    static constexpr int UBound = Hi;

    T& operator()(int i) { return data_[Index(i)]; }
    const T& operator()(int i) const { return data_[Index(i)]; }
    T& operator[](int i) { return data_[Index(i)]; }
    const T& operator[](int i) const { return data_[Index(i)]; }
    void Fill(const T& value) { data_.fill(value); }
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    static constexpr std::size_t size() { return Hi - Lo + 1; }

private:
    static std::size_t Index(int i) {
        // The check must come before the subtraction: an index below Lo would turn into a huge
        // unsigned position. With bounds 5 to 8, index 5 gives position 0 and index 8 gives 3.
        if (i < Lo || i > Hi) Raise(ErrSubscript);
        return static_cast<std::size_t>(i - Lo);
    }
    // The braces value-initialize the elements, so a table of numbers starts as zeros.
    std::array<T, Hi - Lo + 1> data_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class Arr2 {
public:
    static constexpr int LBound1 = Lo1, UBound1 = Hi1, LBound2 = Lo2, UBound2 = Hi2;
    static constexpr int Width = Hi2 - Lo2 + 1;

    T& operator()(int i, int j) { return data_[Index(i, j)]; }
    const T& operator()(int i, int j) const { return data_[Index(i, j)]; }
    void Fill(const T& value) { data_.fill(value); }
    // Row-major, as the raw files lay the tables out.
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    static constexpr std::size_t size() { return std::size_t(Hi1 - Lo1 + 1) * Width; }

private:
    static std::size_t Index(int i, int j) {
        // Each index is checked by itself, since a wrong j can still hit the store: with bounds 1
        // to 3 and 0 to 4, (1, 5) would land on the cell of (2, 0).
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) Raise(ErrSubscript);
        return std::size_t(i - Lo1) * Width + std::size_t(j - Lo2);
    }
    std::array<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1)> data_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class Arr3 {
public:
    static constexpr int LBound1 = Lo1, UBound1 = Hi1, LBound2 = Lo2, UBound2 = Hi2, LBound3 = Lo3, UBound3 = Hi3;
    static constexpr int Width2 = Hi2 - Lo2 + 1, Width3 = Hi3 - Lo3 + 1;

    T& operator()(int i, int j, int k) { return data_[Index(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return data_[Index(i, j, k)]; }
    void Fill(const T& value) { data_.fill(value); }
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    static constexpr std::size_t size() { return std::size_t(Hi1 - Lo1 + 1) * Width2 * Width3; }

private:
    static std::size_t Index(int i, int j, int k) {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2 || k < Lo3 || k > Hi3) Raise(ErrSubscript);
        // With bounds 1 to 2, 0 to 3 and 1 to 5, (2, 1, 3) gives (1 * 4 + 1) * 5 + 2 = 27 of 40
        // cells.
        return (std::size_t(i - Lo1) * Width2 + std::size_t(j - Lo2)) * Width3 + std::size_t(k - Lo3);
    }
    std::array<T, std::size_t(Hi1 - Lo1 + 1) * Width2 * Width3> data_{};
};

}  // namespace pf
