// tests/phrases/maintenance_fixture.h: List Maintenance up on a list of
// names, and what the tests read back of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/phrase_lists.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/choose_list.h"
#include "phrases/maint_list.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/screen.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"

constexpr int MaintRowHeight = 240;

class Maintenance : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrLineHeight) = MaintRowHeight;
    }
    void TearDown() override {
        ReleaseWindow<MaintenanceWnd>();
        ReleaseWindow<ChooseNameWnd>();
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    // Names added through the lookup, last in display order; their slots.
    static std::vector<int16_t> Names(int list, const std::vector<std::string>& names) {
        std::vector<int16_t> slots;
        for (const std::string& name : names) {
            QW1::FNOneFifty(name, int16_t(list), 2);
            slots.push_back(gHIX);
        }
        return slots;
    }
    // The window up on the list, drawn, as its modal showing leaves it.
    static MaintenanceWnd& Open(int list) {
        gSC = int16_t(list);
        MaintenanceWnd& w = TheMaintenanceWnd();
        w.Show();
        pf::user::Paint(w);
        return w;
    }
    // Entry p current and the only one selected, the edit field holding text,
    // as a press on its row leaves them.
    static void Current(MaintenanceWnd& w, int p, int16_t column, const std::string& text) {
        w.MUpdateBtn.SetEnabled(true);
        w.RemoveNameBtn.SetEnabled(true);
        Lists::ClearListSelection();
        GroupChoice(p) = -1;
        CurrentListPos = int16_t(p);
        MaintEditColumn = column;
        w.MaintEditField.SetText(text);
    }
    static std::vector<std::string> Order(int list) {
        std::vector<std::string> names;
        for (int p = 1; p <= gEX(list); ++p) names.push_back(PhraseText(CategoryOrderPointers(p, list), list));
        return names;
    }
    static std::vector<int> Selected() {
        std::vector<int> rows;
        for (int p = 0; p <= 2000; ++p)
            if (GroupChoice(p) == -1) rows.push_back(p);
        return rows;
    }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const pf::script::ShownMessage& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    // Every pixel of the list area.
    static std::vector<int32_t> ListPixels(MaintenanceWnd& w) {
        std::vector<int32_t> pixels;
        const int tx = pf::ScreenTwipsPerPixelX(), ty = pf::ScreenTwipsPerPixelY();
        for (int y = Lists::MaintListTop; y < Lists::MaintListBottom; y += ty)
            for (int x = Lists::MaintListLeft; x < Lists::MaintListRight; x += tx)
                pixels.push_back(w.Surface().ReadPixel(x, y));
        return pixels;
    }
};
