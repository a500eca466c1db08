// print/print_job.h: the print job: starting it, the loop that runs it one
// step per turn, and the step of the kind in hand.
#pragma once

namespace MainCode4 {

// gSomethingToPrint -1 when any kind 0 to 23 is chosen in WhatToPrint, else 0.
void AnythingToPrint();
// Starts a job for the chosen kinds: the control systems to repeat, the Print
// dialog, each kind's step count, first step and first page number, the page
// geometry and the column survey. A cancelled dialog sets PrintCancelled and
// leaves every kind before its first step, so the loop ends the job at once.
void PrintoutInit();
// One step of kind gPwork, or past a kind not chosen (or every kind once the
// job is cancelled); after kind 23 the job ends: the document ended, the
// progress window closed, the comparison's items removed, the worksheet
// back and, when sounds are on, the fanfare.
void PrintPworkCore();

}  // namespace MainCode4

namespace PrintChoices {

// Runs the job PrintoutInit started, one step per turn with the window
// system served between turns, until it ends or "Cancel Printing" stops it:
// then the pages sent so far end the document, without the fanfare.
void DoPrinting();

}  // namespace PrintChoices
