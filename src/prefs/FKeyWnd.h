// prefs/FKeyWnd.h: the function-key strip, a small tool window that shows the
// labels of F5 to F12 without holding the focus from other windows.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class FKeyWnd : public pf::Form {
public:
    FKeyWnd();

    // The label of function-key entry n (2 to 9: F5 to F12).
    pf::Label& FTxt(int n);

    pf::Label FTxt2{this, "FTxt2"};
    pf::Label FTxt3{this, "FTxt3"};
    pf::Label FTxt4{this, "FTxt4"};
    pf::Label FTxt5{this, "FTxt5"};
    pf::Label FTxt6{this, "FTxt6"};
    pf::Label FTxt7{this, "FTxt7"};
    pf::Label FTxt8{this, "FTxt8"};
    pf::Label FTxt9{this, "FTxt9"};
    // "F5" to "F12" under the labels, indexed by entry.
    pf::ControlArray<pf::Label> KeyCap{this, "KeyCap", 2, 9};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
};

// The program's one strip, made on first use.
FKeyWnd& TheFKeyWnd();
