// platform/windows/form.h: the base of every window of the program.
//
// A window is a class derived from pf::Form; its controls are members placed
// in twips and its event handlers are the virtual functions below, overridden
// under the names the program gives them:
//
//     class frmError : public pf::Form {
//     public:
//         frmError() : Form("frmError", 7995, 6255) {
//             SetDialogStyle(pf::BorderStyle::FixedSingle);
//             cmdContinue.Move(120, 1560, 2280, 435);
//             cmdContinue.SetCaption("&Continue working");
//             cmdContinue.Click = [this] { cmdContinue_Click(); };
//         }
//     private:
//         void Form_Load() override;
//         void cmdContinue_Click();
//         pf::CommandButton cmdContinue{this, "cmdContinue"};
//     };
//
// The size a window is designed with is its inside (ScaleWidth x ScaleHeight),
// where its controls are placed: the outer size follows from it and the frame,
// caption and menu bar of its border style, and keeps following them until the
// window is first shown or its outer size is set (Width, Height, Move with a
// size), as for a window whose outer size is given. Run-time Left, Top, Width
// and Height are always the outer frame.
//
// Load runs Form_Load once; Show(vbModal) runs a nested event loop until the
// window is hidden or unloaded. While the test script is on, a modal Show runs
// the next queued script::QueueModal action instead of waiting.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/fonts.h"
#include "platform/windows/placed.h"

namespace pf {

class Control;
class Menu;
class WindowSurface;
struct FormImpl;
struct FormEvents;

constexpr int vbModeless = 0;
constexpr int vbModal = 1;

// Why a window is being closed (QueryUnload's unloadMode).
constexpr int vbFormControlMenu = 0;  // the user's close box or system menu
constexpr int vbFormCode = 1;         // the program's Unload
constexpr int vbAppWindows = 2;       // the session is ending

constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

// Mouse buttons and the shift state as the events report them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Mouse pointers; vbCustom shows the numbered cursor set as the mouse icon.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbCrosshair = 2;
constexpr int vbIbeam = 3;
constexpr int vbSizeWE = 9;
constexpr int vbUpArrow = 10;
constexpr int vbHourglass = 11;
constexpr int vbNoDrop = 12;
constexpr int vbCustom = 99;

enum class BorderStyle {
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDialog = 3,
    FixedToolWindow = 4,
    SizableToolWindow = 5,
};

// Its place (Left, Top, Width, Height, Move) is the outer frame in screen twips.
class Form : public Placed {
public:
    // name: the window's program name ("DisplayWnd"), by which it is compared;
    // the inside it is designed with, twips.
    explicit Form(std::string_view name, int insideWidthTwips = 4800, int insideHeightTwips = 3600);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const;

    // The inside (below caption and menu bar, within the frame), twips.
    int ScaleWidth() const;
    int ScaleHeight() const;
    // The coordinate shown at the inside's top-left corner; drawing and mouse
    // positions follow it.
    double ScaleLeft() const;
    double ScaleTop() const;
    void SetScaleLeft(double twips);
    void SetScaleTop(double twips);

    const std::string& Caption() const;
    void SetCaption(std::string_view caption);
    BorderStyle Border() const;
    void SetBorderStyle(BorderStyle style);
    // The style the program's dialogs share: the fixed border given, no
    // control box, no minimise or maximise button, no task-bar entry. A
    // dialog that differs turns its one difference back on after this.
    void SetDialogStyle(BorderStyle border = BorderStyle::FixedDialog);
    void SetControlBox(bool on);
    void SetMinButton(bool on);
    void SetMaxButton(bool on);
    void SetShowInTaskbar(bool on);
    void SetAlwaysOnTop(bool on);
    // A tool window kept over its owner: the window system stacks it above
    // the owner, active or not, as an owned window stands on the desktop.
    void SetOwner(const Form& owner);
    // A window that never takes the activation: its showing and a press on
    // it leave the window the user types in active (a strip of labels read
    // while working in another window).
    void SetNeverActive(bool on);
    void SetMoveable(bool on);
    bool Moveable() const;
    int32_t BackColor() const;
    void SetBackColor(int32_t color);
    const FontSpec& Font() const;
    void SetFont(const FontSpec& font);
    int HelpContextID() const;
    void SetHelpContextID(int id);
    int WindowState() const;
    void SetWindowState(int state);
    // The form sees every key before its focused control does, Tab included.
    bool KeyPreview() const;
    void SetKeyPreview(bool on);
    // vbDefault, vbHourglass, vbCustom, ...; for vbCustom the mouse icon.
    int MousePointer() const;
    void SetMousePointer(int pointer);
    // A numbered cursor of the program's resources as the mouse icon.
    void SetMouseIcon(int cursorId);
    bool Enabled() const;
    void SetEnabled(bool on);

    // Load without showing; runs Form_Load the first time.
    void Load();
    void Show(int modal = vbModeless);
    void Hide();
    // QueryUnload (vbFormCode) and Unload; false when either cancelled.
    bool Unload();
    bool Loaded() const;
    bool Visible() const;
    // The window system's handle of the window; 0 while it has none (not yet
    // shown, or unloaded).
    int64_t hWnd() const;
    void SetVisible(bool visible);
    void SetFocus();
    // Runs Paint now and shows the result.
    void Refresh();
    // Asks for Paint at the next chance (the image is not erased first).
    void Invalidate();

    // The inside as a drawing surface in twips; it keeps its image.
    WindowSurface& Surface();

    // Shows a menu of this window (a hidden one too) at a point of the
    // inside, twips; returns after the chosen item's Click has run.
    void PopupMenu(Menu& menu, double x, double y);

    // The control of that name (and index in an array), or null.
    Control* FindControl(std::string_view name, int index = -1) const;
    // Every control of this window, in the order they were made.
    std::vector<Control*> Controls() const;
    // The control that has or last had the focus in this window, or null.
    Control* ActiveControl() const;
    // The menus of its menu bar in their order, hidden ones too.
    std::vector<Menu*> Menus() const;

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Paint() {}
    virtual void Form_Resize() {}
    // Set cancel to a non-zero value to keep the window; unloadMode says who closes.
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    // x and y in the inside's twips (with the scale origin).
    virtual void Form_MouseDown(int button, int shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void Form_MouseMove(int button, int shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void Form_MouseUp(int button, int shift, float x, float y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    // Setting keyCode to 0 keeps the key from the focused control.
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyUp(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    // The character may be replaced, or swallowed by setting it to 0.
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }

private:
    friend struct FormImpl;
    friend struct FormEvents;
    friend class Control;
    friend class Menu;
    void ApplyPlace() override;
    std::unique_ptr<FormImpl> d_;
};

// The program's active window, or null while another program is active.
Form* ActiveForm();
// Its name, or "" when there is none.
std::string ActiveFormName();
// The name of the focused control of the active window, or "".
std::string ActiveControlName();
// Every loaded window, in the order they were loaded.
std::vector<Form*> LoadedForms();

}  // namespace pf
