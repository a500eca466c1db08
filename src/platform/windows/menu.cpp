// platform/windows/menu.cpp: menus on Qt actions.
#include "platform/windows/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <algorithm>

#include "platform/runtime/text1252.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/handler_internal.h"
#include "platform/windows/menu_internal.h"

namespace pf {

QMenu* MenuImpl::EnsureSubmenu() {
    if (submenu) return submenu;
    submenu = new QMenu();
    submenu->setTitle(ToQString(caption));
    Menu* owner = self;
    QObject::connect(submenu, &QMenu::aboutToShow, submenu, [owner] {
        if (owner->Click) FromToolkit(*owner, "Click", owner->Click);
    });
    if (action) action->setMenu(submenu);
    return submenu;
}

void MenuImpl::ApplyCaption() {
    const bool separator = caption == "-";
    action->setSeparator(separator);
    // The style would write a separator's text on its line.
    action->setText(separator ? QString() : ToQString(caption));
    if (submenu) submenu->setTitle(ToQString(caption));
}

namespace {

QAction* MakeAction(MenuImpl& d, QObject* owner) {
    auto* action = new QAction(owner);
    Menu* self = d.self;
    QObject::connect(action, &QAction::triggered, action, [self] {
        // Submenus drop down; only items report a choice.
        if (!self->Impl().submenu && self->Click) FromToolkit(*self, "Click", self->Click);
    });
    return action;
}

}  // namespace

Menu::Menu(Form* form, std::string_view name, std::string_view caption) : d_(std::make_unique<MenuImpl>()) {
    d_->self = this;
    d_->form = form;
    d_->name = std::string(name);
    d_->caption = std::string(caption);
    FormImpl& f = FormEvents::Of(*form);
    f.EnsureMenuBar();
    d_->action = MakeAction(*d_, f.menuBar);
    d_->EnsureSubmenu();
    f.menuBar->addAction(d_->action);
    d_->ApplyCaption();
    f.barMenus.push_back(this);
    f.ApplyGeometry();
}

Menu::Menu(Menu* parent, std::string_view name, std::string_view caption, std::string_view shortcut)
    : d_(std::make_unique<MenuImpl>()) {
    d_->self = this;
    d_->form = parent->d_->form;
    d_->parent = parent;
    d_->name = std::string(name);
    d_->caption = std::string(caption);
    QMenu* menu = parent->d_->EnsureSubmenu();
    d_->action = MakeAction(*d_, menu);
    menu->addAction(d_->action);
    d_->ApplyCaption();
    parent->d_->children.push_back(this);
    if (!shortcut.empty()) SetShortcut(shortcut);
}

Menu::Menu(Menu* parent, std::string_view name, int index) : d_(std::make_unique<MenuImpl>()) {
    d_->self = this;
    d_->form = parent->d_->form;
    d_->parent = parent;
    d_->name = std::string(name);
    d_->index = index;
    QMenu* menu = parent->d_->EnsureSubmenu();
    d_->action = MakeAction(*d_, menu);
    auto& siblings = parent->d_->children;
    // A new element goes after the last element of its array.
    auto last = std::find_if(siblings.rbegin(), siblings.rend(), [&](Menu* m) { return m->Name() == name; });
    QAction* before = nullptr;
    if (last != siblings.rend()) {
        const QList<QAction*> actions = menu->actions();
        const auto at = actions.indexOf((*last)->d_->action);
        if (at >= 0 && at + 1 < actions.size()) before = actions[at + 1];
        siblings.insert(last.base(), this);
    } else {
        siblings.push_back(this);
    }
    menu->insertAction(before, d_->action);
    d_->ApplyCaption();
}

Menu::~Menu() {
    if (d_->parent) {
        auto& siblings = d_->parent->d_->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        auto& bar = FormEvents::Of(*d_->form).barMenus;
        bar.erase(std::remove(bar.begin(), bar.end(), this), bar.end());
    }
    // After the program's end the window system is gone: they are left to
    // the process's exit.
    if (!QCoreApplication::instance()) return;
    delete d_->action;
    delete d_->submenu;
}

const std::string& Menu::Name() const { return d_->name; }
int Menu::Index() const { return d_->index; }
Form& Menu::Owner() const { return *d_->form; }
const std::string& Menu::Caption() const { return d_->caption; }

void Menu::SetCaption(std::string_view caption) {
    d_->caption = std::string(caption);
    d_->ApplyCaption();
}

bool Menu::Checked() const { return d_->checked; }

void Menu::SetChecked(bool on) {
    d_->checked = on;
    d_->action->setCheckable(on || d_->action->isCheckable());
    d_->action->setChecked(on);
}

bool Menu::Enabled() const { return d_->enabled; }

void Menu::SetEnabled(bool on) {
    d_->enabled = on;
    d_->action->setEnabled(on);
}

bool Menu::Visible() const { return d_->visible; }

void Menu::SetVisible(bool on) {
    if (d_->visible == on) return;
    d_->visible = on;
    d_->action->setVisible(on);
    if (!d_->parent) FormEvents::Of(*d_->form).ApplyGeometry();
}

void Menu::SetShortcut(std::string_view shortcut) {
    d_->shortcut = std::string(shortcut);
    d_->action->setShortcut(QKeySequence(ToQString(shortcut)));
    d_->action->setShortcutContext(Qt::WindowShortcut);
}

const std::string& Menu::Shortcut() const { return d_->shortcut; }

const std::vector<Menu*>& Menu::Items() const { return d_->children; }

void Menu::CopyLook(const Menu& from) {
    SetCaption(from.Caption());
    SetChecked(from.Checked());
    SetEnabled(from.Enabled());
    SetVisible(from.Visible());
}

namespace {

Menu* FindItem(Menu& menu, const std::string& item, int index) {
    for (Menu* child : menu.Impl().children) {
        if (child->Name() == item && child->Index() == index) return child;
        if (Menu* found = FindItem(*child, item, index)) return found;
    }
    return nullptr;
}

}  // namespace

namespace {

// The access key a caption marks ("&File" F), a null character for none.
QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

QAction* TitleForLetter(const QMenuBar& bar, QChar letter) {
    const QChar wanted = letter.toUpper();
    QList<QAction*> titles;
    for (QAction* a : bar.actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) titles.push_back(a);
    for (QAction* a : titles)
        if (AccessKey(a->text()) == wanted) return a;
    for (QAction* a : titles) {
        const QString caption = a->text();
        if (AccessKey(caption).isNull() && !caption.isEmpty() && caption[0].toUpper() == wanted) return a;
    }
    return nullptr;
}

// The toolkit's bar walks its titles from the keyboard once a lone Alt has
// selected one, whatever the style would do; a plain letter then also opens
// the menus whose captions carry no access key.
class KeyboardStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class FormMenuBar : public QMenuBar {
public:
    explicit FormMenuBar(QWidget* window) : QMenuBar(window) {
        auto* style = new KeyboardStyle;
        style->setParent(this);
        setStyle(style);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        const QString text = e->text();
        const bool selected = activeAction() != nullptr;
        if (selected && (mods == Qt::NoModifier || mods == Qt::AltModifier) && text.size() == 1 &&
            text[0].isLetterOrNumber() && OpenMenuByLetter(this, text[0]))
            return;
        QMenuBar::keyPressEvent(e);
        // Keys the selected bar has no use for go nowhere, not on to the window.
        if (selected) e->accept();
    }
};

}  // namespace

QMenuBar* MakeMenuBar(QWidget* window) { return new FormMenuBar(window); }

bool OpenMenuByLetter(QMenuBar* bar, QChar letter) {
    QAction* title = TitleForLetter(*bar, letter);
    if (!title) return false;
    bar->setActiveAction(title);
    // The first item lights up as if reached by the down arrow, so that a
    // submenu there stays closed until the user opens it.
    if (QMenu* menu = title->menu(); menu && menu->isVisible() && !menu->activeAction()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
    return true;
}

QFont MenuFont() { return QApplication::font("QMenuBar"); }

int MenuBarHeight() {
    static const int height = [] {
        QMenuBar bar;
        bar.setNativeMenuBar(false);
        bar.setFont(MenuFont());
        bar.addAction(QStringLiteral("&File"));
        return bar.sizeHint().height();
    }();
    return height;
}

bool ChoosePopupItem(Menu& menu, const std::string& item, int index) {
    if (menu.Click) FromToolkit(menu, "Click", menu.Click);
    if (item.empty()) return true;
    Menu* chosen = FindItem(menu, item, index);
    if (!chosen) return false;
    if (chosen->Enabled() && chosen->Visible() && chosen->Caption() != "-" && chosen->Click)
        FromToolkit(*chosen, "Click", chosen->Click);
    return true;
}

}  // namespace pf
