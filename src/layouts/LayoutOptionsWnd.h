// layouts/LayoutOptionsWnd.h: the Layout Options window: the paperwork title
// and the page options of the kind the page view shows, with sample pictures
// of the dividing lines and of the major category as title or column. Modal.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class LayoutOptionsWnd : public pf::Form {
public:
    LayoutOptionsWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 24;

    // The page view's Options command: the window shown modally, filled from
    // the current kind, and dropped once closed.
    static void Open();

    pf::Label TitleLbl{this, "TitleLbl"};
    pf::TextBox LayoutTypeEF{this, "LayoutTypeEF"};
    pf::Frame MajorFrame{this, "MajorFrame"};
    pf::OptionButton MajorThinBtn{&MajorFrame, "MajorThinBtn"};
    pf::OptionButton MajorThickBtn{&MajorFrame, "MajorThickBtn"};
    pf::PictureBox MajorPicture{&MajorFrame, "MajorPicture"};
    pf::Frame UnitFrame{this, "UnitFrame"};
    pf::ControlArray<pf::OptionButton> UnitNoneBtn{&UnitFrame, "UnitNoneBtn", 0, 3};
    pf::PictureBox DividingPicture{&UnitFrame, "DividingPicture"};
    pf::Frame OtherFrame{this, "OtherFrame"};
    pf::CheckBox LongHeadsBtn{&OtherFrame, "LongHeadsBtn"};
    pf::CheckBox DittosBtn{&OtherFrame, "DittosBtn"};
    pf::CheckBox RepeatHeadsBtn{&OtherFrame, "RepeatHeadsBtn"};
    pf::CheckBox PrintIndexBtn{&OtherFrame, "PrintIndexBtn"};
    pf::Frame CategoryAsTxtFrame{this, "CategoryAsTxtFrame"};
    pf::OptionButton CatTitleBtn{&CategoryAsTxtFrame, "CatTitleBtn"};
    pf::OptionButton CatColumnBtn{&CategoryAsTxtFrame, "CatColumnBtn"};
    pf::PictureBox CategoryPicture{&CategoryAsTxtFrame, "CategoryPicture"};
    pf::Frame CategoryAsTxt1Frame{this, "CategoryAsTxt1Frame"};
    pf::CheckBox OnePerPageBtn{&CategoryAsTxt1Frame, "OnePerPageBtn"};
    pf::CheckBox UnusedBtn{&CategoryAsTxt1Frame, "UnusedBtn"};
    pf::CheckBox LoadsBtn{&CategoryAsTxt1Frame, "LoadsBtn"};
    pf::CheckBox DimRangesBtn{&CategoryAsTxt1Frame, "DimRangesBtn"};
    pf::CheckBox WithoutBtn{&CategoryAsTxt1Frame, "WithoutBtn"};
    pf::CheckBox PrtTypeBtn{&CategoryAsTxt1Frame, "PrtTypeBtn"};
    pf::CheckBox PrtStatusBtn{&CategoryAsTxt1Frame, "PrtStatusBtn"};
    pf::CommandButton LayOptCancelBtn{this, "LayOptCancelBtn"};
    pf::CommandButton LayOptOKBtn{this, "LayOptOKBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    void LayOptOKBtn_Click();
    void MajorThickBtn_Click();
    void MajorThinBtn_Click();
    void UnitNoneBtn_Click(int index);
    void CatTitleBtn_Click();
    void CatColumnBtn_Click();
};

// The window while it is loaded, made anew at each opening.
LayoutOptionsWnd& TheLayoutOptionsWnd();

namespace Layout {

// Fills the window from kind gPwork's title and page options and enables the
// options that apply to the kind and its major category. A kind whose major
// category is no phrase list loses its page index option at once.
void SetLayoutOpButtons();
// Writes the window's choices into the kind's title and page options,
// repairs its layout and marks the layouts changed.
void GetLayoutOpButtons();
// The sample pictures of the kind's stored options.
void RefreshLayoutPapers();

}  // namespace Layout
