// platform/runtime/heap.h: the process's heap policy for large buffers.
#pragma once

namespace pf {

// Keeps buffers of up to 32 MB in the heap, and up to 64 MB of free memory
// with it, instead of mapping them from the system and handing them back at
// every free. Qt's PDF writer takes and frees buffers of 16 MB for every page
// it compresses; faulting them in anew costs more than drawing the page. Set
// once, at the start of the program, before any thread.
void KeepLargeBuffersInHeap();

// Gives the heap's free memory back to the system, after a job that kept
// large buffers in it (the end of a printed document).
void ReturnFreeHeap();

}  // namespace pf
