// prefs/ShowSetWnd.h: the Show Preferences window, in which the user edits the
// show's special words, category names, number formats and function-key
// texts on four pages chosen by a tab strip. OK is its only way out.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "prefs/category_names.h"

class ShowSetWnd : public pf::Form {
public:
    ShowSetWnd();

    // Setup > Show Prefs > Vocabulary, Names, Numbers or FKeys: page 1 to 4
    // built and the window shown modally.
    static void OpenFromSetupMenu(int16_t page);

    // Where the tab strip's picture is drawn, twips.
    static constexpr int16_t TabLeft = 90;
    static constexpr int16_t TabTop = 555;
    static constexpr int VocabWords = 6;
    static constexpr int FKeyRows = 8;

    // The frame of Number n (1 to 4) and its option i (0 to 2).
    pf::Frame& NumFrame(int n);
    pf::OptionButton& NumBut(int n, int i);

    void ShowOKBtn_Click();

    pf::CommandButton ShowOKBtn{this, "ShowOKBtn"};
    // Vocab.
    pf::ControlArray<pf::Label> VocabCap{this, "VocabCap", 0, VocabWords - 1};
    pf::ControlArray<pf::TextBox> VocabTxt{this, "VocabTxt", 0, VocabWords - 1};
    // Names.
    pf::ControlArray<pf::Label> PermCap{this, "PermCap", 0, 7};
    Preferences::NamesPage Names{this};
    pf::CommandButton UsePermBtn{this, "UsePermBtn"};
    // Numbers.
    pf::Frame Num1Frame{this, "Num1Frame"};
    pf::Frame Num2Frame{this, "Num2Frame"};
    pf::Frame Num3Frame{this, "Num3Frame"};
    pf::Frame Num4Frame{this, "Num4Frame"};
    pf::ControlArray<pf::OptionButton> Num1But{&Num1Frame, "Num1But", 0, 2};
    pf::ControlArray<pf::OptionButton> Num2But{&Num2Frame, "Num2But", 0, 2};
    pf::ControlArray<pf::OptionButton> Num3But{&Num3Frame, "Num3But", 0, 2};
    pf::ControlArray<pf::OptionButton> Num4But{&Num4Frame, "Num4But", 0, 2};
    // F-Keys.
    pf::ControlArray<pf::Label> FKCap{this, "FKCap", 0, 4};
    pf::ControlArray<pf::Label> FKLabel{this, "FKLabel", 0, FKeyRows - 1};
    pf::ControlArray<pf::TextBox> FKShortTxt{this, "FKShortTxt", 0, FKeyRows - 1};
    pf::ControlArray<pf::TextBox> FKPlaybackTxt{this, "FKPlaybackTxt", 0, FKeyRows - 1};
    pf::CheckBox FKeyShowBtn{this, "FKeyShowBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void NameScrollBar_Change();
    void UsePermBtn_Click();
    void NumBut_Click(int n, int i);

    // The scroll bar is put back to the first row while loading.
    bool loading_ = false;
};

ShowSetWnd& TheShowSetWnd();
