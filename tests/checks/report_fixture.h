// tests/checks/report_fixture.h: a report job on the factory layouts with the
// Reports window connected, and the lines the printer recorded. The columns
// and the items come from the show builder.
#pragma once
#include <string>
#include <vector>

#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "checks/reports_finish.h"
#include "draw/output_surface.h"
#include "layouts/builtin/builtin_layouts.h"
#include "platform/scripting/printer_script.h"
#include "print/report_lines.h"
#include "print/report_output.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

class ReportJob : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        Builtin::StoreFactoryLayouts();
        for (int kind = 0; kind <= LastKind; ++kind)
            for (int slot = 0; slot <= LastSlot; ++slot) PFontStr(kind, slot) = "Arial";
        // Half-inch margins, wider than the test printer's borders.
        for (int side = MarginTop; side <= MarginRight; ++side) Margins(KindReport, side) = 50;
        Init::ConnectReportsWindow();
        // What a report job's start does before it opens the report.
        gPwork = KindReport;
        PworkTitle = "ERROR CHECK";
    }
    void TearDown() override {
        ReleaseWindow<ReportsWnd>();
        ShowTables::TearDown();
    }

    static void Open(ReportDestination where) {
        gReportWhere = where;
        MainCode::ReportsInit();
    }

    // Opens a printed report as a job's step finds it: the dialog accepted,
    // output routed to the printer.
    static void OpenOnPrinter() {
        pf::script::QueuePrintDialogAnswer({});
        Open(ReportToPrinter);
        gRouteToPrinter = -1;
        qw::SetTwips();
    }

    static const std::vector<std::vector<std::string>>& Pages() {
        static const std::vector<std::vector<std::string>> none;
        const auto& docs = pf::script::PrintedDocuments();
        return docs.empty() ? none : docs.back().pages;
    }
    // The texts written on a page, in order.
    static std::vector<std::string> Texts(size_t page) {
        std::vector<std::string> texts;
        if (page >= Pages().size()) return texts;
        for (const std::string& line : Pages()[page]) {
            if (line.rfind("Text ", 0) != 0) continue;
            const size_t open = line.find('"');
            texts.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
        }
        return texts;
    }
    // The recorded line that writes the text on the last page, "" for none.
    static std::string TextLine(const std::string& text) {
        if (Pages().empty()) return {};
        for (const std::string& line : Pages().back())
            if (line.rfind("Text ", 0) == 0 && line.find("\"" + text + "\"") != std::string::npos) return line;
        return {};
    }
    // Where the text was written on the last page, in the page's twips (the
    // printer records from its printable corner); -1 when it was not.
    static int TextY(const std::string& text) {
        const std::string line = TextLine(text);
        if (line.empty()) return -1;
        return std::stoi(line.substr(line.find(',') + 1)) + PrinterOffsetY;
    }
    static int TextX(const std::string& text) {
        const std::string line = TextLine(text);
        if (line.empty()) return -1;
        return std::stoi(line.substr(5)) + PrinterOffsetX;
    }
    // A point of the page as the printer records it.
    static std::string Recorded(int x, int y) {
        return std::to_string(x - PrinterOffsetX) + "," + std::to_string(y - PrinterOffsetY);
    }
};
