// dimmers/PatchSysWnd.h: the Export Patch window, which asks whose control
// system's soft patch File > Export > ASCII Soft Patch... writes, then the
// file's name, and starts the export. Modal; both ways out leave the program
// idle with the worksheet as it was.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ErrorTrap;

class PatchSysWnd : public pf::Form {
public:
    PatchSysWnd();

    // The soft-patch export, which its owner connects.
    struct PatchRoads {
        // Builds the patch list of system 0-5; -1 when it holds an entry,
        // else 0 after its own message.
        std::function<int16_t(int16_t system)> buildList;
        // Writes the list built last to the path and says so.
        std::function<void(const std::string& path)> writeFile;
    };
    static PatchRoads& Roads();

    // The save dialog's flags: ask before replacing a file, no read-only box,
    // the folder must exist.
    static constexpr int ExportFileFlags = 2054;

    // File > Export > ASCII Soft Patch...: the worksheet's view kept, the
    // program busy, a fresh window shown modally.
    static void OpenFromExportMenu();

    pf::Label Label1{this, "Label1"};
    // System A to System F.
    pf::ControlArray<pf::OptionButton> SysPartBtn{this, "SysPartBtn", 0, 5};
    pf::CommandButton PatchCancelBtn{this, "PatchCancelBtn"};
    pf::CommandButton PatchOKBtn{this, "PatchOKBtn"};

private:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void PatchOKBtn_Click();
    void PatchCancelBtn_Click();
    // Idle again, the worksheet given back, the window closed: the handler's
    // last statements.
    void Finish(ErrorTrap& trap);
};

// The window loaded now; made anew at each opening.
PatchSysWnd& ThePatchSysWnd();
