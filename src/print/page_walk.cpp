// print/page_walk.cpp: the page walk of an ordinary paperwork page.
#include "print/page_walk.h"

namespace MainCode2 {

int16_t FNPrePrintThePage(int16_t, int16_t first, int16_t last, int16_t, const std::string&, int16_t, int16_t) {
    return last < first ? first : last;
}

}  // namespace MainCode2

namespace MainCode3 {

int16_t FNPrintThePage(int16_t, int16_t first, int16_t last, int16_t, const std::string&, int16_t, int16_t) {
    return last < first ? first : last;
}

}  // namespace MainCode3
