// tests/support/toolkit_warnings.cpp: the toolkit's warnings collected.
#include "support/toolkit_warnings.h"

#include <gtest/gtest.h>
#include <QString>
#include <QtGlobal>

namespace {

std::vector<std::string>* gSeen = nullptr;
QtMessageHandler gBefore = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (gSeen && type != QtDebugMsg && type != QtInfoMsg) gSeen->push_back(message.toStdString());
    else if (gBefore) gBefore(type, context, message);
}

}  // namespace

ToolkitWarnings::ToolkitWarnings() {
    if (gSeen) ADD_FAILURE() << "toolkit warnings are collected already";
    gSeen = &seen_;
    gBefore = qInstallMessageHandler(Collect);
}

ToolkitWarnings::~ToolkitWarnings() {
    qInstallMessageHandler(gBefore);
    gSeen = nullptr;
}
