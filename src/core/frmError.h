// core/frmError.h: the error entry every trap reports to, and the error window
// that answers the errors it does not know: a report to the log and the
// clipboard, the printed details, and the rescue save on terminate.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class frmError : public pf::Form {
public:
    // Reports one run-time error: a known number gets its plain message box,
    // any other opens the error window modally. Never throws; returns once
    // the error is answered ("&Terminate Qwendolrake" ends the program).
    static void ErrMsg(std::string_view sPN, std::string_view sMN, int16_t iLine, int32_t lErr, int16_t vErrCat = 0);

    // The plain message of a known error number; empty for any other.
    static std::string KnownErrorMessage(int32_t number);
    // "4.10" from 4 and 10: at least one digit, a full stop, two digits.
    static std::string FormatVersion(int32_t major, int32_t minor);
    // The system's name from its platform identifier and major version.
    static std::string OSName(int32_t platformId, int32_t major);

    // What "&Terminate Qwendolrake" does beyond this window; app/wiring.h
    // connects the show writer.
    struct ErrorWindowRoads {
        // Ends the program; tests put a stand-in here.
        std::function<void()> endProgram;
        // Saves the show under its rescue name in the folder: -1 when written.
        // Until it is connected nothing is saved and the user is told so.
        std::function<int16_t(std::string_view name, std::string_view folder)> rescueSave;
    };
    static ErrorWindowRoads& Roads();

    frmError();
    ~frmError() override;

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void cmdContinue_Click();
    void cmdEnd_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();

    std::string BuildErrorReport();
    void WriteErrorLog();
    void PutReportOnClipboard();
    int32_t GetOSVersion();
    int GetLineCount(const pf::TextBox& box) const;
    std::string GetTextLine(const pf::TextBox& box, int line) const;
    std::string GetDescriptionLines(const pf::TextBox& box) const;
    // Fills the value fields from LastError.
    void ShowRecord(int32_t number);

    std::string osName_;
    std::string osVersion_;
    int32_t osBuild_ = 0;
    int32_t osPlatform_ = 0;

    pf::Image imgExclaim{this, "imgExclaim"};
    pf::Label lblErrDesc{this, "lblErrDesc"};
    pf::Label lblErrDescTxt{this, "lblErrDescTxt"};
    pf::Label Label1{this, "Label1"};
    pf::CommandButton cmdContinue{this, "cmdContinue"};
    pf::CommandButton cmdEnd{this, "cmdEnd"};
    pf::CommandButton cmdPrint{this, "cmdPrint"};
    pf::CommandButton cmdHelp{this, "cmdHelp"};
    pf::Line Line1{this, "Line1"};
    pf::Label lblDesc{this, "lblDesc"};
    pf::TextBox txtDesc{this, "txtDesc"};
    pf::Label lblNote{this, "lblNote"};
    pf::Label lblModule{this, "lblModule"};
    pf::Label lblModuleTxt{this, "lblModuleTxt"};
    pf::Label lblProc{this, "lblProc"};
    pf::Label lblProcTxt{this, "lblProcTxt"};
    pf::Label lblLineNum{this, "lblLineNum"};
    pf::Label lblLineNumTxt{this, "lblLineNumTxt"};
    pf::Label lblErrNum{this, "lblErrNum"};
    pf::Label lblErrNumTxt{this, "lblErrNumTxt"};
};
