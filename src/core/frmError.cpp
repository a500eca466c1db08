// core/frmError.cpp: the error entry and the error window.
#include "core/frmError.h"

#include "core/one_window.h"

#include <memory>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/system_info.h"
#include "platform/windows/application.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr int32_t kGrey = 0xC0C0C0;       // red 192, green 192, blue 192
constexpr int32_t kLightCyan = 0xFFFFC0;  // red 192, green 255, blue 255
constexpr int32_t kPlatformNT = 2;

bool& Showing() {
    static bool showing = false;
    return showing;
}

pf::FontSpec Arial(bool bold) { return {"Arial", 8.25, bold}; }

// A label on the window's grey, at its twips.
void PlaceLabel(pf::Label& label, int left, int top, int width, int height, std::string_view caption,
                const pf::FontSpec& font, int alignment) {
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    label.SetFont(font);
    label.SetAlignment(alignment);
    label.SetBackColor(kGrey);
}

std::string Rule() { return std::string(70, '-'); }

std::string Num(int64_t value) { return std::to_string(value); }
std::string Flag(int16_t value) { return value ? "True" : "False"; }
std::string Tabs(int count) { return std::string(std::size_t(count), '\t'); }
std::string Entry(std::string_view name, const std::string& value) { return std::string(name) + " = " + value; }

}  // namespace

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

frmError::ErrorWindowRoads& frmError::Roads() {
    static ErrorWindowRoads roads{[] { pf::EndProgram(0); },
                                  [](std::string_view, std::string_view) -> int16_t { return 0; }};
    return roads;
}

void frmError::ErrMsg(std::string_view sPN, std::string_view sMN, int16_t iLine, int32_t lErr, int16_t vErrCat) {
    // A failure while answering an error is dropped: there is no one left to tell.
    try {
        LastError = {std::string(sMN), std::string(sPN), iLine, lErr, vErrCat};
        const std::string known = KnownErrorMessage(lErr);
        // A report that arrives while the window answers another error (from
        // a message loop it runs) updates that window, which stays open.
        if (Showing()) {
            ExistingWindow<frmError>()->ShowRecord(lErr);
            if (!known.empty()) pf::MsgBox({known, pf::Here(lErr)}, pf::vbOKOnly + pf::vbExclamation);
            return;
        }
        if (!known.empty()) {
            pf::MsgBox({known, pf::Here(lErr)}, pf::vbOKOnly + pf::vbExclamation);
            return;
        }
        // A window of its own for each error answered, gone once answered.
        frmError& window = OneWindow<frmError>();
        window.Load();
        window.ShowRecord(lErr);
        Showing() = true;
        try {
            window.Show(pf::vbModal);
        } catch (...) {
            Showing() = false;
            DropWindow<frmError>();
            throw;
        }
        Showing() = false;
        DropWindow<frmError>();
    } catch (...) {
    }
}

frmError::frmError() : Form("frmError", 7995, 6255) {
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetBackColor(kGrey);

    imgExclaim.Move(90, 75, 480, 480);
    imgExclaim.SetPicture(pf::LoadResPicture(pf::ResExclamationSign));

    PlaceLabel(lblErrDesc, 570, 60, 1695, 255, "Error Description:", Arial(true), pf::vbRightJustify);

    lblErrDescTxt.Move(2325, 60, 4155, 510);
    lblErrDescTxt.SetFont({"MS Sans Serif", 8.25, true});

    PlaceLabel(Label1, 195, 690, 7605, 675,
               "If the cause of the problem is not obvious (such as a full floppy disk), you can help "
               "by filling out the description area below and sending it and other information to "
               "Pemberfold Software. See the directions below or click the Help button.",
               Arial(true), pf::vbLeftJustify);

    struct ButtonLook {
        pf::CommandButton& button;
        int left, width;
        const char* caption;
        const char* tip;
    };
    for (const ButtonLook& b :
         {ButtonLook{cmdContinue, 120, 2280, "&Continue working", "Continue program operation."},
          ButtonLook{cmdEnd, 2400, 2280, "&Terminate Qwendolrake", "End the program."},
          ButtonLook{cmdPrint, 4680, 2040, "&Print Error Details", "Print the error data on your printer"},
          ButtonLook{cmdHelp, 6720, 1200, "&Help", "Help Information"}}) {
        b.button.Move(b.left, 1560, b.width, 435);
        b.button.SetCaption(b.caption);
        b.button.SetFont(Arial(true));
        b.button.SetToolTipText(b.tip);
    }
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };

    Line1.SetPoints(-90, 2280, 7920, 2280);

    PlaceLabel(lblDesc, 195, 2565, 2250, 855,
               "Please enter a description of what you were doing when the error happened.", Arial(false),
               pf::vbRightJustify);

    txtDesc.Move(2595, 2520, 4950, 855);
    txtDesc.SetMultiLine(true);
    txtDesc.SetScrollBars(2);

    PlaceLabel(lblNote, 240, 3600, 7365, 705,
               "Your description of what you were doing and other detailed information about the "
               "error will be put on the clipboard and saved in the \"error.log\" in the Qwendolrake "
               "folder when you click either \"Continue\" or \"Terminate\".",
               Arial(false), pf::vbLeftJustify);

    struct FieldLook {
        pf::Label& label;
        pf::Label& value;
        int labelTop, valueTop;
        const char* caption;
    };
    for (const FieldLook& f : {FieldLook{lblModule, lblModuleTxt, 5070, 5055, "Module:"},
                               FieldLook{lblProc, lblProcTxt, 5355, 5340, "Procedure:"},
                               FieldLook{lblLineNum, lblLineNumTxt, 5640, 5625, "Line Number:"},
                               FieldLook{lblErrNum, lblErrNumTxt, 5925, 5925, "Error Number:"}}) {
        PlaceLabel(f.label, 600, f.labelTop, 1695, 255, f.caption, pf::FontSpec{}, pf::vbRightJustify);
        f.value.Move(2355, f.valueTop, 4155, 255);
    }
    for (pf::Label* value : {&lblErrDescTxt, &lblModuleTxt, &lblProcTxt, &lblLineNumTxt, &lblErrNumTxt}) {
        value->SetBackStyle(1);
        value->SetBackColor(kLightCyan);
        value->SetUseMnemonic(false);
    }
}

frmError::~frmError() = default;

void frmError::Form_Load() {
    SetAlwaysOnTop(true);
    Move((pf::ScreenWidthTwips() - Width()) / 2, (pf::ScreenHeightTwips() - Height()) / 2);
    osPlatform_ = GetOSVersion();
    SetCaption("Sorry! An Error has occurred!");
}

void frmError::Form_Activate() { pf::SetScreenMousePointer(pf::vbDefault); }

// Only Continue and Terminate close the window.
void frmError::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode != pf::vbFormCode) cancel = 1;
}

void frmError::ShowRecord(int32_t number) {
    lblModuleTxt.SetCaption(LastError.module);
    lblProcTxt.SetCaption(LastError.procedure);
    lblLineNumTxt.SetCaption(Num(LastError.line));
    lblErrNumTxt.SetCaption(Num(LastError.number));
    lblErrDescTxt.SetCaption(pf::ErrorDescription(number));
}

std::string frmError::FormatVersion(int32_t major, int32_t minor) {
    std::string two = Num(minor);
    if (two.size() < 2) two.insert(0, 2 - two.size(), '0');
    return Num(major) + "." + two;
}

std::string frmError::OSName(int32_t platformId, int32_t major) {
    if (platformId == kPlatformNT) return major == 5 ? "Microsoft Windows 2000" : "Microsoft Windows NT";
    return "Microsoft Windows 95/98/ME";
}

// This program runs on a POSIX system: its own name and kernel release stand
// where the Windows names would. The platform identifier is none of Windows'.
int32_t frmError::GetOSVersion() {
    const pf::OsVersion os = pf::GetOsVersion();
    osName_ = os.name;
    osVersion_ = FormatVersion(os.major, os.minor);
    osBuild_ = os.build;
    return -1;
}

int frmError::GetLineCount(const pf::TextBox& box) const { return box.LineCount(); }

std::string frmError::GetTextLine(const pf::TextBox& box, int line) const {
    return box.DisplayedLine(line).substr(0, 65);
}

std::string frmError::GetDescriptionLines(const pf::TextBox& box) const {
    const int count = GetLineCount(box);
    if (count == 0) return {};
    std::string block = kCrLf;
    for (int line = 0; line < count; ++line) block += "\t" + GetTextLine(box, line) + kCrLf;
    return block;
}

std::string frmError::BuildErrorReport() {
    const pf::DateTime now = pf::Now();
    std::string r;
    auto line = [&r](const std::string& text) { r += text + kCrLf; };
    line("");
    line("PEMBERFOLD SOFTWARE");
    line("QWENDOLRAKE BUG REPORT FORM");
    line("");
    line(Rule());
    line("Error in: \t" + std::string(pf::AppTitle));
    line("Time & Date:\t" + pf::FormatDate(now, "dddd mmm dd,yyyy @ hh:mm:ss"));
    line("Version: \tQwendolrake 3s");
    line("Time & Date: \t" + pf::FormatDate(now, "ddd, mmm d yyyy") + " " + pf::FormatDate(now, "hh:mm AMPM"));
    line("Program Path: \t" + pf::ProgramFileName());
    line("Operating System: \t" + osName_ + " Vers: " + osVersion_ + " Build: " + Num(osBuild_ % 65536));
    line("Module: \t" + LastError.module);
    line("Procedure: \t" + LastError.procedure);
    line("Line Number: \t" + Num(LastError.line));
    line("Error Number: \t" + Num(LastError.number));
    line("Error Category: \t" + Num(LastError.category));
    line("Error Description: " + lblErrDescTxt.Caption());
    if (txtDesc.Text().find_first_not_of(' ') != std::string::npos)
        line("User Description: " + std::string(kCrLf) + GetDescriptionLines(txtDesc));
    line(Rule());
    line("VARIABLES:");
    line(Rule());
    line(Entry("gChosen", Num(gChosen)) + Tabs(3) + Entry("gPrintT", Num(gPrintT)) + Tabs(3) + Entry("gNCStr", gNCStr));
    line(Entry("gCid", Num(gCid)) + Tabs(3) + Entry("gPrintL", Num(gPrintL)) + Tabs(3) + Entry("gGBOStr", gGBOStr));
    line(Entry("gCountCat", Num(gCountCat)) + Tabs(3) + Entry("gPrintB", Num(gPrintB)) + Tabs(2) +
         Entry("gACStr", gACStr));
    line(Entry("gCountHow", Num(gCountHow)) + Tabs(3) + Entry("gPrintR", Num(gPrintR)) + Tabs(2) +
         Entry("gCSStr", gCSStr));
    line(Entry("gCsc", Num(gCsc)) + Tabs(3) + Entry("gProgressType", Num(gProgressType)) + Tabs(2) +
         Entry("gACSStr", gACSStr));
    line(Entry("gDIO", Num(gDIO)) + Tabs(3) + Entry("gPwork", Num(gPwork)) + Tabs(3) +
         Entry("gFootnoteStr", gFootnoteStr));
    line(Entry("gHIX", Num(gHIX)) + Tabs(3) + Entry("gReportWhere", Num(gReportWhere)) + Tabs(2) +
         Entry("gChosenHIX", Num(gChosenHIX)));
    line(Entry("gIT", Num(gIT)) + Tabs(3) + Entry("gRouteToPrinter", Flag(gRouteToPrinter)) + Tabs(1) +
         Entry("gChosenHIX2", Num(gChosenHIX2)));
    line(Entry("gMajorTyp", Num(gMajorTyp)) + Tabs(3) + Entry("gSC", Num(gSC)) + Tabs(3) +
         Entry("gHD(0)", Num(gHD(0))));
    line(Entry("gNF", Num(gNF)) + Tabs(3) + Entry("gSomethingToPrint", Flag(gSomethingToPrint)));
    line(Entry("gOutputTwipsX", Num(gOutputTwipsX)) + Tabs(2) + Entry("gTN", Num(gTN)) + Tabs(3) +
         Entry("gSortBy", Num(gSortBy)));
    line(Entry("gOutputTwipsY", Num(gOutputTwipsY)) + Tabs(2) + Entry("gWhere", Num(gWhere)) + Tabs(3) +
         Entry("gSysNow", Num(gSysNow)));
    line(Entry("gPrintItOut", Flag(gPrintItOut)) + Tabs(2) + Entry("gWorkMode", Num(gWorkMode)) + Tabs(3) +
         Entry("gSysNum", Num(gSysNum)));
    line(Rule());
    for (int n = 0; n <= 5; ++n)
        line(Entry("gEX(" + Num(n) + ")", Num(gEX(n))) + "\t" + Entry("gHX(" + Num(n) + ")", Num(gHX(n))));
    line(Rule());
    line(Entry("gPaperT", Num(gPaperT)) + "\t" + Entry("gMarginT", Num(gMarginT)));
    line(Entry("gPaperL", Num(gPaperL)) + "\t" + Entry("gMarginL", Num(gMarginL)));
    line(Entry("gPaperB", Num(gPaperB)) + "\t" + Entry("gMarginB", Num(gMarginB)));
    line(Entry("gPaperR", Num(gPaperR)) + "\t" + Entry("gMarginR", Num(gMarginR)));
    return r;
}

void frmError::WriteErrorLog() {
    try {
        std::string folder = pf::ProgramFolder();
        if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
        pf::AppendToFile(folder + "Errors.log", BuildErrorReport() + kCrLf);
    } catch (...) {
        pf::MsgBox("Couldn't save log file...", pf::vbOKOnly + pf::vbExclamation);
    }
}

void frmError::PutReportOnClipboard() {
    const std::string report = BuildErrorReport();
    // A clipboard the system refuses must not keep the user from going on.
    try {
        pf::clipboard::Clear();
        pf::clipboard::SetText(report);
    } catch (...) {
    }
}

void frmError::cmdContinue_Click() {
    WriteErrorLog();
    PutReportOnClipboard();
    Unload();
}

void frmError::cmdEnd_Click() {
    WriteErrorLog();
    PutReportOnClipboard();
    Unload();
    // The rescue save: whatever fails here, the program still ends.
    int16_t saved = 0;
    const std::string rescueName = "Rescued " + DocNames(DocShow);
    const std::string folder = DocFolders(DocShow);
    try {
        if (DocLocked(DocShow)) {
            File4::FNClearReadOnly(DocNames(DocShow), DocFolders(DocShow));
            DocLocked(DocShow) = 0;
        }
        CurrentDoc = DocShow;
        SaveInProgress = -1;
        saved = Roads().rescueSave(rescueName, folder);
    } catch (...) {
        saved = 0;
    }
    try {
        if (saved)
            pf::MsgBox({"Qwendolrake is now terminating - \r\n\r\nYour current show file has been saved as\r\n" +
                            folder + rescueName + "\r\n\r\nIt might be damaged, so please check it!\r\n",
                        pf::Here()},
                       pf::vbOKOnly + pf::vbCritical);
        else
            pf::MsgBox(
                "Qwendolrake is now terminating - \r\n\r\nYour current show file was NOT able to be "
                "saved\r\n\r\nSorry!\r\n",
                pf::vbOKOnly + pf::vbCritical);
    } catch (...) {
    }
    SaveInProgress = 0;
    Roads().endProgram();
}

void frmError::cmdPrint_Click() {
    const std::string report = BuildErrorReport();
    pf::Printer& printer = pf::ThePrinter();
    // A printer that fails gets its own plain message; the window stays open
    // and this error's record stays as it is.
    try {
        printer.SetFontPoints(12);
        printer.SetFontFace("Arial");
        // Position 0 half an inch inside the printable area's left edge.
        printer.SetOrigin(-720, 0);
        double y = 0;
        std::size_t start = 0;
        for (;;) {
            std::size_t end = report.find(kCrLf, start);
            if (end == std::string::npos) end = report.size();
            const std::string text = report.substr(start, end - start);
            const double height = printer.MeasureHeight(text);
            if (y > 0 && y + height > printer.DrawableHeight()) {
                printer.NewPage();
                y = 0;
            }
            printer.SetTextPosition(0, y);
            printer.PrintText(text);
            y += height;
            if (end >= report.size() - 2) break;
            start = end + 2;
        }
        printer.EndDoc();
    } catch (...) {
        IgnoreErrors([&] { printer.KillDoc(); });
        IgnoreErrors([] { pf::MsgBox({KnownErrorMessage(482), pf::Here()}, pf::vbOKOnly + pf::vbExclamation); });
    }
}

void frmError::cmdHelp_Click() {
    pf::MsgBox({"If the cause of the error is obvious (such as a full floppy disk),\r\n"
                "then fix the problem and press Continue.\r\n"
                "\r\n"
                "Otherwise, detailed information about the error will be copied to the clipboard and "
                "logged to \r\n"
                "the file: ERROR.LOG in the:\r\n" +
                    pf::ProgramFolder() +
                    " directory.\r\n"
                    "\r\n"
                    "Please enter any additional information that could help Pemberfold find the cause of "
                    "the problem.\r\n"
                    "\r\n"
                    "If you have a printer connected to your computer, you can \r\n"
                    "print out the information using the Print Error button.\r\n"
                    "\r\n"
                    "Continue program operation using the the Continue button.\r\n"
                    "\r\n"
                    "Pressing the Terminate button will end Qwendolrake immediately.\r\n"
                    "\r\n"
                    "If this same error repeats, exit the program with the End button.\r\n"
                    "\r\n"
                    "Be VERY careful, as this error may have corrupted data or made\r\n"
                    "Qwendolrake unstable.",
                pf::Here()},
               pf::vbOKOnly + pf::vbInformation, "Error Help");
}
