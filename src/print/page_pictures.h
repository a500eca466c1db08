// print/page_pictures.h: loading the layout's two pictures, the current
// kind's body graphic and the shared header graphic, before a page is laid out.
#pragma once

namespace MainCode3 {

// Loads the body graphic of gPwork into BodyPicture and the header graphic
// into HeaderPicture, each when its file exists (else the holder is emptied),
// and keeps their sizes in twips in the layout: slot 13's height, width and
// rectangle, slot 11's height and width.
void SetPictures();

}  // namespace MainCode3
