// platform/drawing/page_writers.cpp: the threads that paint a document's pages.
#include "platform/drawing/page_writers.h"

#include <pthread.h>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/drawing/painter_device.h"
#include "platform/drawing/pdf_merge.h"
#include "platform/runtime/heap.h"

namespace pf {

void PaintCall::PaintOn(PainterDevice& d) const {
    switch (op) {
        case Op::Text: d.Text(s, x1, y1, text); break;
        case Op::Line: d.Line(s, x1, y1, x2, y2); break;
        case Op::Box: d.Box(s, x1, y1, x2, y2, outline, fill, color); break;
        case Op::Circle: d.Circle(s, x1, y1, x2); break;
        case Op::Point: d.Point(s, x1, y1, color); break;
        case Op::Image: d.ImageSized(s, picture, x1, y1, x2, y2); break;
    }
}

namespace {

QPageLayout::Orientation QtOrientation(int orientation) {
    return orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Paints pages on its own thread, in the order handed over, on a painter that
// is begun on the target already or is begun with the first page. Only the
// writer touches the target and the painter until Drain or Stop returns.
class PageWriter final : public PainterDevice {
public:
    // `printer`, when the target is one, is told when the document is cancelled.
    PageWriter(QPagedPaintDevice& target, QPainter& painter, QPrinter* printer)
        : PainterDevice(true), target_(target), painter_(painter), printer_(printer), thread_([this] { Run(); }) {}
    ~PageWriter() override { Stop(true); }

    double TwipsPerPixelX() const override { return page_->tppX; }
    double TwipsPerPixelY() const override { return page_->tppY; }
    double WidthTwips() const override { return page_->width; }
    double HeightTwips() const override { return page_->height; }
    void Clear() override {}

    void Queue(PageWork page) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return waiting_.size() < kMostWaiting; });
        waiting_.push_back(std::move(page));
        ready_.notify_one();
    }
    void Drain() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return waiting_.empty() && !painting_; });
    }
    bool Failed() {
        std::lock_guard lock(mutex_);
        return failed_;
    }
    // A painted page's array of calls, or an empty one.
    std::vector<PaintCall> Spare() {
        std::lock_guard lock(mutex_);
        if (spare_.empty()) return {};
        std::vector<PaintCall> calls = std::move(spare_.back());
        spare_.pop_back();
        return calls;
    }
    // Paints what is waiting, or drops it when the document is cancelled, and
    // ends the document and the thread.
    void Stop(bool cancel) {
        {
            std::lock_guard lock(mutex_);
            if (cancel) waiting_.clear();
            cancelled_ = cancelled_ || cancel;
            stopping_ = true;
        }
        ready_.notify_one();
        room_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

protected:
    QPainter* Begin() override { return &painter_; }
    void End() override {}
    bool RasterOps() const override { return false; }

private:
    static constexpr std::size_t kMostWaiting = 4;
    static constexpr std::size_t kMostSpare = 2;

    // The document ends on this thread: its fonts, which the writer embeds at
    // the end, live in this thread's font cache.
    void Run() {
        pthread_setname_np(pthread_self(), "qw-page-writer");  // as profilers and debuggers list it
        for (;;) {
            PageWork page;
            bool failed = false;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [&] { return !waiting_.empty() || stopping_; });
                if (waiting_.empty()) {
                    if (cancelled_ && printer_) printer_->abort();
                    if (painter_.isActive()) painter_.end();
                    ForgetFonts();
                    return;
                }
                page = std::move(waiting_.front());
                waiting_.pop_front();
                painting_ = true;
                failed = failed_;
            }
            room_.notify_one();
            if (!failed) failed = !Paint(page);

            {
                std::lock_guard lock(mutex_);
                painting_ = false;
                failed_ = failed;
                if (spare_.size() < kMostSpare) spare_.push_back(std::move(page.calls));
            }
            idle_.notify_all();
        }
    }

    bool Paint(const PageWork& page) {
        page_ = &page;
        if (!painter_.isActive()) {
            target_.setPageOrientation(QtOrientation(page.orientation));
            if (!painter_.begin(&target_)) return false;
            styled_ = false;
        } else if (page.sheetBefore) {
            target_.setPageOrientation(QtOrientation(page.orientation));
            if (!target_.newPage()) return false;
        }
        if (!styled_) UseOwnStyles(painter_);
        styled_ = true;
        for (const PaintCall& call : page.calls) call.PaintOn(*this);
        return true;
    }

    QPagedPaintDevice& target_;
    QPainter& painter_;
    QPrinter* printer_;
    const PageWork* page_ = nullptr;  // the writer's own
    bool styled_ = false;             // the painter draws with this device's own pen and brush
    std::mutex mutex_;
    std::condition_variable ready_, room_, idle_;
    std::deque<PageWork> waiting_;
    std::vector<std::vector<PaintCall>> spare_;  // painted pages' calls, still holding what they drew
    bool painting_ = false, stopping_ = false, cancelled_ = false, failed_ = false;
    std::thread thread_;  // last: starts once the rest is built
};

class PrinterSink final : public PageSink {
public:
    PrinterSink(QPrinter& printer, QPainter& painter) : writer_(printer, painter, &printer) {}
    void Queue(PageWork page) override { writer_.Queue(std::move(page)); }
    void Drain() override { writer_.Drain(); }
    bool Failed() override { return writer_.Failed(); }
    std::vector<PaintCall> Spare() override { return writer_.Spare(); }
    bool Finish(bool cancel) override {
        writer_.Stop(cancel);
        return true;
    }

private:
    PageWriter writer_;
};

// One PDF writer cannot be shared between threads, and its page compression
// costs as much as painting: each of a few writers paints every few pages
// into a document of its own, in memory, and the documents are joined into
// the file at the end.
class PdfSink final : public PageSink {
public:
    PdfSink(const QPrinter& printer, std::unique_ptr<QSaveFile> file) : file_(std::move(file)) {
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 2, 8);
        for (int i = 0; i < count; ++i) parts_.push_back(std::make_unique<Part>(printer));
    }
    ~PdfSink() override { Finish(true); }

    // Pages go to the parts in turn.
    void Queue(PageWork page) override {
        const std::size_t part = order_.size() % parts_.size();
        order_.push_back(static_cast<int>(part));
        parts_[part]->writer->Queue(std::move(page));
    }
    void Drain() override {
        for (auto& part : parts_) part->writer->Drain();
    }
    bool Failed() override {
        return std::any_of(parts_.begin(), parts_.end(), [](const auto& part) { return part->writer->Failed(); });
    }
    // First from the part the next page goes to: its last page is the oldest.
    std::vector<PaintCall> Spare() override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            std::vector<PaintCall> calls = parts_[(order_.size() + i) % parts_.size()]->writer->Spare();
            if (calls.capacity() > 0) return calls;
        }
        return {};
    }
    bool Finish(bool cancel) override {
        if (!file_) return true;
        for (auto& part : parts_) part->writer->Stop(cancel);
        // The page buffers the writers kept in the heap go back to the system.
        ReturnFreeHeap();
        // Renamed over the file only when whole: otherwise the temporary goes
        // and a file printed earlier stays as it was.
        const bool written = !cancel && !Failed() && Write() && file_->commit();
        file_.reset();
        return written || cancel;
    }

private:
    struct Part {
        explicit Part(const QPrinter& printer) : pdf(&buffer) {
            buffer.open(QIODevice::WriteOnly);
            pdf.setPdfVersion(printer.pdfVersion());
            pdf.setResolution(printer.resolution());
            pdf.setPageLayout(printer.pageLayout());
            pdf.setTitle(printer.docName());
            pdf.setCreator(printer.creator());
            writer = std::make_unique<PageWriter>(pdf, painter, nullptr);
        }
        std::string_view Bytes() const {
            const QByteArray& bytes = buffer.data();
            return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
        }
        QBuffer buffer;
        QPdfWriter pdf;
        QPainter painter;
        std::unique_ptr<PageWriter> writer;  // last: stops before the rest goes
    };

    bool Write() {
        std::vector<std::string_view> written;
        const std::size_t used = std::min(parts_.size(), order_.size());
        for (std::size_t i = 0; i < used; ++i) written.push_back(parts_[i]->Bytes());
        const PdfOutput toFile = [this](std::string_view bytes) {
            const auto size = static_cast<qint64>(bytes.size());
            return file_->write(bytes.data(), size) == size;
        };
        return MergePdfParts(written, order_, toFile) && file_->flush();
    }

    std::unique_ptr<QSaveFile> file_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::vector<int> order_;  // each page's part
};

}  // namespace

std::unique_ptr<PageSink> PrinterPages(QPrinter& printer, QPainter& painter) {
    return std::make_unique<PrinterSink>(printer, painter);
}

std::unique_ptr<PageSink> PdfFilePages(const QPrinter& printer) {
    // Written to a temporary file beside it, renamed over it at the end.
    auto file = std::make_unique<QSaveFile>(printer.outputFileName());
    if (!file->open(QIODevice::WriteOnly)) return nullptr;
    return std::make_unique<PdfSink>(printer, std::move(file));
}

}  // namespace pf
