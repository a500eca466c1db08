// tests/support/pdf_pages.cpp: a reader of the few PDF objects a page's
// drawing is found through: the page tree, the page, its /Contents reference
// and the stream.
#include "support/pdf_pages.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <regex>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The object "<number> 0 obj" at the start of a line.
std::size_t FindObject(const std::string& pdf, long number) {
    const std::string head = "\n" + std::to_string(number) + " 0 obj";
    const std::size_t at = pdf.find(head);
    return at == std::string::npos ? at : at + 1;
}

std::string Inflate(const std::string& packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    std::string out;
    char chunk[1 << 16];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) {
        ADD_FAILURE() << "a page's content stream does not inflate (zlib " << status << ")";
        return {};
    }
    return out;
}

// The stream of the object at `at`, inflated when it says /FlateDecode.
std::string StreamAt(const std::string& pdf, std::size_t at) {
    const std::size_t start = pdf.find("stream\n", at);
    const std::size_t end = start == std::string::npos ? start : pdf.find("endstream", start);
    if (end == std::string::npos) {
        ADD_FAILURE() << "no stream in the object at byte " << at;
        return {};
    }
    const std::string packed = pdf.substr(start + 7, end - start - 7);
    const bool flate = pdf.find("/FlateDecode", at) < start;
    return flate ? Inflate(packed) : packed;
}

// What a command prints; the test fails when it cannot run or fails.
std::string CommandOutput(const std::string& command) {
    const CommandReport result = RunCommand(command);
    EXPECT_EQ(result.status, 0) << "cannot run or failed: " << command;
    return result.text;
}

}  // namespace

// -1 as the status when the command cannot run.
CommandReport RunCommand(const std::string& command) {
    CommandReport result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) result.text.append(chunk, n);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The pages in the order the page tree lists them, which need not be the
// order of their objects in the file.
std::vector<std::string> PdfPageContents(const std::string& pdf) {
    std::vector<std::string> pages;
    const std::size_t tree = pdf.find("/Type /Pages\n");
    const std::size_t kids = tree == std::string::npos ? tree : pdf.find("/Kids", tree);
    const std::size_t close = kids == std::string::npos ? kids : pdf.find(']', kids);
    if (close == std::string::npos) {
        ADD_FAILURE() << "no page tree with /Kids";
        return pages;
    }
    const char* next = pdf.c_str() + pdf.find('[', kids) + 1;
    const char* end = pdf.c_str() + close;
    while (next < end) {
        char* after = nullptr;
        const long page = std::strtol(next, &after, 10);
        if (after == next) break;
        next = std::strchr(after, 'R') + 1;
        const std::size_t at = FindObject(pdf, page);
        const std::size_t contents = at == std::string::npos ? at : pdf.find("/Contents ", at);
        if (contents == std::string::npos || contents > pdf.find("endobj", at)) {
            ADD_FAILURE() << "page object " << page << " is missing or has no /Contents";
            pages.emplace_back();
            continue;
        }
        const long number = std::strtol(pdf.c_str() + contents + 10, nullptr, 10);
        const std::size_t object = FindObject(pdf, number);
        if (object == std::string::npos) {
            ADD_FAILURE() << "no object " << number << " for a page's contents";
            pages.emplace_back();
            continue;
        }
        pages.push_back(StreamAt(pdf, object));
    }
    return pages;
}

CommandReport QpdfCheck(const std::string& path) { return RunCommand("qpdf --check '" + path + "' 2>&1"); }

std::vector<ReaderPage> PdfReaderPages(const std::string& path) {
    std::vector<ReaderPage> pages;
    const std::string info = CommandOutput("pdfinfo -f 1 -l 100000 '" + path + "'");
    const std::regex size(R"(Page +\d+ size: +([0-9.]+ x [0-9.]+) pts)");
    for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator(); ++it)
        pages.push_back({(*it)[1], {}});
    for (std::size_t page = 1; page <= pages.size(); ++page) {
        const std::string at = std::to_string(page);
        std::string text = CommandOutput("pdftotext -q -f " + at + " -l " + at + " '" + path + "' -");
        text.erase(text.find_last_not_of("\n\f ") + 1);
        pages[page - 1].text = text;
    }
    return pages;
}
