// platform/runtime/heap.cpp: the heap policy through glibc's malloc settings.
#include "platform/runtime/heap.h"

#include <malloc.h>

namespace pf {

void KeepLargeBuffersInHeap() {
    constexpr int kMmapThreshold = 32 << 20;  // above the PDF writer's buffers; the most allowed
    constexpr int kTrimThreshold = 64 << 20;  // room for a page's two buffers and zlib's
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

void ReturnFreeHeap() { malloc_trim(0); }

}  // namespace pf
