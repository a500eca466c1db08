// platform/windows/form_internal.h: the Qt side of forms, controls and menus, shared
// by their implementations inside the platform.
#pragma once
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/picture.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class QAction;
class QEventLoop;
class QMenu;
class QMenuBar;

namespace pf {

// The program's handlers, raised by the platform.
struct FormEvents {
    static void Load(Form& f) { f.Form_Load(); }
    static void Activate(Form& f) { f.Form_Activate(); }
    static void Deactivate(Form& f) { f.Form_Deactivate(); }
    static void Paint(Form& f) { f.Form_Paint(); }
    static void Resize(Form& f) { f.Form_Resize(); }
    static void QueryUnload(Form& f, int& cancel, int mode) { f.Form_QueryUnload(cancel, mode); }
    static void Unload(Form& f, int& cancel) { f.Form_Unload(cancel); }
    static void MouseDown(Form& f, int b, int s, float x, float y) { f.Form_MouseDown(b, s, x, y); }
    static void MouseMove(Form& f, int b, int s, float x, float y) { f.Form_MouseMove(b, s, x, y); }
    static void MouseUp(Form& f, int b, int s, float x, float y) { f.Form_MouseUp(b, s, x, y); }
    static void Click(Form& f) { f.Form_Click(); }
    static void DblClick(Form& f) { f.Form_DblClick(); }
    static void KeyDown(Form& f, int& k, int s) { f.Form_KeyDown(k, s); }
    static void KeyUp(Form& f, int& k, int s) { f.Form_KeyUp(k, s); }
    static void KeyPress(Form& f, int& k) { f.Form_KeyPress(k); }
    static FormImpl& Of(Form& f) { return *f.d_; }
    static const FormImpl& Of(const Form& f) { return *f.d_; }
};

// Twips to screen pixels by the drawing's rounding rule.
int PxX(double twips);
int PxY(double twips);
QColor ToQColor(int32_t color);
int32_t FromQColor(const QColor& color);
// A window's font as its drawing font.
void SetSurfaceFont(WindowSurface& surface, const FontSpec& font);
// Mouse buttons and modifiers as the events report them (1/2/4 and shift 1/2/4).
int VbButton(Qt::MouseButton button);
int VbButtons(Qt::MouseButtons buttons);
int VbShift(Qt::KeyboardModifiers modifiers);

class FormWindow;
class FormClient;

struct FormImpl {
    Form* self = nullptr;
    std::string name;
    std::string caption;
    FormWindow* window = nullptr;
    FormClient* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::unique_ptr<WindowSurface> surface;
    double scaleLeft = 0, scaleTop = 0;
    BorderStyle border = BorderStyle::Sizable;
    bool controlBox = true, minButton = true, maxButton = true, showInTaskbar = true;
    bool alwaysOnTop = false, moveable = true, enabled = true;
    bool neverActive = false;
    // The window it stands over (SetOwner), given to each native window made.
    QPointer<QWidget> owner;
    int32_t backColor;
    FontSpec font;
    int helpContextId = 0;
    bool keyPreview = false;
    int mousePointer = 0;
    int mouseIcon = 0;
    bool loaded = false;
    bool loading = false;
    bool shownOnce = false;
    bool modal = false;
    QEventLoop* modalLoop = nullptr;
    bool needsPaint = true;
    bool inPaint = false;
    // The program's last paint ran while another window was active: the
    // window's activation paints it again.
    bool paintedInactive = false;
    bool applyingGeometry = false;
    QSize reportedInside{-1, -1};
    // The inside the window is designed with, twips; the outer size follows
    // it (and the frame) while keepInside holds.
    int designWidth = 0, designHeight = 0;
    bool keepInside = true;
    int fittedWidth = 0, fittedHeight = 0;
    std::vector<Control*> controls;  // in tab order
    std::vector<Menu*> barMenus;
    Control* activeControl = nullptr;
    // The user moved the focus (Tab, a click) since the window was shown:
    // a focused button takes Enter from the default button only then.
    bool focusMovedByUser = false;

    // The frame stand-ins in pixels.
    int FrameX() const;
    int CaptionY() const;
    int MenuY() const;
    int InsideWidthPx() const;
    int InsideHeightPx() const;

    QRect ModelGeometry() const;
    // The outer size from the designed inside and the frame now.
    void FitOuterToInside();
    void ApplyGeometry();
    void ApplyFlags();
    void ApplyCursor();
    void EnsureMenuBar();
    void LayoutChildren();
    // The user or the window system changed the window's size or place.
    void TakeGeometryFromWindow();
    void FireResizeIfChanged(bool force);
    // The whole unload road; false when cancelled.
    bool DoUnload(int mode, bool query = true);
    void RunProgramPaint();
    void RebuildTabOrder();
    void FreezeControlFonts();
    QWidget* FocusTarget() const;
    float XTwips(double px) const;
    float YTwips(double px) const;
};

// The inside of a window: shows the surface's image, reports the mouse.
class FormClient : public QWidget {
public:
    explicit FormClient(FormImpl* form, QWidget* parent);
    FormImpl* form;
    // The release that ends a double click is a MouseUp without a Click.
    bool releaseEndsDblClick = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The top-level window: menu bar over the inside.
class FormWindow : public QWidget {
public:
    explicit FormWindow(FormImpl* form);
    FormImpl* form;
    bool closingFromCode = false;
    // An unloaded window gives its native window back, as a closed window
    // does on the desktop: shown again, it is a new one. A window hidden
    // and mapped again at once is otherwise lost by a window manager that
    // handles the withdrawal after the new map (the window stays unmapped).
    // Not while another modal window blocks it: as the native window goes,
    // the toolkit hands that window the focus and, with a window manager,
    // asks for this window's native window again half-way through its
    // going, which leaves the widget created without one (shown again, it
    // crashes).
    void ReleaseNativeWindow();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
};

struct ControlImpl {
    ControlImpl() : picture(std::make_unique<Picture>()) {}
    Control* self = nullptr;
    Form* form = nullptr;
    Control* container = nullptr;
    std::string name;
    int index = -1;
    ControlKind kind;
    QPointer<QWidget> widget;
    bool visible = true;
    bool enabled = true;
    int tabIndex = 0;
    bool explicitFont = false;
    FontSpec font;
    bool hasForeColor = false, hasBackColor = false;  // else the kind's default
    int32_t foreColor = 0;
    int32_t backColor = 0;
    int mousePointer = 0;
    int mouseIcon = 0;
    std::string caption;
    bool useMnemonic = true;
    int alignment = 0;
    bool isDefault = false, isCancel = false;
    bool symbolCaption = false;  // a button's caption shown as the symbol face's glyphs
    int checkValue = 0;
    bool optionValue = false;
    int sbMin = 0, sbMax = 32767, sbValue = 0, sbSmall = 1, sbLarge = 1;
    bool sbDragging = false;
    QRect wheelArea;  // twips of the window's inside; empty for none
    int sbDragStart = 0;
    bool quiet = false;  // a change made by code: Qt's signal must not fire the event again
    int lineX1 = 0, lineY1 = 0, lineX2 = 0, lineY2 = 0, lineWidth = 1, lineStyle = 1;
    int32_t lineColor = 0;
    bool multiLine = false;
    std::string pendingText;  // a text box's text while its widget is rebuilt
    int scrollBars = 0;
    bool locked = false;
    int maxLength = 0;
    int pbMin = 0, pbMax = 100, pbValue = 0;
    std::unique_ptr<WindowSurface> surface;
    double scaleLeft = 0, scaleTop = 0;
    bool needsPaint = true;
    bool inPaint = false;
    bool mousePressed = false;
    std::unique_ptr<Picture> picture;
    bool transparent = false;  // a label's BackStyle 0
    bool stretch = false;
    std::vector<Control*> children;

    QWidget* ParentWidget() const;
    void ApplyGeometry();
    void ApplyColors();
    void ApplyFont();
    // Builds the widget for the kind (again, for a text box that changes lines).
    void CreateWidget();
    // The user typed or pasted into a text box.
    void UserChangedText();
    FormImpl& OwnerForm() const { return FormEvents::Of(*form); }
    void RunProgramPaint();
};

struct MenuImpl {
    Menu* self = nullptr;
    Form* form = nullptr;
    Menu* parent = nullptr;
    std::string name;
    int index = -1;
    std::string caption;
    std::string shortcut;
    bool checked = false, enabled = true, visible = true;
    QAction* action = nullptr;  // the entry in its parent (or on the bar)
    QMenu* submenu = nullptr;   // made when the first child is added
    std::vector<Menu*> children;
    QMenu* EnsureSubmenu();
    void ApplyCaption();
};

// Whether the window or a widget inside it is in its paint now: a repaint
// asked meanwhile would paint it again inside its own paint, which the
// toolkit refuses (and the redraw is lost), so it is asked for later instead.
bool PaintingIn(const QWidget* window);

// The platform widget behind a control or form widget, if any.
ControlImpl* ControlOf(QObject* object);
FormImpl* FormOf(QObject* object);

// The window a message box or dialog asked now belongs to: the program's
// active window, else the last one active while it is still shown. The box
// opens above it, even above an always-on-top window.
struct DialogOwnerWindow {
    QWidget* widget = nullptr;  // null for none
    std::string name;           // as the test script records it, "" for none
    bool onTop = false;         // the owner stays on top: so must the box
};
DialogOwnerWindow DialogOwner();
// Keeps a dialog made with the owner's widget as parent above an owner that
// stays on top.
void KeepAboveOwner(QWidget& dialog, const DialogOwnerWindow& owner);
// Held while a toolkit dialog runs: as it closes, the owner, still shown,
// is active again unless another shown window took the activation, as the
// desktop does it. With no window manager nothing else would give it back,
// and the program's windows draw only while one of them is active.
class ActivationBack {
public:
    explicit ActivationBack(const DialogOwnerWindow& owner) : owner_(owner.widget) {}
    ~ActivationBack();
    ActivationBack(const ActivationBack&) = delete;
    ActivationBack& operator=(const ActivationBack&) = delete;

private:
    QPointer<QWidget> owner_;
};

// Asks every loaded window whether it may close (QueryUnload with mode), then
// unloads them all; false, with every window left loaded, when one refuses.
bool UnloadAllForms(int mode);

// A press from the window system on a window the program does not hold
// active activates it first, as the desktop does; the window system's own
// activation may come later, or, with no window manager, never.
void ActivateForPress(QWidget* pressed);

// Installs the key, mouse and focus routing once.
void InstallEventRouter();

// Delivers one key stroke to a widget as if typed: key down, the character
// (text may be empty), key up. modifiers are held for the stroke.
void DeliverKeyStroke(QWidget* target, int keyCode, int shift, const QString& text);

}  // namespace pf
