// counting/frames_question.cpp: the frames question around the AskFPI dialog.
#include "counting/frames_question.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "counting/AskFPI.h"
#include "draw/output_surface.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"

namespace {

constexpr int16_t FramesPerCircuit = 2;
constexpr int16_t FramesPerSheet = 3;

}  // namespace

namespace Dialogs {

int16_t FNAskFramesPerInst(int16_t slot, int16_t kind, int16_t current) {
    ErrorTrap trap("FNAskFramesPerInst", "Dialogs");
    int16_t answer = 0;
    std::string name;
    // The question is asked on the screen: measuring must not follow the printer meanwhile.
    trap(1, [] {
        if (gPrintItOut) {
            gRouteToPrinter = 0;
            qw::SetTwips();
        }
    });
    trap(2, [&] { name = QW2::TrimAll(CategoryPhrases(slot, InstrumentTypeList)); });
    trap(3, [&] {
        if (name.empty()) {
            answer = -1;
            return;
        }
        std::string question;
        if (kind == FramesPerCircuit) question = "How many color frames per circuit are there in a " + name + "?";
        else if (kind == FramesPerSheet) question = "How many " + name + " frames will fit on one sheet?";
        AskFPIAnswer = 0;
        pf::SetScreenMousePointer(pf::vbDefault);
        AskFPI dialog;
        dialog.Load();
        dialog.QuestionTxt.SetCaption(question);
        dialog.AnswerEF.SetText(std::to_string(current));
        dialog.Show(pf::vbModal);
        answer = AskFPIAnswer;
    });
    trap(4, [] {
        if (gPrintItOut) {
            gRouteToPrinter = -1;
            qw::SetTwips();
        }
    });
    trap(5, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    return answer;
}

}  // namespace Dialogs
