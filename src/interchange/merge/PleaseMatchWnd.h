// interchange/merge/PleaseMatchWnd.h: the Please Match window: a record of an
// import-merge that fits several items, shown above those candidates
// (interchange/merge/please_match.h draws them), for the user to choose
// the item it belongs to, to add it as a new item or to stop the import.
#pragma once
#include <cstdint>
#include <string>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class PleaseMatchWnd : public pf::Form {
public:
    PleaseMatchWnd();
    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 52;

    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    pf::VScrollBar UseThisScrollBar{this, "UseThisScrollBar"};
    pf::CommandButton CancelImportBtn{this, "CancelImportBtn"};
    pf::CommandButton NoneOKBtn{this, "NoneOKBtn"};
    pf::CommandButton UseThisBtn{this, "UseThisBtn"};

    // Shown modally for the record waiting in FieldTexts and its candidates
    // in RowList list 1, unless it is open already.
    static void Open();
    // The text the hover box shows.
    const std::string& HoverText() const { return magicBoxText_; }
    // Twips the window and its grid are wider than designed, so that the
    // columns show their texts whole; Widen sets it, moving the grid's
    // scroll bar with the right edge.
    int16_t Widening() const { return widening_; }
    void Widen(int16_t twips);

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void UseThisBtn_Click();
    void NoneOKBtn_Click();
    void CancelImportBtn_Click();

    // Rewritten only when the text under the pointer changes.
    std::string magicBoxText_;
    int16_t widening_ = 0;
};

// The program's one Please Match window, made when first asked for.
PleaseMatchWnd& ThePleaseMatchWnd();
