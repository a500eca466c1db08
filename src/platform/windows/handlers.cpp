// platform/windows/handlers.cpp: the boundary between the window system and the
// program's handlers.
#include "platform/windows/handlers.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/handler_internal.h"
#include "platform/windows/menu.h"
#include "platform/windows/msgbox.h"

namespace pf {

namespace {

HandlerErrorSink& Sink() {
    static HandlerErrorSink sink;
    return sink;
}

// The names are taken before the handler runs: it may unload and delete
// its own window before the error leaves it.
HandlerError SiteNames(const HandlerSite& site) {
    HandlerError e;
    e.window = site.form ? site.form->Name() : std::string();
    e.control = std::string(site.control);
    e.index = site.index;
    e.event = std::string(site.event);
    return e;
}

void WriteToStderr(const HandlerError& e) {
    std::fprintf(stderr, "Qwendolrake: error %d (%s) in %s.%s\n", static_cast<int>(e.number), e.description.c_str(),
                 e.window.c_str(), e.Procedure().c_str());
    std::fflush(stderr);
}

void Report(const HandlerError& e) {
    // A copy: the sink may replace itself while it runs.
    const HandlerErrorSink sink = Sink();
    if (!sink) {
        WriteToStderr(e);
        return;
    }
    // The sink's own failure has nowhere left to go but stderr.
    try {
        sink(e);
    } catch (...) {
        WriteToStderr(e);
    }
}

}  // namespace

std::string HandlerError::Procedure() const { return control.empty() ? event : control + "_" + event; }

HandlerErrorSink SetHandlerErrorSink(HandlerErrorSink sink) { return std::exchange(Sink(), std::move(sink)); }

bool RunHandler(const HandlerSite& site, Caller caller, void (*handler)(void*), void* context) {
    if (caller == Caller::Program) {
        handler(context);
        return true;
    }
    HandlerError error = SiteNames(site);
    const CommandScope command;
    try {
        handler(context);
        return true;
    } catch (const RtError& e) {
        error.number = e.Number();
        error.description = e.what();
    } catch (const std::exception& e) {
        error.number = ErrorNumberOf(e);
        error.description = ErrorDescription(error.number);
    } catch (...) {
        error.number = ErrInternal;
        error.description = ErrorDescription(ErrInternal);
    }
    Report(error);
    return false;
}

HandlerSite SiteOf(const Control& control, std::string_view event) {
    return {&control.Parent(), control.Name(), control.Index(), event};
}

HandlerSite SiteOf(const Form& form, std::string_view event) { return {&form, "Form", -1, event}; }

HandlerSite SiteOf(const Menu& menu, std::string_view event) {
    return {&menu.Owner(), menu.Name(), menu.Index(), event};
}

}  // namespace pf
