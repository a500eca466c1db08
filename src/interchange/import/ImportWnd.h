// interchange/import/ImportWnd.h: the Importing window: a delimited text
// shown record by record, one row per field, whose fields are matched to
// categories by dragging (interchange/import/import_lists.h draws and hit
// tests its lists); its OK imports, or hands on to a merge or compare.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ImportWnd : public pf::Form {
public:
    ImportWnd();
    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 30;

    pf::Label Label6{this, "Label6"};
    pf::Label ImptDescTxt{this, "ImptDescTxt"};
    pf::Label Label8{this, "Label8"};
    pf::Label Label2{this, "Label2"};
    pf::VScrollBar ImportScrollLeft{this, "ImportScrollLeft"};
    pf::VScrollBar ImportScrollRight{this, "ImportScrollRight"};
    pf::CommandButton ImptScanHomeBtn{this, "ImptScanHomeBtn"};
    pf::Label Label9{this, "Label9"};
    pf::CommandButton ImptScanBtn{this, "ImptScanBtn"};
    pf::CommandButton ImptClearAllBtn{this, "ImptClearAllBtn"};
    pf::CommandButton ImptSuggestBtn{this, "ImptSuggestBtn"};
    pf::ControlArray<pf::OptionButton> StripDoubleBtn{this, "StripDoubleBtn", 0, 1};
    pf::CheckBox ImptFirstRecBtn{this, "ImptFirstRecBtn"};
    pf::CheckBox IgnoreFieldsBtn{this, "IgnoreFieldsBtn"};
    pf::TextBox IgnoreFieldsTxt{this, "IgnoreFieldsTxt"};
    pf::Label ImportMarkTxt{this, "ImportMarkTxt"};
    pf::TextBox MarkImportTxt{this, "MarkImportTxt"};
    pf::CommandButton ImptCnclBtn{this, "ImptCnclBtn"};
    pf::CommandButton ImptOKBtn{this, "ImptOKBtn"};

    // Shows the window for the text in FileImage (ImportSeparator and
    // CurrentDoc set), loaded afresh when it is still open for an earlier
    // file: modal for a tab-delimited file, and for a comma one while a
    // merge or compare asks; else it stays open after its caller.
    static void Open();

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void ImptScanBtn_Click();
    void ImptScanHomeBtn_Click();
    void ImptClearAllBtn_Click();
    void ImptSuggestBtn_Click();
    void StripDoubleBtn_Click(int index);
    void ImptOKBtn_Click();
    void ImptCnclBtn_Click();
};

// The program's one Importing window, made when first asked for.
ImportWnd& TheImportWnd();
