// platform/windows/clipboard.cpp: the clipboard through Qt.
#include "platform/windows/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/runtime/text1252.h"

namespace pf::clipboard {

void Clear() { QGuiApplication::clipboard()->clear(); }

void SetText(std::string_view text1252) { QGuiApplication::clipboard()->setText(ToQString(text1252)); }

std::string GetText() { return FromUnicode(QGuiApplication::clipboard()->text()); }

bool HasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

}  // namespace pf::clipboard
