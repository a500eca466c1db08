// interchange/import/ImportWnd.cpp: the Importing window: its controls, its
// life cycle, the drags between its lists and its buttons.
#include "interchange/import/ImportWnd.h"

#include <algorithm>
#include <cmath>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/drag_rect.h"
#include "interchange/import/import_lists.h"
#include "interchange/import/import_map.h"
#include "interchange/import/import_records.h"
#include "interchange/import/import_road.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "platform/windows/wheel.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/file_state.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"

namespace {

int16_t Twips(float v) { return pf::CInt(std::round(v)); }

bool ServesMergeOrCompare() {
    return ChooseRequester == RequesterImportMerge || ChooseRequester == RequesterImportCompare;
}

// The outline of row offset `offset` of a list, one pitch high.
DragEdges RowOutline(int16_t left, int16_t right, int offset) {
    const int top = Import::FirstRowTop + Import::RowStep() * offset;
    return {left, top, right, top + Import::RowStep()};
}

}  // namespace

ImportWnd& TheImportWnd() { return OneWindow<ImportWnd>(); }

ImportWnd::ImportWnd() : Form("ImportWnd", 8985, 5280) {
    SetCaption("Importing");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 8.25});
    const pf::FontSpec buttons{"Arial", 9.75};
    const pf::FontSpec scanButtons{"Arial", 9.75, true};
    Label6.Move(420, 375, 8115, 495);
    Label6.SetCaption(
        "Drag available Qwendolrake categories onto appropriate rows in the data being imported. To remove a "
        "Qwendolrake category, drag it back to the available list.");
    ImptDescTxt.Move(480, 945, 2805, 240);
    ImptDescTxt.SetAlignment(pf::vbCenter);
    ImptDescTxt.SetCaption("Data being imported");
    Label8.Move(3360, 960, 2805, 240);
    Label8.SetAlignment(pf::vbCenter);
    Label8.SetCaption("Going into QW category");
    Label2.Move(6360, 960, 2085, 240);
    Label2.SetAlignment(pf::vbCenter);
    Label2.SetCaption("Available QW categories");
    ImportScrollLeft.Move(120, 1245, 270, 2040);
    pf::SetWheelArea(ImportScrollLeft, 120, 1245, 5685, 2040);
    ImportScrollLeft.SetMin(1);
    ImportScrollLeft.Change = [] { Import::ImportLRefresh(); };
    ImportScrollRight.Move(8580, 1245, 270, 2040);
    pf::SetWheelArea(ImportScrollRight, 6165, 1245, 2685, 2040);
    ImportScrollRight.SetMin(1);
    ImportScrollRight.Change = [] { Import::ImportRRefresh(); };
    ImptScanHomeBtn.Move(780, 3465, 405, 300);
    ImptScanHomeBtn.SetFont(scanButtons);
    ImptScanHomeBtn.SetCaption("<<");
    ImptScanHomeBtn.Click = [this] { ImptScanHomeBtn_Click(); };
    Label9.Move(1275, 3465, 1305, 300);
    Label9.SetAlignment(pf::vbCenter);
    Label9.SetCaption("Scan Data");
    ImptScanBtn.Move(2655, 3465, 405, 300);
    ImptScanBtn.SetFont(scanButtons);
    ImptScanBtn.SetCaption(">");
    ImptScanBtn.Click = [this] { ImptScanBtn_Click(); };
    ImptClearAllBtn.Move(3960, 3480, 1290, 330);
    ImptClearAllBtn.SetFont(buttons);
    ImptClearAllBtn.SetCaption("Clear All");
    ImptClearAllBtn.Click = [this] { ImptClearAllBtn_Click(); };
    ImptSuggestBtn.Move(6480, 3480, 2130, 330);
    ImptSuggestBtn.SetFont(buttons);
    ImptSuggestBtn.SetCaption("Suggest Matches");
    ImptSuggestBtn.Click = [this] { ImptSuggestBtn_Click(); };
    StripDoubleBtn[0].Move(420, 3945, 1995, 285);
    StripDoubleBtn[0].SetCaption("Strip double quotes");
    StripDoubleBtn[1].Move(420, 4320, 1995, 285);
    StripDoubleBtn[1].SetCaption("Strip single quotes");
    StripDoubleBtn.ForEach(
        [this](pf::OptionButton& button, int index) { button.Click = [this, index] { StripDoubleBtn_Click(index); }; });
    ImptFirstRecBtn.Move(2805, 3960, 2490, 270);
    ImptFirstRecBtn.SetCaption("Do not import first record");
    IgnoreFieldsBtn.Move(2790, 4320, 2310, 270);
    IgnoreFieldsBtn.SetCaption("Ignore fields with only:");
    IgnoreFieldsTxt.Move(5175, 4290, 615, 330);
    ImportMarkTxt.Move(420, 4800, 3735, 255);
    ImportMarkTxt.SetCaption("Mark each imported record with this mark:");
    MarkImportTxt.Move(4200, 4755, 735, 330);
    MarkImportTxt.SetMaxLength(1);
    ImptCnclBtn.Move(6900, 4215, 1200, 330);
    ImptCnclBtn.SetFont(buttons);
    ImptCnclBtn.SetCaption("Cancel");
    ImptCnclBtn.SetCancel(true);
    ImptCnclBtn.Click = [this] { ImptCnclBtn_Click(); };
    ImptOKBtn.Move(6900, 4650, 1200, 330);
    ImptOKBtn.SetFont(buttons);
    ImptOKBtn.SetCaption("OK");
    ImptOKBtn.SetDefault(true);
    ImptOKBtn.Click = [this] { ImptOKBtn_Click(); };
}

void ImportWnd::Open() {
    ImportWnd& window = TheImportWnd();
    // A comma file's window stays open after its caller; a file read since
    // has replaced the one it shows, so it loads again for the new one.
    if (window.Loaded()) window.Unload();
    const bool plain = !ServesMergeOrCompare();
    window.ImportMarkTxt.SetEnabled(plain);
    window.MarkImportTxt.SetEnabled(plain);
    window.Show(ImportSeparator == 9 || !plain ? pf::vbModal : pf::vbModeless);
}

void ImportWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ImportWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [] { ImportDrag = {NoImportDrag, 0, 0, 0}; });
    trap(4, [] {
        Import::ImportVerify();
        Import::ImportCountFields();
        Import::MakeQWImportList();
    });
    trap(5, [this] {
        ImportScrollLeft.SetValue(1);
        ImportScrollLeft.SetMax(ImportFieldCount);
        ImportScrollLeft.SetLargeChange(std::max<int>(Import::VisibleRows(), 1));
    });
    trap(6, [this] {
        const bool single = QuoteChar == "'";
        StripDoubleBtn[1].SetValue(single);
        StripDoubleBtn[0].SetValue(!single);
        ImptFirstRecBtn.SetValue(pf::vbUnchecked);
        IgnoreFieldsBtn.SetValue(pf::vbUnchecked);
        IgnoreFieldsTxt.SetText("");
        MarkImportTxt.SetText("");
    });
}

void ImportWnd::Form_Paint() {
    OutputForm = this;
    gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
    gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    Import::ImportRefresh();
}

// The window has no close box; a close by the window manager is Cancel.
void ImportWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode == pf::vbFormControlMenu) Import::CancelImport();
}

void ImportWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
    ImportDrag.source = NoImportDrag;
    if (OutputForm == this) OutputForm = nullptr;
}

// Both drags follow the window's mouse moves and end at its mouse-up.
void ImportWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "ImportWnd");
    const int16_t px = Twips(x), py = Twips(y);
    trap(1, [&] {
        ImportDrag.source = NoImportDrag;
        const int16_t offset = Import::RowOffset(py);
        if (Lists::InsideEdges(Import::CategoryColumn, px, py)) {
            const int source = ImportScrollLeft.Value() + offset;
            if (source < 1 || source > ImportFieldCount) return;
            if (ImportMap(source, MapCategory) == NoCategory) {
                pf::Beep();
                return;
            }
            ImportDrag = {DragFromFields, int16_t(source), px, py};
            DragRect = RowOutline(Import::CategoryRowLeft, Import::CategoryRowRight, offset);
        } else if (Lists::InsideEdges(Import::AvailableFrame, px, py)) {
            const int source = ImportScrollRight.Value() + offset;
            if (source < 1 || source > ImportAvailable(0)) return;
            ImportDrag = {DragFromAvailable, int16_t(source), px, py};
            DragRect = RowOutline(Import::AvailableRowLeft, Import::AvailableRowRight, offset);
        } else {
            return;
        }
        Lists::DrawDragRect(Surface());
    });
}

void ImportWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (ImportDrag.source == NoImportDrag) return;
    IgnoreErrors([&] {
        const int16_t px = Twips(x), py = Twips(y);
        if (px == ImportDrag.lastX && py == ImportDrag.lastY) return;
        Lists::MoveDragRect(Surface(), px - ImportDrag.lastX, py - ImportDrag.lastY);
        ImportDrag.lastX = px;
        ImportDrag.lastY = py;
    });
}

// The outline is gone before the map changes; the drop is where the button came up.
void ImportWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    const ImportDragState drag = ImportDrag;
    if (drag.source == NoImportDrag) return;
    ImportDrag.source = NoImportDrag;
    ErrorTrap trap("Form_MouseUp", "ImportWnd");
    trap(1, [this] { Lists::DrawDragRect(Surface()); });
    trap(2, [&] {
        const int16_t px = Twips(x), py = Twips(y);
        const bool onFields = Lists::InsideEdges(Import::FieldsDrop, px, py);
        const int target = ImportScrollLeft.Value() + Import::RowOffset(py);
        const bool onField = onFields && target >= 1 && target <= ImportFieldCount;
        if (drag.source == DragFromFields) {
            if (!onFields) Import::UnmatchField(drag.row);
            else if (onField && target != drag.row) Import::MoveField(drag.row, target);
            else return;
        } else {
            if (!onField || drag.row > ImportAvailable(0)) return;
            Import::MatchField(target, ImportAvailable(drag.row));
        }
        Import::ImportRefresh();
    });
}

void ImportWnd::ImptScanBtn_Click() {
    Import::ImportScanNext();
    Import::ImportLRefresh();
}

void ImportWnd::ImptScanHomeBtn_Click() {
    Import::ImportScanHome();
    Import::ImportLRefresh();
}

void ImportWnd::ImptClearAllBtn_Click() {
    Import::ImportClearAll();
    Import::ImportRefresh();
}

void ImportWnd::ImptSuggestBtn_Click() {
    Import::ImportSuggest();
    Import::ImportRefresh();
}

void ImportWnd::StripDoubleBtn_Click(int index) {
    if (index != 0 && index != 1) return;
    QuoteChar = index == 0 ? "\"" : "'";
    ImptScanHomeBtn_Click();
}

void ImportWnd::ImptOKBtn_Click() {
    ErrorTrap trap("ImptOKBtn_Click", "ImportWnd");
    trap(1, [this] {
        ImportOptionBits = int16_t(IgnoreFieldsBtn.Value() == pf::vbChecked ? ImportOptionBits | ImportIgnoreBit
                                                                            : ImportOptionBits & ~ImportIgnoreBit);
        ImportIgnoreText = IgnoreFieldsTxt.Text();
    });
    if (ServesMergeOrCompare()) {
        trap(2, [] { Import::HandToMatching(); });
        return;
    }
    trap(3, [this] {
        DocDirty(DocSettings) = -1;
        ImportSkipFirst = ImptFirstRecBtn.Value() == pf::vbChecked ? -1 : 0;
        QuoteChar = StripDoubleBtn[1].Value() ? "'" : "\"";
        ImportMarkChar = MarkImportTxt.Text().substr(0, 1);
    });
    trap(4, [this] {
        Hide();
        pf::DoEvents();
        Unload();
    });
    trap(5, [] { Import::ImportAccepted(); });
}

void ImportWnd::ImptCnclBtn_Click() {
    ErrorTrap trap("ImptCnclBtn_Click", "ImportWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { Import::CancelImport(); });
}
