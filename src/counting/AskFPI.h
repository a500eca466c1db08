// counting/AskFPI.h: the question how many color frames an instrument type
// takes per circuit, or how many of its frames fit on one color sheet.
#pragma once
#include <cstdint>
#include <string>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

// The dialog's answer: 0 until answered, -1 "Do not count this instrument
// type", else the number accepted by OK (0 to 999).
extern int16_t AskFPIAnswer;

class AskFPI : public pf::Form {
public:
    AskFPI();

    pf::Label QuestionTxt{this, "QuestionTxt"};
    pf::TextBox AnswerEF{this, "AnswerEF"};
    pf::CommandButton OKBtn{this, "OKBtn"};
    pf::CommandButton NoCountBtn{this, "NoCountBtn"};

private:
    void Form_Activate() override;
    void OKBtn_Click();
    void NoCountBtn_Click();
};

// The number an answer text stands for: its leading number made whole
// (halves to even); anything below 0 or above 999 is 1.
int16_t FramesAnswerOf(const std::string& text);
