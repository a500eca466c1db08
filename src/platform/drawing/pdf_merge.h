// platform/drawing/pdf_merge.h: one PDF document from documents written apart.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace pf {

// Takes the merged document's bytes in order; false when they cannot be kept.
using PdfOutput = std::function<bool(std::string_view bytes)>;

// The pages of `parts`, each a whole document as Qt's PDF writer writes it,
// as one document given to `out` piece by piece: page i of the result is the
// next page not yet taken of part order[i], and every page of every part is
// taken once. The first part gives the document's information. False, with
// nothing or a part of the document given, when a part cannot be read,
// `order` does not take every page once, or `out` fails.
bool MergePdfParts(const std::vector<std::string_view>& parts, const std::vector<int>& order, const PdfOutput& out);

}  // namespace pf
