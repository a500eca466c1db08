// app/main.cpp: the program's entry point.
#include "platform/application.h"

int main(int argc, char** argv) {
    pf::InitApplication(argc, argv);
    pf::ShowPlaceholderWindow("Qwendolrake 3\n\nThis program is being built.");
    return pf::RunEventLoop();
}
