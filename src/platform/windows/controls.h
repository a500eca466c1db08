// platform/windows/controls.h: the controls a window places on itself, in twips.
//
// A control is a member of its window: `pf::Label lblNote{this, "lblNote"};`,
// or inside a frame or picture box: `pf::CheckBox Box{&Frame1, "Box"};` (the
// container is declared first; the child's place is relative to it). An
// element of a control array takes its index as the third argument. Events
// are callbacks the window sets to its handlers:
//     OKBtn.Click = [this] { OKBtn_Click(); };
//     NameTxt.KeyPress = [this](int& keyAscii) { NameTxt_KeyPress(keyAscii); };
// A check box's, option button's and scroll bar's event also fires when code
// changes the value, as the program expects.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/windows/form.h"
#include "platform/windows/placed.h"

namespace pf {

struct ControlImpl;
class Picture;
class WindowSurface;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,
    HScrollBar,
    VScrollBar,
    PictureBox,
    Image,
    Line,
    ProgressBar,
};

// Label and text alignment.
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

// Check box values.
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class Control;

// Where a control sits: on a window, or inside a frame or picture box.
class ControlParent {
public:
    ControlParent(Form* form) : form_(form) {}
    ControlParent(Control* container);
    Form* GetForm() const { return form_; }
    // Null for a control placed on the window itself.
    Control* Container() const { return container_; }

private:
    Form* form_;
    Control* container_ = nullptr;
};

// Its place (Left, Top, Width, Height, Move) is in twips, relative to the
// container's inside.
class Control : public Placed {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const;
    // The index in its control array, or -1.
    int Index() const;
    ControlKind Kind() const;
    Form& Parent() const;
    // The frame or picture box it sits in, or null when on the window itself.
    Control* Container() const;

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFocus();
    bool HasFocus() const;
    int TabIndex() const;
    void SetTabIndex(int index);
    void SetTabStop(bool on);
    void SetToolTipText(std::string_view text);
    // Until set, a control takes its window's font at load.
    FontSpec Font() const;
    void SetFont(const FontSpec& font);
    int32_t ForeColor() const;
    void SetForeColor(int32_t color);
    int32_t BackColor() const;
    void SetBackColor(int32_t color);
    void SetMousePointer(int pointer);
    void SetMouseIcon(int cursorId);
    // 0 brings the control to the front, 1 sends it to the back.
    void ZOrder(int position = 0);
    void Refresh();
    // The control's caption or text, whichever its kind has ("" for none).
    virtual std::string Text() const { return {}; }

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Setting keyCode to 0 keeps the key from the control.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    // The character may be replaced, or swallowed by setting it to 0.
    std::function<void(int& keyAscii)> KeyPress;
    // x and y in the control's own twips.
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void(int button, int shift, float x, float y)> MouseUp;

    // Platform only.
    ControlImpl& Impl() const { return *d_; }
    // Takes place, size, font and colours of another element of its array
    // (a control loaded into an array starts as a copy, hidden).
    virtual void CopyLook(const Control& from);

protected:
    Control(ControlParent parent, std::string_view name, int index, ControlKind kind);

private:
    void ApplyPlace() override;
    std::unique_ptr<ControlImpl> d_;
};

// A control that shows a caption: label, command button, check box, option
// button and frame.
class CaptionedControl : public Control {
public:
    const std::string& Caption() const;
    // "&" marks the access key, "&&" shows one "&" (on a label, while its
    // mnemonics are on).
    void SetCaption(std::string_view caption);
    std::string Text() const override { return Caption(); }

protected:
    using Control::Control;
};

class Label : public CaptionedControl {
public:
    Label(ControlParent parent, std::string_view name, int index = -1);
    void SetAlignment(int alignment);
    // 0 none, 1 fixed single.
    void SetBorderStyle(int style);
    // 0 transparent, 1 opaque.
    void SetBackStyle(int style);
    // With mnemonics on (the default) "&&" shows "&" and a single "&" marks an
    // access key; off, every "&" shows as typed.
    void SetUseMnemonic(bool on);
    void SetAutoSize(bool on);
    // The text as the label shows it: the caption, its access-key marks
    // taken out while mnemonics are on.
    std::string ShownText() const;
};

class TextBox : public Control {
public:
    TextBox(ControlParent parent, std::string_view name, int index = -1);
    std::string Text() const override;
    void SetText(std::string_view text);
    // Multi-line boxes wrap words unless they have a horizontal scroll bar.
    void SetMultiLine(bool on);
    bool MultiLine() const;
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void SetScrollBars(int bars);
    void SetLocked(bool on);
    void SetMaxLength(int length);
    void SetAlignment(int alignment);
    void SetBorderStyle(int style);
    // Selection in characters from 0.
    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    void SetSelStart(int start);
    void SetSelLength(int length);
    void SetSelText(std::string_view text);
    // The lines as the box shows them (after wrapping), without line ends.
    int LineCount() const;
    std::string DisplayedLine(int line) const;

    std::function<void()> Change;

    void CopyLook(const Control& from) override;
};

class CommandButton : public CaptionedControl {
public:
    CommandButton(ControlParent parent, std::string_view name, int index = -1);
    // Enter clicks the default button, Esc the cancel button.
    void SetDefault(bool on);
    bool Default() const;
    void SetCancel(bool on);
    bool Cancel() const;
    // A picture shown on the button; an empty one for none.
    void SetPicture(const Picture& picture);
};

class CheckBox : public CaptionedControl {
public:
    CheckBox(ControlParent parent, std::string_view name, int index = -1);
    // vbUnchecked, vbChecked or vbGrayed. Click fires on every change.
    int Value() const;
    void SetValue(int value);
};

class OptionButton : public CaptionedControl {
public:
    OptionButton(ControlParent parent, std::string_view name, int index = -1);
    bool Value() const;
    // Selecting one clears the others of its container and fires its Click.
    void SetValue(bool on);
};

class Frame : public CaptionedControl {
public:
    Frame(ControlParent parent, std::string_view name, int index = -1);
    void SetBorderStyle(int style);
};

class ScrollBar : public Control {
public:
    int Min() const;
    // Max may lie below Min: the bar then runs the other way.
    int Max() const;
    int Value() const;
    void SetMin(int value);
    void SetMax(int value);
    // A value outside Min..Max raises error 380. Change fires when it changes.
    void SetValue(int value);
    int SmallChange() const;
    int LargeChange() const;
    void SetSmallChange(int value);
    void SetLargeChange(int value);

    // After the user's step or page, after a thumb drag ends, and after code
    // changes Value.
    std::function<void()> Change;
    // While the thumb is dragged.
    std::function<void()> Scroll;

protected:
    ScrollBar(ControlParent parent, std::string_view name, int index, ControlKind kind);
    void SetLimit(int& limit, int value);
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(ControlParent parent, std::string_view name, int index = -1);
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(ControlParent parent, std::string_view name, int index = -1);
};

// A drawing surface with its own scale and mouse events; also a container.
class PictureBox : public Control {
public:
    PictureBox(ControlParent parent, std::string_view name, int index = -1);
    ~PictureBox() override;
    WindowSurface& Surface();
    int ScaleWidth() const;
    int ScaleHeight() const;
    void SetScaleLeft(double twips);
    void SetScaleTop(double twips);
    double ScaleLeft() const;
    double ScaleTop() const;
    void SetBorderStyle(int style);
    // A picture shown at its natural size at the top left, under the drawing.
    void SetPicture(const Picture& picture);
    // Asks for Paint at the next chance.
    void Invalidate();

    std::function<void()> Paint;
    std::function<void()> Resize;
};

class Image : public Control {
public:
    Image(ControlParent parent, std::string_view name, int index = -1);
    // An empty picture shows nothing.
    void SetPicture(const Picture& picture);
    void SetStretch(bool on);
};

class Line : public Control {
public:
    Line(ControlParent parent, std::string_view name, int index = -1);
    // End points in twips of the container.
    void SetPoints(int x1, int y1, int x2, int y2);
    int X1() const;
    int Y1() const;
    int X2() const;
    int Y2() const;
    void SetBorderColor(int32_t color);
    void SetBorderWidth(int pixels);
    // 1 solid, 3 dotted.
    void SetBorderStyle(int style);
};

class ProgressBar : public Control {
public:
    ProgressBar(ControlParent parent, std::string_view name, int index = -1);
    int Min() const;
    int Max() const;
    int Value() const;
    void SetMin(int value);
    void SetMax(int value);
    void SetValue(int value);
};

// A timer of its window: Timer fires every Interval milliseconds while enabled.
class Timer {
public:
    Timer(Form* form, std::string_view name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    int Interval() const;
    // 0 stops the timer.
    void SetInterval(int milliseconds);
    bool Enabled() const;
    void SetEnabled(bool on);

    std::function<void()> Tick;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Raises error 340 (an array element that does not exist).
[[noreturn]] void RaiseMissingElement();

// An indexed set of controls (or menu items) sharing one name and one handler.
//     pf::ControlArray<pf::TextBox> AddingEdit{this, "AddingEdit", 0, 9};
//     AddingEdit.Wire([this](pf::TextBox& box, int i) {
//         box.Change = [this, i] { AddingEdit_Change(i); };
//     });
// Wire applies to the elements there now and to every element loaded later.
template <class T>
class ControlArray {
public:
    template <class Parent>
    ControlArray(Parent* parent, std::string_view name, int first = 0, int last = 0)
        : make_([parent, n = std::string(name)](int index) { return std::make_unique<T>(parent, n, index); }) {
        for (int i = first; i <= last; ++i) items_[i] = make_(i);
    }

    T& operator[](int index) const {
        auto it = items_.find(index);
        if (it == items_.end()) RaiseMissingElement();
        return *it->second;
    }
    T& operator()(int index) const { return (*this)[index]; }
    bool Exists(int index) const { return items_.count(index) != 0; }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int Count() const { return static_cast<int>(items_.size()); }

    // A new element like the lowest one (hidden, for controls); loading an
    // index that exists raises error 360.
    void Load(int index);
    // Drops an element loaded at run time.
    void Unload(int index) { items_.erase(index); }

    void Wire(std::function<void(T&, int)> wire) {
        wire_ = std::move(wire);
        for (auto& [i, item] : items_) wire_(*item, i);
    }

    template <class F>
    void ForEach(F&& f) const {
        for (auto& [i, item] : items_) f(*item, i);
    }

private:
    std::function<std::unique_ptr<T>(int)> make_;
    std::function<void(T&, int)> wire_;
    std::map<int, std::unique_ptr<T>> items_;
};

[[noreturn]] void RaiseElementExists();

template <class T>
void ControlArray<T>::Load(int index) {
    if (Exists(index)) RaiseElementExists();
    auto item = make_(index);
    if (!items_.empty()) item->CopyLook(*items_.begin()->second);
    T& made = *item;
    items_[index] = std::move(item);
    if (wire_) wire_(made, index);
}

}  // namespace pf
