// What the window tests share: the access to the window's controls, the window
// with its boxes and dialogs replaced by records, the fixtures.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QSplitter>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QToolBar>
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <memory>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif
#include <optional>
#include <ostream>
#include <vector>

#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"
#include "input/CaseFile.h"
#include "ui/MainForm.h"
#include "ui/InputColumn.h"
#include "ui/ResultArea.h"
#include "input/ReportText.h"
#include "word/DesktopOpen.h"

// Readable failure messages for Qt values.
inline void PrintTo(const QString& S, std::ostream* Os) { *Os << '"' << S.toStdString() << '"'; }
inline void PrintTo(const QRect& R, std::ostream* Os) {
    *Os << "QRect(" << R.x() << ", " << R.y() << ", " << R.width() << ", " << R.height() << ")";
}

// The window's controls and state as the tests see them.
struct TFrmMainTestAccess {
    explicit TFrmMainTestAccess(TFrmMain& F)
        : F(F),
          SbInput(F.Column),
          SbContent(F.Column->SbContent),
          EdElement(F.Column->EdElement),
          EdB(F.Column->Ed(nfB)),
          EdH(F.Column->Ed(nfH)),
          CbMaterial(F.Column->Cb(cfMaterial)),
          ChkGlulam(F.Column->Chk(cfGlulam)),
          EdFmk(F.Column->Ed(nfFmk)),
          EdFt0k(F.Column->Ed(nfFt0k)),
          EdFt90k(F.Column->Ed(nfFt90k)),
          EdFc0k(F.Column->Ed(nfFc0k)),
          EdFc90k(F.Column->Ed(nfFc90k)),
          EdFvk(F.Column->Ed(nfFvk)),
          EdE0Mean(F.Column->Ed(nfE0Mean)),
          EdE005(F.Column->Ed(nfE005)),
          EdRhoK(F.Column->Ed(nfRhoK)),
          CbServiceClass(F.Column->Cb(cfServiceClass)),
          CbLoadDuration(F.Column->Cb(cfLoadDuration)),
          EdKMod(F.Column->Ed(nfKMod)),
          EdGammaM(F.Column->Ed(nfGammaM)),
          EdKCr(F.Column->Ed(nfKCr)),
          EdKm(F.Column->Ed(nfKm)),
          EdNd(F.Column->Ed(nfNd)),
          EdMyd(F.Column->Ed(nfMyd)),
          EdVzd(F.Column->Ed(nfVzd)),
          EdTd(F.Column->Ed(nfTd)),
          EdFt90d(F.Column->Ed(nfFt90d)),
          EdLt90(F.Column->Ed(nfLt90)),
          ChkBuckling(F.Column->Chk(cfBuckling)),
          EdLcy(F.Column->Ed(nfLcy)),
          EdLcz(F.Column->Ed(nfLcz)),
          ChkLTB(F.Column->Chk(cfLTB)),
          EdLef(F.Column->Ed(nfLef)),
          ChkBearing(F.Column->Chk(cfBearing)),
          EdFc90d(F.Column->Ed(nfFc90d)),
          EdBearingL(F.Column->Ed(nfBearingL)),
          EdBearingA(F.Column->Ed(nfBearingA)),
          EdBearingL1(F.Column->Ed(nfBearingL1)),
          CbSupport(F.Column->Cb(cfSupport)),
          ChkFire(F.Column->Chk(cfFire)),
          CbFireTime(F.Column->CbFireTime),
          CbFireSides(F.Column->Cb(cfFireSides)),
          EdEtaFi(F.Column->Ed(nfEtaFi)),
          ChkLoads(F.Column->Chk(cfLoads)),
          EdSpan(F.Column->Ed(nfSpan)),
          EdGk(F.Column->Ed(nfGk)),
          EdNg(F.Column->Ed(nfNg)),
          EdQk(F.Column->Ed(nfQk)),
          EdNq(F.Column->Ed(nfNq)),
          CbQCategory(F.Column->Cb(cfQCategory)),
          CbQDuration(F.Column->Cb(cfQDuration)),
          EdSk(F.Column->Ed(nfSk)),
          EdNs(F.Column->Ed(nfNs)),
          CbSDuration(F.Column->Cb(cfSDuration)),
          EdWk(F.Column->Ed(nfWk)),
          EdNw(F.Column->Ed(nfNw)),
          CbWDuration(F.Column->Cb(cfWDuration)),
          EdGammaG(F.Column->Ed(nfGammaG)),
          EdGammaQ(F.Column->Ed(nfGammaQ)),
          EdWInstLimit(F.Column->Ed(nfWInstLimit)),
          EdWNetLimit(F.Column->Ed(nfWNetLimit)),
          EdWFinLimit(F.Column->Ed(nfWFinLimit)),
          BtnCalc(F.Column->BtnCalc),
          BtnWord(F.Column->BtnWord),
          LblNote(F.Column->LblNote),
          PnlRight(F.Results),
          PnlVerdict(F.Results->PnlVerdict),
          LblVerdict(F.Results->LblVerdict),
          LbResults(F.Results->LbResults),
          PnlFigure(F.Results->PnlFigure),
          PbFigure(F.Results->PbFigure),
          MemoReport(F.Results->MemoReport),
          Report(F.Report),
          Calculated(F.Calculated),
          SelectedFigure(F.Results->SelectedFigure),
          SelectedFire(F.Results->SelectedFire),
          Input(F.Input),
          Res(F.Res) {}
    // What the column does with an input error that names a load of the table.
    void ShowLoadError(const std::string& Message) { F.Column->ShowLoadError(Message); }
    // The result area shows Report, Res and Input as a result.
    void ShowResults() { F.Results->ShowResult(F.Input, F.Res, F.Report); }
    // Where each caption and unit of the input column is painted, and the
    // control it belongs to (none for a section title); a collapsed section's
    // rows are not painted.
    std::vector<std::pair<QRect, const QWidget*>> ColumnTextRects() const {
        std::vector<std::pair<QRect, const QWidget*>> out;
        for (const TInputColumn::TColumnText& t : F.Column->ColumnTexts) {
            if (!t.Shown) continue; // in a collapsed section
            const QFontMetrics m(t.Section ? QFont(F.Column->BtnCalc->font()) : F.Column->SbContent->font());
            out.emplace_back(QRect(t.Pos, QSize(m.horizontalAdvance(t.Text), m.height())), t.Control);
        }
        return out;
    }

    // The middle of a section's title in the column (-1, -1 for none).
    QPoint SectionTitle(const QString& Caption) const {
        for (const TInputColumn::TColumnText& t : F.Column->ColumnTexts)
            if (t.Section && t.Text == Caption) return t.Pos + QPoint(40, 7);
        return {-1, -1};
    }

    TFrmMain& F;
    QScrollArea* const SbInput;
    QWidget* const SbContent;
    QLineEdit* const EdElement;
    QLineEdit* const EdB;
    QLineEdit* const EdH;
    QComboBox* const CbMaterial;
    QCheckBox* const ChkGlulam;
    QLineEdit* const EdFmk;
    QLineEdit* const EdFt0k;
    QLineEdit* const EdFt90k;
    QLineEdit* const EdFc0k;
    QLineEdit* const EdFc90k;
    QLineEdit* const EdFvk;
    QLineEdit* const EdE0Mean;
    QLineEdit* const EdE005;
    QLineEdit* const EdRhoK;
    QComboBox* const CbServiceClass;
    QComboBox* const CbLoadDuration;
    QLineEdit* const EdKMod;
    QLineEdit* const EdGammaM;
    QLineEdit* const EdKCr;
    QLineEdit* const EdKm;
    QLineEdit* const EdNd;
    QLineEdit* const EdMyd;
    QLineEdit* const EdVzd;
    QLineEdit* const EdTd;
    QLineEdit* const EdFt90d;
    QLineEdit* const EdLt90;
    QCheckBox* const ChkBuckling;
    QLineEdit* const EdLcy;
    QLineEdit* const EdLcz;
    QCheckBox* const ChkLTB;
    QLineEdit* const EdLef;
    QCheckBox* const ChkBearing;
    QLineEdit* const EdFc90d;
    QLineEdit* const EdBearingL;
    QLineEdit* const EdBearingA;
    QLineEdit* const EdBearingL1;
    QComboBox* const CbSupport;
    QCheckBox* const ChkFire;
    QComboBox* const CbFireTime;
    QComboBox* const CbFireSides;
    QLineEdit* const EdEtaFi;
    QCheckBox* const ChkLoads;
    QLineEdit* const EdSpan;
    QLineEdit* const EdGk;
    QLineEdit* const EdNg;
    QLineEdit* const EdQk;
    QLineEdit* const EdNq;
    QComboBox* const CbQCategory;
    QComboBox* const CbQDuration;
    QLineEdit* const EdSk;
    QLineEdit* const EdNs;
    QComboBox* const CbSDuration;
    QLineEdit* const EdWk;
    QLineEdit* const EdNw;
    QComboBox* const CbWDuration;
    QLineEdit* const EdGammaG;
    QLineEdit* const EdGammaQ;
    QLineEdit* const EdWInstLimit;
    QLineEdit* const EdWNetLimit;
    QLineEdit* const EdWFinLimit;
    QPushButton* const BtnCalc;
    QPushButton* const BtnWord;
    QLabel* const LblNote;
    QWidget* const PnlRight;
    QWidget* const PnlVerdict;
    QLabel* const LblVerdict;
    QListWidget* const LbResults;
    QFrame* const PnlFigure;
    QWidget* const PbFigure;
    QPlainTextEdit* const MemoReport;
    TReport& Report;
    bool& Calculated;
    std::uint8_t& SelectedFigure;
    bool& SelectedFire;
    TTimberInput& Input;
    TTimberRes& Res;
};

namespace {

// The real window with its message boxes and the Word export replaced by
// records of what they were given.
class TTestFrm : public TFrmMain {
public:
    QStringList Errors;
    QStringList Notices;
    void ShowError(const QString& Message) override { Errors << Message; }
    void ShowNotice(const QString& Message) override { Notices << Message; }
    // The questions with "Da" and "Ne": answered in turn ("Ne" when none is left).
    std::vector<bool> YesNo;
    QStringList YesNoAsked;
    bool AskYesNo(const QString& Question) override {
        YesNoAsked << Question;
        if (YesNo.empty()) return false;
        const bool a = YesNo.front();
        YesNo.erase(YesNo.begin());
        return a;
    }

    struct TExportCall {
        bool Calculated = false;
        int ListLines = 0;
        bool WaitCursor = false;
        TTimberInput Input;
        QString FileName;
    };
    std::vector<TExportCall> Exports;
    bool RealExport = false;  // the real export instead of the record

    // Dialogs: answers given in turn, and what they were asked.
    using TAnswer = TSaveAnswer;
    std::vector<TSaveAnswer> Answers;
    int Questions = 0;
    TSaveAnswer AskSaveChanges() override {
        ++Questions;
        if (Answers.empty()) return TSaveAnswer::Cancel;
        const TSaveAnswer a = Answers.front();
        Answers.erase(Answers.begin());
        return a;
    }
    QString OpenName, SaveName, PdfName;
    QString WordName = "/tmp/x/izvj.docx";
    QStringList Asked; // "open <folder>", "save <suggested>", "pdf <suggested>", "word <suggested>"
    QString AskOpenFileName(const QString& Folder) override {
        Asked << "open " + Folder;
        return OpenName;
    }
    QString AskSaveFileName(const QString& Suggested) override {
        Asked << "save " + Suggested;
        return SaveName;
    }
    QString AskPdfFileName(const QString& Suggested) override {
        Asked << "pdf " + Suggested;
        return PdfName;
    }
    QString AskWordFileName(const QString& Suggested) override {
        Asked << "word " + Suggested;
        return WordName;
    }
    bool RealPdf = false;
    QStringList Pdfs;
    void ExportPdf(const QString& FileName) override {
        Pdfs << FileName;
        if (RealPdf) TFrmMain::ExportPdf(FileName);
    }
    // "Podaci o projektu…": the texts the user would type, or cancelled.
    std::optional<TProjectInfo> TypedInfo;
    bool AskProjectInfo(TProjectInfo& Info) override {
        if (!TypedInfo) return false;
        Info = *TypedInfo;
        return true;
    }
    // The project's document: what it was given.
    struct TProjectExport {
        QString FileName;
        TProjectInfo Info;
        std::vector<TTimberInput> Inputs;
        bool Pdf = false;
    };
    std::vector<TProjectExport> ProjectExports;
    bool RealProjectExport = false; // the real document besides the record
    void ExportProject(const QString& FileName, const TProjectInfo& Info,
                       const std::vector<TTimberInput>& Inputs, bool Pdf) override {
        ProjectExports.push_back({FileName, Info, Inputs, Pdf});
        if (RealProjectExport) TFrmMain::ExportProject(FileName, Info, Inputs, Pdf);
    }
    // The section dialog: kept for the test to drive, never shown modally.
    TSectionDialog SectionDialog;
    int SectionDialogs = 0;
    void RunSectionDialog(const TSectionDialog& D) override {
        ++SectionDialogs;
        SectionDialog = D;
    }
    bool DocumentOpens = true;
    bool RealOpen = false; // the desktop's opener instead of the record
    QStringList Shown;
    bool OpenDocument(const QString& FileName) override {
        Shown << FileName;
        if (RealOpen) return TFrmMain::OpenDocument(FileName);
        return DocumentOpens;
    }
    std::string ExportError;  // raised as EError when not empty
    void ExportReport(const QString& FileName) override {
        if (RealExport) return TFrmMain::ExportReport(FileName);
        const QCursor* cursor = QApplication::overrideCursor();
        const TFrmMainTestAccess w(*this);
        Exports.push_back({w.Calculated, w.LbResults->count(),
                           cursor != nullptr && cursor->shape() == Qt::WaitCursor, w.Input, FileName});
        if (!ExportError.empty()) throw EError(ExportError);
    }
};

QString U(const char* S) { return QString::fromUtf8(S); }

// A case with all three boxes ticked and none of their defaults: continuous
// support, a typed fire time, four sides, category E with a changed duration.
TInputTexts AllBoxesCase() {
    TInputTexts t = DefaultInputTexts();
    t.Bearing = true;
    t.ContinuousSupport = true;
    t.Num[nfFc90d] = "-42,5";
    t.Num[nfBearingL] = "120";
    t.Num[nfBearingA] = "15";
    t.Num[nfBearingL1] = "900";
    t.Fire = true;
    t.Num[nfFireTime] = "37,5";
    t.FireSides = 4;
    t.Num[nfEtaFi] = "0,7";
    t.KSys = true;
    t.Notch = true;
    t.NotchAt = 2;
    t.NotchTop = true;
    t.Num[nfNotchHef] = "180";
    t.Num[nfNotchX] = "60";
    t.Num[nfNotchI] = "0,5";
    t.Loads = true;
    t.Num[nfSpan] = "5,5";
    const std::vector<std::pair<TNumField, const char*>> loads = {
        {nfGk, "2,1"}, {nfNg, "-3"}, {nfQk, "4"}, {nfNq, "-5"}, {nfSk, "1,2"}, {nfNs, "0"},
        {nfWk, "0,8"}, {nfNw, "2"}, {nfGammaG, "1,3"}, {nfGammaGInf, "0,95"}, {nfGammaQ, "1,4"},
        {nfLefUplift, "2,5"},
        {nfWInstLimit, "350"}, {nfWNetLimit, "300"}, {nfWFinLimit, "200"}, {nfWc, "5"},
        {nfSpacing, "0,4"}, {nfFloorWidth, "4,4"}, {nfFloorMass, "35"}, {nfDeckT, "22"}, {nfDamping, "0,02"}};
    t.Vibration = true;
    for (const auto& [field, text] : loads) t.Num[field] = text;
    t.QCategory = 4;
    t.QDuration = 0;
    t.SDuration = 2;
    t.WDuration = 3;
    // What was typed before the loads box was ticked stays in the case.
    t.Num[nfNd] = "-7";
    t.Num[nfKMod] = "0,55";
    t.LoadDuration = 1;
    return t;
}

const char* const Notice = "Podaci su promijenjeni - ponovno pokrenite proračun.";

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        SetReportDateText("16.12.2026");
        Frm = std::make_unique<TTestFrm>();
        W = std::make_unique<TFrmMainTestAccess>(*Frm);
    }
    void TearDown() override {
        W.reset();
        Frm.reset();
        SetReportDateText("");
    }

    // Shows the window and waits until it has the focus, for focus checks.
    void ShowActive() {
        Frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
        Frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
    }

    // Chooses an item of a drop-down list with the mouse, in its open list.
    static void Choose(QComboBox* Combo, const QString& Item) {
        const int target = Combo->findText(Item);
        ASSERT_GE(target, 0) << Item.toStdString();
        Combo->showPopup();
        QAbstractItemView* view = Combo->view();
        ASSERT_TRUE(view->isVisible());
        const QRect r = view->visualRect(view->model()->index(target, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(Combo->currentIndex(), target);
    }

    // Replaces an edit's text by typing.
    static void Retype(QLineEdit* Edit, const QString& Text) {
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Text);
    }

    // Clicks a check box on its indicator, as a short caption leaves the
    // middle of the box empty.
    static void ClickBox(QCheckBox* Box) {
        QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, Box->height() / 2));
    }

    void Calculate() {
        QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
        ASSERT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join("; ").toStdString();
        ASSERT_TRUE(W->Calculated);
    }

    // A control by its name, for the rows the access record does not list.
    QLineEdit* Edit(const char* Name) const { return Frm->findChild<QLineEdit*>(Name); }

    QStringList ListLines() const {
        QStringList lines;
        for (int i = 0; i < W->LbResults->count(); ++i) lines << W->LbResults->item(i)->text();
        return lines;
    }

    void ClickListRow(int Row) {
        QListWidgetItem* item = W->LbResults->item(Row);
        ASSERT_NE(item, nullptr);
        W->LbResults->scrollToItem(item); // as a user scrolls to a row below the list's height
        const QRect r = W->LbResults->visualItemRect(item);
        QTest::mouseClick(W->LbResults->viewport(), Qt::LeftButton, {}, r.center());
    }

    // The window with every box ticked after "Proračunaj", shown at four
    // places of the input column, each with the figure of another check:
    // <Prefix>_1.png .. _4.png in the test output folder for review.
    void ShootAllBoxes(const QString& Prefix) {
        Frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
        Frm->SetInputTexts(AllBoxesCase());
        Calculate();
        QDir().mkpath(LAMVERA_TEST_OUTPUT);
        QScrollBar* bar = W->SbInput->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        auto rowOf = [this](const char* Part) {
            const QStringList lines = ListLines();
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i].contains(U(Part))) return i;
            return 0;
        };
        const std::vector<std::pair<int, int>> views = {
            {0, 0},
            {W->ChkBearing->y() - 40, rowOf("6.1.5")},
            {W->ChkLoads->y() - 140, rowOf(" - požar")},
            {W->F.findChild<QWidget*>("ChkNotch")->y() - 40, rowOf("Posmik na zasjeku")},
            {bar->maximum(), rowOf(" progib w_")},
            {bar->maximum(), rowOf("Brzina od jediničnog impulsa")}};
        for (std::size_t i = 0; i < views.size(); ++i) {
            bar->setValue(views[i].first);
            ClickListRow(views[i].second);
            QApplication::processEvents();
            const QString name = QStringLiteral("%1_%2.png").arg(Prefix).arg(i + 1);
            EXPECT_TRUE(Frm->grab().toImage().save(QDir(LAMVERA_TEST_OUTPUT).filePath(name))) << i;
        }
        // The buttons at the foot of the column are reached by scrolling.
        const QRect visible(QPoint(0, bar->value()), W->SbInput->viewport()->size());
        EXPECT_TRUE(visible.contains(W->BtnCalc->geometry()));
    }

    std::array<QString, 9> MaterialTexts() const {
        return {W->EdFmk->text(),  W->EdFt0k->text(),   W->EdFt90k->text(),
                W->EdFc0k->text(), W->EdFc90k->text(),  W->EdFvk->text(),
                W->EdE0Mean->text(), W->EdE005->text(), W->EdRhoK->text()};
    }

    std::unique_ptr<TTestFrm> Frm;
    std::unique_ptr<TFrmMainTestAccess> W;
};

[[maybe_unused]] bool IsPlaceholder(const QImage& Image) {
    // White all over but for grey hint text on the rows around y = 157..170.
    if (Image.size() != QSize(800, 330)) return false;
    if (Image.pixelColor(0, 0) != Qt::white || Image.pixelColor(799, 329) != Qt::white) return false;
    int grey = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor c = Image.pixelColor(x, y);
            if (c == Qt::white) continue;
            if (y < 155 || y > 175 || x < 30 || x > 400) return false;
            if (c.red() != c.green() || c.green() != c.blue() || c.red() < 128) return false;
            if (c.red() == 128) ++grey;
        }
    return grey > 50;
}

[[maybe_unused]] QStringList ReadFixture(const char* Name) {
    QFile f(QDir(LAMVERA_TEST_DATA).filePath(U(Name)));
    if (!f.open(QIODevice::ReadOnly)) return {U("cannot open fixture")};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

// The window as it is on a screen of Width × Height: the work area less a
// task bar, the frame's title bar and borders.
void ResizeForScreen(QWidget* Window, int Width, int Height) {
    Window->resize(Width - 16, Height - 40 - 39);
}

const QString Caption = U("Proračun drvenog presjeka - HRN EN 1995-1-1 (Eurokod 5)");

class CaseFiles : public Window {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("Lamvera"), QStringLiteral("Lamvera")).clear();
        Window::SetUp();
        ASSERT_TRUE(Dir.isValid());
    }
    QAction* Action(const char* Name) const {
        auto* a = Frm->findChild<QAction*>(Name);
        EXPECT_NE(a, nullptr) << Name;
        return a;
    }
    QString Path(const char* Name) const { return Dir.filePath(U(Name)); }
    // The name as the window shows it (on Windows with backslashes).
    QString Shown(const char* Name) const { return QDir::toNativeSeparators(Path(Name)); }
    static QByteArray Read(const QString& Path) {
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& Path, const std::string& Text) {
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text.data(), static_cast<qint64>(Text.size()));
    }
    // A case unlike the example: a glulam class with typed values, text with
    // markup characters and an invalid number, other choices.
    static TInputTexts OtherCase() {
        TInputTexts t = DefaultInputTexts();
        t.Element = "Greda <&\"> čćžšđ";
        t.Material = 12;
        t.Glulam = true;
        t.Num[nfFmk] = "30.5";
        t.Num[nfB] = "0,67";
        t.Num[nfH] = "abc";
        t.ServiceClass = 2;
        t.LoadDuration = 4;
        t.Buckling = false;
        t.LTB = true;
        return t;
    }
    static bool Same(const TInputTexts& A, const TInputTexts& B) { return A == B; }
    // Everything in the test's folder, FIFOs and hidden files too.
    QStringList Entries() const {
        return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QTemporaryDir Dir;
};

} // namespace
