// worksheet/editing/NotesWnd.h: the Notes & Marks window: the footnotes with
// their break-down boxes, the marks' notes and letters, five at a time under
// two drawn tabs, and the show file note. Modeless, with a close box and no
// OK: the lines go into the show as they are about to change, as the window
// closes, and before a command reads the notes (DimNotes::NotesSync).
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class NotesWnd : public pf::Form {
public:
    NotesWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 33;
    // Lines 1 to Lines show one note each.
    static constexpr int Lines = 5;
    // The tab picture's own coordinates start at (TabLeft, TabTop), twips.
    static constexpr int TabLeft = 210;
    static constexpr int TabTop = 1230;

    // Setup > Notes & Marks...: shown modeless when not visible, then focused.
    static void Open();

    pf::Label Label1{this, "Label1"};
    pf::TextBox ShowNoteEF{this, "ShowNoteEF"};
    pf::Label Label2{this, "Label2"};
    pf::Label FootPhraseEF1{this, "FootPhraseEF1"};
    pf::Label SampleUseTxt{this, "SampleUseTxt"};
    pf::PictureBox TabPicture{this, "TabPicture"};
    pf::ControlArray<pf::TextBox> FootNum{this, "FootNum", 1, Lines};
    pf::ControlArray<pf::TextBox> FootEF{this, "FootEF", 1, Lines};
    pf::ControlArray<pf::CheckBox> FootCheck{this, "FootCheck", 1, Lines};
    pf::ControlArray<pf::Image> AlertPict{this, "AlertPict", 1, Lines};
    pf::VScrollBar FootnoteScrollBar{this, "FootnoteScrollBar"};
    pf::Label NotesAdviceTxt{this, "NotesAdviceTxt"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;

    void FootnoteScrollBar_Change();
    void TabPicture_MouseDown(float x, float y);

    // While the load sets the lines up, the scroll bar's change takes nothing.
    bool loading_ = false;
};

// The program's one Notes & Marks window, made on first use.
NotesWnd& TheNotesWnd();
