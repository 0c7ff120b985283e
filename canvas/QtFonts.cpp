// Fonts of the canvas backends.
#include "canvas/QtFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>

#include "draw/Canvas.h"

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
