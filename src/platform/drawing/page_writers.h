// platform/drawing/page_writers.h: a printed document's pages, painted into the
// printer or the PDF file on threads of their own while the program lays out
// the next pages.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/picture.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/surface_device.h"

class QPainter;
class QPrinter;

namespace pf {

class PainterDevice;

// One drawing call of a page, by value: a record, not a closure, so that a
// page's calls fill one array and laying out a page allocates next to nothing.
struct PaintCall {
    enum class Op : uint8_t { Text, Line, Box, Circle, Point, Image };
    Op op;
    bool outline = false, fill = false;
    int32_t color = 0;  // a box's fill, a point's colour, resolved
    DrawState s;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle's radius in x2, an image's size in x2, y2
    std::string text;
    Picture picture;

    void PaintOn(PainterDevice& d) const;
};

// A page's drawing, recorded on the program's thread and painted on a
// writer's own. Every call carries what it draws by value, so the threads
// share nothing but the queue.
struct PageWork {
    std::vector<PaintCall> calls;
    bool sheetBefore = false;  // a new sheet of paper starts the page
    int orientation = vbPRORPortrait;
    double tppX = 1, tppY = 1, width = 0, height = 0;
};

// Where a document's pages go, in the order handed over.
class PageSink {
public:
    virtual ~PageSink() = default;
    // Waits while the writers are a few pages behind, so that memory stays bounded.
    virtual void Queue(PageWork page) = 0;
    // Waits until every page handed over is painted.
    virtual void Drain() = 0;
    // Whether a page could not be started.
    virtual bool Failed() = 0;
    // The array of calls of a page painted already, for the next page to
    // fill, or an empty one. Its calls are cleared on the program's thread,
    // so that what they hold is freed on the thread that took it.
    virtual std::vector<PaintCall> Spare() = 0;
    // Ends the document: the pages handed over are written, or dropped when
    // it is cancelled. False when the written document could not be finished.
    virtual bool Finish(bool cancel) = 0;
};

// Pages painted on `printer` through `painter`, already begun on it.
std::unique_ptr<PageSink> PrinterPages(QPrinter& printer, QPainter& painter);

// Pages written to the PDF file `printer` is set to write, laid out as its
// pages are; null when the file cannot be written. The document goes to a
// temporary file in the same folder, renamed over the file once it is
// whole: a cancelled or failed document leaves an earlier file as it was.
std::unique_ptr<PageSink> PdfFilePages(const QPrinter& printer);

}  // namespace pf
