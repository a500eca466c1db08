// tests/support/pdf_pages.h: what a PDF file draws on each page, as the
// writer laid it down, without the file's dates, ids and offsets.
#pragma once
#include <string>
#include <vector>

// Each page's content stream in page order, inflated; a page or stream the
// reader cannot find or inflate fails the calling test and is left empty.
std::vector<std::string> PdfPageContents(const std::string& pdf);

// What a PDF reader (poppler's pdfinfo and pdftotext) finds on each page: its
// size in points ("612 x 792") and its text, read through the page's fonts.
// A file the reader cannot read fails the calling test.
struct ReaderPage {
    std::string size, text;
    bool operator==(const ReaderPage&) const = default;
};
std::vector<ReaderPage> PdfReaderPages(const std::string& path);

// A command's exit status (-1 when it could not run) and what it printed.
struct CommandReport {
    int status = -1;
    std::string text;
};
// What a shell command prints on its standard output, and its exit status.
CommandReport RunCommand(const std::string& command);
// What `qpdf --check` finds in a PDF file: status 0 when the file is sound,
// 2 with errors, 3 with warnings, and its report.
CommandReport QpdfCheck(const std::string& path);
