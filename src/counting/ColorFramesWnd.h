// counting/ColorFramesWnd.h: Color Frames, the modeless window in which every
// instrument type gets its color-frame label, frame size, frames per circuit
// and frames per sheet, the 104 labels their sizes and the show its color
// sheet size. Both grids are drawn on the window (counting/color_details.h);
// the hit tests and the storing are counting/color_editing.h.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class ColorFramesWnd : public pf::Form {
public:
    ColorFramesWnd();

    // Its entry in WindowOpen, its placement and its font slot.
    static constexpr int WindowNumber = 17;

    // Setup > Color Frames...: shown when hidden, then focused.
    static void Open();
    // The name chooser's hand-back: the busy state ended, the focus back to
    // the window while it is shown.
    static void TakeFocusBack();

    // Both scroll bars' ranges for the row height and the Instrument Type list.
    void SetColorFramesScroll();
    // Kind icon n (1-6): the list grouped by kind, its first type of kind n - 1
    // the grid's top row; 0 does nothing.
    void ColorIconClicked(int n);

    pf::PictureBox ChooseIcon1{this, "ChooseIcon1"};
    pf::PictureBox ChooseIcon2{this, "ChooseIcon2"};
    pf::PictureBox ChooseIcon3{this, "ChooseIcon3"};
    pf::PictureBox ChooseIcon4{this, "ChooseIcon4"};
    pf::PictureBox ChooseIcon5{this, "ChooseIcon5"};
    pf::PictureBox ChooseIcon6{this, "ChooseIcon6"};
    pf::Label DetailsEditLabel{this, "DetailsEditLabel"};
    pf::TextBox DetailsEditField{this, "DetailsEditField"};
    pf::Label ColorHead{this, "ColorHead"};
    pf::Line Line1{this, "Line1"};
    pf::Label TypeHead{this, "TypeHead"};
    pf::Label LabelHead{this, "LabelHead"};
    pf::Label SizeHead{this, "SizeHead"};
    pf::Label PerCktHead{this, "PerCktHead"};
    pf::Label SheetHead{this, "SheetHead"};
    // Its value is the display position shown in the grid's first row.
    pf::VScrollBar DetailsTopScrollBar{this, "DetailsTopScrollBar"};
    pf::Label Label1{this, "Label1"};
    pf::Label ColorInstField{this, "ColorInstField"};
    pf::TextBox DetailsSheet1{this, "DetailsSheet1"};
    pf::Label Label2{this, "Label2"};
    pf::TextBox DetailsSheet2{this, "DetailsSheet2"};
    // Its value is the first label shown in the key.
    pf::VScrollBar DetailsBotScrollBar{this, "DetailsBotScrollBar"};
    pf::Menu ContextMenu{this, "ContextMenu", "Context Menu"};
    pf::Menu ContextFontSizeItem{&ContextMenu, "ContextFontSizeItem", "Set window font"};

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_DblClick() override;

    void DetailsTopScrollBar_Change();
    void DetailsBotScrollBar_Change();
    // Up and Down in the edit field or a size field move the chosen row.
    void Field_KeyDown(int& keyCode);
    void DetailsEditField_KeyPress(int& keyAscii);
    void DetailsSheet_KeyPress(int& keyAscii);
    void DetailsSheet_LostFocus();
    void ContextFontSizeItem_Click();
};

// The program's one Color Frames window, made on first use.
ColorFramesWnd& TheColorFramesWnd();
