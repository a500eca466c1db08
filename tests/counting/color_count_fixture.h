// tests/counting/color_count_fixture.h: a color count's report written
// straight to a destination: units with their color texts as the count finds
// them in the saved list, the counting list, and the frames questions
// answered.
#pragma once
#include <string>
#include <vector>

#include "checks/report_fixture.h"
#include "counting/AskFPI.h"
#include "counting/color_count.h"
#include "counting/count_road.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"

class ColorCount : public ReportJob {
protected:
    void SetUp() override {
        ReportJob::SetUp();
        // Type 1, Source 4: label A, a 7.5-inch round frame, 1 per circuit.
        FillNames(InstrumentTypeList, {"Source 4", "Fresnel"});
        FrameSizes(1, 0) = 750;
        TypeDetails(1, TypeFrameLabel) = 1;
        TypeDetails(1, TypeFramesPerCircuit) = 1;
        TypeDetails(2, TypeFramesPerCircuit) = 2;
        gCountCat = ColorCategory;
        gCountHow = 1;
        ShowChanged = 0;
    }
    // A unit of the type whose color text is text, as the count finds it in
    // the saved list.
    // At position, a slot of the Position list, when not 0.
    static void Unit(int type, const std::string& text, int position = 0) {
        const int16_t item = AddItem({{TypeCategory, type}, {ColorCategory, 0}, {PositionCategory, position}});
        const int16_t slot = int16_t(item + 1);
        SavedPhrases(slot) = text;
        ItemTable(item, ColorCategory) = slot;
    }
    // The counting list, every name marked.
    static void Counted(const std::vector<std::string>& names) {
        FillNames(ColorList, names);
        for (int slot = 1; slot <= int(names.size()); ++slot) ListMarks(ColorList, slot) = -1;
    }
    // Colors L10, L11, ..., count of them, each on a unit of its own, counted.
    static void ManyColors(int count) {
        std::vector<std::string> names;
        for (int i = 10; i < 10 + count; ++i) {
            names.push_back("L" + std::to_string(i));
            Unit(1, names.back());
        }
        Counted(names);
    }
    // The report opened on where and written by write over the whole
    // counting list (or the Position list) and every item, in their order;
    // the printed names' column as wide as widest twips.
    template <class Writer>
    static void RunWith(ReportDestination where, int16_t last, Writer write, int16_t widest = 0) {
        if (where == ReportToPrinter) pf::script::QueuePrintDialogAnswer({});
        Open(where);
        for (int i = 0; i < gTN; ++i) ScratchList(i) = int16_t(i);
        PrintSteps(KindReport, PrintStepPageNumber) = 1;
        PrintSteps(KindReport, Count::StepWidest) = widest;
        PrintSteps(KindReport, Count::StepSheets) = 0;
        if (where == ReportToPrinter) {
            gRouteToPrinter = -1;
            qw::SetTwips();
        }
        EXPECT_EQ(write(int16_t(1), last, int16_t(0), int16_t(gTN - 1)), last + 1);
        gRouteToPrinter = 0;
        qw::SetTwips();
    }
    static void RunCount(ReportDestination where) { RunWith(where, gEX(ColorList), MainCode::FNCountColorRegular); }
    static std::string Shown() {
        Report::ReportsFinito(-1);
        return TheReportsWnd().ReportTxt.Text();
    }
    // The questions asked, each answered with the text typed or, for "-", by
    // "Do not count this instrument type".
    std::vector<std::string> questions_;
    void Answer(const std::string& typed, int times) {
        for (int i = 0; i < times; ++i)
            pf::script::QueueModal([this, typed](pf::Form& form) {
                auto& dialog = static_cast<AskFPI&>(form);
                questions_.push_back(dialog.QuestionTxt.Caption() + " [" + dialog.AnswerEF.Text() + "]");
                if (typed == "-") {
                    pf::user::Click(dialog.NoCountBtn);
                    return;
                }
                dialog.AnswerEF.SetText(typed);
                pf::user::Click(dialog.OKBtn);
            });
    }
};
