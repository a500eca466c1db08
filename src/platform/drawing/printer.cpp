// platform/drawing/printer.cpp: the printer, its document and its dialogs.
#include "platform/drawing/printer.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/drawing/page_writers.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/recording_device.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/script_internal.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form_internal.h"

namespace pf {

namespace {

struct Paper {
    int number;
    QPageSize::PageSizeId id;
};
constexpr Paper kPapers[] = {
    {vbPRPSLetter, QPageSize::Letter},
    {vbPRPSLetterSmall, QPageSize::Letter},
    {vbPRPSTabloid, QPageSize::Tabloid},
    {vbPRPSLedger, QPageSize::Ledger},
    {vbPRPSLegal, QPageSize::Legal},
    {vbPRPSStatement, QPageSize::Statement},
    {vbPRPSExecutive, QPageSize::Executive},
    {vbPRPSA3, QPageSize::A3},
    {vbPRPSA4, QPageSize::A4},
    {vbPRPSA4Small, QPageSize::A4},
    {vbPRPSA5, QPageSize::A5},
    {vbPRPSB4, QPageSize::JisB4},
    {vbPRPSB5, QPageSize::JisB5},
    {vbPRPSFolio, QPageSize::Folio},
    {vbPRPSQuarto, QPageSize::Quarto},
    {vbPRPS10x14, QPageSize::Imperial10x14},
    {vbPRPS11x17, QPageSize::Tabloid},
};

const Paper* FindPaper(int number) {
    for (const Paper& p : kPapers)
        if (p.number == number) return &p;
    return nullptr;
}

int PaperNumber(QPageSize::PageSizeId id) {
    for (const Paper& p : kPapers)
        if (p.id == id) return p.number;
    return vbPRPSUser;
}

struct Settings {
    int orientation = vbPRORPortrait;
    int paper = vbPRPSLetter;
    int copies = 1;
    int duplex = vbPRDPSimplex;
};

struct Geometry {
    int dpiX = 600, dpiY = 600;
    int physW = 0, physH = 0, offX = 0, offY = 0, printW = 0, printH = 0;
};

struct ScriptState {
    std::vector<script::PrintedDocument> documents;
    bool recordLines = true;
    std::string pdfPath;
    int dpi = 600;
    std::deque<script::PrintDialogAnswer> answers;
    std::vector<script::ShownPrintDialog> shown;
    int sheetW = -1, sheetH = -1;  // -1: the paper size's own
    bool bordersSet = false;
    int borderL = 0, borderT = 0, borderR = 0, borderB = 0;
    std::vector<std::string> names{"Qwendolrake Test Printer"};
    std::string current = "Qwendolrake Test Printer";
    std::string systemDefault = "Qwendolrake Test Printer";
};
ScriptState& S() {
    static ScriptState state;
    return state;
}

// A paper's size in pixels: asked for every twips-to-pixel step, so kept.
QSize PaperPixels(QPageSize::PageSizeId id, int dpi) {
    static std::map<std::pair<QPageSize::PageSizeId, int>, QSize> sizes;
    const auto key = std::make_pair(id, dpi);
    auto found = sizes.find(key);
    if (found == sizes.end()) found = sizes.emplace(key, QPageSize(id).sizePixels(dpi)).first;
    return found->second;
}

// The scripted printer's unprintable edges: a sixth of an inch at the sides,
// a fifth at top and bottom, as a laser printer has, unless the script sets
// its sheet or borders.
Geometry TestGeometry(const Settings& s, int dpi) {
    Geometry g;
    g.dpiX = g.dpiY = dpi;
    const Paper* paper = FindPaper(s.paper);
    const QSize size = PaperPixels(paper ? paper->id : QPageSize::Letter, dpi);
    g.physW = S().sheetW >= 0 ? S().sheetW : size.width();
    g.physH = S().sheetH >= 0 ? S().sheetH : size.height();
    int left = dpi / 6, top = dpi / 5, right = left, bottom = top;
    if (S().bordersSet) {
        left = S().borderL;
        top = S().borderT;
        right = S().borderR;
        bottom = S().borderB;
    }
    if (s.orientation == vbPRORLandscape) {
        std::swap(g.physW, g.physH);
        std::swap(left, top);
        std::swap(right, bottom);
    }
    g.offX = left;
    g.offY = top;
    g.printW = std::max(0, g.physW - left - right);
    g.printH = std::max(0, g.physH - top - bottom);
    return g;
}

Geometry QtGeometry(const QPrinter& printer) {
    Geometry g;
    g.dpiX = g.dpiY = printer.resolution();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    g.physW = paper.width();
    g.physH = paper.height();
    g.offX = page.left() - paper.left();
    g.offY = page.top() - paper.top();
    g.printW = page.width();
    g.printH = page.height();
    return g;
}

QPrinter::DuplexMode QtDuplex(int duplex) {
    switch (duplex) {
        case vbPRDPHorizontal: return QPrinter::DuplexLongSide;
        case vbPRDPVertical: return QPrinter::DuplexShortSide;
        default: return QPrinter::DuplexNone;
    }
}

int DuplexNumber(QPrinter::DuplexMode mode) {
    switch (mode) {
        case QPrinter::DuplexLongSide: return vbPRDPHorizontal;
        case QPrinter::DuplexShortSide: return vbPRDPVertical;
        default: return vbPRDPSimplex;
    }
}

// The layout a setting asks for; the margins are the printable area's edges.
void ApplySettings(QPrinter& printer, const Settings& s) {
    const Paper* paper = FindPaper(s.paper);
    if (paper) printer.setPageSize(QPageSize(paper->id));
    printer.setPageOrientation(s.orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);
    printer.setCopyCount(s.copies);
    printer.setDuplex(QtDuplex(s.duplex));
}

Settings ReadSettings(const QPrinter& printer) {
    Settings s;
    s.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
    s.paper = PaperNumber(printer.pageLayout().pageSize().id());
    s.copies = std::max(1, printer.copyCount());
    s.duplex = DuplexNumber(printer.duplex());
    return s;
}

}  // namespace

class PrintDevice final : public SurfaceDevice {
public:
    PrintDevice() : scripted_(script::Active()) {
        if (!scripted_) OpenSystemPrinter();
    }

    double TwipsPerPixelX() const override { return 1440.0 / Geo().dpiX; }
    double TwipsPerPixelY() const override { return 1440.0 / Geo().dpiY; }
    double WidthTwips() const override { return Geo().printW * TwipsPerPixelX(); }
    double HeightTwips() const override { return Geo().printH * TwipsPerPixelY(); }

    void Text(const DrawState& s, double x, double y, std::string_view text) override {
        Touch();
        if (RecordingDevice* lines = Lines()) lines->Text(s, x, y, text);
        if (PaintCall* call = Paint(PaintCall::Op::Text, s, x, y)) call->text = text;
    }
    void Line(const DrawState& s, double x1, double y1, double x2, double y2) override {
        Touch();
        if (RecordingDevice* lines = Lines()) lines->Line(s, x1, y1, x2, y2);
        Paint(PaintCall::Op::Line, s, x1, y1, x2, y2);
    }
    void Box(const DrawState& s, double x1, double y1, double x2, double y2, bool outline, bool fill,
             int32_t fillColor) override {
        Touch();
        if (RecordingDevice* lines = Lines()) lines->Box(s, x1, y1, x2, y2, outline, fill, fillColor);
        if (PaintCall* call = Paint(PaintCall::Op::Box, s, x1, y1, x2, y2)) {
            call->outline = outline;
            call->fill = fill;
            call->color = ResolveColor(fillColor);
        }
    }
    void Circle(const DrawState& s, double x, double y, double radius) override {
        Touch();
        if (RecordingDevice* lines = Lines()) lines->Circle(s, x, y, radius);
        Paint(PaintCall::Op::Circle, s, x, y, radius);
    }
    void Point(const DrawState& s, double x, double y, int32_t color) override {
        Touch();
        if (RecordingDevice* lines = Lines()) lines->Point(s, x, y, color);
        if (PaintCall* call = Paint(PaintCall::Op::Point, s, x, y)) call->color = ResolveColor(color);
    }
    void Image(const DrawState& s, const Picture& picture, double x, double y) override {
        Touch();
        if (RecordingDevice* lines = Lines()) lines->Image(s, picture, x, y);
        // The picture's size in twips may read the screen: taken here, on the program's thread.
        if (PaintCall* call = Paint(PaintCall::Op::Image, s, x, y, picture.WidthTwips(), picture.HeightTwips()))
            call->picture = picture;
    }
    // Paper cannot be cleared: the page is whatever was drawn.
    void Clear() override {}

    // Asked for every twips-to-pixel step: the system printer's is kept until its settings change.
    Geometry Geo() const {
        if (!system_) return TestGeometry(settings_, S().dpi);
        if (!systemGeo_) systemGeo_ = QtGeometry(*system_);
        return *systemGeo_;
    }
    const Settings& Get() const { return settings_; }

    // The writer is idle before the printer changes, and the geometry is read at once.
    void Set(const Settings& s) {
        if (pages_) pages_->Drain();
        settings_ = s;
        systemGeo_.reset();
        if (system_) {
            ApplySettings(*system_, settings_);
            systemGeo_ = QtGeometry(*system_);
        }
    }

    std::string Name() const {
        if (!system_) return S().current;
        if (system_->outputFormat() == QPrinter::PdfFormat) return "PDF";
        return FromUnicode(system_->printerName());
    }

    void NewPage() {
        Begin();
        if (pending_) EmitPage();
        pending_ = true;
        ++page_;
    }

    void EndDoc(bool abort) {
        fileChosen_ = false;
        if (!open_) return;
        bool written = true;
        if (pages_) {
            if (!abort) pages_->Queue(std::move(work_));
            written = pages_->Finish(abort);
            pages_.reset();
            work_ = {};
        }
        if (recorder_) {
            script::PrintedDocument& doc = S().documents.back();
            doc.pages = std::move(recorder_->Pages());
            doc.ended = !abort;
            doc.aborted = abort;
        }
        recorder_.reset();
        pdf_.reset();
        target_ = nullptr;
        open_ = pending_ = false;
        page_ = 1;
        if (!written) Raise(ErrPrinter, "Printer error");
    }

    int Page() const { return page_; }
    bool Started() const { return open_; }

    // What the script's reader sees: finished documents and the open one.
    void SyncOpenDocument() const {
        if (recorder_) S().documents.back().pages = recorder_->Pages();
    }

    // The scripted printer is always a fresh one.
    void ResetForScript() {
        EndDoc(true);
        system_.reset();
        scripted_ = true;
        settings_ = Settings{};
    }

    // With the script off the system's printer is the program's again.
    void EndScript() {
        EndDoc(true);
        scripted_ = false;
        OpenSystemPrinter();
    }

    void SetOutputFile(const std::string& path) {
        if (!system_ || system_->outputFormat() != QPrinter::PdfFormat) return;
        system_->setOutputFileName(ToQString(path));
        fileChosen_ = true;
    }

    bool Scripted() const { return scripted_; }
    QPrinter* System() const { return system_.get(); }
    void ReadBack() {
        if (pages_) pages_->Drain();
        settings_ = ReadSettings(*system_);
        systemGeo_ = QtGeometry(*system_);
    }

    // Another installed printer, with its own settings; "PDF" is the file printer.
    void SelectSystem(const std::string& name) {
        if (open_) Raise(ErrPrinter, "Printer error");  // not in the middle of a document
        if (name == "PDF") {
            if (system_->outputFormat() != QPrinter::PdfFormat) TakePrinter(FilePrinter());
            return;
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(name));
        if (info.isNull()) Raise(ErrPrinter, "Printer error");
        TakePrinter(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
    }

private:
    void Begin() {
        if (!open_) StartDocument();
    }

    // The recorder's text lines, unless the script keeps none this document.
    RecordingDevice* Lines() const { return keepLines_ ? recorder_.get() : nullptr; }

    // Colors the writer's thread needs no palette for.
    static DrawState Own(const DrawState& s) {
        DrawState own = s;
        own.penColor = ResolveColor(s.penColor);
        own.fillColor = ResolveColor(s.fillColor);
        return own;
    }

    // A call for the writer, when a document is painted; null otherwise.
    PaintCall* Paint(PaintCall::Op op, const DrawState& s, double x1, double y1, double x2 = 0, double y2 = 0) {
        if (!pages_) return nullptr;
        PaintCall& call = work_.calls.emplace_back();
        call.op = op;
        call.s = Own(s);
        call.x1 = x1;
        call.y1 = y1;
        call.x2 = x2;
        call.y2 = y2;
        return &call;
    }

    // The next page, with room for as many calls as the page before had.
    PageWork NextWork(bool sheetBefore) const {
        const Geometry g = Geo();
        const double tppX = 1440.0 / g.dpiX, tppY = 1440.0 / g.dpiY;
        PageWork next{pages_ ? pages_->Spare() : std::vector<PaintCall>{},
                      sheetBefore,
                      settings_.orientation,
                      tppX,
                      tppY,
                      g.printW * tppX,
                      g.printH * tppY};
        next.calls.clear();
        next.calls.reserve(work_.calls.size());
        return next;
    }

    void OpenSystemPrinter() {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        TakePrinter(info.isNull() ? FilePrinter() : std::make_unique<QPrinter>(info, QPrinter::HighResolution));
    }

    // The file printer; the program folder's "Printout.pdf" is the name it
    // offers first.
    static std::unique_ptr<QPrinter> FilePrinter() {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(600);
        printer->setOutputFileName(ToQString(ProgramFolder() + "Printout.pdf"));
        return printer;
    }

    // A printer becomes the program's with its own settings.
    void TakePrinter(std::unique_ptr<QPrinter> printer) {
        system_ = std::move(printer);
        system_->setFullPage(false);
        settings_ = ReadSettings(*system_);
        ApplySettings(*system_, settings_);
        systemGeo_.reset();
        fileChosen_ = false;
    }

    // A document of the file printer that no print dialog gave a file asks
    // for one, as printing to a file does; Cancel leaves the printer unable
    // to start.
    void AskForFile() {
        CommonDialog d;
        d.dialogTitle = "Print to File";
        d.filter = "PDF|*.pdf";
        d.defaultExt = "pdf";
        d.fileName = FromUnicode(system_->outputFileName());
        d.flags = cdlOFNOverwritePrompt;
        d.cancelError = true;
        try {
            d.ShowSave();
        } catch (const RtError&) {
            Raise(ErrPrinter, "Printer error");
        }
        SetOutputFile(d.fileName);
    }

    // The scripted printer writes its PDF with the test geometry's edges as margins.
    void OpenScriptPdf() {
        pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdf_->setOutputFormat(QPrinter::PdfFormat);
        pdf_->setResolution(S().dpi);
        pdf_->setOutputFileName(ToQString(S().pdfPath));
        pdf_->setFullPage(false);
        ApplySettings(*pdf_, settings_);
        const Geometry g = TestGeometry(settings_, S().dpi);
        const double pt = 72.0 / g.dpiX;
        QPageLayout layout = pdf_->pageLayout();
        layout.setMargins(QMarginsF(g.offX * pt, g.offY * pt, (g.physW - g.printW - g.offX) * pt,
                                    (g.physH - g.printH - g.offY) * pt));
        pdf_->setPageLayout(layout);
        target_ = pdf_.get();
    }

    void StartDocument() {
        if (!scripted_) {
            if (system_->outputFormat() == QPrinter::PdfFormat && !fileChosen_) AskForFile();
            target_ = system_.get();
        } else {
            if (!S().pdfPath.empty()) OpenScriptPdf();
            const double tpp = 1440.0 / S().dpi;
            const Geometry g = TestGeometry(settings_, S().dpi);
            recorder_ = std::make_unique<RecordingDevice>(tpp, tpp, g.printW * tpp, g.printH * tpp);
            keepLines_ = S().recordLines;
            S().documents.push_back({{}, false, false, settings_.copies, settings_.orientation});
        }
        if (target_) {
            target_->setCopyCount(settings_.copies);
            if (target_->outputFormat() == QPrinter::PdfFormat) pages_ = PdfFilePages(*target_);
            else if (painter_.begin(target_)) pages_ = PrinterPages(*target_, painter_);
            if (!pages_) {
                recorder_.reset();
                if (scripted_) S().documents.pop_back();
                target_ = nullptr;
                Raise(ErrPrinter, "Printer error");
            }
            work_ = NextWork(false);
        }
        open_ = true;
        pending_ = false;
        page_ = 1;
    }

    void Touch() {
        Begin();
        if (pending_) {
            EmitPage();
            pending_ = false;
        }
    }

    void EmitPage() {
        if (pages_) {
            pages_->Queue(std::exchange(work_, NextWork(true)));
            if (pages_->Failed()) Raise(ErrPrinter, "Printer error");
        }
        if (recorder_) recorder_->NewPage();
    }

    bool scripted_;
    Settings settings_;
    std::unique_ptr<QPrinter> system_;  // the program's printer outside tests
    mutable std::optional<Geometry> systemGeo_;
    std::unique_ptr<QPrinter> pdf_;  // a scripted document's PDF
    QPrinter* target_ = nullptr;     // what the open document paints on
    QPainter painter_;               // the printer's writer's from the document's start to its end
    PageWork work_;                  // the page being laid out
    std::unique_ptr<PageSink> pages_;
    std::unique_ptr<RecordingDevice> recorder_;  // counts the pages; keeps their lines when keepLines_
    bool keepLines_ = true;
    bool fileChosen_ = false;  // the file printer's next document has its file
    bool open_ = false;
    bool pending_ = false;  // NewPage asked; the page starts with the next drawing
    int page_ = 1;
};

namespace {

PrintDevice* gDevice = nullptr;  // the printer's, once it exists
bool gScriptCleared = false;     // the next use finds the drawing state of a fresh printer

// Whether the printer follows the system's default, and that default as it
// was last seen.
bool gFollowDefault = false;
std::string gDefaultSeen;

void ClearScript() {
    if (gDevice) gDevice->ResetForScript();
    gScriptCleared = true;
    S() = ScriptState{};
    gFollowDefault = false;
    gDefaultSeen.clear();
}

const bool kRegistered = [] {
    script::OnReset(&ClearScript);
    return true;
}();

void CheckRange(int value, int low, int high) {
    if (value < low || value > high) Raise(ErrInvalidProperty, "Invalid property value");
}

// The choice starts from the printer's settings; the answer's non-zero
// fields replace them.
bool ScriptedDialog(Printer& printer, bool setup, PrintDialogChoice& choice, const DialogOwnerWindow& owner) {
    script::ShownPrintDialog shown{setup, printer.Orientation(), printer.Copies(), printer.Duplex(), false, owner.name};
    if (S().answers.empty()) {
        S().shown.push_back(shown);
        script::Unscripted(setup ? "Print Setup dialog" : "Print dialog");
        return false;
    }
    const script::PrintDialogAnswer answer = S().answers.front();
    S().answers.pop_front();
    shown.accepted = answer.accept;
    S().shown.push_back(shown);
    if (!answer.accept) return false;
    choice = {printer.DeviceName(), printer.Orientation(), printer.PaperSize(), printer.Copies(), printer.Duplex(), {}};
    if (!answer.printer.empty()) choice.deviceName = answer.printer;
    if (answer.orientation) choice.orientation = answer.orientation;
    if (answer.paperSize) choice.paperSize = answer.paperSize;
    if (answer.copies) choice.copies = answer.copies;
    if (answer.duplex) choice.duplex = answer.duplex;
    return true;
}

}  // namespace

Printer::Printer() : Surface(Kind::Printer, std::make_unique<PrintDevice>()) {
    gDevice = static_cast<PrintDevice*>(&Device());
    StartFresh();
}

void Printer::StartFresh() {
    ResetState();
    SetFontFace("Arial");
    SetFontPoints(10);
}

Printer::~Printer() = default;

namespace {
PrintDevice& Dev() { return *gDevice; }
}  // namespace

std::string Printer::DeviceName() const { return Dev().Name(); }
int Printer::Orientation() const { return Dev().Get().orientation; }
int Printer::PaperSize() const { return Dev().Get().paper; }
int Printer::Copies() const { return Dev().Get().copies; }
int Printer::Duplex() const { return Dev().Get().duplex; }

void Printer::SetOrientation(int orientation) {
    CheckRange(orientation, vbPRORPortrait, vbPRORLandscape);
    Settings s = Dev().Get();
    s.orientation = orientation;
    Dev().Set(s);
}

void Printer::SetPaperSize(int paperSize) {
    if (!FindPaper(paperSize)) Raise(ErrInvalidProperty, "Invalid property value");
    Settings s = Dev().Get();
    s.paper = paperSize;
    Dev().Set(s);
}

void Printer::SetCopies(int copies) {
    CheckRange(copies, 1, 9999);
    Settings s = Dev().Get();
    s.copies = copies;
    Dev().Set(s);
}

void Printer::SetDuplex(int duplex) {
    CheckRange(duplex, vbPRDPSimplex, vbPRDPVertical);
    Settings s = Dev().Get();
    s.duplex = duplex;
    Dev().Set(s);
}

int Printer::DotsPerInchX() const { return Dev().Geo().dpiX; }
int Printer::DotsPerInchY() const { return Dev().Geo().dpiY; }
double Printer::PageWidth() const { return Dev().Geo().physW * PixelSizeX(); }
double Printer::PageHeight() const { return Dev().Geo().physH * PixelSizeY(); }
int Printer::PhysicalOffsetX() const { return Dev().Geo().offX; }
int Printer::PhysicalOffsetY() const { return Dev().Geo().offY; }
int Printer::PrintableWidthPixels() const { return Dev().Geo().printW; }
int Printer::PrintableHeightPixels() const { return Dev().Geo().printH; }
int Printer::PhysicalWidthPixels() const { return Dev().Geo().physW; }
int Printer::PhysicalHeightPixels() const { return Dev().Geo().physH; }

// The next page starts at its top-left corner.
void Printer::NewPage() {
    Dev().NewPage();
    SetTextPosition(0, 0);
}
void Printer::EndDoc() {
    Dev().EndDoc(false);
    SetTextPosition(0, 0);
}

void Printer::KillDoc() {
    Dev().EndDoc(true);
    SetTextPosition(0, 0);
}
void Printer::SetOutputFile(std::string_view path) { Dev().SetOutputFile(std::string(path)); }
int Printer::Page() const { return Dev().Page(); }
bool Printer::DocumentStarted() const { return Dev().Started(); }

Printer& ThePrinter() {
    // Never destroyed: a printer outliving the window system is never painted on.
    static Printer* printer = new Printer();
    if (script::Active() && !Dev().Scripted()) Dev().ResetForScript();
    if (!script::Active() && Dev().Scripted()) Dev().EndScript();
    // A test's script starts on a printer no earlier test has drawn with.
    if (std::exchange(gScriptCleared, false)) printer->StartFresh();
    return *printer;
}

namespace {

std::string SystemDefaultName() {
    if (Dev().Scripted()) return S().systemDefault;
    return FromUnicode(QPrinterInfo::defaultPrinterName());
}

// A new system default becomes the printer, in the orientation the program
// gave the old one; a printer chosen in a dialog stays until the default
// changes again, and so does the printer when the default cannot be opened.
void FollowDefaultChange() {
    if (!gFollowDefault) return;
    const std::string now = SystemDefaultName();
    if (now.empty() || now == gDefaultSeen) return;
    gDefaultSeen = now;
    Printer& printer = ThePrinter();
    const int orientation = printer.Orientation();
    try {
        SelectPrinter(now);
    } catch (const RtError&) {
        return;
    }
    printer.SetOrientation(orientation);
}

// The set-up dialog: the printer, its paper and the orientation, with OK
// and Cancel; it prints nothing and writes no file.
bool SetupDialog(PrintDialogChoice& choice, const DialogOwnerWindow& owner) {
    Printer& printer = ThePrinter();
    QDialog dialog(owner.widget);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    KeepAboveOwner(dialog, owner);
    auto* printers = new QComboBox(&dialog);
    printers->setObjectName(QStringLiteral("printers"));
    for (const std::string& name : PrinterNames()) printers->addItem(ToQString(name));
    printers->setCurrentText(ToQString(printer.DeviceName()));
    auto* paper = new QComboBox(&dialog);
    paper->setObjectName(QStringLiteral("paper"));
    for (const Paper& p : kPapers)
        if (paper->findData(p.number) < 0 && PaperNumber(p.id) == p.number)
            paper->addItem(QPageSize::name(p.id), p.number);
    const Paper* now = FindPaper(printer.PaperSize());
    paper->setCurrentIndex(std::max(0, paper->findData(now ? PaperNumber(now->id) : vbPRPSLetter)));
    auto* portrait = new QRadioButton(QStringLiteral("&Portrait"), &dialog);
    auto* landscape = new QRadioButton(QStringLiteral("&Landscape"), &dialog);
    (printer.Orientation() == vbPRORLandscape ? landscape : portrait)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Printer:"), printers);
    form->addRow(QStringLiteral("Paper:"), paper);
    form->addRow(QStringLiteral("Orientation:"), portrait);
    form->addRow(QString(), landscape);
    form->addRow(buttons);
    printers->setFocus();
    const ActivationBack back(owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = {FromUnicode(printers->currentText()),
              landscape->isChecked() ? vbPRORLandscape : vbPRORPortrait,
              paper->currentData().toInt(),
              printer.Copies(),
              printer.Duplex(),
              {}};
    return true;
}

// The dialog works on a copy of the printer, so that nothing changes until
// the caller applies the choice.
bool SystemDialog(bool setup, PrintDialogChoice& choice, const DialogOwnerWindow& owner) {
    if (setup) return SetupDialog(choice, owner);
    QPrinter* system = Dev().System();
    if (!system) return false;
    QPrinter probe(QPrinter::HighResolution);
    if (system->outputFormat() == QPrinter::PdfFormat) {
        probe.setOutputFormat(QPrinter::PdfFormat);
        probe.setOutputFileName(system->outputFileName());
    } else {
        probe.setPrinterName(system->printerName());
    }
    ApplySettings(probe, Dev().Get());
    // The dialog has no parent widget: made a window's child, it stays
    // unpainted on an X server without a window manager while a window is
    // shown modally (message boxes are unaffected). The window system places
    // it; the owner still gets the activation back.
    QPrintDialog dialog(&probe);
    // The program's end is its own, not the closing of its last window.
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    KeepAboveOwner(dialog, owner);

    const ActivationBack back(owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    const Settings chosen = ReadSettings(probe);
    const bool toFile = probe.outputFormat() == QPrinter::PdfFormat;
    choice = {toFile ? std::string("PDF") : FromUnicode(probe.printerName()),
              chosen.orientation,
              chosen.paper == vbPRPSUser ? 0 : chosen.paper,
              chosen.copies,
              chosen.duplex,
              toFile ? FromUnicode(probe.outputFileName()) : std::string()};
    return true;
}

// The platform's own use of the dialogs: the whole choice is applied.
bool ShowAndApply(bool setup) {
    PrintDialogChoice choice;
    if (!AskPrintDialog(setup, choice)) return false;
    Printer& printer = ThePrinter();
    if (choice.deviceName != printer.DeviceName()) SelectPrinter(choice.deviceName);
    printer.SetOrientation(choice.orientation);
    printer.SetCopies(choice.copies);
    printer.SetDuplex(choice.duplex);
    if (FindPaper(choice.paperSize)) printer.SetPaperSize(choice.paperSize);
    if (!choice.outputFile.empty()) printer.SetOutputFile(choice.outputFile);
    return true;
}

}  // namespace

bool AskPrintDialog(bool setup, PrintDialogChoice& choice, const Form* owner) {
    Printer& printer = ThePrinter();
    FollowDefaultChange();
    DialogOwnerWindow above = DialogOwner();
    if (owner && FormEvents::Of(*owner).loaded && owner->Visible()) {
        const FormImpl& f = FormEvents::Of(*owner);
        above = {f.window, f.name, f.alwaysOnTop};
    }
    return script::Active() ? ScriptedDialog(printer, setup, choice, above) : SystemDialog(setup, choice, above);
}

bool ShowPrintDialog() { return ShowAndApply(false); }
bool ShowPrintSetupDialog() { return ShowAndApply(true); }

std::vector<std::string> PrinterNames() {
    ThePrinter();
    if (Dev().Scripted()) return S().names;
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(FromUnicode(name));
    names.push_back("PDF");
    return names;
}

void FollowDefaultPrinter() {
    ThePrinter();
    gFollowDefault = true;
    gDefaultSeen = SystemDefaultName();
}

void SelectPrinter(std::string_view name) {
    ThePrinter();
    const std::string wanted(name);
    if (Dev().Scripted()) {
        if (std::find(S().names.begin(), S().names.end(), wanted) == S().names.end())
            Raise(ErrPrinter, "Printer error");
        S().current = wanted;
        return;
    }
    Dev().SelectSystem(wanted);
}

}  // namespace pf

namespace pf::script {

const std::vector<PrintedDocument>& PrintedDocuments() {
    if (gDevice) gDevice->SyncOpenDocument();
    return S().documents;
}

void PrintToPdf(const std::string& path) { S().pdfPath = path; }
void RecordPrintedLines(bool record) { S().recordLines = record; }
void SetPrinterResolution(int dotsPerInch) { S().dpi = dotsPerInch; }
void SetPrinterSheet(int widthPixels, int heightPixels) {
    S().sheetW = widthPixels;
    S().sheetH = heightPixels;
}
void SetPrinterBorders(int left, int top, int right, int bottom) {
    S().bordersSet = true;
    S().borderL = left;
    S().borderT = top;
    S().borderR = right;
    S().borderB = bottom;
}
void SetInstalledPrinters(const std::vector<std::string>& names) {
    S().names = names;
    S().current = names.empty() ? std::string() : names.front();
    S().systemDefault = S().current;
}
void SetDefaultPrinter(const std::string& name) { S().systemDefault = name; }
void QueuePrintDialogAnswer(const PrintDialogAnswer& answer) { S().answers.push_back(answer); }
const std::vector<ShownPrintDialog>& PrintDialogs() { return S().shown; }

}  // namespace pf::script
