// checks/report_fields.cpp: the Layout and Report Format fields of the report
// windows.
#include "checks/report_fields.h"

#include <string>

#include "core/error_trap.h"
#include "layouts/layout_file_commands.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/form.h"
#include "state/file_state.h"
#include "state/output_state.h"
#include "state/show_state.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int ReportFieldHeight = 300;
constexpr int ReportDestinations = 4;
constexpr const char* DestinationCaptions[ReportDestinations] = {"Window", "Printout", "Clipboard", "Disk File"};

// The right and bottom edges lie outside.
bool InField(int x, int y, int left, int top, int width) {
    return x >= left && x < left + width && y >= top && y < top + ReportFieldHeight;
}

}  // namespace

ReportFields::ReportFields(pf::Form& window, const ReportFieldsPlace& place)
    : LayoutMenu(&window, "LayoutMenu", "Layout"),
      LayoutItem(&LayoutMenu, "LayoutItem", 0, LayoutEntries - 1),
      ReportFormatMenu(&window, "ReportFormatMenu", "Report Format"),
      ReportFormatItem(&ReportFormatMenu, "ReportFormatItem", 0, ReportDestinations - 1),
      window_(window),
      place_(place) {
    LayoutMenu.SetVisible(false);
    ReportFormatMenu.SetVisible(false);
    LayoutItem.ForEach([this](pf::Menu& item, int index) {
        item.SetCaption("(none)");
        item.Click = [this, index] { LayoutItem_Click(index); };
    });
    ReportFormatItem.ForEach([this](pf::Menu& item, int index) {
        item.SetCaption(DestinationCaptions[index]);
        item.Click = [this, index] { ReportFormatItem_Click(index); };
    });
}

void ReportFields::DrawLayoutMenu(int16_t n) {
    ErrorTrap trap(place_.drawProcedure, place_.drawModule);
    std::string caption;
    trap(1, [&] {
        LayoutItem.ForEach([](pf::Menu& item, int) { item.SetChecked(false); });
        LayoutItem[n].SetChecked(true);
        caption = LayoutItem[n].Caption();
    });
    trap(2, [&] {
        Pops::DrawThePopUp(window_.Surface(), caption, place_.layoutTop, place_.layoutLeft, LayoutFieldWidth);
    });
}

void ReportFields::Paint() {
    ErrorTrap trap("Form_Paint", place_.window);
    int16_t current = 0;
    // The entries past the files read "(none)" as built, also when the list
    // grew shorter since the last paint.
    trap(1, [&] {
        LayoutItem.ForEach([](pf::Menu& item, int index) {
            item.SetCaption(index < LayoutFileCount ? LayoutFileList(index + 1) : std::string("(none)"));
            item.SetVisible(true);
        });
    });
    trap(2, [&] {
        for (int i = 1; i <= LayoutFileCount; ++i)
            if (LayoutFileList(i) == DocNames(DocLayouts)) {
                current = int16_t(i - 1);
                break;
            }
    });
    DrawLayoutMenu(current);
    if (place_.formatWidth > 0) DrawReportFormat();
}

void ReportFields::DrawReportFormat() {
    ErrorTrap trap("Form_Paint", place_.window);
    std::string caption;
    trap(1, [&] {
        if (gReportWhere < 0) gReportWhere = ReportToWindow;
        ReportFormatItem.ForEach([](pf::Menu& item, int index) { item.SetChecked(index == gReportWhere); });
        if (gReportWhere < ReportDestinations) caption = DestinationCaptions[gReportWhere];
    });
    trap(2, [&] {
        Pops::DrawThePopUp(window_.Surface(), caption, place_.formatTop, place_.formatLeft, place_.formatWidth);
    });
}

bool ReportFields::MouseDown(int x, int y) {
    if (InField(x, y, place_.layoutLeft, place_.layoutTop, LayoutFieldWidth)) {
        window_.PopupMenu(LayoutMenu, place_.layoutLeft, place_.layoutTop);
        return true;
    }
    if (place_.formatWidth > 0 && InField(x, y, place_.formatLeft, place_.formatTop, place_.formatHitWidth)) {
        window_.PopupMenu(ReportFormatMenu, place_.formatLeft, place_.formatTop);
        return true;
    }
    return false;
}

void ReportFields::LayoutItem_Click(int index) {
    // A copy: a paint during the read sets the captions again.
    const std::string name = LayoutItem[index].Caption();
    Layout::ReadChosenLayout(name, place_.window, place_.marksSettings);
    window_.Refresh();
}

void ReportFields::ReportFormatItem_Click(int index) {
    gReportWhere = int16_t(index);
    window_.Refresh();
}
