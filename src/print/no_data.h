// print/no_data.h: telling the user a kind has nothing to show.
#pragma once

namespace Layout2 {

// On the screen only: "Sorry!" and that the kind has nothing to show, once
// per find step, so the repaint its closing causes does not ask again.
void SorryNoData();

}  // namespace Layout2
