// platform/windows/handlers.h: where an error goes that leaves one of the program's
// event handlers.
//
// Every call the window system makes into the program (control and window
// events, menu items, timers, delivered keys, a scripted modal window's user,
// a pop-up choice) passes one boundary in the platform. An error that leaves
// a handler there has no procedure above it to travel to: the boundary stops
// it, hands it to the registered sink and lets the window system go on. The
// program registers its error entry once at start-up:
//
//     pf::SetHandlerErrorSink([](const pf::HandlerError& e) {
//         frmError::ErrMsg(e.Procedure(), e.window, 0, e.number);
//     });
//
// Without a sink the error is written to stderr and the program goes on.
// Handlers the program sets off itself (Form_Load from Load or Show,
// QueryUnload and Unload from Unload, Click or Change from setting a value)
// are part of that call: their errors travel to the caller, as any
// procedure's do.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace pf {

struct HandlerError {
    int32_t number = 0;  // as ErrorNumberOf gives it
    std::string description;
    std::string window;   // the window's name ("AskFPI"); "" when there is none
    std::string control;  // the control or menu item ("OKBtn"); "Form" for the window's own events
    int index = -1;       // its index in a control array, or -1
    std::string event;    // "Click", "Load", "Timer", ...

    // The handler's name as the program writes it: "OKBtn_Click", "Form_Load".
    std::string Procedure() const;
};

using HandlerErrorSink = std::function<void(const HandlerError&)>;

// Registers the sink (an empty one for none) and returns the one it replaces.
HandlerErrorSink SetHandlerErrorSink(HandlerErrorSink sink);

}  // namespace pf
