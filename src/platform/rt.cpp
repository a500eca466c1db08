// platform/rt.cpp: numbered errors and the number rules.
#include "platform/rt.h"

#include <new>

namespace pf {

// Turns numbered errors into C++ exceptions and back. Both forms of Raise throw an RtError that
// carries a number and a text; the form with the number alone takes its text from
// ErrorDescription. At the catching end ErrorNumberOf gives the number back, and finds one for
// exceptions that the standard library threw.
RtError::RtError(int32_t number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

void Raise(int32_t number) { throw RtError(number, ErrorDescription(number)); }

void Raise(int32_t number, const std::string& description) { throw RtError(number, description); }

// A number without a case here still gets a text, the general one at the end, so Raise works with
// any number.
std::string ErrorDescription(int32_t number) {
    switch (number) {
        case 5: return "Invalid procedure call or argument";
        case ErrOverflow: return "Overflow";
        case ErrOutOfMemory: return "Out of memory";
        case ErrSubscript: return "Subscript out of range";
        case ErrDivisionByZero: return "Division by zero";
        case ErrTypeMismatch: return "Type mismatch";
        case 48: return "Error in loading DLL";
        case ErrInternal: return "Internal error";
        case ErrBadFileName: return "Bad file name or number";
        case ErrFileNotFound: return "File not found";
        case 55: return "File already open";
        case ErrDeviceIO: return "Device I/O error";
        case 58: return "File already exists";
        case ErrDiskFull: return "Disk full";
        case ErrReadPastEnd: return "Input past end of file";
        case 67: return "Too many files";
        case 68: return "Device unavailable";
        case ErrPermissionDenied: return "Permission denied";
        case ErrDiskNotReady: return "Disk not ready";
        case 74: return "Can't rename with different drive";
        case ErrPathFileAccess: return "Path/File access error";
        case ErrPathNotFound: return "Path not found";
        case 380: return "Invalid property value";
        case 482: return "Printer error";
        case 484: return "Problem getting printer information";
        case ErrCancel: return "Cancel was selected";
        default: return "Application-defined or object-defined error";
    }
}

// The pointer form of dynamic_cast yields null on a mismatch, so the tests simply fall through. A
// std::out_of_range, as std::string::substr throws, gets the number a bad table index gets;
// whatever matches nothing counts as internal.
int32_t ErrorNumberOf(const std::exception& e) {
    if (auto* rt = dynamic_cast<const RtError*>(&e)) return rt->Number();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return ErrOutOfMemory;
    if (dynamic_cast<const std::out_of_range*>(&e)) return ErrSubscript;
    return ErrInternal;
}

}  // namespace pf
