// print/print_job.h: the print job: starting it, the loop that runs it one
// step per turn, and the step of the kind in hand.
#pragma once

namespace PrintChoices {

// Runs the job PrintoutInit started, one step per turn with the window
// system served between turns, until it ends or "Cancel Printing" stops it.
void DoPrinting();

}  // namespace PrintChoices
