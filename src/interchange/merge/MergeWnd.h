// interchange/merge/MergeWnd.h: the File Merge window, where the user says
// what a merge brings in: the general parts of a show file, the categories
// copied into matched items (a list drawn on the window), the adding of
// unmatched items and their mark. Its OK starts the merge.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class MergeWnd : public pf::Form {
public:
    MergeWnd();
    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 40;
    // Where the mark field is painted, and its width.
    static constexpr int16_t MarkFieldLeft = 5295, MarkFieldTop = 3330, MarkFieldWidth = 1500;

    // Shows a fresh window modally for the file of OtherFilePath and OtherFileKind.
    static void Open();

    pf::Label Label2{this, "Label2"};
    pf::Label MergeFileTxt{this, "MergeFileTxt"};
    pf::Line Line1{this, "Line1"};
    pf::Label Label3{this, "Label3"};
    pf::CheckBox MergeCtlBtn{this, "MergeCtlBtn"};
    pf::CheckBox MergeStkBtn{this, "MergeStkBtn"};
    pf::CheckBox MergePosNotesBtn{this, "MergePosNotesBtn"};
    pf::CheckBox MergeColInfoBtn{this, "MergeColInfoBtn"};
    pf::CheckBox MergeVocabBtn{this, "MergeVocabBtn"};
    pf::CheckBox MergeCktNotesBtn{this, "MergeCktNotesBtn"};
    pf::CheckBox ColNamesBtn{this, "ColNamesBtn"};
    pf::CheckBox MergeFootsBtn{this, "MergeFootsBtn"};
    pf::Line Line2{this, "Line2"};
    pf::Label Label4{this, "Label4"};
    pf::CheckBox MergeAddBtn{this, "MergeAddBtn"};
    pf::CommandButton AllArrow{this, "AllArrow"};
    pf::CheckBox MergeMarkBtn{this, "MergeMarkBtn"};
    pf::VScrollBar MergeScrollBar{this, "MergeScrollBar"};
    pf::CommandButton MergeCnclBtn{this, "MergeCnclBtn"};
    pf::CommandButton MergeOKBtn{this, "MergeOKBtn"};
    pf::Menu MarkMenu{this, "MarkMenu", "Mark"};
    pf::ControlArray<pf::Menu> MarkItem{&MarkMenu, "MarkItem", 0, 14};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void MergeScrollBar_Change();
    void AllArrow_Click();
    void MarkItem_Click(int index);
    void MergeOKBtn_Click();
    void MergeCnclBtn_Click();
    // The mark field with its caption.
    void DrawMarkField(const std::string& caption);
};

// The program's one File Merge window, made when first asked for.
MergeWnd& TheMergeWnd();
