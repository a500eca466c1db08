// app/wiring.h: connecting the lower layers to the program's own answers.
#pragma once

namespace Init {

// Every connection below, as the program makes them before its start-up.
void ConnectProgram();

// Trapped errors go to the error entry, and the error window's rescue save
// writes the version-3 show file.
void ConnectErrorReporting();
// Errors that leave an event handler go to the error entry too.
void ConnectHandlerErrors();
// The settings step of the main window's quit road, File > Open's reader of
// settings files, and the layout file's reader and writer as the file roads'
// layouts.
void ConnectMainWindow();
// The main window's menu items reach their commands (app/main_menus.h) as the
// window is built.
void ConnectMainMenus();
// Reports opened on the window destination reach the Reports window.
void ConnectReportsWindow();
// Dimmer Details' "Print Range Details" and List Maintenance's "Print" reach
// their printouts.
void ConnectPrintouts();
// The name chooser hands its answer to the window of each requester that
// takes one: the View field, the cells, Adding Units, a partial printout.
void ConnectChooser();
// Opening or emptying a show sets the main window up for it: the caption,
// the flag values, the worksheet's View, rows and scroll, the menus; a
// library's new units get their rows and the worksheet is repainted. A
// compare with delimited text reaches the File Compare window from the
// Matching Methods window.
void ConnectOpenRoad();
// The counting road reaches the instrument-type, color and template counts'
// list assembly and reports.
void ConnectCounting();
// Saving a tab- or comma-delimited document reaches the delimited writers,
// and the Export Patch window the soft-patch export.
void ConnectExports();

}  // namespace Init
