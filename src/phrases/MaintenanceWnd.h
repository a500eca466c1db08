// phrases/MaintenanceWnd.h: List Maintenance, the modal window in which one
// phrase list (gSC) is kept: its names added, renamed, removed, pruned and
// sorted, their notes, default wattages, stock quantities and kinds set. The
// list is drawn on the window (phrases/maint_list.h); the commands on the
// entries are phrases/maint_commands.h.
#pragma once
#include <cstdint>
#include <functional>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class MaintenanceWnd : public pf::Form {
public:
    MaintenanceWnd();

    // Its entry in WindowOpen, its placement and its font slot.
    static constexpr int WindowNumber = 15;
    // The row of kind pictures over the Instrument Type list, twips.
    static constexpr int KindIconsTop = 210, KindIconsLeft = 6119;

    // What the window reaches above its layer.
    struct MaintenanceRoads {
        // Prints the list (app/wiring.h connects it).
        std::function<void(int16_t list)> printList;
    };
    static MaintenanceRoads& Roads();

    // Setup > List Maintenance: the list sorted when kept alphabetized, the
    // window shown modally unless it is up already.
    static void OpenFromSetupMenu(int16_t list);
    // The chooser's Maintenance button: modal over the chooser on its list;
    // Done shows the chooser again.
    static void OpenFromChooser();

    // The edit field's whole text selected and the focus given to it.
    void RefocusEditField();
    // The kind pictures drawn again, for the Instrument Type list only.
    void RedrawKindIcons();

    pf::TextBox MaintEditField{this, "MaintEditField"};
    pf::CommandButton MUpdateBtn{this, "MUpdateBtn"};
    pf::CommandButton RemoveNameBtn{this, "RemoveNameBtn"};
    pf::CommandButton SortNameBtn{this, "SortNameBtn"};
    pf::CheckBox KeepAlphabetizedBtn{this, "KeepAlphabetizedBtn"};
    pf::CommandButton AddNameBtn{this, "AddNameBtn"};
    pf::CommandButton EliminateUnusedBtn{this, "EliminateUnusedBtn"};
    pf::CommandButton MaintPrintBtn{this, "MaintPrintBtn"};
    pf::CommandButton OKNameBtn{this, "OKNameBtn"};
    pf::VScrollBar MaintListScrollBar{this, "MaintListScrollBar"};
    pf::Menu KindMenu{this, "KindMenu", "Kinds"};
    pf::Menu LightItem{&KindMenu, "LightItem", "Light"};
    pf::Menu MovingItem{&KindMenu, "MovingItem", "Moving Light"};
    pf::Menu DeviceItem{&KindMenu, "DeviceItem", "Device"};
    pf::Menu AccessoryItem{&KindMenu, "AccessoryItem", "Accessory"};
    pf::Menu PowerItem{&KindMenu, "PowerItem", "Power"};
    pf::Menu OtherItem{&KindMenu, "OtherItem", "Other"};
    pf::Menu ContextMenu{this, "ContextMenu", "Context Menu"};
    pf::Menu ContextFontSizeItem{&ContextMenu, "ContextFontSizeItem", "Set window font"};
    // Scrolls the list a row at a time while dragged entries are held just
    // above or below it (a class key: pf::Timer() is also the clock).
    class pf::Timer DragScrollTimer {
        this, "DragScrollTimer"
    };

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;

    void ContextFontSizeItem_Click();

    void AddNameBtn_Click();
    void MUpdateBtn_Click();
    void RemoveNameBtn_Click();
    void EliminateUnusedBtn_Click();
    void SortNameBtn_Click();
    void KeepAlphabetizedBtn_Click();
    void MaintPrintBtn_Click();
    void OKNameBtn_Click();
    // Alphabetize, Remove and Remove Unused offered while the list has names.
    void EnableListButtons();
};

// The program's one List Maintenance window, made on first use.
MaintenanceWnd& TheMaintenanceWnd();
