// Fonts of the canvas backends.
#include "canvas/QtFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>

#include "draw/Canvas.h"

// Debian's fonts-wine puts its Tahoma (regular and bold) in a folder that
// fontconfig does not scan.
constexpr const char* WineFontFolder = "/usr/share/wine/fonts";

void RegisterProgramFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    // A Tahoma the font library knows already (Windows, or one installed for
    // fontconfig) is used as it is; otherwise the Wine folder's files, if any.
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
