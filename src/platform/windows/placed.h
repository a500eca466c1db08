// platform/windows/placed.h: place and size in twips, as windows and controls keep them.
#pragma once

namespace pf {

class Placed {
public:
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int twips) { Move(twips, top_); }
    void SetTop(int twips) { Move(left_, twips); }
    void SetWidth(int twips) { Move(left_, top_, twips); }
    void SetHeight(int twips) { Move(left_, top_, -1, twips); }
    // A negative width or height keeps that size.
    void Move(int left, int top, int width = -1, int height = -1) {
        TakePlace(left, top, width, height);
        ApplyPlace();
    }

protected:
    Placed(int width, int height) : width_(width), height_(height) {}
    ~Placed() = default;
    Placed(const Placed&) = default;
    Placed& operator=(const Placed&) = default;

    // Keeps a place without showing it: the window system moved the window,
    // or the place follows from other settings.
    void TakePlace(int left, int top, int width = -1, int height = -1) {
        left_ = left;
        top_ = top;
        if (width >= 0) width_ = width;
        if (height >= 0) height_ = height;
    }

private:
    // Shows the place now kept.
    virtual void ApplyPlace() = 0;

    int left_ = 0, top_ = 0, width_, height_;
};

}  // namespace pf
