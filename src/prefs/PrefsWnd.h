// prefs/PrefsWnd.h: the Qwendolrake Preferences window, in which the user sets
// the program-wide options on three pages chosen by a tab strip: General,
// Flip Pairs and Dangerous. OK is its only way out.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class PrefsWnd : public pf::Form {
public:
    PrefsWnd();

    // Setup > Qwendolrake Prefs > General, Flip Pairs or Dangerous: page 1 to
    // 3 built, and the window shown modally unless it is shown.
    static void OpenFromSetupMenu(int16_t page);

    // Where the tab strip's picture is drawn, twips.
    static constexpr int16_t TabLeft = 45;
    static constexpr int16_t TabTop = 495;
    // Flip pairs 0 to 11 on the page.
    static constexpr int FlipPairsShown = 12;

    // The boxes of pair k's left and right words.
    pf::TextBox& FlipLeft(int pair) const;
    pf::TextBox& FlipRight(int pair) const;

    void PrefOKBtn_Click();

    pf::CommandButton PrefOKBtn{this, "PrefOKBtn"};
    // General.
    pf::CheckBox PermitUndoBtn{this, "PermitUndoBtn"};
    pf::CheckBox UseParenBtn{this, "UseParenBtn"};
    pf::CheckBox RemindBtn{this, "RemindBtn"};
    pf::TextBox RemindMinTxt{this, "RemindMinTxt"};
    pf::Label RemindMinCap{this, "RemindMinCap"};
    pf::CheckBox UseSoundBtn{this, "UseSoundBtn"};
    pf::CheckBox UseMetricBtn{this, "UseMetricBtn"};
    pf::CheckBox UseUniverseBtn{this, "UseUniverseBtn"};
    pf::CheckBox AutoFillBtn{this, "AutoFillBtn"};
    pf::CheckBox UseFileLockingBtn{this, "UseFileLockingBtn"};
    // Flip Pairs.
    pf::Label FlipCap1{this, "FlipCap1"};
    pf::ControlArray<pf::TextBox> FlipText{this, "FlipText", 0, 2 * FlipPairsShown - 1};
    pf::ControlArray<pf::Label> AndCap{this, "AndCap", 0, FlipPairsShown - 1};
    pf::Label FlipCap2{this, "FlipCap2"};
    // Dangerous.
    pf::Label DangerCap{this, "DangerCap"};
    pf::CheckBox NeverVocabBtn{this, "NeverVocabBtn"};
    pf::CheckBox NeverPrefsBtn{this, "NeverPrefsBtn"};
    pf::CheckBox AlwaysLayoutBtn{this, "AlwaysLayoutBtn"};
    pf::CheckBox UpdateDefaultBtn{this, "UpdateDefaultBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
};

PrefsWnd& ThePrefsWnd();
