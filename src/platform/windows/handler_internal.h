// platform/windows/handler_internal.h: the one boundary through which the platform
// calls the program's handlers (see platform/windows/handlers.h).
#pragma once
#include <string_view>
#include <type_traits>
#include <utility>

namespace pf {

class Control;
class Form;
class Menu;

// Who set the handler off. The window system cannot carry an error, so the
// boundary stops one there; program code that set a handler off directly
// (Load, Unload, a value set by code) gets the error back as from any call.
enum class Caller { Toolkit, Program };

// Where the handler sits: for the report of an error that leaves it.
struct HandlerSite {
    const Form* form = nullptr;
    std::string_view control;  // "Form" for the window's own events
    int index = -1;
    std::string_view event;
};

// The boundary. Runs handler(context); true when no error left it. With
// Caller::Toolkit an error is reported to the sink and false returned; with
// Caller::Program it travels on to the caller.
bool RunHandler(const HandlerSite& site, Caller caller, void (*handler)(void*), void* context);

template <class F>
bool CallHandler(const HandlerSite& site, Caller caller, F&& f) {
    using Fn = std::remove_reference_t<F>;
    return RunHandler(
        site, caller, [](void* c) { (*static_cast<Fn*>(c))(); }, const_cast<void*>(static_cast<const void*>(&f)));
}

// The sites of a control's, a window's and a menu item's events.
HandlerSite SiteOf(const Control& control, std::string_view event);
HandlerSite SiteOf(const Form& form, std::string_view event);
HandlerSite SiteOf(const Menu& menu, std::string_view event);

// The window system calls a handler of a control, window or menu item.
template <class Owner, class F>
bool FromToolkit(const Owner& owner, std::string_view event, F&& f) {
    return CallHandler(SiteOf(owner, event), Caller::Toolkit, std::forward<F>(f));
}

}  // namespace pf
