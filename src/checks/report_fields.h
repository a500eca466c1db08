// checks/report_fields.h: the "Layout:" and "Report Format:" pop-up fields the
// report windows share (Counting, Error Checking, Technical Reports, File
// Compare). Both act at once: a layout file
// chosen is read as the current layouts, a destination chosen is the
// gReportWhere of every report window, and Cancel undoes neither.
#pragma once
#include <cstdint>

#include "platform/windows/controls.h"
#include "platform/windows/menu.h"

namespace pf {
class Form;
}

// Where a window has its fields, in twips of its inside. A field's box is
// 300 twips high from its top; its menu opens at its top-left corner.
struct ReportFieldsPlace {
    const char* window;         // the window's name in error reports
    const char* drawProcedure;  // the name its Layout field's drawing reports under
    const char* drawModule;
    int16_t layoutTop, layoutLeft;
    int16_t formatTop, formatLeft;
    int16_t formatWidth;     // drawn; 0: the window has no Report Format field
    int16_t formatHitWidth;  // the width that answers a press
    // A layout file read from this window marks the settings changed.
    bool marksSettings;
};

inline constexpr ReportFieldsPlace ErrorChkFieldsPlace{
    "ErrorChkWnd", "DrawErrChkLayoutMenu", "ErrorChks", 150, 1665, 3765, 1950, 2000, 2000, false};
inline constexpr ReportFieldsPlace TechReportsFieldsPlace{
    "TechReportsWnd", "DrawTechRepLayoutMenu", "Report1", 3255, 2055, 3705, 2055, 2000, 3000, true};
inline constexpr ReportFieldsPlace CountingFieldsPlace{
    "CountingWnd", "DrawCountLayoutMenu", "Count2", 3000, 2085, 2535, 2085, 3000, 3000, false};
inline constexpr ReportFieldsPlace CompareFieldsPlace{
    "CompareWnd", "DrawCompareLayoutMenu", "Report1", 1470, 4215, 3165, 4320, 2000, 2000, false};

// The two hidden menus of a report window and what its paint, its mouse
// press and the menus' entries do with them. A window holds one as a member.
class ReportFields {
public:
    static constexpr int LayoutEntries = 20;
    static constexpr int LayoutFieldWidth = 3000;

    ReportFields(pf::Form& window, const ReportFieldsPlace& place);

    // 20 entries, "(none)" as built; the file names come first at each paint.
    pf::Menu LayoutMenu;
    pf::ControlArray<pf::Menu> LayoutItem;
    // "Window", "Printout", "Clipboard", "Disk File": ReportDestination 0-3.
    pf::Menu ReportFormatMenu;
    pf::ControlArray<pf::Menu> ReportFormatItem;

    // Marks layout entry n alone and draws its caption as the Layout field.
    void DrawLayoutMenu(int16_t n);
    // The fields' part of the window's paint: the layout files as the first
    // entries, the entry naming the current file (exactly; entry 0 when none
    // does) marked and drawn, then the Report Format field.
    void Paint();
    // A press at (x, y) inside a field opens its menu: true when one opened.
    bool MouseDown(int x, int y);

    void LayoutItem_Click(int index);
    void ReportFormatItem_Click(int index);

private:
    void DrawReportFormat();

    pf::Form& window_;
    const ReportFieldsPlace& place_;
};
