// Fonts of the canvas backends.
#include "canvas/QtFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>

#include "draw/Canvas.h"

void RegisterProgramFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    const QDir wine(QStringLiteral("/usr/share/wine/fonts"));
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
