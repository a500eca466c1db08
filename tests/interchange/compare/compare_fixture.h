// tests/interchange/compare/compare_fixture.h: the main window on the factory
// layouts with the Reports window connected, for comparisons run as the File
// Compare window's OK runs them: the report choices, the worksheet kept, what
// the report left in the window, the clipboard or a file.
#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "core/common.h"
#include "core/one_window.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/main_window.h"
#include "support/show_builder.h"

class Comparing : public MainWindowShown {
protected:
    Comparing() : MainWindowShown(StartUp::FactoryLayouts) {}
    void SetUp() override {
        MainWindowShown::SetUp();
        for (int kind = 0; kind <= LastKind; ++kind)
            for (int slot = 0; slot <= LastSlot; ++slot) PFontStr(kind, slot) = "Arial";
        for (int side = MarginTop; side <= MarginRight; ++side) Margins(KindReport, side) = 50;
        Init::ConnectReportsWindow();
        // The clipboard outlives a test: a report that never came must not find another's.
        pf::clipboard::Clear();
    }
    void TearDown() override {
        ReleaseWindow<ReportsWnd>();
        MainWindowShown::TearDown();
    }

    // The reports the File Compare window's boxes chose; no paperwork kind.
    static void ChooseReports(std::initializer_list<int> parts) {
        for (int part = CompareAddedItems; part <= LastCompareReport; ++part) ScratchTable(CompareChoiceRow, part) = 0;
        for (int part : parts) ScratchTable(CompareChoiceRow, part) = -1;
        for (int kind = KindMarks; kind <= KindText4; ++kind) WhatToPrint(kind, WhatChoice) = ChoiceNone;
    }
    static void AllReports() {
        ChooseReports(
            {CompareAddedItems, CompareDeletedItems, CompareSoftPatch, CompareChangedItems, CompareChangesByCategory});
    }
    // What the File Compare window's OK does before a comparison runs.
    void BeforeComparing(ReportDestination where) {
        gReportWhere = where;
        if (where == ReportToFile) pf::script::QueueDialogAnswer(pf::DialogAnswer::File(ReportPath()));
        Misc::WorksheetSave();
        ComparePaperwork = -1;
    }
    std::string ReportPath() const { return Folder() + "compare.txt"; }
    // The report as its destination holds it.
    std::string Report(ReportDestination where) const {
        switch (where) {
            case ReportToWindow: return LoadedWindow<ReportsWnd>() ? TheReportsWnd().ReportTxt.Text() : "";
            case ReportToClipboard: return pf::clipboard::GetText();
            case ReportToFile: return pf::PathExists(ReportPath()) ? pf::ReadAll(ReportPath()) : "";
            default: return "";
        }
    }
    // The report's lines, without their line ends.
    std::vector<std::string> ReportLines(ReportDestination where) const {
        std::vector<std::string> lines;
        const std::string text = Report(where);
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find("\r\n", from);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(from, end - from));
            from = end + 2;
        }
        return lines;
    }

    // An item's cells as the worksheet shows them, categories 0..20, with
    // some replaced: the other show's version of it.
    static std::map<int, std::string> CellsOf(int16_t item, const std::map<int, std::string>& changed = {}) {
        std::map<int, std::string> cells;
        for (int category = 0; category <= LastColumnCategory; ++category)
            cells[category] = QW1::FNMakeStringStr(item, category);
        for (const auto& [category, text] : changed) cells[category] = text;
        return cells;
    }
};
