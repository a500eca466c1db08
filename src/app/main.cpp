// app/main.cpp: the program's entry point.
#include "app/wiring.h"
#include "platform/application.h"
#include "state/reset.h"

int main(int argc, char** argv) {
    pf::InitApplication(argc, argv);
    ResetShowTables();
    Init::ConnectErrorReporting();
    Init::ConnectHandlerErrors();
    pf::ShowPlaceholderWindow("Qwendolrake 3\n\nThis program is being built.");
    return pf::RunEventLoop();
}
