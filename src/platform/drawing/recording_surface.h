// platform/drawing/recording_surface.h: a surface for tests that keeps every drawing
// operation as a line of text, with its twips, font and colour, page by page.
#pragma once
#include <string>
#include <vector>

#include "platform/drawing/surface.h"

namespace pf {

class RecordingSurface final : public Surface {
public:
    // Measures and maps pixels like a printer of the given twips per pixel
    // (2.4: 600 dpi) with a drawable area of the given twips (letter paper).
    explicit RecordingSurface(double twipsPerPixel = 2.4, double widthTwips = 12240, double heightTwips = 15840);
    ~RecordingSurface() override;

    // Lines look like:
    //   Text 1440,720 "Total" Arial 9.75 bold color 0
    //   Line 0,0 1440,0 color 0 width 1
    //   Box 0,0 1440,720 color 0 width 1 fill none
    // with " dash", " dot" and " mode 6" added where the pen says so.
    const std::vector<std::string>& Lines() const;
    // Every page so far, the current one last.
    const std::vector<std::vector<std::string>>& Pages() const;
    void NewPage();
};

}  // namespace pf
