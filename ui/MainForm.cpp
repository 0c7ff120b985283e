// The main window: construction, fill-in handlers, the calculate command and
// the three views of a result (list, figure, report text).
#include "ui/MainForm.h"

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
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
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
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "canvas/QtImageCanvas.h"
#include "draw/Canvas.h"
#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"
#include "ui/CaseFile.h"
#include "ui/Plausibility.h"
#include "ui/ReportText.h"
#include "word/DesktopOpen.h"
#include "word/PdfExport.h"
#include "word/WordExport.h"

namespace {

// Sizes of the window and its result area, in pixels.
constexpr int WindowWidth = 1210;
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
const char* const PdfFilter = "PDF dokument (*.pdf)";
const char* const WordFilter = "Word dokument (*.docx)";
constexpr int RecentFileCount = 5;
const char* const RecentFilesKey = "RecentFiles";
const char* const LastFolderKey = "LastFolder";
const char* const WordErrorPrefix = "Greška pri izvozu u Word:\r\n";
const char* const PdfErrorPrefix = "Greška pri izvozu u PDF:\r\n";
const char* const FigureHint = "Unesite podatke i pritisnite \"Proračunaj\".";
// The read-only fields of the governing actions before a calculation.
const char* const NotCalculatedHint = "neizračunato";
// The verdict line's colours, and the grey of a result no longer current.
const QColor PassColor(0, 128, 0);
const QColor FailColor(192, 0, 0);
const QColor StaleColor(128, 128, 128);

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

// The one setting the program keeps: recent case files and the last folder.
QSettings ProgramSettings() {
    return QSettings(QStringLiteral("Lamvera"), QStringLiteral("Lamvera"));
}

QString Native(const QString& Path) {
    return QDir::toNativeSeparators(Path);
}
QString Q(const char* S) {
    return QString::fromUtf8(S);
}

// The window's fonts are sized for the 96-dpi reference screen, so the
// layout's pixel positions hold on any display.
QFont ProgramFont(const char* Family, int Points, bool Bold = false) {
    return ScreenFont(Family, Points, Bold);
}

void SetTextColor(QWidget* W, int R, int G, int B) {
    QPalette p = W->palette();
    p.setColor(QPalette::WindowText, QColor(R, G, B));
    W->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

void PrepareApplication() {
    // Qt adopts the user's locale for everything; numbers must stay in the C
    // form for the run-time library, while the report date follows the user's
    // short date format.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "");
    // The application's name titles the message boxes. No display name is
    // set: Qt would append it to the window's caption, which is exactly the
    // document's.
    QApplication::setApplicationName(QStringLiteral("Lamvera - EC5"));
    RegisterProgramFonts();
    InstallQtTranslation();
}

bool InstallQtTranslation() {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's own folder (Debian: qt6-translations-l10n), else a "translations"
    // folder next to the program as a Windows installation has it.
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (translator->load(QStringLiteral("qtbase_hr"), folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
    delete translator;
    return false;
}

TFrmMain::TFrmMain(QWidget* Owner) : QMainWindow(Owner) {
    SetDecimalSeparator(',');
    setWindowTitle(Q(WindowCaption));
    setFont(ProgramFont("Tahoma", 8));
    // The menu bar sits above the client area, which keeps its design size.
    BuildMenu();
    BuildToolBar();
    resize(DesignSize());
    PlaceOnScreen();
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(BuildInputColumn(central));
    columns->addWidget(BuildResultArea(central), 1);
    WireHandlers();
    ApplyDefaults();
    InitialTexts = InputTexts();
    SavedTexts = InitialTexts;
    UpdateCaption();
}

TFrmMain::~TFrmMain() = default;

// The input column: a scroll box of captioned rows in the order of the
// reading, the two command buttons and the note, the rows filled with the
// worked example's texts.
QWidget* TFrmMain::BuildInputColumn(QWidget* Parent) {
    SbInput = new QScrollArea(Parent);
    SbInput->setObjectName("SbInput");
    SbInput->setFixedWidth(InputColumnWidth);
    SbInput->setFrameShape(QFrame::NoFrame);
    SbInput->setFocusPolicy(Qt::NoFocus); // the rows take the focus, not the column
    SbInput->verticalScrollBar()->setTracking(true);
    // The content joins the scroll area before its rows are added, so the rows
    // are created in place rather than moved into the window afterwards.
    SbContent = new QWidget;
    SbContent->setObjectName("SbContent");
    SbContent->resize(InputContentWidth, 0);
    SbInput->setWidget(SbContent);
    SbContent->installEventFilter(this);

    // The worked example the window opens with; ApplyDefaults fills the
    // material values, γ_M and k_mod from the preselected choices once more.
    const TInputTexts d = DefaultInputTexts();
    NextTop = 6;
    AddSection("Opći podaci");
    EdElement = AddEdit("EdElement", "Element:", d.Element, "", true);
    AddSection("Poprečni presjek (pravokutni)");
    EdB = AddEdit("EdB", "Širina b:", d.Num[nfB], "mm", false);
    EdH = AddEdit("EdH", "Visina h:", d.Num[nfH], "mm", false);
    AddSection("Materijal");
    CbMaterial = AddCombo("CbMaterial", "Klasa čvrstoće:");
    ChkGlulam = AddCheck("ChkGlulam", "Lijepljeno lamelirano drvo (GL)", d.Glulam);
    EdFmk = AddEdit("EdFmk", "f_m,k  savijanje:", d.Num[nfFmk], "N/mm2", false);
    EdFt0k = AddEdit("EdFt0k", "f_t,0,k  vlak paralelno:", d.Num[nfFt0k], "N/mm2", false);
    EdFt90k = AddEdit("EdFt90k", "f_t,90,k  vlak okomito:", d.Num[nfFt90k], "N/mm2", false);
    EdFc0k = AddEdit("EdFc0k", "f_c,0,k  tlak paralelno:", d.Num[nfFc0k], "N/mm2", false);
    EdFc90k = AddEdit("EdFc90k", "f_c,90,k  tlak okomito:", d.Num[nfFc90k], "N/mm2", false);
    EdFvk = AddEdit("EdFvk", "f_v,k  posmik:", d.Num[nfFvk], "N/mm2", false);
    EdE0Mean = AddEdit("EdE0Mean", "E_0,mean:", d.Num[nfE0Mean], "N/mm2", false);
    EdE005 = AddEdit("EdE005", "E_0,05:", d.Num[nfE005], "N/mm2", false);
    EdRhoK = AddEdit("EdRhoK", "rho_k  gustoća:", d.Num[nfRhoK], "kg/m3", false);
    AddSection("Koeficijenti");
    CbServiceClass = AddCombo("CbServiceClass", "Razred uporabe:");
    CbLoadDuration = AddCombo("CbLoadDuration", "Trajanje djelovanja:");
    EdKMod = AddEdit("EdKMod", "k_mod:", d.Num[nfKMod], "", false);
    EdGammaM = AddEdit("EdGammaM", "gama_M:", d.Num[nfGammaM], "", false);
    EdKCr = AddEdit("EdKCr", "k_cr  (posmik, pukotine):", d.Num[nfKCr], "", false);
    EdKm = AddEdit("EdKm", "k_m  (pravokutni presjek):", d.Num[nfKm], "", false);
    AddSection("Proračunska djelovanja");
    EdNd = AddEdit("EdNd", "N_d  (+ vlak / - tlak):", d.Num[nfNd], "kN", false);
    EdMyd = AddEdit("EdMyd", "M_y,d  moment savijanja:", d.Num[nfMyd], "kNm", false);
    EdVzd = AddEdit("EdVzd", "V_z,d  poprečna sila:", d.Num[nfVzd], "kN", false);
    EdTd = AddEdit("EdTd", "T_d  moment torzije:", d.Num[nfTd], "kNm", false);
    EdFt90d = AddEdit("EdFt90d", "F_t,90,d  vlak okomito:", d.Num[nfFt90d], "kN", false);
    EdLt90 = AddEdit("EdLt90", "l_t,90  duljina djelovanja:", d.Num[nfLt90], "mm", false);
    AddSection("Stabilnost");
    ChkBuckling = AddCheck("ChkBuckling", "Izvijanje tlačnog štapa (za N < 0)", d.Buckling);
    EdLcy = AddEdit("EdLcy", "L_c,y  (izvijanje oko y):", d.Num[nfLcy], "m", false);
    EdLcz = AddEdit("EdLcz", "L_c,z  (izvijanje oko z):", d.Num[nfLcz], "m", false);
    ChkLTB = AddCheck("ChkLTB", "Bočno-torzijsko izvijanje (za M_y)", d.LTB);
    EdLef = AddEdit("EdLef", "l_ef  efektivna duljina:", d.Num[nfLef], "m", false);
    // Read with the loads box; empty: as l_ef.
    EdLefUplift =
        AddEdit("EdLefUplift", "l_ef,donji rub  (odizanje):", d.Num[nfLefUplift], "m", false);
    BuildExtraBoxes(d);

    NextTop += 8;
    BtnCalc = new QPushButton(Q(CalcCaption), SbContent);
    BtnCalc->setObjectName("BtnCalc");
    BtnCalc->setGeometry(8, NextTop, 145, 30);
    BtnCalc->setFont(ProgramFont("Tahoma", 8, true));
    BtnWord = new QPushButton(Q("Izvještaj u Word…"), SbContent);
    BtnWord->setObjectName("BtnWord");
    BtnWord->setGeometry(165, NextTop, 145, 30);
    NextTop += 40;

    LblNote = new QLabel(Q("Decimalni separator: zarez ili točka. Kontrole se biraju automatski "
                           "prema zadanim djelovanjima (vrijednost 0 = nema djelovanja)."),
                         SbContent);
    LblNote->setObjectName("LblNote");
    LblNote->setGeometry(8, NextTop, 300, 40);
    LblNote->setWordWrap(true);
    LblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(LblNote, 128, 128, 128);

    SbContent->setFixedSize(InputContentWidth, NextTop + LblNote->height());
    NumEdits = {EdB,        EdH,         EdFmk,       EdFt0k,    EdFt90k,    EdFc0k,
                EdFc90k,    EdFvk,       EdE0Mean,    EdE005,    EdRhoK,     EdKMod,
                EdGammaM,   EdKCr,       EdKm,        EdNd,      EdMyd,      EdVzd,
                EdTd,       EdFt90d,     EdLt90,      EdLcy,     EdLcz,      EdLef,
                EdLefUplift,
                EdFc90d,    EdBearingL,  EdBearingA,  EdBearingL1, CbFireTime->lineEdit(),
                EdEtaFi,    EdSpan,      EdGk,        EdNg,      EdQk,       EdNq,
                EdSk,       EdNs,        EdWk,        EdNw,      EdGammaG,   EdGammaGInf, EdGammaQ,
                EdWInstLimit, EdWNetLimit, EdWFinLimit};

    // Drop-down contents and preselections, set before the handlers are wired.
    for (const TMaterial& m : Materials)
        CbMaterial->addItem(Q(m.Name));
    CbMaterial->addItem(Q(CustomMaterialCaption));
    CbMaterial->setCurrentIndex(d.Material);
    CbServiceClass->addItems({"1", "2", "3"});
    CbServiceClass->setCurrentIndex(d.ServiceClass);
    for (const char* name : LoadDurationNames)
        CbLoadDuration->addItem(Q(name));
    CbLoadDuration->setCurrentIndex(d.LoadDuration);
    return SbInput;
}

// "Dodatne provjere" (the bearing and the fire resistance) and the actions
// from characteristic loads. Each box's fields are disabled while it is not
// ticked (UpdateBoxes): the rows keep their places, so the column does not
// jump when a box is ticked and the user sees what each box asks for.
void TFrmMain::BuildExtraBoxes(const TInputTexts& D) {
    AddSection("Dodatne provjere");
    ChkBearing = AddCheck("ChkBearing", "Tlak okomito na vlakna na ležaju", D.Bearing);
    EdFc90d = AddEdit("EdFc90d", "F_c,90,d  reakcija ležaja:", D.Num[nfFc90d], "kN", false);
    EdBearingL = AddEdit("EdBearingL", "l  duljina ležaja:", D.Num[nfBearingL], "mm", false);
    EdBearingA =
        AddEdit("EdBearingA", "a  ležaj do kraja elementa:", D.Num[nfBearingA], "mm", false);
    EdBearingL1 =
        AddEdit("EdBearingL1", "l_1  do susjednog ležaja:", D.Num[nfBearingL1], "mm", false);
    CbSupport = AddCombo("CbSupport", "Oslanjanje:");
    CbSupport->addItems({Q("diskretni"), Q("kontinuirani")});
    CbSupport->setCurrentIndex(D.ContinuousSupport ? 1 : 0);

    ChkFire = AddCheck("ChkFire", "Požarna otpornost", D.Fire);
    // The required time: one of the usual classes or any typed value. The
    // list's edit is the field's text; nothing typed joins the list, and no
    // inline completion turns a typed "1" into "15".
    CbFireTime = AddCombo("CbFireTime", "t  zahtijevano vrijeme:");
    CbFireTime->setEditable(true);
    CbFireTime->setInsertPolicy(QComboBox::NoInsert);
    CbFireTime->setCompleter(nullptr);
    CbFireTime->resize(74, ControlHeight);
    CbFireTime->addItems({"15", "30", "45", "60", "90", "120"});
    CbFireTime->setEditText(Q(D.Num[nfFireTime]));
    ColumnTexts.push_back({QPoint(252, CbFireTime->y() + 3), Q("min"), false, CbFireTime});
    QLineEdit* fireTime = CbFireTime->lineEdit();
    fireTime->setObjectName("EdFireTime");
    connect(fireTime, &QLineEdit::textChanged, this, &TFrmMain::DataChanged);
    connect(fireTime, &QLineEdit::textChanged, this, &TFrmMain::UpdateCaption);
    fireTime->installEventFilter(this);
    CbFireSides = AddCombo("CbFireSides", "Izloženost požaru:");
    CbFireSides->addItems({Q("3 strane: donja i bočne"), Q("4 strane")});
    CbFireSides->setCurrentIndex(D.FireSides == 4 ? 1 : 0);
    EdEtaFi = AddEdit("EdEtaFi", "eta_fi  faktor djelovanja:", D.Num[nfEtaFi], "", false);

    AddSection("Opterećenje (prosta greda)");
    ChkLoads = AddCheck("ChkLoads", "Djelovanja iz opterećenja", D.Loads);
    EdSpan = AddEdit("EdSpan", "L  raspon:", D.Num[nfSpan], "m", false);
    EdGk = AddEdit("EdGk", "g_k  stalno:", D.Num[nfGk], "kN/m", false);
    EdNg = AddEdit("EdNg", "N_G,k  uzdužna sila:", D.Num[nfNg], "kN", false);
    EdQk = AddEdit("EdQk", "q_k  uporabno:", D.Num[nfQk], "kN/m", false);
    EdNq = AddEdit("EdNq", "N_Q,k  uzdužna sila:", D.Num[nfNq], "kN", false);
    CbQCategory = AddCombo("CbQCategory", "Kategorija uporabe:");
    for (std::size_t k = 0; k < ImposedCategoryNames.size(); ++k)
        CbQCategory->addItem(Q(ImposedCategoryNames[k]) + QStringLiteral(" - ") +
                             Q(ImposedCategoryUses[k]));
    CbQDuration = AddCombo("CbQDuration", "Trajanje Q:");
    EdSk = AddEdit("EdSk", "s_k  snijeg:", D.Num[nfSk], "kN/m", false);
    EdNs = AddEdit("EdNs", "N_S,k  uzdužna sila:", D.Num[nfNs], "kN", false);
    CbSDuration = AddCombo("CbSDuration", "Trajanje S:");
    EdWk = AddEdit("EdWk", "w_k  vjetar (- odizanje):", D.Num[nfWk], "kN/m", false);
    EdNw = AddEdit("EdNw", "N_W,k  uzdužna sila:", D.Num[nfNw], "kN", false);
    CbWDuration = AddCombo("CbWDuration", "Trajanje W:");
    EdGammaG = AddEdit("EdGammaG", "gama_G:", D.Num[nfGammaG], "", false);
    EdGammaGInf = AddEdit("EdGammaGInf", "gama_G,inf:", D.Num[nfGammaGInf], "", false);
    EdGammaQ = AddEdit("EdGammaQ", "gama_Q:", D.Num[nfGammaQ], "", false);
    EdWInstLimit = AddEdit("EdWInstLimit", "w_inst  granica L /", D.Num[nfWInstLimit], "", false);
    EdWNetLimit = AddEdit("EdWNetLimit", "w_net,fin  granica L /", D.Num[nfWNetLimit], "", false);
    EdWFinLimit = AddEdit("EdWFinLimit", "w_fin  granica L /", D.Num[nfWFinLimit], "", false);
    for (QComboBox* combo : {CbQDuration, CbSDuration, CbWDuration})
        for (const char* name : LoadDurationNames)
            combo->addItem(Q(name));
    CbQCategory->setCurrentIndex(D.QCategory);
    CbQDuration->setCurrentIndex(D.QDuration);
    CbSDuration->setCurrentIndex(D.SDuration);
    CbWDuration->setCurrentIndex(D.WDuration);
}

// The result area: the results list, the figure view and the report memo,
// stacked; the memo takes the height the other two leave.
QWidget* TFrmMain::BuildResultArea(QWidget* Parent) {
    PnlRight = new QWidget(Parent);
    PnlRight->setObjectName("PnlRight");
    auto* rows = new QVBoxLayout(PnlRight);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // The verdict line, always in view above the list.
    PnlVerdict = new QWidget(PnlRight);
    PnlVerdict->setObjectName("PnlVerdict");
    PnlVerdict->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* verdictRows = new QVBoxLayout(PnlVerdict);
    verdictRows->setContentsMargins(6, 4, 6, 4);
    verdictRows->setSpacing(2);
    LblVerdict = new QLabel(PnlVerdict);
    LblVerdict->setObjectName("LblVerdict");
    LblVerdict->setFont(ProgramFont("Arial", 10, true)); // has the Greek η
    LblVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line high also while empty, so the list does not move.
    LblVerdict->setMinimumHeight(QFontMetrics(LblVerdict->font()).height());
    verdictRows->addWidget(LblVerdict);
    // The plausibility warnings of the result on show, under the verdict;
    // hidden while there are none.
    LblWarnings = new QLabel(PnlVerdict);
    LblWarnings->setObjectName("LblWarnings");
    LblWarnings->setWordWrap(true);
    LblWarnings->setMargin(3);
    LblWarnings->setAutoFillBackground(true);
    QPalette amber = LblWarnings->palette();
    amber.setColor(QPalette::Window, QColor(255, 240, 200));
    amber.setColor(QPalette::WindowText, QColor(128, 64, 0));
    LblWarnings->setPalette(amber);
    LblWarnings->setTextFormat(Qt::PlainText);
    LblWarnings->hide();
    verdictRows->addWidget(LblWarnings);
    rows->addWidget(PnlVerdict);
    VerdictDesignHeight = PnlVerdict->sizeHint().height();

    LbResults = new QListWidget(PnlRight);
    LbResults->setObjectName("LbResults");
    LbResults->setFixedHeight(ResultsListHeight);
    LbResults->setFont(ProgramFont("Courier New", 9));
    LbResults->setUniformItemSizes(true);
    rows->addWidget(LbResults);

    PnlFigure = new QFrame(PnlRight);
    PnlFigure->setObjectName("PnlFigure");
    PnlFigure->setFixedHeight(FigurePanelHeight);
    PnlFigure->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlFigure->setLineWidth(1);
    PnlFigure->setAutoFillBackground(true);
    QPalette white = PnlFigure->palette();
    white.setColor(QPalette::Window, Qt::white);
    PnlFigure->setPalette(white);
    PbFigure = new QWidget(PnlFigure);
    PbFigure->setObjectName("PbFigure");
    PbFigure->setGeometry(4, 4, FigureWidth, FigureHeight);
    PbFigure->setAttribute(Qt::WA_OpaquePaintEvent);
    PbFigure->installEventFilter(this);
    rows->addWidget(PnlFigure);

    MemoReport = new QPlainTextEdit(PnlRight);
    MemoReport->setObjectName("MemoReport");
    MemoReport->setReadOnly(true);
    MemoReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoReport->setFont(ProgramFont("Courier New", 9));
    rows->addWidget(MemoReport, 1);
    return PnlRight;
}

// Handlers of the controls, the focus tracking of the column and the keys.
void TFrmMain::WireHandlers() {
    // The fill-in runs on every choice the user makes, also of the item
    // already shown, so choosing a class again restores its table values.
    connect(CbMaterial, &QComboBox::activated, this, &TFrmMain::CbMaterialChange);
    connect(ChkGlulam, &QCheckBox::clicked, this, &TFrmMain::ChkGlulamClick);
    connect(CbServiceClass, &QComboBox::activated, this, &TFrmMain::KModChange);
    connect(CbLoadDuration, &QComboBox::activated, this, &TFrmMain::KModChange);
    connect(CbQCategory, &QComboBox::activated, this, &TFrmMain::CategoryChange);
    for (QComboBox* combo :
         {CbSupport, CbFireTime, CbFireSides, CbQDuration, CbSDuration, CbWDuration})
        connect(combo, &QComboBox::activated, this, &TFrmMain::DataChanged);
    for (QCheckBox* box : {ChkBearing, ChkFire, ChkLoads})
        connect(box, &QCheckBox::toggled, this, &TFrmMain::BoxToggled);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmMain::BtnCalcClick);
    connect(BtnWord, &QPushButton::clicked, this, &TFrmMain::BtnWordClick);
    connect(LbResults, &QListWidget::currentRowChanged, this, &TFrmMain::LbResultsClick);
    // Whatever gets the focus in the input column is scrolled into view, also
    // when Tab wraps round from the result area to the first field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        if (Now != nullptr && SbContent->isAncestorOf(Now)) SbInput->ensureWidgetVisible(Now);
    });
    // "Proračunaj" from anywhere in the window: F9 and Ctrl+Return are the
    // shortcuts of its command (BuildMenu).
    PnlRight->installEventFilter(this);
}

// The worked example's material values, γ_M and k_mod, filled in from the
// preselected choices as the handlers would. No calculation runs.
void TFrmMain::ApplyDefaults() {
    CbMaterialChange();
    KModChange();
    UpdateBoxes();
}

void TFrmMain::AddSection(const char* Caption) {
    NextTop += 6;
    ColumnTexts.push_back({QPoint(8, NextTop), Q(Caption), true});
    NextTop += 22;
}

QLineEdit* TFrmMain::AddEdit(const char* Name, const char* Caption, const std::string& Default,
                             const char* Unit, bool Wide) {
    auto* edit = new QLineEdit(Q(Default), SbContent);
    edit->setObjectName(Name);
    edit->setGeometry(172, NextTop, Wide ? 145 : 74, ControlHeight);
    connect(edit, &QLineEdit::textChanged, this, &TFrmMain::DataChanged);
    connect(edit, &QLineEdit::textChanged, this, &TFrmMain::UpdateCaption);
    edit->installEventFilter(this); // a dropped case file opens rather than becoming text
    ColumnTexts.push_back({QPoint(8, NextTop + 3), Q(Caption), false, edit});
    if (*Unit != '\0') ColumnTexts.push_back({QPoint(252, NextTop + 3), Q(Unit), false, edit});
    NextTop += 24;
    return edit;
}

QComboBox* TFrmMain::AddCombo(const char* Name, const char* Caption) {
    auto* combo = new QComboBox(SbContent);
    combo->setObjectName(Name);
    combo->setEditable(false);
    combo->setGeometry(172, NextTop, 145, ControlHeight);
    // The wheel turns a list only when it has the focus; passing over it
    // scrolls the column (see eventFilter).
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    connect(combo, &QComboBox::currentIndexChanged, this, &TFrmMain::UpdateCaption);
    ColumnTexts.push_back({QPoint(8, NextTop + 3), Q(Caption), false, combo});
    NextTop += 25;
    return combo;
}

QCheckBox* TFrmMain::AddCheck(const char* Name, const char* Caption, bool Ticked) {
    auto* check = new QCheckBox(Q(Caption), SbContent);
    check->setObjectName(Name);
    check->setGeometry(8, NextTop, 300, CheckHeight);
    check->setChecked(Ticked);
    connect(check, &QCheckBox::toggled, this, &TFrmMain::UpdateCaption);
    NextTop += 22;
    return check;
}

QLineEdit* TFrmMain::NumEdit(TNumField Field) const {
    return Field >= 0 && Field < NumFieldCount ? NumEdits[static_cast<std::size_t>(Field)]
                                               : nullptr;
}

// ---------------------------------------------------------------------------
// Fields

// The design actions and k_mod that the loads mode puts aside, in the order
// of TFrmMain::TypedActionTexts. The bearing's support reaction is among
// them: each combination's V_z,d stands for it.
constexpr std::array<TNumField, 5> ShadowedFields = {nfNd, nfMyd, nfVzd, nfKMod, nfFc90d};

TInputTexts TFrmMain::InputTexts() const {
    TInputTexts t;
    t.Element = EdElement->text().toStdString();
    for (std::size_t k = 0; k < NumEdits.size(); ++k) t.Num[k] = NumEdits[k]->text().toStdString();
    t.Material = CbMaterial->currentIndex();
    t.ServiceClass = CbServiceClass->currentIndex();
    t.LoadDuration = CbLoadDuration->currentIndex();
    t.Glulam = ChkGlulam->isChecked();
    t.Buckling = ChkBuckling->isChecked();
    t.LTB = ChkLTB->isChecked();
    t.Bearing = ChkBearing->isChecked();
    t.ContinuousSupport = CbSupport->currentIndex() == 1;
    t.Fire = ChkFire->isChecked();
    t.FireSides = CbFireSides->currentIndex() == 1 ? 4 : 3;
    t.Loads = ChkLoads->isChecked();
    t.QCategory = CbQCategory->currentIndex();
    t.QDuration = CbQDuration->currentIndex();
    t.SDuration = CbSDuration->currentIndex();
    t.WDuration = CbWDuration->currentIndex();
    // The case holds what the user typed, not the governing values on show.
    if (ActionsShadowed) {
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k)
            t.Num[ShadowedFields[k]] = TypedActionTexts[k];
        t.LoadDuration = TypedLoadDuration;
    }
    return t;
}

void TFrmMain::SetInputTexts(const TInputTexts& T) {
    auto setText = [](QLineEdit* Edit, const std::string& Text) {
        const QString s = Q(Text);
        if (Edit->text() != s) Edit->setText(s);
    };
    setText(EdElement, T.Element);
    for (std::size_t k = 0; k < NumEdits.size(); ++k) setText(NumEdits[k], T.Num[k]);

    // Lists and boxes are set without running their fill-in handlers.
    bool changed = false;
    auto setIndex = [&changed](QComboBox* Combo, int Index) {
        if (Combo->currentIndex() == Index) return;
        const QSignalBlocker block(Combo);
        Combo->setCurrentIndex(Index);
        changed = true;
    };
    setIndex(CbMaterial, T.Material);
    setIndex(CbServiceClass, T.ServiceClass);
    setIndex(CbLoadDuration, T.LoadDuration);
    setIndex(CbSupport, T.ContinuousSupport ? 1 : 0);
    setIndex(CbFireSides, T.FireSides == 4 ? 1 : 0);
    setIndex(CbQCategory, T.QCategory);
    setIndex(CbQDuration, T.QDuration);
    setIndex(CbSDuration, T.SDuration);
    setIndex(CbWDuration, T.WDuration);
    // The fields show T's actions now; they are also what the loads box puts
    // aside or gives back when it follows T below.
    if (ActionsShadowed) {
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k)
            TypedActionTexts[k] = T.Num[ShadowedFields[k]];
        TypedLoadDuration = T.LoadDuration;
    }
    // A box's toggled signal updates its fields (BoxToggled).
    auto setCheck = [&changed](QCheckBox* Check, bool Ticked) {
        if (Check->isChecked() == Ticked) return;
        Check->setChecked(Ticked);
        changed = true;
    };
    setCheck(ChkGlulam, T.Glulam);
    setCheck(ChkBuckling, T.Buckling);
    setCheck(ChkLTB, T.LTB);
    setCheck(ChkBearing, T.Bearing);
    setCheck(ChkFire, T.Fire);
    setCheck(ChkLoads, T.Loads);
    if (changed) DataChanged();
    BlankGoverningActions(); // T's typed actions are not what the fields show
}

void TFrmMain::UpdateBoxes() {
    const bool bearing = ChkBearing->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EdFc90d, EdBearingL, EdBearingA, EdBearingL1,
                                                      CbSupport})
        w->setEnabled(bearing);
    const bool fire = ChkFire->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{CbFireTime, CbFireSides, EdEtaFi})
        w->setEnabled(fire);
    const bool loads = ChkLoads->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             EdSpan, EdGk, EdNg, EdQk, EdNq, CbQCategory, CbQDuration, EdSk, EdNs, CbSDuration,
             EdWk, EdNw, CbWDuration, EdGammaG, EdGammaGInf, EdGammaQ, EdWInstLimit, EdWNetLimit,
             EdWFinLimit, EdLefUplift})
        w->setEnabled(loads);
    SetActionsShadowed(loads);
    SbContent->update(); // the captions of the rows follow their controls
}

void TFrmMain::SetActionsShadowed(bool On) {
    if (On == ActionsShadowed) return;
    if (On) {
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k)
            TypedActionTexts[k] = NumEdits[ShadowedFields[k]]->text().toStdString();
        TypedLoadDuration = CbLoadDuration->currentIndex();
    }
    ActionsShadowed = On;
    // Read-only edits keep their text legible and selectable; the window's
    // background colour behind them shows that they cannot be typed into.
    QPalette readOnly = SbContent->palette();
    readOnly.setColor(QPalette::Base, SbContent->palette().color(QPalette::Window));
    for (const TNumField f : ShadowedFields) {
        QLineEdit* edit = NumEdits[f];
        edit->setReadOnly(On);
        edit->setPalette(On ? readOnly : QPalette());
        edit->setPlaceholderText(On ? Q(NotCalculatedHint) : QString());
    }
    BlankGoverningActions();
    CbLoadDuration->setEnabled(!On);
    if (!On) {
        // The typed texts come back.
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k) {
            const QString s = Q(TypedActionTexts[k]);
            QLineEdit* edit = NumEdits[ShadowedFields[k]];
            if (edit->text() != s) edit->setText(s);
        }
        if (CbLoadDuration->currentIndex() != TypedLoadDuration) {
            const QSignalBlocker block(CbLoadDuration);
            CbLoadDuration->setCurrentIndex(TypedLoadDuration);
        }
    }
}

void TFrmMain::BlankGoverningActions() {
    if (!ActionsShadowed || Calculated) return;
    // What the fields show is not part of the case (InputTexts gives the typed
    // texts), so emptying them changes nothing else.
    for (const TNumField f : ShadowedFields) {
        QLineEdit* edit = NumEdits[f];
        if (edit->text().isEmpty()) continue;
        const QSignalBlocker block(edit);
        edit->clear();
    }
}

void TFrmMain::ShowGoverningActions() {
    if (!Input.Loads.On || Res.Loads.Combinations.empty()) return;
    const TDesignActions& c = Res.Loads.Actions;
    const std::array<std::string, 5> texts = {FixStr(c.Nd, 2), FixStr(c.Myd, 2), FixStr(c.Vzd, 2),
                                              FixStr(c.KMod, 2), FixStr(c.Fc90Force, 2)};
    for (std::size_t k = 0; k < ShadowedFields.size(); ++k) {
        QLineEdit* edit = NumEdits[ShadowedFields[k]];
        const QString s = Q(texts[k]);
        if (edit->text() != s) edit->setText(s);
    }
    if (CbLoadDuration->currentIndex() != c.LoadDuration) {
        const QSignalBlocker block(CbLoadDuration);
        CbLoadDuration->setCurrentIndex(c.LoadDuration);
    }
}

// ---------------------------------------------------------------------------
// Fill-in handlers

void TFrmMain::CbMaterialChange() {
    TInputTexts t = InputTexts();
    if (!ApplyMaterialChoice(t)) return;
    SetInputTexts(t);
    DataChanged();
}

void TFrmMain::ChkGlulamClick() {
    TInputTexts t = InputTexts();
    ApplyGlulamChoice(t);
    SetInputTexts(t);
    DataChanged();
}

void TFrmMain::KModChange() {
    TInputTexts t = InputTexts();
    if (ApplyKModChoice(t)) SetInputTexts(t);
    DataChanged();
}

void TFrmMain::CategoryChange() {
    TInputTexts t = InputTexts();
    ApplyCategoryChoice(t);
    SetInputTexts(t);
    DataChanged();
    UpdateCaption(); // the duration list is set without its signals
}

void TFrmMain::BoxToggled() {
    UpdateBoxes();
    DataChanged();
    UpdateCaption();
}

// ---------------------------------------------------------------------------
// Reading

void TFrmMain::ReadInput(TTimberInput& Target) {
    try {
        ReadInputTexts(InputTexts(), Target);
    } catch (const ENumberError& e) {
        if (QLineEdit* edit = NumEdit(e.Field)) {
            SbInput->ensureWidgetVisible(edit);
            edit->setFocus();
        }
        throw;
    }
}

// ---------------------------------------------------------------------------
// Commands

void TFrmMain::DataChanged() {
    if (!Calculated) return;
    Calculated = false;
    ShowWarnings({});
    LbResults->clear();
    LbResults->addItem(Q(ChangedNotice));
    SetResultStale(true);
    BlankGoverningActions();
    FitResultsList();
    PbFigure->update();
}

void TFrmMain::SetResultStale(bool Stale) {
    QPalette memo = MemoReport->palette();
    memo.setColor(QPalette::Active, QPalette::Text,
                  Stale ? StaleColor : palette().color(QPalette::Active, QPalette::Text));
    memo.setColor(QPalette::Inactive, QPalette::Text,
                  Stale ? StaleColor : palette().color(QPalette::Inactive, QPalette::Text));
    MemoReport->setPalette(memo);
    QPalette verdict = LblVerdict->palette();
    if (Stale) verdict.setColor(QPalette::WindowText, StaleColor);
    else verdict.setColor(QPalette::WindowText, SectionPasses(Res) ? PassColor : FailColor);
    LblVerdict->setPalette(verdict);
}

void TFrmMain::ShowVerdict() {
    LblVerdict->setText(Q(VerdictText(Res)));
}

void TFrmMain::SectionSearchClick() {
    TTimberInput in;
    try {
        ReadInput(in);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    RunSectionDialog(
        CreateSectionDialog(this, in, [this](const TSectionCandidate& C, bool KeptWidth) {
            // A kept width stays as typed; the catalogue's sizes are whole millimetres.
            if (!KeptWidth) EdB->setText(Q(FixStr(C.B, 0)));
            EdH->setText(Q(FixStr(C.H, 0)));
            BtnCalcClick();
        }));
}

void TFrmMain::RunSectionDialog(const TSectionDialog& Dialog) {
    Dialog.Dialog->exec();
}

void TFrmMain::BtnCalcClick() {
    try {
        ReadInput(Input);
        CalculateTimber(Input, Res, Report);
        // The governing actions go into their fields before the result is
        // marked valid, so that writing them does not drop it.
        Calculated = false;
        ShowGoverningActions();
        Calculated = true;
        SelectedFigure = 0;
        ShowResults();
        ShowWarnings(PlausibilityWarnings(Input));
        PbFigure->update();
    } catch (const std::exception& e) {
        // EError carries the user's message; anything else (an exhausted heap)
        // is shown the same way rather than let out of the event loop.
        const bool wasCalculated = Calculated;
        Calculated = false;
        if (wasCalculated) SetResultStale(true);
        BlankGoverningActions();
        ShowWarnings({});
        PbFigure->update();
        ShowError(QString::fromUtf8(e.what()));
    }
}

// Asks where, writes the document there (replacing a file only once the new
// one is complete) and opens it.
void TFrmMain::BtnWordClick() {
    if (!Calculated) BtnCalcClick();
    if (!Calculated) return;
    QString name =
        AskWordFileName(QDir(ReportFolder()).filePath(Q(DocumentFileName(Input.Element))));
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".docx");
    QString error;
    bool saved = false, opened = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ExportReport(name);
        saved = true;
        opened = OpenDocument(name);
    } catch (const EError& e) {
        error = Q(WordErrorPrefix) + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        // Not the program's own error: shown as it stands rather than let out
        // of the event loop.
        error = QString::fromUtf8(e.what());
    }
    // The cursor is back before any box appears, also when the export failed.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) ShowError(error);
    else if (saved && !opened) ShowNotOpened(name);
}

void TFrmMain::ExportReport(const QString& FileName) {
    SaveWordReport(Report, Input, Res, FileName.toStdString());
}

QString TFrmMain::ReportFolder() const {
    return CaseFileName.isEmpty() ? LastFolder() : QFileInfo(CaseFileName).absolutePath();
}

void TFrmMain::ShowNotOpened(const QString& FileName) {
    ShowNotice(Q(SavedNotOpenedText(Native(QFileInfo(FileName).absoluteFilePath()).toStdString())));
}

void TFrmMain::ShowResults() {
    QStringList memo;
    for (const std::string& line : ReportMemoLines(Report))
        memo << Q(line);
    MemoReport->setPlainText(memo.join(QLatin1Char('\n')));

    QStringList items;
    for (const std::string& line : ResultListLines(Res))
        items << Q(line);
    LbResults->setUpdatesEnabled(false);
    LbResults->clear();
    LbResults->addItems(items);
    // Failing checks and a failing summary in red; the texts stay as they are.
    for (std::size_t k = 0; k < Res.Checks.size(); ++k)
        if (!Passes(Res.Checks[k].Eta))
            LbResults->item(static_cast<int>(k) + 1)->setForeground(FailColor);
    if (LbResults->count() > static_cast<int>(Res.Checks.size()) + 1 && !SectionPasses(Res))
        LbResults->item(LbResults->count() - 1)->setForeground(FailColor);
    LbResults->setUpdatesEnabled(true);
    LbResults->setCurrentRow(0);
    ShowVerdict();
    SetResultStale(false);
    FitResultsList();
}

// At the design height the list has its design height and the memo the rest.
// A taller window gives the extra height to the list first, until every line
// of it is visible, and then to the memo.
void TFrmMain::FitResultsList() {
    const int memoDesignHeight =
        WindowHeight - VerdictDesignHeight - ResultsListHeight - FigurePanelHeight;
    const int verdictHeight = PnlVerdict->hasHeightForWidth()
                                  ? PnlVerdict->heightForWidth(PnlRight->width())
                                  : PnlVerdict->sizeHint().height();
    const int room = PnlRight->height() - verdictHeight - FigurePanelHeight - memoDesignHeight;
    int needed = 2 * LbResults->frameWidth();
    if (LbResults->count() > 0) needed += LbResults->count() * LbResults->sizeHintForRow(0);
    if (LbResults->horizontalScrollBar()->isVisible())
        needed += LbResults->horizontalScrollBar()->sizeHint().height();
    const int height = std::max(ResultsListHeight, std::min(needed, room));
    if (LbResults->height() != height || LbResults->minimumHeight() != height)
        LbResults->setFixedHeight(height);
}

void TFrmMain::ShowWarnings(const std::vector<TPlausibilityWarning>& Warnings) {
    for (QAction* mark : WarningMarks) delete mark; // leaves its edit
    WarningMarks.clear();
    for (QLineEdit* edit : NumEdits)
        if (edit != nullptr && !edit->toolTip().isEmpty()) edit->setToolTip({});
    QStringList lines;
    for (const TPlausibilityWarning& w : Warnings) {
        lines << Q(w.Text);
        QLineEdit* edit = NumEdit(w.Field);
        if (edit == nullptr) continue;
        // One mark per field; a second finding joins its tooltip.
        const QString tip = edit->toolTip().isEmpty() ? Q(w.Text)
                                                       : edit->toolTip() + QLatin1Char('\n') + Q(w.Text);
        edit->setToolTip(tip);
        QAction* mark = edit->findChild<QAction*>(QStringLiteral("WarningMark"));
        if (mark == nullptr) {
            mark = edit->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                   QLineEdit::TrailingPosition);
            mark->setObjectName("WarningMark");
            WarningMarks.push_back(mark);
        }
        mark->setToolTip(tip);
    }
    LblWarnings->setText(lines.join(QLatin1Char('\n')));
    LblWarnings->setHidden(lines.isEmpty());
    FitResultsList();
}

QRect TFrmMain::FitIntoArea(const QSize& Client, const QMargins& Frame, const QRect& Area,
                            const QSize& MinClient) {
    // The frame's outer size, made no larger than the area (but the client no
    // smaller than its minimum), centred, its top left kept inside the area.
    const QSize frame(Frame.left() + Frame.right(), Frame.top() + Frame.bottom());
    const QSize room = Area.size() - frame;
    const QSize size(std::max(MinClient.width(), std::min(Client.width(), room.width())),
                     std::max(MinClient.height(), std::min(Client.height(), room.height())));
    const QSize outer = size + frame;
    const int x = Area.left() + std::max(0, (Area.width() - outer.width()) / 2);
    const int y = Area.top() + std::max(0, (Area.height() - outer.height()) / 2);
    return QRect(QPoint(x + Frame.left(), y + Frame.top()), size);
}

void TFrmMain::PlaceOnScreen() {
    const QScreen* s = screen();
    if (s == nullptr) return;
    // Before the window is shown its frame is not known yet: a title bar and
    // thin borders are assumed, and the placement is checked again once the
    // real frame is there (showEvent).
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull()) {
        const int border = 8;
        frame = QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
                         border);
    }
    const QRect area = s->availableGeometry();
    const QRect client =
        FitIntoArea(DesignSize(), frame, area, minimumSizeHint().expandedTo(minimumSize()));
    setGeometry(client);
}

void TFrmMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (Placed) return;
    Placed = true;
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(0, this, [this] {
        const QScreen* s = screen();
        if (s != nullptr && !s->availableGeometry().contains(frameGeometry())) PlaceOnScreen();
    });
}

// ---------------------------------------------------------------------------
// Figure view

void TFrmMain::LbResultsClick() {
    if (!Calculated) return;
    const int i = LbResults->currentRow();
    if (i >= 1 && static_cast<std::size_t>(i) <= Res.Checks.size()) {
        // A check in fire shows the residual section: the check's own figure
        // draws the section and its stresses at normal temperature.
        const TCheck& c = Res.Checks[static_cast<std::size_t>(i - 1)];
        SelectedFigure = c.Fire ? std::uint8_t{FigFire} : c.Figure;
    } else
        SelectedFigure = 0;
    PbFigure->update();
}

QImage TFrmMain::FigureImage(double PixelRatio) const {
    // At a ratio above 1 the figure is drawn on that many device pixels per
    // layout pixel, so a scaled screen shows it sharp rather than stretched.
    const double ratio = std::isfinite(PixelRatio) ? std::clamp(PixelRatio, 1.0, 8.0) : 1.0;
    QImage image = NewFigureImage(); // white
    if (ratio != 1.0) {
        image = QImage(static_cast<int>(std::ceil(FigureWidth * ratio)),
                       static_cast<int>(std::ceil(FigureHeight * ratio)), image.format());
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
    }
    {
        // The canvas paints until it is destroyed, before the image is handed out.
        TQtImageCanvas canvas(image);
        if (Calculated)
            DrawFigure(canvas, FigureWidth, FigureHeight, SelectedFigure, Input, Res);
        else
            DrawFigureHint(canvas);
    }
    return image;
}

// The hint on the white figure view while no result is on show.
void TFrmMain::DrawFigureHint(TCanvas& Canvas) {
    Canvas.SetFontName("Arial");
    Canvas.SetFontSize(11);
    Canvas.SetFontBold(false);
    Canvas.SetFontColor(RGB(128, 128, 128));
    Canvas.SetBkModeTransparent();
    Canvas.TextOut(30, 157, ToWide(FigureHint));
}

void TFrmMain::PbFigurePaint() {
    const QImage image = FigureImage(PbFigure->devicePixelRatioF());
    QPainter painter(PbFigure);
    painter.drawImage(0, 0, image);
}

void TFrmMain::PaintInputColumn(const QRect& Area) {
    QPainter painter(SbContent);
    const QFont normal = SbContent->font();
    const QFont bold = ProgramFont("Tahoma", 8, true);
    const int normalAscent = QFontMetrics(normal).ascent();
    const int boldAscent = QFontMetrics(bold).ascent();
    const QPalette& palette = SbContent->palette();
    for (const TColumnText& t : ColumnTexts) {
        const int y = t.Pos.y();
        if (y > Area.bottom() || y + 16 < Area.top()) continue;
        painter.setFont(t.Section ? bold : normal);
        const bool disabled = t.Control != nullptr && !t.Control->isEnabled();
        painter.setPen(t.Section    ? QColor(0, 0, 128)
                       : disabled ? palette.color(QPalette::Disabled, QPalette::WindowText)
                                  : palette.color(QPalette::WindowText));
        painter.drawText(t.Pos.x(), y + (t.Section ? boldAscent : normalAscent), t.Text);
        // The bevel of a section: a lowered line (dark over light) along the
        // bottom of its box at (8, y + 12), 310 × 4.
        if (t.Section)
            qDrawShadeLine(&painter, 8, y + 15, 8 + 310 - 1, y + 15, palette, true, 1, 0);
    }
}

bool TFrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove ||
        Event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (!DroppedCase(drop->mimeData()).isEmpty()) {
            if (Event->type() == QEvent::Drop)
                dropEvent(drop);
            else
                drop->acceptProposedAction();
            return true;
        }
    }
    if (Event->type() == QEvent::Wheel) {
        // A drop-down without the focus lets the wheel scroll the column.
        auto* combo = qobject_cast<QComboBox*>(Watched);
        if (combo != nullptr && !combo->hasFocus()) {
            QCoreApplication::sendEvent(SbInput->verticalScrollBar(), Event);
            return true;
        }
    }
    if (Watched == PnlRight && Event->type() == QEvent::Resize) FitResultsList();
    if (Watched == PbFigure && Event->type() == QEvent::Paint) {
        PbFigurePaint();
        return true;
    }
    if (Watched == SbContent && Event->type() == QEvent::Paint) {
        PaintInputColumn(static_cast<QPaintEvent*>(Event)->rect());
        return true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TFrmMain::ShowError(const QString& Message) {
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), Message,
                          QMessageBox::Ok);
}

void TFrmMain::ShowNotice(const QString& Message) {
    QMessageBox::information(this, QGuiApplication::applicationDisplayName(), Message,
                             QMessageBox::Ok);
}

// ---------------------------------------------------------------------------
// Menu and case files

QSize TFrmMain::DesignSize() const {
    return {WindowWidth,
            WindowHeight + (menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height()) +
                (TbMain != nullptr ? TbMain->sizeHint().height() : 0)};
}

void TFrmMain::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MnuMain");
    MnuFile = bar->addMenu(Q("Datoteka"));
    MnuFile->setObjectName("MnuFile");
    auto add = [this](QMenu* Menu, const char* Name, const char* Text, const QKeySequence& Key,
                      void (TFrmMain::*Slot)()) {
        QAction* a = Menu->addAction(Q(Text));
        a->setObjectName(Name);
        if (!Key.isEmpty()) a->setShortcut(Key);
        connect(a, &QAction::triggered, this, Slot);
        return a;
    };
    add(MnuFile, "ActNew", "Novi", QKeySequence::New, &TFrmMain::NewCase);
    add(MnuFile, "ActOpen", "Otvori…", QKeySequence::Open, &TFrmMain::OpenClick);
    add(MnuFile, "ActSave", "Spremi", QKeySequence::Save, &TFrmMain::SaveClick);
    add(MnuFile, "ActSaveAs", "Spremi kao…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &TFrmMain::SaveAsClick);
    RecentSeparator = MnuFile->addSeparator();
    for (int i = 0; i < RecentFileCount; ++i) {
        QAction* a = MnuFile->addAction(QString());
        a->setObjectName(QStringLiteral("ActRecent%1").arg(i + 1));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] {
            if (MaybeSave()) OpenCase(a->data().toString());
        });
        ActRecent.push_back(a);
    }
    MnuFile->addSeparator();
    QAction* quit = MnuFile->addAction(Q("Izlaz"));
    quit->setObjectName("ActExit");
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // The calculation and what follows from it; the menu shows each shortcut
    // beside its command, and the tool bar repeats the commands.
    MnuCalc = bar->addMenu(Q("Proračun"));
    MnuCalc->setObjectName("MnuCalc");
    QAction* calc = add(MnuCalc, "ActCalc", CalcCaption, QKeySequence(Qt::Key_F9),
                        &TFrmMain::BtnCalcClick);
    calc->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                        QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    MnuCalc->addSeparator();
    add(MnuCalc, "ActWord", "Izvještaj u Word…", QKeySequence(Qt::CTRL | Qt::Key_D),
        &TFrmMain::BtnWordClick);
    add(MnuCalc, "ActPdf", "Izvještaj u PDF…", QKeySequence(Qt::CTRL | Qt::Key_P),
        &TFrmMain::PdfClick);
    MnuCalc->addSeparator();
    add(MnuCalc, "ActSection", "Odabir presjeka…", QKeySequence(Qt::CTRL | Qt::Key_F),
        &TFrmMain::SectionSearchClick);

    MnuHelp = bar->addMenu(Q("Pomoć"));
    MnuHelp->setObjectName("MnuHelp");
    add(MnuHelp, "ActAbout", "O programu", QKeySequence(), &TFrmMain::ShowAbout);
    UpdateRecentMenu();
}

void TFrmMain::BuildToolBar() {
    TbMain = new QToolBar(Q("Proračun"), this);
    TbMain->setObjectName("TbMain");
    TbMain->setMovable(false);
    TbMain->setFloatable(false);
    TbMain->toggleViewAction()->setEnabled(false); // the bar cannot be hidden
    TbMain->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name : {"ActCalc", "ActWord", "ActPdf", "ActSection"}) {
        auto* a = MnuCalc->findChild<QAction*>(QString::fromLatin1(name));
        TbMain->addAction(a);
        // The button's tip names the shortcut the menu shows.
        TbMain->widgetForAction(a)->setToolTip(
            a->text() + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) +
            QLatin1Char(')'));
        TbMain->widgetForAction(a)->setObjectName(QStringLiteral("Tb") +
                                                  QString::fromLatin1(name + 3));
    }
    addToolBar(Qt::TopToolBarArea, TbMain);
}

void TFrmMain::UpdateCaption() {
    if (MnuFile == nullptr || NumEdits[nfLef] == nullptr) return; // still being built
    Modified = InputTexts() != SavedTexts;
    QString caption = Q(WindowCaption);
    if (!CaseFileName.isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(CaseFileName).fileName();
    if (Modified) caption += QLatin1Char('*');
    if (windowTitle() != caption) setWindowTitle(caption);
}

void TFrmMain::UpdateRecentMenu() {
    const QStringList files = ProgramSettings().value(RecentFilesKey).toStringList();
    for (int i = 0; i < static_cast<int>(ActRecent.size()); ++i) {
        QAction* a = ActRecent[static_cast<std::size_t>(i)];
        const bool shown = i < files.size();
        a->setVisible(shown);
        if (!shown) continue;
        a->setText(QStringLiteral("%1 %2").arg(i + 1).arg(Native(files[i])));
        a->setData(files[i]);
    }
    RecentSeparator->setVisible(!files.isEmpty());
}

void TFrmMain::RememberFile(const QString& FileName) {
    const QString path = QFileInfo(FileName).absoluteFilePath();
    QSettings settings = ProgramSettings();
    QStringList files = settings.value(RecentFilesKey).toStringList();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > RecentFileCount)
        files.removeLast();
    settings.setValue(RecentFilesKey, files);
    settings.setValue(LastFolderKey, QFileInfo(path).absolutePath());
    UpdateRecentMenu();
}

QString TFrmMain::LastFolder() const {
    const QString folder = ProgramSettings().value(LastFolderKey).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// The unsaved-changes question, asked only when there are changes; false
// when the user cancels or the save fails.
bool TFrmMain::MaybeSave() {
    UpdateCaption();
    if (!Modified) return true;
    switch (AskSaveChanges()) {
    case TSaveAnswer::Save:
        return SaveCase();
    case TSaveAnswer::Discard:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

void TFrmMain::NewCase() {
    if (!MaybeSave()) return;
    SetInputTexts(InitialTexts);
    CaseFileName.clear();
    SavedTexts = InitialTexts;
    UpdateCaption();
}

void TFrmMain::OpenClick() {
    if (!MaybeSave()) return;
    const QString name = AskOpenFileName(LastFolder());
    if (!name.isEmpty()) OpenCase(name);
}

void TFrmMain::SaveClick() {
    SaveCase();
}
void TFrmMain::SaveAsClick() {
    SaveCaseAs();
}

bool TFrmMain::OpenCase(const QString& FileName) {
    const QString shown = Native(QFileInfo(FileName).absoluteFilePath());
    QFile file(FileName);
    TInputTexts texts;
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw EError("Datoteku nije moguće pročitati (" + file.errorString().toStdString() +
                         ").");
        const QByteArray bytes = file.readAll();
        texts =
            ReadCaseText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& e) {
        // The case on show stays as it is.
        ShowError(Q("Slučaj nije moguće otvoriti: ") + shown + QStringLiteral("\r\n") +
                  QString::fromUtf8(e.what()));
        return false;
    }
    SetInputTexts(texts);
    CaseFileName = QFileInfo(FileName).absoluteFilePath();
    SavedTexts = InputTexts();
    UpdateCaption();
    RememberFile(CaseFileName);
    return true;
}

bool TFrmMain::SaveCase() {
    if (CaseFileName.isEmpty()) return SaveCaseAs();
    return WriteCase(CaseFileName);
}

bool TFrmMain::SaveCaseAs() {
    const std::string stem = SafeFileStem(EdElement->text().toStdString());
    const QString suggested =
        QDir(CaseFileName.isEmpty() ? LastFolder() : QFileInfo(CaseFileName).absolutePath())
            .filePath(stem.empty() ? Q("Slučaj.json") : Q(stem) + QStringLiteral(".json"));
    QString name = AskSaveFileName(suggested);
    if (name.isEmpty()) return false;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".json");
    return WriteCase(name);
}

// Written beside the target and renamed over it when complete, so a failed
// save leaves the earlier file as it was.
bool TFrmMain::WriteCase(const QString& FileName) {
    const TInputTexts texts = InputTexts();
    const std::string text = WriteCaseText(texts);
    QSaveFile file(FileName);
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(text.data(), static_cast<qint64>(text.size())) ==
                        static_cast<qint64>(text.size()) &&
                    file.commit();
    if (!ok) {
        ShowError(Q("Slučaj nije moguće spremiti: ") +
                  Native(QFileInfo(FileName).absoluteFilePath()) + QStringLiteral("\r\n") +
                  file.errorString());
        return false;
    }
    CaseFileName = QFileInfo(FileName).absoluteFilePath();
    SavedTexts = texts;
    UpdateCaption();
    RememberFile(CaseFileName);
    return true;
}

bool TFrmMain::OpenStartFile(const QStringList& Arguments) {
    for (qsizetype i = 1; i < Arguments.size(); ++i)
        if (!Arguments[i].startsWith(QLatin1Char('-'))) return OpenCase(Arguments[i]);
    return false;
}

QString TFrmMain::DroppedCase(const QMimeData* Data) {
    if (Data == nullptr || !Data->hasUrls() || Data->urls().size() != 1) return {};
    const QUrl url = Data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? path : QString();
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* Event) {
    if (!DroppedCase(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent* Event) {
    const QString path = DroppedCase(Event->mimeData());
    if (path.isEmpty()) return;
    Event->acceptProposedAction();
    // The question and the boxes come after the drop has finished.
    QTimer::singleShot(0, this, [this, path] {
        if (MaybeSave()) OpenCase(path);
    });
}

void TFrmMain::closeEvent(QCloseEvent* Event) {
    if (MaybeSave())
        Event->accept();
    else
        Event->ignore();
}

void TFrmMain::PdfClick() {
    if (!Calculated) BtnCalcClick();
    if (!Calculated) return;
    QString name = AskPdfFileName(QDir(ReportFolder()).filePath(Q(PdfFileName(Input.Element))));
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    QString error;
    bool saved = false, opened = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ExportPdf(name);
        saved = true;
        opened = OpenDocument(name);
    } catch (const std::exception& e) {
        error = Q(PdfErrorPrefix) + QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) ShowError(error);
    else if (saved && !opened) ShowNotOpened(name);
}

void TFrmMain::ExportPdf(const QString& FileName) {
    ExportToPdfFile(Report, Input, Res, FileName.toStdString());
}

bool TFrmMain::OpenDocument(const QString& FileName) {
    return OpenOnDesktop(FileName);
}

TFrmMain::TSaveAnswer TFrmMain::AskSaveChanges() {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    Q("Spremiti promjene?"), QMessageBox::NoButton, this);
    QPushButton* save = box.addButton(Q("Spremi"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Q("Odbaci"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Q("Odustani"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return TSaveAnswer::Save;
    if (box.clickedButton() == discard) return TSaveAnswer::Discard;
    return TSaveAnswer::Cancel;
}

QString TFrmMain::AskOpenFileName(const QString& Folder) {
    return QFileDialog::getOpenFileName(this, Q("Otvori slučaj"), Folder, Q(CaseFilter));
}

QString TFrmMain::AskSaveFileName(const QString& Suggested) {
    return QFileDialog::getSaveFileName(this, Q("Spremi slučaj"), Suggested, Q(CaseFilter));
}

QString TFrmMain::AskPdfFileName(const QString& Suggested) {
    return QFileDialog::getSaveFileName(this, Q("Izvještaj u PDF"), Suggested, Q(PdfFilter));
}

QString TFrmMain::AskWordFileName(const QString& Suggested) {
    return QFileDialog::getSaveFileName(this, Q("Izvještaj u Word"), Suggested, Q(WordFilter));
}

void TFrmMain::ShowAbout() {
    QMessageBox::about(this, Q("O programu"), AboutText());
}

QString TFrmMain::AboutText() {
    return Q("<p><b>Lamvera</b> ") + QStringLiteral(LAMVERA_VERSION) +
            Q("</p><p>Proračun drvenog pravokutnog presjeka prema HRN EN 1995-1-1 (Eurokod 5): "
              "granično stanje nosivosti, puno i lijepljeno lamelirano drvo.</p>"
              "<p>Dodatne provjere: tlak okomito na vlakna na ležaju (6.1.5), požarna otpornost "
              "metodom reduciranog poprečnog presjeka prema HRN EN 1995-1-2, djelovanja iz "
              "opterećenja proste grede s kombinacijama prema HRN EN 1990 i progibi "
              "w_inst, w_net,fin i w_fin (7.2) te odabir najmanjeg presjeka iz kataloga "
              "punog i lijepljenog lameliranog drva.</p>"
              "<p>Korištene biblioteke i njihove licence:<br>"
              "Qt ") +
            QString::fromLatin1(qVersion()) +
            Q(" – GNU LGPL v3<br>"
              "libzip – BSD (3 klauzule)<br>"
              "libUEMF – GNU GPL v2<br>"
              "nlohmann/json – MIT<br>"
              "Fontovi Liberation – SIL Open Font License 1.1<br>"
              "Font Tahoma iz projekta Wine – GNU LGPL v2.1</p>");
}
