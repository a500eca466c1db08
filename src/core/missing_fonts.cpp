// core/missing_fonts.cpp: the list of fonts that could not be used, and its warning.
#include "core/missing_fonts.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"

namespace Misc {

void AddMissingFont(std::string_view fontName, int place) {
    if (fontName.empty() || place < 0) return;
    for (int i = 1; i <= MissingFontCount; ++i)
        if (MissingFontNames(i) == fontName && MissingFontPlaces(i) == place) return;
    if (MissingFontCount >= MissingFontLimit) return;
    // Checked before the count grows, so a place too large for the list
    // leaves no half-made entry behind.
    const int16_t storedPlace = pf::ToInt16(place);
    ++MissingFontCount;
    MissingFontNames(MissingFontCount) = std::string(fontName);
    MissingFontPlaces(MissingFontCount) = storedPlace;
}

void ReportMissingFonts() {
    // A quiet read puts back the user's own show, whose fonts were told of
    // when it was opened.
    if (MissingFontCount <= 0 || QuietShowRead) return;
    ReportText =
        "The following font(s) were specified by the current layout or\r\n"
        "show title but could not be found on this computer and\r\n"
        "have been replaced with the Arial font:\r\n"
        "\r\n";
    for (int i = 1; i <= MissingFontCount; ++i) {
        const int16_t place = MissingFontPlaces(i);
        ReportText += MissingFontNames(i) + " on ";
        if (place == ShowTitlePlace || place < 1) ReportText += "Show Title & Page Header";
        else ReportText += PaperworkTitles(place) + " layout";
        ReportText += "\r\n";
    }
    pf::MsgBox({ReportText, pf::Here()}, pf::vbOKOnly | pf::vbExclamation, "Missing Fonts");
    ReportText.clear();
}

}  // namespace Misc
