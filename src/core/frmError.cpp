// core/frmError.cpp: the error entry and the error window.
#include "core/frmError.h"

#include "platform/msgbox.h"
#include "platform/rt.h"

ErrorRecord LastError;

std::string frmError::KnownErrorMessage(int32_t number) {
    switch (number) {
        case 7:
            return "Sorry! Windows has run out of memory.\r\n"
                   "\r\n"
                   "You probably have too many applications or documents open, or\r\n"
                   "Windows may have run out of disk space for virtual memory.\r\n"
                   "\r\n"
                   "If you are getting a report in a window, the report may be too large\r\n"
                   "to fit into the window, so try printing it instead.";
        case 48:
            return "Sorry! Windows has run out of DLL memory.\r\n"
                   "Please close some applications.";
        case 52: return "Sorry! The file name is invalid.";
        case 53:
            return "Sorry! The file you asked for could not be found,\r\n"
                   "or the filename is invalid.";
        case 57:
            return "Sorry! Windows had a device I/O error,\r\n"
                   "which means it had a problem reading or writing\r\n"
                   "to your floppy disk, hard drive, or your printer.\r\n"
                   "\r\n"
                   "The floppy may be bad, your printer may be turned off,\r\n"
                   "or your hard drive may be full or damaged.";
        case 61: return "Sorry! The disk is full.";
        case 62: return "Sorry! The end of the file is missing.";
        case 70:
            return "Sorry! \r\n"
                   "You do not have permission to save to this drive,\r\n"
                   "or the disk is write-protected.";
        case 71: return "Sorry! The disk is not ready.";
        case 75: return "Sorry! An error occurred while trying to open or close a file.";
        case 76: return "Sorry! The file could not be found.";
        case 482:
        case 484:
            return "Sorry! There is a problem with the printer!\r\n"
                   "\r\n"
                   "This error has the following causes and solutions:\r\n"
                   "\r\n"
                   "* You don't have a printer installed from the Windows Control Panel.\r\n"
                   "\tOpen the Control Panel, double-click the Printers icon, and click Add "
                   "Printer to install a printer.\r\n"
                   "* Your printer isn't online.\r\n"
                   "\tPhysically switch the printer online.\r\n"
                   "* Your printer driver is missing or needs updating.\r\n"
                   "\tContact the manufacturer for an updated driver.\r\n"
                   "* Your printer is jammed or out of paper.\r\n"
                   "\tPhysically correct the problem.";
        default: return {};
    }
}

void frmError::ErrMsg(std::string_view sPN, std::string_view sMN, int16_t iLine, int32_t lErr,
                      int16_t vErrCat) {
    // A failure while answering an error is dropped: there is no one left to tell.
    try {
        LastError = {std::string(sMN), std::string(sPN), iLine, lErr, vErrCat};
        const std::string known = KnownErrorMessage(lErr);
        if (!known.empty()) {
            pf::MsgBox(known, pf::vbOKOnly + pf::vbExclamation);
            return;
        }
        pf::MsgBox(std::string(sMN) + "." + std::string(sPN) + " line " + std::to_string(iLine) +
                       ": " + pf::ErrorDescription(lErr),
                   pf::vbExclamation);
    } catch (...) {
    }
}
