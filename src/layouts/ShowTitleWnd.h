// layouts/ShowTitleWnd.h: the Show Title & Page Header window. It edits the
// show title and the six long-header lines, with a font override per line
// (a right click on a field) and the two boxes that switch the overrides on.
// It is modeless; the show takes its contents through MainCode's
// SaveShowTitleWnd (layouts/show_title.h).
#pragma once
#include <cstdint>
#include "core/one_window.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ShowTitleWnd : public pf::Form {
public:
    ShowTitleWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 29;

    // Whether the window is loaded and shown.
    static bool IsShown();
    // Setup > Show Title & Page Header: shown when hidden, brought to the
    // front and filled from the show.
    static void OpenFromSetupMenu();

    // The right-click font choice for header slot 0 to 10.
    void SetFieldFont(int16_t slot);

    // Each text field, the title line of ShowInfo it holds and the header
    // slot whose font it overrides.
    struct TitleField {
        pf::TextBox ShowTitleWnd::*box;
        int16_t line;
        int16_t slot;
    };
    static const TitleField Fields[7];

    pf::Label ShowTitleLbl{this, "ShowTitleLbl"};
    pf::TextBox ShowTitleEF{this, "ShowTitleEF"};
    pf::CheckBox TitleOrideBtn{this, "TitleOrideBtn"};
    pf::Label LongHeadLbl{this, "LongHeadLbl"};
    pf::TextBox HeadAEF{this, "HeadAEF"};
    pf::TextBox HeadBEF{this, "HeadBEF"};
    pf::TextBox HeadCEF{this, "HeadCEF"};
    pf::TextBox HeadDEF{this, "HeadDEF"};
    pf::TextBox HeadEEF{this, "HeadEEF"};
    pf::TextBox HeadFEF{this, "HeadFEF"};
    pf::CheckBox LongOrideBtn{this, "LongOrideBtn"};
    pf::Label RightClickLbl{this, "RightClickLbl"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    // A right press on a field chooses the font of its header slot.
    void FieldMouseDown(int button, int16_t slot);
};

// The program's one Show Title window, made on first use.
ShowTitleWnd& TheShowTitleWnd();
