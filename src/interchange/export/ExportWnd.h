// interchange/export/ExportWnd.h: the Export Field Order window: the export
// positions in a drawn list, reordered by dragging and switched on or off in
// the column beside it (interchange/export/export_fields.h), the file type,
// the text options and the limit; its OK names the file and writes it.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ExportWnd : public pf::Form {
public:
    ExportWnd();

    pf::Label Label3{this, "Label3"};
    pf::VScrollBar ExportScroll{this, "ExportScroll"};
    pf::Frame FileTypeFrame{this, "FileTypeFrame"};
    pf::ControlArray<pf::OptionButton> TabSepBtn{&FileTypeFrame, "TabSepBtn", 0, 1};
    pf::CheckBox ExportLabelsBtn{this, "ExportLabelsBtn"};
    pf::CheckBox StripChanBtn{this, "StripChanBtn"};
    pf::CheckBox Convert1ABtn{this, "Convert1ABtn"};
    pf::CheckBox ConvtWattsBtn{this, "ConvtWattsBtn"};
    pf::CheckBox FillFieldsBtn{this, "FillFieldsBtn"};
    pf::TextBox FillFieldsTxt{this, "FillFieldsTxt"};
    pf::Line Line1{this, "Line1"};
    pf::CheckBox ExportWkshtBtn{this, "ExportWkshtBtn"};
    pf::Line Line2{this, "Line2"};
    pf::Label Label2{this, "Label2"};
    pf::CommandButton ExportCancelBtn{this, "ExportCancelBtn"};
    pf::CommandButton ExportOKBtn{this, "ExportOKBtn"};
    // Scrolls the list while a dragged field is held above or below it (a
    // class key: pf::Timer() is also the clock).
    class pf::Timer DragScrollTimer {
        this, "DragScrollTimer"
    };

    // File > Export > Data...: the window, made afresh, shown modally.
    static void Open();

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void ExportScroll_Change();
    void DragScrollTick();
    void ExportOKBtn_Click();
    void ExportCancelBtn_Click();
    // The include flag of the position under y switched; a beep off the rows.
    void ExportRClick(int y);
};

// The program's one Export Field Order window, made when first asked for.
ExportWnd& TheExportWnd();
