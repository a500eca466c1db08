// model/color_templates.h: templates written into Color texts behind the
// template key word (older shows, the version-2 export) and the show's own
// Template column, converted both ways.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Display2 {

// The next part of ParseLine, trimmed: the text before the first of the
// separator characters found (tried in their order while no part is found; a
// separator at the front is cut off), else the whole rest. ParseLine loses
// the part and its separator. Nothing when ParseLine or separators is empty.
std::string FNParseSepStr(std::string_view separators);
// Writes every item's Template into its Color text behind the template key
// word (Color "R02" and Template "G1,G2" give "R02,T:G1,T:G2") and clears the
// Template. An empty key or separator word gets its factory value back first.
// -1 when every item was joined; 0 when a full Color list stopped the joining
// (the user has been told), the items not reached keeping both columns.
int16_t CombineColorTemp();
// Moves the templates written in Color texts into the Template column: each
// Color phrase is split once and all its items take the result; the Color
// phrases no item uses any more go. An empty key word does nothing.
void SplitColorToTemp();
// Tells the user that an older show's templates now have their own column.
void TemplatesMovedNote();

}  // namespace Display2
