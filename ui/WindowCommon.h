// What the window's files share: the Qt headers, the window's sizes, texts
// and colours, and small helpers. Private to ui/.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPolygonF>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <algorithm>
#include <clocale>
#include <cmath>

#include "calc/Loads.h"
#include "canvas/AtomicFile.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "canvas/QtImageCanvas.h"
#include "draw/Canvas.h"
#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"
#include "input/CaseFile.h"
#include "input/Plausibility.h"
#include "input/ProjectFile.h"
#include "input/ReportText.h"
#include "word/DesktopOpen.h"
#include "word/PdfExport.h"
#include "word/ProjectReport.h"
#include "word/TempFolder.h"
#include "word/WordExport.h"


namespace window {

// Sizes of the window and its result area, in pixels.
// The member panel's width with the splitter's handle beside it, as the
// window opens the first time; dragged, it keeps to the limits.
constexpr int MemberPanelWidth = 130;
constexpr int MemberSplitterHandle = 4;
constexpr int MemberPanelMinWidth = 100;
constexpr int MemberPanelMaxWidth = 480;
constexpr int WindowWidth = 1210 + MemberPanelWidth;
constexpr int WindowHeight = 820;
constexpr int InputColumnWidth = 345;
constexpr int InputContentWidth = 320; // right edge of the widest row (section rule at 8 + 310)
constexpr int ResultsListHeight = 150;
constexpr int FigurePanelHeight = 338;
constexpr int ControlHeight = 21; // edits and drop-down lists
constexpr int CheckHeight = 17;

const char* const CalcCaption = "Proračunaj";
const char* const WindowCaption = "Proračun drvenog presjeka - HRN EN 1995-1-1 (Eurokod 5)";
const char* const CaseFilter = "Lamvera slučaj (*.json)";
const char* const ProjectFilter = "Lamvera projekt (*.json)";
const char* const OpenFilter = "Lamvera projekt ili slučaj (*.json)";
const char* const CalcAllCaption = "Proračunaj sve";
// The marks after a member's name once it is calculated.
const char* const PassMark = "✓";
const char* const FailMark = "✗";
const char* const PdfFilter = "PDF dokument (*.pdf)";
const char* const WordFilter = "Word dokument (*.docx)";
constexpr int RecentFileCount = 5;
const char* const RecentFilesKey = "RecentFiles";
const char* const LastFolderKey = "LastFolder";
const char* const MemberPanelWidthKey = "MemberPanelWidth";
const char* const CollapsedSectionsKey = "CollapsedSections";
const char* const ActionsCollapsedWithLoadsKey = "ActionsCollapsedWithLoads";
const char* const WordErrorPrefix = "Greška pri izvozu u Word:\r\n";
const char* const PdfErrorPrefix = "Greška pri izvozu u PDF:\r\n";
const char* const FigureHint = "Unesite podatke i pritisnite \"Proračunaj\".";
// The read-only fields of the governing actions before a calculation.
const char* const NotCalculatedHint = "neizračunato";
// The verdict line's colours, and the grey of a result no longer current.
inline const QColor PassColor(0, 128, 0);
inline const QColor FailColor(192, 0, 0);
inline const QColor StaleColor(128, 128, 128);

inline QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

// The program's settings: recent case files, the last folder, the member
// panel's width and the input column's collapsed sections.
inline QSettings ProgramSettings() {
    return QSettings(QStringLiteral("Lamvera"), QStringLiteral("Lamvera"));
}

inline QString Native(const QString& Path) {
    return QDir::toNativeSeparators(Path);
}
inline QString Q(const char* S) {
    return QString::fromUtf8(S);
}

// The window's fonts are sized for the 96-dpi reference screen, so the
// layout's pixel positions hold on any display.
inline QFont ProgramFont(const char* Family, int Points, bool Bold = false) {
    return ScreenFont(Family, Points, Bold);
}

inline void SetTextColor(QWidget* W, int R, int G, int B) {
    QPalette p = W->palette();
    p.setColor(QPalette::WindowText, QColor(R, G, B));
    W->setPalette(p);
}


// The design actions and k_mod that the loads mode puts aside, in the order
// of TInputColumn::TypedActionTexts. The bearing's support reaction is among
// them: each combination's V_z,d stands for it.
constexpr std::array<TNumField, 7> ShadowedFields = {nfNd,   nfMyd,   nfVzd, nfKMod,
                                                     nfFc90d, nfMzd, nfVyd};
// The typed values the loads mode does not use (every design action comes
// from the loads, the actions in fire from the accidental combination):
// greyed and read-only while the loads box is ticked, their texts kept; a
// T_d or F_t,90,d other than 0 gives a warning.
constexpr std::array<TNumField, 4> UnusedInLoadsFields = {nfTd, nfFt90d, nfLt90, nfEtaFi};

} // namespace window
