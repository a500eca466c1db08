// platform/drawing/fonts.cpp: face aliases, device-independent measuring, symbol glyphs.
#include "platform/drawing/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/drawing/fonts_internal.h"
#include "platform/runtime/text1252.h"

namespace pf {

namespace {

struct Alias {
    std::string_view name;
    std::string_view twins[2];
};
// Metric twins first, so that text laid out for the Windows face still fits.
constexpr Alias kAliases[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
};
constexpr std::string_view kSymbolFace = "Marlett";
constexpr std::string_view kFallbacks[] = {"Liberation Sans", "DejaVu Sans"};

const QStringList& Families() {
    static const QStringList families = QFontDatabase::families();
    return families;
}

bool Installed(std::string_view family) { return Families().contains(ToQString(family), Qt::CaseSensitive); }

// Looked up by the text as it stands, without copying it into a key.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Resolved {
    QString family;        // what Qt draws with
    std::string reported;  // what the read-back answers
};

const QString& FallbackFamily() {
    static const QString family = [] {
        for (auto f : kFallbacks)
            if (Installed(f)) return ToQString(f);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

// Each thread keeps its own: the printer's writer draws with fonts of its own.
const Resolved& Resolve(std::string_view face) {
    thread_local std::unordered_map<std::string, Resolved, TextHash, std::equal_to<>> cache;
    auto found = cache.find(face);
    if (found != cache.end()) return found->second;
    Resolved r;
    if (face == kSymbolFace) {
        r = {FallbackFamily(), std::string(face)};
    } else if (Installed(face)) {
        r = {ToQString(face), std::string(face)};
    } else {
        for (const Alias& alias : kAliases) {
            if (alias.name != face) continue;
            for (auto twin : alias.twins)
                if (r.family.isEmpty() && Installed(twin)) r = {ToQString(twin), std::string(face)};
        }
        if (r.family.isEmpty()) r = {FallbackFamily(), FromUnicode(FallbackFamily())};
    }
    return cache.emplace(std::string(face), r).first->second;
}

// A device of 1440 dots per inch: one pixel is one twip.
const QImage& TwipsDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(1440 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFont BuildQFont(const FontSpec& font) {
    QFont q(Resolve(font.face).family);
    q.setPointSizeF(font.points);
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikethrough);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

// Plain ASCII text is measured from each character's advance and the
// adjustment each pair of neighbours gets, both asked of Qt once: a show's
// thousands of different names would otherwise each be shaped whole. A font
// whose shaping reaches past a pair (ligatures of three letters, contextual
// forms) measures every text whole.
class PairWidths {
public:
    static constexpr int kFirst = 0x20, kCount = 0x7f - kFirst;

    explicit PairWidths(const QFontMetricsF& metrics) : metrics_(metrics) {
        advance_.fill(kUnknown);
        after_.fill(kUnknownAfter);
        usable_ = std::all_of(std::begin(kProbes), std::end(kProbes), [&](std::string_view probe) {
            return *Width(probe) == metrics_.horizontalAdvance(QString::fromLatin1(probe.data(), probe.size()));
        });
    }

    // The text's width, or nothing when the text is not plain ASCII.
    std::optional<double> Width(std::string_view text) {
        if (text.empty()) return 0.0;
        int before = Index(text[0]);
        if (before < 0) return std::nullopt;
        double width = Advance(before);
        for (unsigned char ch : text.substr(1)) {
            const int c = Index(ch);
            if (c < 0) return std::nullopt;
            width += After(before, c);
            before = c;
        }
        return width;
    }
    bool Usable() const { return usable_; }

private:
    static constexpr double kUnknown = -1e300;
    // Widths are multiples of 1/64 twip, small enough for a float to hold exactly.
    static constexpr float kUnknownAfter = -1e30f;
    // Pairs kerned in most faces, and the letters that start ligatures.
    static constexpr std::string_view kProbes[] = {"office", "affluent", "ffl",  "ffi", "fft", "AVAWAY", "To.Ty,",
                                                   "L'T\"",  "Wa.",      "11/1", "--",  "...", "www"};

    static int Index(unsigned char ch) {
        const int c = ch - kFirst;
        return c >= 0 && c < kCount ? c : -1;
    }
    double Advance(int c) {
        if (advance_[c] == kUnknown) advance_[c] = metrics_.horizontalAdvance(QChar(c + kFirst));
        return advance_[c];
    }
    // What character b adds after character a: its advance and the pair's adjustment.
    double After(int a, int b) {
        float& after = after_[a * kCount + b];
        if (after == kUnknownAfter) {
            const QChar both[2] = {QChar(a + kFirst), QChar(b + kFirst)};
            after = static_cast<float>(metrics_.horizontalAdvance(QString(both, 2)) - Advance(a));
        }
        return after;
    }

    QFontMetricsF metrics_;
    std::array<double, kCount> advance_;
    std::array<float, kCount * kCount> after_;
    bool usable_ = false;
};

// Measuring and drawing run for every cell, and the same names come back row
// after row: the last few fonts stay, each with its Qt font, its metrics and
// the widths it gave. Per thread, so that no Qt font is shared between threads.
struct FontEntry {
    FontSpec font;
    QFont qfont;
    QFontMetricsF metrics;
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> widths;
    PairWidths& pairs;
    // Asked for at every line: Qt locks and looks the font engine up each time.
    double lineSpacing = metrics.lineSpacing();
    double ascent = metrics.ascent();
};

// A font's pair table is filled as texts ask for it, and outlives its place
// among the recent fonts: a job cycles through more faces and sizes than
// those few.
PairWidths& PairsOf(const FontSpec& font, const QFontMetricsF& metrics) {
    thread_local std::vector<std::pair<FontSpec, std::unique_ptr<PairWidths>>> tables;
    for (auto& [kept, table] : tables)
        if (kept == font) return *table;
    return *tables.emplace_back(font, std::make_unique<PairWidths>(metrics)).second;
}

FontEntry& Entry(const FontSpec& font) {
    thread_local std::list<FontEntry> recent;
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if (it->font == font) {
            if (it != recent.begin()) recent.splice(recent.begin(), recent, it);
            return recent.front();
        }
    }
    const QFont qfont = BuildQFont(font);
    const QFontMetricsF metrics(qfont, &TwipsDevice());
    recent.push_front({font, qfont, metrics, {}, PairsOf(font, metrics)});
    if (recent.size() > 8) recent.pop_back();
    return recent.front();
}

double LineWidth(const FontSpec& font, std::string_view line) {
    FontEntry& entry = Entry(font);
    if (entry.pairs.Usable())
        if (const std::optional<double> width = entry.pairs.Width(line)) return *width;
    auto found = entry.widths.find(line);
    if (found != entry.widths.end()) return found->second;
    if (entry.widths.size() >= 4096) entry.widths.clear();
    const double width = ShapedWidthTwips(font, line);
    entry.widths.emplace(line, width);
    return width;
}

double SymbolCell(const FontSpec& font) { return font.points * SymbolCellTwipsPerPoint; }

}  // namespace

std::string FaceInUse(std::string_view requested) { return Resolve(requested).reported; }

std::vector<std::string> FontFaces() {
    std::vector<std::string> faces;
    for (const QString& family : Families()) faces.push_back(FromUnicode(family));
    for (const Alias& alias : kAliases)
        if (Resolve(alias.name).reported == alias.name) faces.emplace_back(alias.name);
    faces.emplace_back(kSymbolFace);
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

bool IsSymbolFace(std::string_view face) { return face == kSymbolFace; }

QFont MakeQFont(const FontSpec& font) { return Entry(font).qfont; }

double ShapedWidthTwips(const FontSpec& font, std::string_view line1252) {
    return Entry(font).metrics.horizontalAdvance(ToQString(line1252));
}

double TextWidthTwips(const FontSpec& font, std::string_view line1252) {
    double widest = 0;
    std::size_t start = 0;
    while (start <= line1252.size()) {
        std::size_t end = line1252.find("\r\n", start);
        std::string_view line =
            line1252.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const double width = IsSymbolFace(font.face) ? SymbolCell(font) * static_cast<double>(line.size())
                                                     : LineWidth(font, line);
        widest = std::max(widest, width);
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    return widest;
}

double LineHeightTwips(const FontSpec& font) {
    if (IsSymbolFace(font.face)) return SymbolCell(font);
    return Entry(font).lineSpacing;
}

double AscentTwips(const FontSpec& font) {
    if (IsSymbolFace(font.face)) return SymbolCell(font);
    return Entry(font).ascent;
}

void DrawSymbolGlyph(QPainter& painter, const QRectF& cell, char ch, const QColor& color) {
    const double s = std::min(cell.width(), cell.height());
    const QPointF c = cell.center();
    auto at = [&](double fx, double fy) { return QPointF(c.x() + fx * s, c.y() + fy * s); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    QPainterPath path;
    switch (ch) {
        case 'a':  // check mark
            path.moveTo(at(-0.32, -0.02));
            path.lineTo(at(-0.12, 0.18));
            path.lineTo(at(0.30, -0.24));
            path.lineTo(at(0.30, -0.08));
            path.lineTo(at(-0.12, 0.34));
            path.lineTo(at(-0.32, 0.14));
            path.closeSubpath();
            break;
        case 'h':  // round dot of a selected row
            path.addEllipse(c, 0.17 * s, 0.17 * s);
            break;
        case '3':  // left
            path.moveTo(at(0.12, -0.25));
            path.lineTo(at(-0.13, 0));
            path.lineTo(at(0.12, 0.25));
            path.closeSubpath();
            break;
        case '4':  // right
            path.moveTo(at(-0.12, -0.25));
            path.lineTo(at(0.13, 0));
            path.lineTo(at(-0.12, 0.25));
            path.closeSubpath();
            break;
        case '5':  // up
            path.moveTo(at(-0.25, 0.12));
            path.lineTo(at(0, -0.13));
            path.lineTo(at(0.25, 0.12));
            path.closeSubpath();
            break;
        case '6':  // down
            path.moveTo(at(-0.25, -0.12));
            path.lineTo(at(0, 0.13));
            path.lineTo(at(0.25, -0.12));
            path.closeSubpath();
            break;
        case 'r': {  // cross
            QPen pen(color, std::max(1.0, 0.1 * s));
            painter.setPen(pen);
            painter.drawLine(at(-0.2, -0.2), at(0.2, 0.2));
            painter.drawLine(at(-0.2, 0.2), at(0.2, -0.2));
            break;
        }
        default: break;
    }
    painter.drawPath(path);
    painter.restore();
}

}  // namespace pf
