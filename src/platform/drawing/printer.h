// platform/drawing/printer.h: the program's printer, always present: the system's
// default printer when there is one, else the file printer "PDF", which
// writes each document to the PDF file the print dialog chose or, without
// one, asks for its file as the document starts.
// It is a Surface in twips whose origin is the top-left of the printable area.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/surface.h"

namespace pf {

class Form;

enum PrinterOrientation : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };
// The paper sizes of the original numbering; 256 is a size of the printer's own.
enum PrinterPaperSize : int {
    vbPRPSLetter = 1,
    vbPRPSLetterSmall = 2,
    vbPRPSTabloid = 3,
    vbPRPSLedger = 4,
    vbPRPSLegal = 5,
    vbPRPSStatement = 6,
    vbPRPSExecutive = 7,
    vbPRPSA3 = 8,
    vbPRPSA4 = 9,
    vbPRPSA4Small = 10,
    vbPRPSA5 = 11,
    vbPRPSB4 = 12,
    vbPRPSB5 = 13,
    vbPRPSFolio = 14,
    vbPRPSQuarto = 15,
    vbPRPS10x14 = 16,
    vbPRPS11x17 = 17,
    vbPRPSUser = 256,
};
enum PrinterDuplex : int { vbPRDPSimplex = 1, vbPRDPHorizontal = 2, vbPRDPVertical = 3 };

// Error of a printer that cannot start or take a page.
constexpr int ErrPrinter = 482;
// A property set to a value it cannot take.
constexpr int ErrInvalidProperty = 380;

class Printer final : public Surface {
public:
    ~Printer() override;

    std::string DeviceName() const;
    // 1 portrait, 2 landscape; other values raise error 380. A change made
    // while printing takes effect on the next page.
    int Orientation() const;
    void SetOrientation(int orientation);
    int PaperSize() const;
    void SetPaperSize(int paperSize);
    int Copies() const;
    void SetCopies(int copies);
    int Duplex() const;
    void SetDuplex(int duplex);

    int DotsPerInchX() const;
    int DotsPerInchY() const;
    // The sheet as currently oriented, twips.
    double PageWidth() const;
    double PageHeight() const;
    // The device's own measurements, in device pixels.
    int PhysicalOffsetX() const;
    int PhysicalOffsetY() const;
    int PrintableWidthPixels() const;
    int PrintableHeightPixels() const;
    int PhysicalWidthPixels() const;
    int PhysicalHeightPixels() const;

    // The document starts with the first drawing. NewPage ends the page; a
    // page ended just before EndDoc leaves no blank page behind.
    void NewPage();
    void EndDoc();
    // Ends the document at once; what was not yet sent is dropped.
    void KillDoc();
    // The file the file printer writes its next document to, as a print
    // dialog chose it; without one the document asks for its file when it
    // starts (error 482 when the user cancels). A printer of paper has none.
    void SetOutputFile(std::string_view path);
    // The number of the page being drawn, from 1.
    int Page() const;
    // True from the document's first drawing or page to its end: a job that
    // drew nothing has no document to end, and writes no file.
    bool DocumentStarted() const;

private:
    Printer();
    // The printer's own font on a fresh drawing state.
    void StartFresh();
    friend Printer& ThePrinter();
};

// The one printer of the program.
Printer& ThePrinter();

// The system's print and print-setup dialogs for the printer. Returns true
// when the user accepted; the chosen printer, orientation, copies and duplex
// are then the printer's. Cancel leaves the printer as it was.
bool ShowPrintDialog();
bool ShowPrintSetupDialog();

// What the user chose in a print dialog, not yet applied to the printer.
struct PrintDialogChoice {
    std::string deviceName;
    int orientation = vbPRORPortrait;
    int paperSize = 0;  // 0: none the printer numbers
    int copies = 1;
    int duplex = vbPRDPSimplex;
    std::string outputFile;  // the file printer's file, "" for a printer of paper
};
// The print (setup false) or print-setup dialog opened on the printer's
// settings above the owner (null or not shown: the active window); true with
// the choice when the user accepted. The printer itself is left as it was,
// for the caller to apply what it takes of the choice.
bool AskPrintDialog(bool setup, PrintDialogChoice& choice, const Form* owner = nullptr);

// The installed printers' device names, in the system's order, and the file
// printer "PDF" last.
std::vector<std::string> PrinterNames();
// Makes the installed printer of that exact name the program's printer, with
// its own settings; error 482 when there is none of that name.
void SelectPrinter(std::string_view name);
// From now on a change of the system's default printer makes it the
// program's printer, seen as a print dialog opens; a printer chosen in a
// dialog stays until the default changes again.
void FollowDefaultPrinter();

}  // namespace pf
