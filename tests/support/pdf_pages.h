// tests/support/pdf_pages.h: what a PDF file draws on each page, as the
// writer laid it down, without the file's dates, ids and offsets.
#pragma once
#include <string>
#include <vector>

// Each page's content stream in page order, inflated; a page or stream the
// reader cannot find or inflate fails the calling test and is left empty.
std::vector<std::string> PdfPageContents(const std::string& pdf);
