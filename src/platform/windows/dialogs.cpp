// platform/windows/dialogs.cpp: the common dialogs on Qt's file, font and colour
// dialogs, or on the test script's answers.
#include "platform/windows/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "platform/drawing/fonts_internal.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/fuzz_mode.h"
#include "platform/scripting/script_internal.h"
#include "platform/windows/box_rounds_internal.h"
#include "platform/windows/form_internal.h"

namespace pf {

DialogAnswer DialogAnswer::Cancel() {
    DialogAnswer a;
    a.cancel = true;
    return a;
}

DialogAnswer DialogAnswer::File(std::string path) {
    DialogAnswer a;
    a.fileName = std::move(path);
    return a;
}

DialogAnswer DialogAnswer::Font(std::string name, double size, bool bold, bool italic) {
    DialogAnswer a;
    a.fontName = std::move(name);
    a.fontSize = size;
    a.fontBold = bold;
    a.fontItalic = italic;
    return a;
}

DialogAnswer DialogAnswer::Color(int32_t color) {
    DialogAnswer a;
    a.color = color;
    return a;
}

namespace {

const char* KindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Open: return "open dialog";
        case DialogKind::Save: return "save dialog";
        case DialogKind::Font: return "font dialog";
        default: return "colour dialog";
    }
}

// The name part of a path, after its last "\" or "/".
std::string TitleOf(const std::string& path) {
    const auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// "desc|pattern|desc|pattern" as Qt's filters: "desc (pattern pattern)". A
// description that already ends in its patterns, "Pictures(*.bmp;*.ico)",
// shows them once, as "Pictures(*.bmp *.ico)".
QStringList QtFilters(const std::string& filter) {
    QStringList out;
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        QString desc = parts[i];
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Its own list gives way to the one Qt reads, in its place.
        if (desc.endsWith(shown)) desc.chop(shown.size());
        else desc += QLatin1Char(' ');
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns.trimmed() == QLatin1String("*.*")) patterns = QStringLiteral("*");
        out << desc + QLatin1Char('(') + patterns + QLatin1Char(')');
    }
    return out;
}

// The extension of a filter of one pattern "*.ext" ("" for any other).
QString SingleExtension(const QString& qtFilter) {
    // "Kind (*.ext)", or the bare pattern a proposed "*.ext" name sets.
    QString pattern = qtFilter.trimmed();
    const qsizetype open = pattern.lastIndexOf(QLatin1Char('('));
    if (open >= 0) {
        if (!pattern.endsWith(QLatin1Char(')'))) return {};
        pattern = pattern.mid(open + 1, pattern.size() - open - 2).trimmed();
    }
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.contains(QLatin1Char(' '))) return {};
    const QString ext = pattern.mid(2);
    const bool plain = !ext.isEmpty() && std::none_of(ext.cbegin(), ext.cend(), [](QChar c) {
        return c == u'*' || c == u'?' || c == u'.' || c == u'[';
    });
    return plain ? ext : QString();
}

// The toolkit's dialogs keep what they remember (places, views, custom
// colours) in a settings file of their own: it goes to the program's cache
// folder, out of the folders the user keeps files in (the file dialogs would
// list it there) and out of the configuration other programs share.
void KeepDialogSettingsInCache() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

void ApplyAnswer(CommonDialog& d, DialogKind kind, const DialogAnswer& a) {
    switch (kind) {
        case DialogKind::Open:
        case DialogKind::Save:
            d.fileName = a.fileName;
            d.fileTitle = TitleOf(a.fileName);
            if (a.filterIndex > 0) d.filterIndex = a.filterIndex;
            d.flags = (d.flags & ~cdlOFNReadOnly) | (a.readOnly ? cdlOFNReadOnly : 0);
            break;
        case DialogKind::Font:
            d.fontName = a.fontName;
            d.fontSize = a.fontSize;
            d.fontBold = a.fontBold;
            d.fontItalic = a.fontItalic;
            d.fontUnderline = a.fontUnderline;
            d.fontStrikethru = a.fontStrikethru;
            if ((d.flags & cdlCFLimitSize) && d.max >= d.min && d.max > 0)
                d.fontSize = std::clamp(d.fontSize, static_cast<double>(d.min), static_cast<double>(d.max));
            break;
        case DialogKind::Color: d.color = a.color; break;
    }
}

// The scripted road; false when the dialog was cancelled.
bool Scripted(CommonDialog& d, DialogKind kind) {
    DialogAnswer answer;
    const bool have = script::TakeDialogAnswer(answer);
    script::RecordDialog(DialogAsked{kind, d, DialogOwner().name});
    if (!have) {
        script::Unscripted(std::string(KindName(kind)) + ": " + d.dialogTitle);
        const bool file = kind == DialogKind::Open || kind == DialogKind::Save;
        if (!script::FuzzMode() || !file || script::FuzzDialogFile().empty()) return false;
        answer = DialogAnswer::File(script::FuzzDialogFile());
    }
    if (answer.cancel) return false;
    ApplyAnswer(d, kind, answer);
    return true;
}

bool ShowFile(CommonDialog& d, DialogKind kind) {
    if (script::Active()) return Scripted(d, kind);
    KeepDialogSettingsInCache();
    const DialogOwnerWindow owner = DialogOwner();
    QFileDialog dialog(owner.widget, ToQString(d.dialogTitle));
    KeepAboveOwner(dialog, owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = QtFilters(d.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    const int index = std::max(1, d.filterIndex);
    if (index <= filters.size()) dialog.selectNameFilter(filters[index - 1]);
    // Relative names start in the program folder, as every file routine's do.
    const QString initial = d.fileName.empty() ? QString() : ToQString(ResolvePath(d.fileName));
    const QFileInfo info(initial);
    if (!d.initDir.empty()) dialog.setDirectory(ToQString(ResolvePath(d.initDir)));
    if (info.isDir()) {
        dialog.setDirectory(initial);
    } else if (initial.contains(QLatin1Char('*')) || initial.contains(QLatin1Char('?'))) {
        // A pattern: the files it matches are the ones offered.
        if (!info.path().isEmpty() && info.path() != QLatin1String(".")) dialog.setDirectory(info.path());
        dialog.setNameFilter(info.fileName());
    } else if (!initial.isEmpty()) {
        if (info.path() != QLatin1String(".")) dialog.setDirectory(info.path());
        dialog.selectFile(info.fileName());
    }
    if (kind == DialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, (d.flags & cdlOFNOverwritePrompt) == 0);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((d.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!d.defaultExt.empty()) {
        dialog.setDefaultSuffix(ToQString(d.defaultExt));
    } else if (kind == DialogKind::Save) {
        // A name typed without an extension gets the chosen kind's, so that
        // the file is written, asked about and later offered under it.
        dialog.setDefaultSuffix(SingleExtension(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SingleExtension(chosen)); });
    }
    const ActivationBack back(owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    DialogAnswer answer = DialogAnswer::File(Utf8To1252(dialog.selectedFiles().first().toStdString()));
    answer.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    answer.readOnly = false;  // no read-only box here
    ApplyAnswer(d, kind, answer);
    return true;
}

bool ShowFontDialog(CommonDialog& d) {
    if (script::Active()) return Scripted(d, DialogKind::Font);
    FontSpec asked;
    asked.face = d.fontName;
    asked.points = d.fontSize;
    asked.bold = d.fontBold;
    asked.italic = d.fontItalic;
    asked.underline = d.fontUnderline;
    asked.strikethrough = d.fontStrikethru;
    KeepDialogSettingsInCache();
    const DialogOwnerWindow owner = DialogOwner();
    QFontDialog dialog(MakeQFont(asked), owner.widget);
    dialog.setWindowTitle(ToQString(d.dialogTitle));
    KeepAboveOwner(dialog, owner);
    const ActivationBack back(owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = dialog.selectedFont();
    DialogAnswer answer =
        DialogAnswer::Font(FromUnicode(chosen.family()), chosen.pointSizeF(), chosen.bold(), chosen.italic());
    answer.fontUnderline = chosen.underline();
    answer.fontStrikethru = chosen.strikeOut();
    ApplyAnswer(d, DialogKind::Font, answer);
    return true;
}

bool ShowColorDialog(CommonDialog& d) {
    if (script::Active()) return Scripted(d, DialogKind::Color);
    const int32_t c = d.color;
    const QColor initial((d.flags & cdlCCRGBInit) ? QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF)
                                                  : QColor(Qt::black));
    KeepDialogSettingsInCache();
    const DialogOwnerWindow owner = DialogOwner();
    QColorDialog dialog(initial, owner.widget);
    dialog.setWindowTitle(ToQString(d.dialogTitle));
    KeepAboveOwner(dialog, owner);
    const ActivationBack back(owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return false;
    d.color = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
    return true;
}

void Finish(const CommonDialog& d, bool accepted) {
    NewBoxRound();
    if (!accepted && d.cancelError) Raise(ErrCancel);
}

}  // namespace

void CommonDialog::ShowOpen() { Finish(*this, ShowFile(*this, DialogKind::Open)); }
void CommonDialog::ShowSave() { Finish(*this, ShowFile(*this, DialogKind::Save)); }
void CommonDialog::ShowFont() { Finish(*this, ShowFontDialog(*this)); }
void CommonDialog::ShowColor() { Finish(*this, ShowColorDialog(*this)); }

}  // namespace pf
