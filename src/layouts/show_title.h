// layouts/show_title.h: taking the Show Title window's contents into the show
// before anything reads the title lines or their override flags.
#pragma once

namespace MainCode {

// While the Show Title window is shown: its seven texts into ShowInfo, the
// show marked changed, and its two boxes into the override flags of slot 0
// and of slots 5 to 10. Nothing while it is hidden or closed.
void SaveShowTitleWnd();
// The same, but only when the shown window differs from the show in a title
// line or in what its boxes would set; an untouched window changes nothing.
void SaveChangedShowTitleWnd();

}  // namespace MainCode
