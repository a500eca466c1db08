// print/page_pictures.cpp: the body and header pictures of a page.
#include "print/page_pictures.h"

#include <cstdint>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "platform/drawing/picture.h"
#include "platform/runtime/rt.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"

namespace {

// A picture beyond the 16-bit page is left to the measuring pass, which refuses it with a message.
bool FitsInTwips(const pf::Picture& picture) {
    // The sizes are rounded into 16-bit layout cells; 32767.5 is where rounding could first give
    // 32768, one more than such a cell holds.
    return picture.HeightTwips() < 32767.5 && picture.WidthTwips() < 32767.5;
}

}  // namespace

namespace MainCode3 {

// Handles the two pictures one after the other; a missing body graphic does not keep the header
// graphic from being loaded.
void SetPictures() {
    ErrorTrap trap("SetPictures", "MainCode3");
    bool bodyThere = false;
    trap(1, [&] { bodyThere = qw::FileExists(BodyGraphics(gPwork)); });
    if (bodyThere) {
        trap(2, [] { BodyPicture = pf::LoadPicture(BodyGraphics(gPwork)); });
        trap(3, [] {
            if (!FitsInTwips(BodyPicture)) return;
            const int16_t height = pf::CInt(BodyPicture.HeightTwips());
            const int16_t width = pf::CInt(BodyPicture.WidthTwips());
            PInfo(gPwork, SlotBodyGraphic, AttrBottom) = height;
            PInfo(gPwork, SlotBodyGraphic, AttrRight) = width;
            // The rectangle keeps its stored top and left and takes its size from the picture: a
            // top of 1000 and a height of 2400 give a bottom of 3400.
            PInfo(gPwork, SlotBodyGraphic, AttrDrawnBottom) =
                pf::ToInt16(int32_t{PInfo(gPwork, SlotBodyGraphic, AttrDrawnTop)} + height);
            PInfo(gPwork, SlotBodyGraphic, AttrDrawnRight) =
                pf::ToInt16(int32_t{PInfo(gPwork, SlotBodyGraphic, AttrDrawnLeft)} + width);
        });
    } else {
        // Emptied so that a picture loaded for another kind does not stay in the holder.
        BodyPicture = pf::Picture();
    }
    bool headerThere = false;
    trap(4, [&] { headerThere = qw::FileExists(HeaderGraphic); });
    if (!headerThere) {
        HeaderPicture = pf::Picture();
        return;
    }
    trap(5, [] { HeaderPicture = pf::LoadPicture(HeaderGraphic); });
    trap(6, [] {
        // A picture that is too large stays loaded, but the size cells keep their former values.
        if (!FitsInTwips(HeaderPicture)) return;
        PInfo(gPwork, SlotHeaderGraphic, AttrBottom) = pf::CInt(HeaderPicture.HeightTwips());
        PInfo(gPwork, SlotHeaderGraphic, AttrRight) = pf::CInt(HeaderPicture.WidthTwips());
    });
}

}  // namespace MainCode3
