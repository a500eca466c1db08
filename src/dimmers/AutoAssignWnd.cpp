// dimmers/AutoAssignWnd.cpp: the Automatic Dimmer Assigning window's
// controls and handlers.
#include "dimmers/AutoAssignWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "dimmers/DimmerGroupsWnd.h"
#include "dimmers/auto_assign_options.h"
#include "dimmers/auto_assign_run.h"
#include "dimmers/dim_notes.h"
#include "model/dimmer_storage.h"
#include "model/selection.h"
#include "model/special_queue.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/popup_fields.h"

namespace {

inline constexpr const char* NoCapacitiesText =
    "Sorry!\r\nYou haven't entered any dimmer\r\ncapacities for this system!";
inline constexpr const char* MarkNotListedText =
    "Sorry!\r\nThe mark you want to use\r\nis not on the list of marks.\r\nDo you want to continue anyway?";
inline constexpr const char* CapacityOrdinals[5] = {"", "first", "second", "third", "fourth"};
inline constexpr const char* TooManySparesText =
    "Sorry!\r\nThe number of spares per rack\r\ncannot be more than 32767.";

constexpr int16_t LastAssignWhat = 5, LastAssignTo = 6;
constexpr int CapacityFieldTop = 1815, CapacityFieldWidth = 855, AssignFieldHeight = 330;
constexpr int CapacityFieldLefts[4] = {765, 2745, 4710, 6690};
constexpr int AssignWindowWidth = 8625, AssignWindowHeight = 5235;
constexpr int AssignButtonWidth = 1500, AssignButtonHeight = 420;

// The Twofer field's captions, menu index = AutoAssignTwofer - 1.
inline constexpr const char* TwoferCaptions[5] = {"Anywhere", "By Positions", "By Groups of Positions",
                                                  "By Circuit Names", "By Groups of Ckt Names"};

bool Inside(const AutoAssignWnd::PopUpField& f, int x, int y) {
    return x >= f.left && x < f.right && y >= f.top && y < f.bottom;
}

std::string TooLargeCapacityText(int k) {
    return std::string("Sorry!\r\nThe ") + CapacityOrdinals[k] + " capacity\r\ncannot be more than 32.767 kw.";
}

}  // namespace

AutoAssignWnd& TheAutoAssignWnd() { return OneWindow<AutoAssignWnd>(); }

AutoAssignWnd::AutoAssignWnd() : Form("AutoAssignWnd", AssignWindowWidth, AssignWindowHeight) {
    SetCaption("Automatic Dimmer Assigning");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec infoFont{"Arial", 8.25};

    Label1.Move(4905, 30, 2310, 240);
    Label1.SetCaption("Largest single load is:");
    Label1.SetAlignment(pf::vbRightJustify);
    Label1.SetFont(infoFont);
    HighestTxt.Move(7305, 30, 1215, 240);
    HighestTxt.SetFont(infoFont);

    struct Place {
        pf::Label* label;
        int left, top, width;
        const char* caption;
        int alignment;
    };
    const Place labels[] = {{&Label2, 240, 495, 1575, "Assign:", pf::vbRightJustify},
                            {&Label4, 5085, 533, 375, "in", pf::vbCenter},
                            {&Label6, 5520, 555, 1185, "System", pf::vbRightJustify},
                            {&Label7, 345, 930, 1575, "To:", pf::vbRightJustify},
                            {&Label9, 4140, 975, 2100, "in the same System", pf::vbLeftJustify},
                            {&Label15, -120, 4200, 1035, "Twofer:", pf::vbRightJustify}};
    for (const Place& p : labels) {
        p.label->Move(p.left, p.top, p.width, 285);
        p.label->SetCaption(p.caption);
        p.label->SetAlignment(p.alignment);
    }

    Line1.SetPoints(0, 1320, AssignWindowWidth, 1320);
    UseManyBtn[0].Move(330, 1470, 7200, 285);
    UseManyBtn[0].SetCaption("Add ranges, using as many of these capacities as needed:");
    pf::TextBox* capacities[4] = {&ARange1, &ARange2, &ARange3, &ARange4};
    for (int k = 0; k < 4; ++k) {
        capacities[k]->Move(CapacityFieldLefts[k], CapacityFieldTop, CapacityFieldWidth, AssignFieldHeight);
        KwLabel[k].Move(CapacityFieldLefts[k] + CapacityFieldWidth + 60, CapacityFieldTop + 30, 375, 285);
        KwLabel[k].SetCaption("kw");
    }
    Label3.Move(750, 2250, 7200, 285);
    Label3.SetCaption("(This option erases all existing dimmer ranges and assignments)");
    UseManyBtn[1].Move(330, 2805, 3900, 285);
    UseManyBtn[1].SetCaption("Work within existing ranges, leaving");
    SparesPerEF.Move(4350, 2775, 600, AssignFieldHeight);
    SparesLabel.Move(5010, 2805, 1800, 285);
    SparesLabel.SetCaption("spares per rack");
    AsnEraseDimBtn.Move(765, 3135, 4500, 285);
    AsnEraseDimBtn.SetCaption("Erase existing dimmer assignments");

    Line2.SetPoints(0, 3540, AssignWindowWidth, 3540);
    Line3.SetPoints(6150, 3555, 6150, AssignWindowHeight);
    Line4.SetPoints(105, 1545, 105, 2880);
    Line5.SetPoints(105, 1545, 285, 1545);
    Line6.SetPoints(105, 2880, 285, 2880);

    StripsFirstBtn.Move(330, 3840, 5700, 285);
    StripsFirstBtn.SetCaption("Give striplights first chance at large dimmers");
    MarkAssignedBtn.Move(330, 4620, 4200, 285);
    MarkAssignedBtn.SetCaption("Mark items assigned dimmers with:");
    AsgnMarkEF.Move(4650, 4575, 450, AssignFieldHeight);

    AutoCancelBtn.Move(6705, 3915, AssignButtonWidth, AssignButtonHeight);
    AutoCancelBtn.SetCaption("Cancel");
    AutoCancelBtn.SetCancel(true);
    AutoCancelBtn.Click = [this] { AutoCancelBtn_Click(); };
    AutoOKBtn.Move(6705, 4545, AssignButtonWidth, AssignButtonHeight);
    AutoOKBtn.SetCaption("OK");
    AutoOKBtn.SetDefault(true);
    AutoOKBtn.Click = [this] { AutoOKBtn_Click(); };

    const char* assignCaptions[6] = {"Dimmers", "Non-Dims", "Peripheral Control", "Fluorescent", "Other", "Empty"};
    const char* toCaptions[7] = {"Lights", "Moving Lights", "Devices", "Accessories", "Power", "Misc.", "All"};
    for (pf::Menu* menu : {&AssignWhatMenu, &SystemMenu, &AssignWhereMenu, &TwoferMenu}) menu->SetVisible(false);
    AssignWhatItem.ForEach([&](pf::Menu& item, int i) {
        item.SetCaption(assignCaptions[i]);
        item.Click = [this, i] { AssignWhatItem_Click(i); };
    });
    SystemItem.ForEach([this](pf::Menu& item, int i) {
        item.SetCaption(std::string(1, char('A' + i)));
        item.Click = [this, i] { SystemItem_Click(i); };
    });
    AssignWhereItem.ForEach([&](pf::Menu& item, int i) {
        item.SetCaption(toCaptions[i]);
        item.Click = [this, i] { AssignWhereItem_Click(i); };
    });
    TwoferItem.ForEach([this](pf::Menu& item, int i) {
        item.SetCaption(TwoferCaptions[i]);
        item.Click = [this, i] { TwoferItem_Click(i); };
    });
}

void AutoAssignWnd::OpenFromUtilitiesMenu() {
    ErrorTrap trap("AutoDimmerAssigningItem_Click", "DisplayWnd");
    trap(1, [] { MainCode::SaveControlWnd(); });
    trap(2, [] { DimmerGroups.Fill(0); });
    trap(3, [] { AutoAssignTwofer = 1; });
    if (LoadedWindow<AutoAssignWnd>() && TheAutoAssignWnd().Visible()) return;
    // Made anew, so that the boxes and fields start empty at every opening.
    trap(4, [] {
        if (!LoadedWindow<AutoAssignWnd>()) DropWindow<AutoAssignWnd>();
        TheAutoAssignWnd().Show(pf::vbModal);
    });
}

void AutoAssignWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "AutoAssignWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] {
        ARange1.SetText("1.2");
        ARange2.SetText("2.4");
        ARange3.SetText("4.8");
        ARange4.SetText("6");
    });
    trap(3, [this] { HighestTxt.SetCaption(Utilities::FNHighestLoadStr()); });
    // A system without ranges can only have ranges added.
    trap(4, [this] { UseManyBtn[gHD(CurrentSystem()) == 0 ? 0 : 1].SetValue(true); });
    trap(5, [] {
        if (AutoAssignWhat < 0 || AutoAssignWhat > LastAssignWhat) AutoAssignWhat = 0;
        if (AutoAssignTo < 0 || AutoAssignTo > LastAssignTo) AutoAssignTo = 0;
    });
    trap(6, [this] { Misc::CenterForm(*this); });
}

void AutoAssignWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "AutoAssignWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] {
        CheckOneEntry(AssignWhatItem, AutoAssignWhat);
        Pops::DrawThePopUp(Surface(),
                           AssignWhatItem.Exists(AutoAssignWhat) ? AssignWhatItem[AutoAssignWhat].Caption() : "",
                           AssignField.top, AssignField.left, 3000);
    });
    trap(3, [this] {
        const int16_t s = CurrentSystem();
        CheckOneEntry(SystemItem, s);
        Pops::DrawThePopUp(Surface(), std::string(1, char('A' + s)), SystemField.top, SystemField.left, 1000);
    });
    trap(4, [this] {
        CheckOneEntry(AssignWhereItem, AutoAssignTo);
        Pops::DrawThePopUp(Surface(),
                           AssignWhereItem.Exists(AutoAssignTo) ? AssignWhereItem[AutoAssignTo].Caption() : "",
                           ToField.top, ToField.left, 2000);
    });
    trap(5, [this] {
        const int entry = AutoAssignTwofer - 1;
        CheckOneEntry(TwoferItem, entry);
        Pops::DrawThePopUp(Surface(), TwoferItem.Exists(entry) ? TwoferItem[entry].Caption() : "", TwoferField.top,
                           TwoferField.left, 3000);
    });
}

void AutoAssignWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "AutoAssignWnd");
    trap(1, [&] {
        MouseX = HitTestX = pf::ToInt16(pf::CInt(std::round(x)));
        MouseY = HitTestY = pf::ToInt16(pf::CInt(std::round(y)));
        QW2::ReadModifierKeys();
    });
    trap(2, [this] {
        const std::pair<const PopUpField*, pf::Menu*> fields[4] = {{&AssignField, &AssignWhatMenu},
                                                                   {&SystemField, &SystemMenu},
                                                                   {&ToField, &AssignWhereMenu},
                                                                   {&TwoferField, &TwoferMenu}};
        for (const auto& [field, menu] : fields) {
            if (!Inside(*field, MouseX, MouseY)) continue;
            PopupMenu(*menu, field->left, field->top);
            return;
        }
    });
}

void AutoAssignWnd::AssignWhatItem_Click(int index) {
    AutoAssignWhat = int16_t(index);
    Refresh();
}

void AutoAssignWnd::SystemItem_Click(int index) {
    gSysNum = int16_t(index >= 0 && index <= LastSystem ? index : 0);
    Refresh();
}

void AutoAssignWnd::AssignWhereItem_Click(int index) {
    AutoAssignTo = int16_t(index);
    Refresh();
}

void AutoAssignWnd::TwoferItem_Click(int index) {
    AutoAssignTwofer = int16_t(index + 1);
    Refresh();
}

bool AutoAssignWnd::TakeNumbers(int16_t (&watts)[5], int16_t& spares) {
    pf::TextBox* capacities[5] = {nullptr, &ARange1, &ARange2, &ARange3, &ARange4};
    auto refuse = [](pf::TextBox& field, pf::BoxPrompt text) {
        pf::MsgBox(text, pf::vbOKOnly + pf::vbExclamation);
        field.SetFocus();
        field.SetSelStart(0);
        field.SetSelLength(int(field.Text().size()));
        return false;
    };
    if (UseManyBtn[0].Value()) {
        for (int k = 1; k <= 4; ++k)
            if (!Utilities::FNCapacityWatts(capacities[k]->Text(), watts[k]))
                return refuse(*capacities[k], {TooLargeCapacityText(k), pf::Here()});
    }
    if (!Utilities::FNSparesWanted(SparesPerEF.Text(), spares))
        return refuse(SparesPerEF, {TooManySparesText, pf::Here()});
    return true;
}

void AutoAssignWnd::AutoOKBtn_Click() {
    ErrorTrap trap("AutoOKBtn_Click", "AutoAssignWnd");
    // Numbers the options cannot hold are refused while the window still
    // shows them, before anything is stored.
    int16_t watts[5] = {0, 0, 0, 0, 0};
    int16_t spares = 0;
    bool taken = false;
    trap(1, [&] { taken = TakeNumbers(watts, spares); });
    if (!taken) return;
    trap(2, [] { gSysNum = CurrentSystem(); });
    trap(3, [&] {
        if (UseManyBtn[0].Value()) {
            AutoAssignMethod = AssignAddRanges;
            for (int k = 1; k <= 4; ++k) AutoAssignCapacities(k) = watts[k];
        } else {
            AutoAssignMethod = AssignExistingRanges;
        }
    });
    trap(4, [this] {
        AutoAssignStripsFirst = int16_t(StripsFirstBtn.Value() != 0 ? -1 : 0);
        AutoAssignErase = int16_t(AsnEraseDimBtn.Value() != 0 ? -1 : 0);
    });
    trap(5, [&] { AutoAssignSpares = spares; });
    trap(6, [this] {
        if (MarkAssignedBtn.Value() == 0) {
            AutoAssignMark = 0;
            return;
        }
        AutoAssignMark = -1;
        MarkLetterStr = Utilities::FNMarkLetterStr(AsgnMarkEF.Text());
    });
    // Closed whatever follows: a refused run is started again from the menu.
    trap(7, [this] {
        gProgressType = 1;
        Unload();
    });
    int16_t go = 1;
    trap(8, [&] {
        if (AutoAssignWhat != 0 || Utilities::FNMaxCapacity() > 0) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox({NoCapacitiesText, pf::Here()}, pf::vbOKOnly + pf::vbCritical);
        go = 0;
    });
    trap(9, [&] { go = Utilities::FNCheckRackSpares(go); });
    trap(10, [&] {
        if (go == 0 || !MarkLetterStr.empty() || AutoAssignMark != -1) return;
        AutoAssignMark = 0;
        if (pf::MsgBox({MarkNotListedText, pf::Here()}, pf::vbYesNo + pf::vbExclamation) == pf::vbNo) go = 0;
    });
    if (go == 0) {
        gProgressType = 0;
        return;
    }
    trap(11, [] { Misc::WorksheetSave(); });
    trap(12, [] { Utilities::PresetDimmerGroups(); });
    trap(13, [] {
        if (Utilities::TwofersByUserGroups()) DimmerGroupsWnd::Open();
        else QW2::PushSpecial(int16_t(ActionAutoAssignDimmers));
    });
}

void AutoAssignWnd::AutoCancelBtn_Click() {
    ErrorTrap trap("AutoCancelBtn_Click", "AutoAssignWnd");
    trap(1, [this] { Unload(); });
}

void AutoAssignWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
    if (OutputForm == this) {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active == this ? nullptr : active;
    }
}
