// Fonts of the canvas backends.
#include "canvas/QtFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include "draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>

// Debian's fonts-wine puts its Tahoma (regular and bold) in a folder that
// fontconfig does not scan.
constexpr const char* WineFontFolder = "/usr/share/wine/fonts";

namespace {

// The names the program asks for and the fonts of its own folder that have
// their metrics.
constexpr std::array<std::pair<const char*, const char*>, 3> MetricTwins = {{
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
}};

bool HasFamily(const QStringList& Families, const char* Name) {
    return Families.contains(QString::fromLatin1(Name), Qt::CaseInsensitive);
}

// The program's own fonts: $LAMVERA_FONT_DIR (the build's tests), else the
// folder "fonts" beside the program.
QString ProgramFontFolder() {
    const QString named = qEnvironmentVariable("LAMVERA_FONT_DIR");
    if (!named.isEmpty()) return named;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

} // namespace

void RegisterProgramFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    // A font library that knows neither Arial nor its twin (Qt's offscreen
    // platform on Windows reads no system fonts) gets the program's own
    // folder, and the names the program asks for point at its fonts, so a
    // document has the same text widths as on any other system.
    const QStringList known = QFontDatabase::families();
    if (!HasFamily(known, "Arial") && !HasFamily(known, "Liberation Sans")) {
        const QDir own(ProgramFontFolder());
        for (const QString& file :
             own.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(own.filePath(file));
        const QStringList now = QFontDatabase::families();
        for (const auto& [name, twin] : MetricTwins)
            if (!HasFamily(now, name) && HasFamily(now, twin))
                QFont::insertSubstitution(QString::fromLatin1(name), QString::fromLatin1(twin));
    }
    // A Tahoma the font library knows already (Windows, the program's folder,
    // or one installed for fontconfig) is used as it is; otherwise the Wine
    // folder's files, if any.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) return;
    const QDir wine(QString::fromLatin1(WineFontFolder));
    for (const QString& file : wine.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(wine.filePath(file));
}

QFont ScreenFont(const std::string& Name, int Points, bool Bold) {
    QFont f(QString::fromStdString(Name));
    f.setPixelSize(PointsToPixels(Points) > 0 ? PointsToPixels(Points) : 1);
    f.setBold(Bold);
    return f;
}

QFont CanvasFont(const std::string& Name, int Points, bool Bold) {
    QFont f = ScreenFont(Name, Points, Bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

TSize MeasureText(const QFont& Font, const std::u16string& Text) {
    QFontMetrics fm(Font);
    const QString s = QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
    return TSize{fm.horizontalAdvance(s), fm.height()};
}

namespace {

// Text whose every character is shaped on its own, whatever follows it:
// Latin, Greek, Cyrillic and the common signs, left to right, without marks,
// controls or characters beyond the Basic Multilingual Plane.
bool ShapesCharByChar(const QString& S) {
    for (const QChar c : S) {
        if (c.isSurrogate()) return false;
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            break;
        default:
            return false;
        }
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return false;
        default:
            break;
        }
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return false;
        }
    }
    return true;
}

// The left edge of every glyph of S laid out on one line, in logical order,
// and the line's whole advance; no edges unless every character became one
// glyph (no ligature, no split).
struct TGlyphEdges {
    std::vector<qreal> Edges;
    qreal Advance = 0;
};
TGlyphEdges GlyphEdges(const QFont& Font, const QString& S) {
    QTextLayout layout(S, Font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    TGlyphEdges out;
    if (!line.isValid() || line.textLength() != S.size()) return out;
    out.Advance = line.horizontalAdvance();
    out.Edges.reserve(static_cast<std::size_t>(S.size()));
    for (const QGlyphRun& run : line.glyphRuns())
        for (const QPointF& p : run.positions()) out.Edges.push_back(p.x());
    if (out.Edges.size() != static_cast<std::size_t>(S.size())) {
        out.Edges.clear();
        return out;
    }
    // The runs go by font; left to right, the edges in order are the characters in order.
    std::stable_sort(out.Edges.begin(), out.Edges.end());
    return out;
}

// Rounds as QFontMetrics rounds a width: halves up.
int RoundedWidth(qreal X) { return static_cast<int>(std::floor(X + 0.5)); }

} // namespace

std::optional<TTextMeasure> MeasureSimpleText(const QFont& Font, const std::u16string& Text) {
    const std::size_t n = Text.size();
    if (n == 0) return TTextMeasure{MeasureText(Font, Text), {}};
    const QString s = QString::fromUtf16(Text.data(), static_cast<qsizetype>(n));
    if (!ShapesCharByChar(s)) return std::nullopt;
    const TGlyphEdges glyphs = GlyphEdges(Font, s);
    if (glyphs.Edges.empty()) return std::nullopt;
    TTextMeasure m{{RoundedWidth(glyphs.Advance), QFontMetrics(Font).height()}, std::vector<int>(n, 0)};
    // The text up to character i ends where character i + 1 starts.
    for (std::size_t i = 0; i + 1 < n; ++i) m.UpTo[i] = RoundedWidth(glyphs.Edges[i + 1]);
    m.UpTo[n - 1] = m.Size.Width;
    return m;
}

std::vector<int> PrefixWidths(const QFont& Font, const std::u16string& Text, int Whole) {
    if (std::optional<TTextMeasure> m = MeasureSimpleText(Font, Text)) return std::move(m->UpTo);
    const std::size_t n = Text.size();
    std::vector<int> upTo(n, 0);
    const QString s = QString::fromUtf16(Text.data(), static_cast<qsizetype>(n));
    const QFontMetrics fm(Font);
    for (std::size_t i = 0; i < n; ++i) {
        const bool pair = i + 1 < n && QChar::isHighSurrogate(Text[i]) && QChar::isLowSurrogate(Text[i + 1]);
        const std::size_t end = i + (pair ? 2 : 1);
        upTo[i] = end == n ? Whole : fm.horizontalAdvance(s.left(static_cast<qsizetype>(end)));
        if (pair) {
            upTo[i + 1] = upTo[i];
            ++i;
        }
    }
    return upTo;
}
