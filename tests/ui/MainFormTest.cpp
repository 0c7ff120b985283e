// The main window driven as a user drives it: typing, choosing, clicking.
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
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <memory>
#include <ostream>
#include <vector>

#include "markup/ReportLines.h"
#include "ui/MainForm.h"
#include "word/DesktopOpen.h"

// Readable failure messages for Qt values.
void PrintTo(const QString& S, std::ostream* Os) { *Os << '"' << S.toStdString() << '"'; }
void PrintTo(const QRect& R, std::ostream* Os) {
    *Os << "QRect(" << R.x() << ", " << R.y() << ", " << R.width() << ", " << R.height() << ")";
}

namespace {

// The real window with its message boxes and the Word export replaced by
// records of what they were given.
class TTestFrm : public TFrmMain {
public:
    QStringList Errors;
    QStringList Notices;
    void ShowError(const QString& Message) override { Errors << Message; }
    void ShowNotice(const QString& Message) override { Notices << Message; }

    struct TExportCall {
        bool Calculated = false;
        int ListLines = 0;
        bool WaitCursor = false;
        TTimberInput Input;
    };
    std::vector<TExportCall> Exports;
    bool RealExport = false;  // the real export instead of the record
    std::string ExportError;  // raised as EError when not empty
    bool ExportOpens = true;
    TWordExportResult ExportReport() override {
        if (RealExport) return TFrmMain::ExportReport();
        const QCursor* cursor = QApplication::overrideCursor();
        Exports.push_back({Calculated, LbResults->count(),
                           cursor != nullptr && cursor->shape() == Qt::WaitCursor, Input});
        if (!ExportError.empty()) throw EError(ExportError);
        return {"/tmp/x/Proračun - Greda G1.docx", ExportOpens};
    }
};

QString U(const char* S) { return QString::fromUtf8(S); }

const char* const Notice = "Podaci su promijenjeni - ponovno pokrenite proračun.";

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        SetReportDateText("16.12.2026");
        Frm = std::make_unique<TTestFrm>();
    }
    void TearDown() override {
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

    void Calculate() {
        QTest::mouseClick(Frm->BtnCalc, Qt::LeftButton);
        ASSERT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join("; ").toStdString();
        ASSERT_TRUE(Frm->Calculated);
    }

    QStringList ListLines() const {
        QStringList lines;
        for (int i = 0; i < Frm->LbResults->count(); ++i) lines << Frm->LbResults->item(i)->text();
        return lines;
    }

    void ClickListRow(int Row) {
        QListWidgetItem* item = Frm->LbResults->item(Row);
        ASSERT_NE(item, nullptr);
        const QRect r = Frm->LbResults->visualItemRect(item);
        QTest::mouseClick(Frm->LbResults->viewport(), Qt::LeftButton, {}, r.center());
    }

    std::array<QString, 9> MaterialTexts() const {
        return {Frm->EdFmk->text(),  Frm->EdFt0k->text(),   Frm->EdFt90k->text(),
                Frm->EdFc0k->text(), Frm->EdFc90k->text(),  Frm->EdFvk->text(),
                Frm->EdE0Mean->text(), Frm->EdE005->text(), Frm->EdRhoK->text()};
    }

    std::unique_ptr<TTestFrm> Frm;
};

bool IsPlaceholder(const QImage& Image) {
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

QStringList ReadFixture(const char* Name) {
    QFile f(QDir(LAMVERA_TEST_DATA).filePath(U(Name)));
    if (!f.open(QIODevice::ReadOnly)) return {U("cannot open fixture")};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

// ---------------------------------------------------------------------------
// Construction

TEST_F(Window, OpensWithTheDefaultExampleAndNoResult) {
    EXPECT_EQ(Frm->windowTitle(), U("Proračun drvenog presjeka - HRN EN 1995-1-1 (Eurokod 5)"));
    const TInputTexts t = Frm->InputTexts();
    const TInputTexts d = DefaultInputTexts();
    EXPECT_EQ(t.Element, d.Element);
    EXPECT_EQ(t.Num, d.Num);
    EXPECT_EQ(t.Material, 5);
    EXPECT_EQ(Frm->CbMaterial->currentText(), "C24");
    EXPECT_EQ(Frm->CbMaterial->count(), 15);
    EXPECT_EQ(Frm->CbMaterial->itemText(14), U("Korisnički unos"));
    EXPECT_EQ(Frm->CbServiceClass->currentText(), "1");
    EXPECT_EQ(Frm->CbLoadDuration->currentText(), "srednjetrajno");
    EXPECT_FALSE(Frm->ChkGlulam->isChecked());
    EXPECT_TRUE(Frm->ChkBuckling->isChecked());
    EXPECT_FALSE(Frm->ChkLTB->isChecked());
    EXPECT_EQ(DecimalSeparator(), ',');

    EXPECT_FALSE(Frm->Calculated);
    EXPECT_EQ(Frm->LbResults->count(), 0);
    EXPECT_TRUE(Frm->MemoReport->toPlainText().isEmpty());
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));
}

TEST_F(Window, ControlsCarryTheirNamesAndPlaces) {
    for (const char* name :
         {"SbInput", "EdElement", "EdB", "EdH", "CbMaterial", "ChkGlulam", "EdFmk", "EdFt0k",
          "EdFt90k", "EdFc0k", "EdFc90k", "EdFvk", "EdE0Mean", "EdE005", "EdRhoK", "CbServiceClass",
          "CbLoadDuration", "EdKMod", "EdGammaM", "EdKCr", "EdKm", "EdNd", "EdMyd", "EdVzd", "EdTd",
          "EdFt90d", "EdLt90", "ChkBuckling", "EdLcy", "EdLcz", "ChkLTB", "EdLef", "BtnCalc",
          "BtnWord", "LblNote", "PnlRight", "LbResults", "PnlFigure", "PbFigure", "MemoReport"})
        EXPECT_NE(Frm->findChild<QWidget*>(name), nullptr) << name;

    EXPECT_EQ(Frm->size(), QSize(1210, 820));
    EXPECT_EQ(Frm->SbInput->width(), 345);
    EXPECT_EQ(Frm->EdElement->geometry(), QRect(172, 34, 145, 21));
    EXPECT_EQ(Frm->EdB->geometry(), QRect(172, 86, 74, 21));
    EXPECT_EQ(Frm->CbMaterial->geometry(), QRect(172, 162, 145, 21));
    EXPECT_EQ(Frm->ChkGlulam->geometry(), QRect(8, 187, 300, 17));
    EXPECT_EQ(Frm->EdLef->geometry().topLeft(), QPoint(172, 891));
    EXPECT_EQ(Frm->BtnCalc->geometry(), QRect(8, 923, 145, 30));
    EXPECT_EQ(Frm->BtnWord->geometry(), QRect(165, 923, 145, 30));
    EXPECT_EQ(Frm->LblNote->geometry(), QRect(8, 963, 300, 40));
    EXPECT_EQ(Frm->SbContent->height(), 1003);
    EXPECT_EQ(Frm->PbFigure->geometry(), QRect(4, 4, 800, 330));

    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    EXPECT_EQ(Frm->LbResults->height(), 150);
    EXPECT_EQ(Frm->PnlFigure->height(), 338);
    EXPECT_EQ(Frm->PnlFigure->y(), 150);
    // The column is taller than the window: the buttons are reached by scrolling.
    EXPECT_GT(Frm->SbInput->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(Frm->MemoReport->height(), 250);
}

TEST_F(Window, TabFollowsTheOrderOfTheRows) {
    ShowActive();
    const std::vector<QWidget*> order = {
        Frm->EdElement, Frm->EdB, Frm->EdH, Frm->CbMaterial, Frm->ChkGlulam, Frm->EdFmk,
        Frm->EdFt0k, Frm->EdFt90k, Frm->EdFc0k, Frm->EdFc90k, Frm->EdFvk, Frm->EdE0Mean,
        Frm->EdE005, Frm->EdRhoK, Frm->CbServiceClass, Frm->CbLoadDuration, Frm->EdKMod,
        Frm->EdGammaM, Frm->EdKCr, Frm->EdKm, Frm->EdNd, Frm->EdMyd, Frm->EdVzd, Frm->EdTd,
        Frm->EdFt90d, Frm->EdLt90, Frm->ChkBuckling, Frm->EdLcy, Frm->EdLcz, Frm->ChkLTB,
        Frm->EdLef, Frm->BtnCalc, Frm->BtnWord, Frm->LbResults};
    Frm->EdElement->setFocus();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
}

// ---------------------------------------------------------------------------
// Fill-in handlers

TEST_F(Window, GlulamClassFillsValuesTicksGlulamAndSetsGammaM) {
    Choose(Frm->CbMaterial, "GL28h");
    const std::array<QString, 9> expected = {"28,0", "22,3", "0,50", "28,0", "2,5",
                                             "3,5",  "12600", "10500", "425"};
    EXPECT_EQ(MaterialTexts(), expected);
    EXPECT_TRUE(Frm->ChkGlulam->isChecked());
    EXPECT_EQ(Frm->EdGammaM->text(), "1,25");

    // Unticking by hand resets γ_M and leaves the values alone.
    QTest::mouseClick(Frm->ChkGlulam, Qt::LeftButton);
    EXPECT_FALSE(Frm->ChkGlulam->isChecked());
    EXPECT_EQ(Frm->EdGammaM->text(), "1,30");
    EXPECT_EQ(MaterialTexts(), expected);
}

TEST_F(Window, HandEnteredMaterialChangesNothingAndKeepsTheResult) {
    Calculate();
    const QStringList list = ListLines();
    const std::array<QString, 9> before = MaterialTexts();
    Choose(Frm->CbMaterial, U("Korisnički unos"));
    EXPECT_EQ(MaterialTexts(), before);
    EXPECT_FALSE(Frm->ChkGlulam->isChecked());
    EXPECT_EQ(Frm->EdGammaM->text(), "1,30");
    EXPECT_TRUE(Frm->Calculated);
    EXPECT_EQ(ListLines(), list);
}

TEST_F(Window, KModFollowsServiceClassAndLoadDuration) {
    Retype(Frm->EdKMod, "0,5");
    Choose(Frm->CbServiceClass, "3");
    EXPECT_EQ(Frm->EdKMod->text(), "0,65");
    Choose(Frm->CbLoadDuration, "trenutno");
    EXPECT_EQ(Frm->EdKMod->text(), "0,90");
    Choose(Frm->CbLoadDuration, "srednjetrajno");
    EXPECT_EQ(Frm->EdKMod->text(), "0,65");
}

// ---------------------------------------------------------------------------
// Errors

TEST_F(Window, NumberErrorShowsItsMessageAndFocusesTheEdit) {
    ShowActive();
    Retype(Frm->EdB, "abc");
    QTest::mouseClick(Frm->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Neispravan broj u polju: širina b")});
    EXPECT_EQ(QApplication::focusWidget(), Frm->EdB);
    EXPECT_FALSE(Frm->Calculated);

    // A field at the bottom of the column is scrolled into view as it gets the focus.
    Retype(Frm->EdB, "160");
    Frm->SbInput->verticalScrollBar()->setValue(0);
    Retype(Frm->EdLef, "4,0 m");
    Frm->Errors.clear();
    QTest::mouseClick(Frm->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Neispravan broj u polju: l_ef")});
    EXPECT_EQ(QApplication::focusWidget(), Frm->EdLef);
    const QRect visible(QPoint(0, Frm->SbInput->verticalScrollBar()->value()),
                        Frm->SbInput->viewport()->size());
    EXPECT_TRUE(visible.contains(Frm->EdLef->geometry())) << Frm->SbInput->verticalScrollBar()->value();
}

TEST_F(Window, RuleErrorShowsItsMessageAndLeavesTheFocus) {
    ShowActive();
    Retype(Frm->EdKCr, "1,01");
    Frm->BtnCalc->setFocus();
    QTest::mouseClick(Frm->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("k_cr mora biti u rasponu 0 < k_cr <= 1.")});
    EXPECT_EQ(QApplication::focusWidget(), Frm->BtnCalc);
}

TEST_F(Window, FailedCalculationKeepsListAndMemoButDropsTheResult) {
    // A stability box does not drop the result, so the next calculation can
    // fail with the earlier result still on show.
    Retype(Frm->EdLef, "0");
    Calculate();
    const QStringList list = ListLines();
    const QString memo = Frm->MemoReport->toPlainText();
    QTest::mouseClick(Frm->ChkLTB, Qt::LeftButton);
    ASSERT_TRUE(Frm->Calculated);
    QTest::mouseClick(Frm->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Za bočno-torzijsko izvijanje zadajte l_ef > 0.")});
    EXPECT_FALSE(Frm->Calculated);
    EXPECT_EQ(ListLines(), list);
    EXPECT_EQ(Frm->MemoReport->toPlainText(), memo);
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));
    const std::uint8_t figure = Frm->SelectedFigure;
    ClickListRow(2);
    EXPECT_EQ(Frm->SelectedFigure, figure);
}

// ---------------------------------------------------------------------------
// Result on show

TEST_F(Window, TypingAfterAResultShowsTheNoticeAndKeepsTheMemo) {
    Calculate();
    const QString memo = Frm->MemoReport->toPlainText();
    ASSERT_FALSE(memo.isEmpty());
    QTest::keyClicks(Frm->EdTd, "1");
    EXPECT_FALSE(Frm->Calculated);
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
    EXPECT_EQ(Frm->MemoReport->toPlainText(), memo);
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));

    // The notice line selects nothing.
    ClickListRow(0);
    EXPECT_FALSE(Frm->Calculated);
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));
}

TEST_F(Window, ChoicesDropTheResult) {
    Calculate();
    Choose(Frm->CbLoadDuration, "trenutno");
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
    Calculate();
    QTest::mouseClick(Frm->ChkGlulam, Qt::LeftButton);
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
    Calculate();
    Choose(Frm->CbMaterial, "C30");
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
}

TEST_F(Window, StabilityBoxesKeepTheResultAndListClicksChooseFigures) {
    Calculate();
    const QStringList list = ListLines();
    QTest::mouseClick(Frm->ChkLTB, Qt::LeftButton);
    QTest::mouseClick(Frm->ChkBuckling, Qt::LeftButton);
    EXPECT_TRUE(Frm->Calculated);
    EXPECT_EQ(ListLines(), list);

    const auto& checks = Frm->Res.Checks;
    ASSERT_FALSE(checks.empty());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        ClickListRow(static_cast<int>(i) + 1);
        EXPECT_EQ(Frm->SelectedFigure, checks[i].Figure) << i;
    }
    const QImage last = Frm->FigureImage();
    ClickListRow(static_cast<int>(checks.size()) + 1); // the summary line
    EXPECT_EQ(Frm->SelectedFigure, 0);
    const QImage figure0 = Frm->FigureImage();
    EXPECT_FALSE(IsPlaceholder(figure0));
    EXPECT_NE(figure0, last);
    ClickListRow(0);
    EXPECT_EQ(Frm->SelectedFigure, 0);
}

// On a mismatch the actual text is written next to the screenshots for review.
void CompareWithFixture(const QStringList& Actual, const char* Fixture) {
    const QStringList expected = ReadFixture(Fixture);
    EXPECT_EQ(Actual, expected) << Fixture;
    if (Actual == expected) return;
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    QFile out(QDir(LAMVERA_TEST_OUTPUT).filePath(U(Fixture) + ".actual"));
    if (out.open(QIODevice::WriteOnly)) out.write((Actual.join('\n') + '\n').toUtf8());
}

TEST_F(Window, DefaultExampleListAndMemo) {
    Calculate();
    CompareWithFixture(ListLines(), "default_list.txt");
    CompareWithFixture(Frm->MemoReport->toPlainText().split('\n'), "default_memo.txt");
    EXPECT_EQ(Frm->LbResults->currentRow(), 0);
    EXPECT_EQ(Frm->SelectedFigure, 0);
}

TEST_F(Window, NoActionListsOnlyTheSection) {
    for (QLineEdit* e : {Frm->EdNd, Frm->EdMyd, Frm->EdVzd, Frm->EdTd, Frm->EdFt90d}) Retype(e, "0");
    Calculate();
    EXPECT_EQ(ListLines(), QStringList{U("      Poprečni presjek i djelovanja")});
}

TEST_F(Window, ShowResultsWritesLinesByKind) {
    Frm->Report = {
        "H1|Proračun drvenog presjeka prema HRN EN 1995-1-1",
        "TX|@Element:@ Greda G1",
        "H2|1. Ulazni podaci",
        "PI|0",
        "PI|4",
        "PI|11",
        "PI|-1",
        "RW|Svojstvo\tOznaka\tVrijednost",
        "RW|Čvrstoća\tf_{m,k}\t24,0",
        "H3|5.1 Čisti vlak (6.1.2)",
        "FX|~s_{t,0,d} = 1,00",
        "RS|~h = 0,123 ~< 1,00   ~e   @~GZADOVOLJAVA~K@",
        "NT|Napomena: x",
        "ZZ|other | text",
    };
    Frm->Res = TTimberRes{};
    AppendCheck(Frm->Res, "5.1", "Vlak paralelno s vlaknima", "6.1.2", 0.123, 1);
    AppendCheck(Frm->Res, "5.2", "Čisti ~s_{t} žđ", "6.1.3", 1.0000000005, 2);
    AppendCheck(Frm->Res, "5.10", "Torzija + posmik (T, V_z) i još dulji naslov", "6.1.7 + 6.1.8 (x)",
                1.000002, 10);
    Frm->ShowResults();

    const QStringList memo = {
        U("PRORAČUN DRVENOG PRESJEKA PREMA HRN EN 1995-1-1"),
        U("==============================================="),
        U("Element: Greda G1"),
        U(""),
        U("1. Ulazni podaci"),
        U("----------------"),
        U("      [Slika: Poprečni presjek i proračunska djelovanja]"),
        U("      [Slika: Izvijanje tlačnog štapa - krivulja k_c]"),
        U("      [Slika: 11]"),
        U("      [Slika: -1]"),
        U("   Svojstvo  |  Oznaka  |  Vrijednost"),
        U("   Čvrstoća  |  f_m,k  |  24,0"),
        U(""),
        U(">> 5.1 Čisti vlak (6.1.2)"),
        U("      sig_t,0,d = 1,00"),
        U("   => eta = 0,123 <= 1,00   ->   ZADOVOLJAVA"),
        U("   (Napomena: x)"),
        U("other | text"),
    };
    EXPECT_EQ(Frm->MemoReport->toPlainText().split('\n'), memo);

    const QStringList list = {
        U("      Poprečni presjek i djelovanja"),
        U("5.1   Vlak paralelno s vlaknima    6.1.2          eta =  0,123  OK"),
        U("5.2   Čisti sig_t žđ               6.1.3          eta =  1,000  OK"),
        U("5.10  Torzija + posmik (T, V_z) i još dulji naslov 6.1.7 + 6.1.8 (x) eta =  1,000  "
          "NE ZADOVOLJAVA"),
        U("      eta_max = 1,000   PRESJEK NE ZADOVOLJAVA"),
    };
    EXPECT_EQ(ListLines(), list);
    EXPECT_EQ(Frm->LbResults->currentRow(), 0);
}

// ---------------------------------------------------------------------------
// Word export command

TEST_F(Window, WordCalculatesFirstThenExportsUnderTheWaitCursor) {
    QTest::mouseClick(Frm->BtnWord, Qt::LeftButton);
    ASSERT_EQ(Frm->Exports.size(), 1u);
    EXPECT_TRUE(Frm->Exports[0].Calculated);
    EXPECT_EQ(Frm->Exports[0].ListLines, 11);
    EXPECT_TRUE(Frm->Exports[0].WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Frm->Errors.isEmpty());
    EXPECT_TRUE(Frm->Notices.isEmpty());
    EXPECT_FALSE(Frm->MemoReport->toPlainText().isEmpty());

    // A toggled stability box keeps the result: the export writes the earlier one.
    QTest::mouseClick(Frm->ChkLTB, Qt::LeftButton);
    QTest::mouseClick(Frm->BtnWord, Qt::LeftButton);
    ASSERT_EQ(Frm->Exports.size(), 2u);
    EXPECT_FALSE(Frm->Exports[1].Input.CheckLTB);
}

TEST_F(Window, WordWithABadNumberShowsOnlyTheInputError) {
    Retype(Frm->EdB, "abc");
    QTest::mouseClick(Frm->BtnWord, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Neispravan broj u polju: širina b")});
    EXPECT_TRUE(Frm->Exports.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Window, WordErrorIsShownWithItsPrefixAndTheResultStays) {
    Calculate();
    Frm->ExportError = "Word nije dostupan.";
    QTest::mouseClick(Frm->BtnWord, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Greška pri izvozu u Word:\r\nWord nije dostupan.")});
    EXPECT_TRUE(Frm->Calculated);
    EXPECT_EQ(Frm->LbResults->count(), 11);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Window, DocumentThatCannotBeOpenedIsAnErrorNamingIt) {
    Frm->ExportOpens = false;
    QTest::mouseClick(Frm->BtnWord, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Greška pri izvozu u Word:\r\nDokument nije moguće otvoriti.\r\n"
                                         "Spremljen je u: /tmp/x/Proračun - Greda G1.docx")});
    EXPECT_TRUE(Frm->Notices.isEmpty());
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The real export and the real opener, with a stand-in for xdg-open first on
// the search path that records its argument and ends with a given code.
class RealOpener : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        ASSERT_TRUE(Bin.isValid() && Temp.isValid());
        OldPath = qgetenv("PATH");
        OldTemp = qgetenv("TMPDIR");
        qputenv("PATH", Bin.path().toUtf8() + ":" + OldPath);
        qputenv("TMPDIR", Temp.path().toUtf8());
        Frm->RealExport = true;
    }
    void TearDown() override {
        qputenv("PATH", OldPath);
        if (OldTemp.isNull()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", OldTemp);
        Window::TearDown();
    }
    void FakeOpener(const QString& Body) {
        QFile f(Bin.filePath("xdg-open"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + Bin.filePath("arg") + "'\n" + Body + "\n").toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString OpenedArg() const {
        QFile f(Bin.filePath("arg"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir Bin, Temp;
    QByteArray OldPath, OldTemp;
};

TEST_F(RealOpener, FailingOpenerGivesTheErrorBoxWithTheSavedPath) {
    FakeOpener("exit 3");
    QTest::mouseClick(Frm->BtnWord, Qt::LeftButton);
    ASSERT_EQ(Frm->Errors.size(), 1);
    const QString path = OpenedArg();
    EXPECT_TRUE(path.startsWith(Temp.path() + "/lamvera-dokument-")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(U("/Proračun - Greda G1.docx"))) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(Frm->Errors[0], U("Greška pri izvozu u Word:\r\nDokument nije moguće otvoriti.\r\nSpremljen je u: ") +
                                  path);
    EXPECT_TRUE(Frm->Notices.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RealOpener, SucceedingOpenerShowsNoBox) {
    FakeOpener("exit 0");
    QTest::mouseClick(Frm->BtnWord, Qt::LeftButton);
    EXPECT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    EXPECT_TRUE(Frm->Notices.isEmpty());
    EXPECT_TRUE(QFile::exists(OpenedArg()));
}

TEST_F(RealOpener, OpenerStillRunningHasFoundItsApplicationAndGoesOn) {
    // Some desktops run the application in the opener's foreground.
    FakeOpener("sleep 2; touch '" + Bin.filePath("finished") + "'");
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(OpenOnDesktop(Temp.filePath("a.docx"), 300));
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_FALSE(QFile::exists(Bin.filePath("finished")));
    // The opener was not ended with the wait.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Bin.filePath("finished")), 5000);
    FakeOpener("exit 4");
    EXPECT_FALSE(OpenOnDesktop(Temp.filePath("a.docx"), 300));
}
#endif

TEST_F(Window, ScreenshotAfterCalculating) {
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    Calculate();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    const QImage shot = Frm->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1210, 820));
    EXPECT_TRUE(shot.save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_default.png")));
    Frm->SbInput->verticalScrollBar()->setValue(Frm->SbInput->verticalScrollBar()->maximum());
    ClickListRow(2);
    EXPECT_TRUE(Frm->grab().toImage().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_scrolled.png")));
}

} // namespace

// ---------------------------------------------------------------------------
// Tried as a user would

namespace {

// One notch of the wheel over the middle of W (negative: towards the user).
void Wheel(QWidget* W, int Notches) {
    const QPointF pos = QRectF(W->rect()).center();
    QWheelEvent e(pos, W->mapToGlobal(pos), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(W, &e);
}

TEST_F(Window, WheelTurnsOnlyAFocusedDropDownAndScrollsTheColumnOtherwise) {
    ShowActive();
    Frm->EdElement->setFocus();
    QScrollBar* bar = Frm->SbInput->verticalScrollBar();
    bar->setValue(0);
    Retype(Frm->EdFmk, "30");
    for (QComboBox* combo : {Frm->CbMaterial, Frm->CbServiceClass, Frm->CbLoadDuration}) {
        EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus) << combo->objectName().toStdString();
        const int index = combo->currentIndex();
        const int before = bar->value();
        Wheel(combo, -1);
        EXPECT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
        EXPECT_GT(bar->value(), before) << combo->objectName().toStdString();
        Wheel(combo, 1);
        EXPECT_EQ(bar->value(), before);
    }
    EXPECT_EQ(Frm->EdFmk->text(), "30");
    EXPECT_EQ(Frm->EdKMod->text(), "0,80");

    // With the focus the wheel chooses, and the choice fills in as a click does.
    Frm->CbLoadDuration->setFocus();
    Wheel(Frm->CbLoadDuration, -1);
    EXPECT_EQ(Frm->CbLoadDuration->currentText(), "kratkotrajno");
    EXPECT_EQ(Frm->EdKMod->text(), "0,90");
}

TEST_F(Window, ChoosingTheSameItemAgainFillsItsValuesAgain) {
    Calculate();
    Retype(Frm->EdFmk, "30");
    Retype(Frm->EdGammaM, "1,5");
    Calculate();
    Choose(Frm->CbMaterial, "C24");
    EXPECT_EQ(Frm->EdFmk->text(), "24,0");
    EXPECT_EQ(Frm->EdGammaM->text(), "1,30");
    EXPECT_FALSE(Frm->Calculated);

    Retype(Frm->EdKMod, "0,5");
    Choose(Frm->CbLoadDuration, "srednjetrajno");
    EXPECT_EQ(Frm->EdKMod->text(), "0,80");
    Retype(Frm->EdKMod, "0,5");
    Choose(Frm->CbServiceClass, "1");
    EXPECT_EQ(Frm->EdKMod->text(), "0,80");
}

TEST_F(Window, TabWrappingToTheFirstFieldScrollsItIntoView) {
    ShowActive();
    QScrollBar* bar = Frm->SbInput->verticalScrollBar();
    Frm->LbResults->setFocus();
    bar->setValue(bar->maximum());
    for (int i = 0; i < 4 && QApplication::focusWidget() != Frm->EdElement; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Frm->EdElement);
    const QRect visible(QPoint(0, bar->value()), Frm->SbInput->viewport()->size());
    EXPECT_TRUE(visible.contains(Frm->EdElement->geometry())) << bar->value();
}

TEST_F(Window, F9AndCtrlReturnCalculateFromAnywhere) {
    ShowActive();
    struct TCase {
        QWidget* Focus;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const std::vector<TCase> cases = {{Frm->EdKMod, Qt::Key_F9, {}},
                                      {Frm->CbMaterial, Qt::Key_F9, {}},
                                      {Frm->LbResults, Qt::Key_F9, {}},
                                      {Frm->EdElement, Qt::Key_Return, Qt::ControlModifier},
                                      {Frm->MemoReport, Qt::Key_Return, Qt::ControlModifier},
                                      {Frm->ChkLTB, Qt::Key_Enter, Qt::ControlModifier}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QTest::keyClicks(Frm->EdTd, "0"); // drops any result
        ASSERT_FALSE(Frm->Calculated);
        cases[i].Focus->setFocus();
        QTest::keyClick(cases[i].Focus, cases[i].Key, cases[i].Modifiers);
        EXPECT_TRUE(Frm->Calculated) << i;
        EXPECT_EQ(Frm->LbResults->count(), 11) << i;
    }
    EXPECT_TRUE(Frm->Errors.isEmpty());
}

int VisibleRows(QListWidget* List) {
    int rows = 0;
    for (int i = 0; i < List->count(); ++i)
        rows += List->viewport()->rect().contains(List->visualItemRect(List->item(i))) ? 1 : 0;
    return rows;
}

TEST_F(Window, ATallerWindowGrowsTheListFirstUntilEveryLineShows) {
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    Calculate();
    ASSERT_EQ(Frm->LbResults->count(), 11);
    EXPECT_EQ(Frm->LbResults->height(), 150);
    EXPECT_LT(VisibleRows(Frm->LbResults), 11); // the design height cuts the summary line
    const int memo = Frm->MemoReport->height();

    Frm->resize(1210, 823);
    QTRY_COMPARE(Frm->LbResults->height(), 153);
    QTRY_COMPARE(Frm->MemoReport->height(), memo);

    Frm->resize(1210, 1000);
    QTRY_VERIFY(Frm->LbResults->height() > 153);
    QTRY_COMPARE(Frm->PnlFigure->y(), Frm->LbResults->height());
    EXPECT_EQ(VisibleRows(Frm->LbResults), 11);
    EXPECT_GT(Frm->MemoReport->height(), memo);
    EXPECT_LT(Frm->LbResults->height(), 150 + 180);

    // A shorter list and a smaller window give the height back.
    QTest::keyClicks(Frm->EdTd, "0");
    QTRY_COMPARE(Frm->LbResults->height(), 150);
    Calculate();
    Frm->resize(1210, 820);
    QTRY_COMPARE(Frm->LbResults->height(), 150);
    QTRY_COMPARE(Frm->MemoReport->height(), memo);
}

TEST_F(Window, CaptionIsExactlyTheDocumentsAndCaptionsAreBoldTahoma) {
    // No display name is set, which the platform would append to the
    // caption: the display name follows the application's name.
    const QString name = QApplication::applicationName();
    EXPECT_EQ(name, "Lamvera - EC5");
    QApplication::setApplicationName("probe");
    EXPECT_EQ(QApplication::applicationDisplayName(), "probe");
    QApplication::setApplicationName(name);
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    EXPECT_EQ(Frm->windowHandle()->title(), U("Proračun drvenog presjeka - HRN EN 1995-1-1 (Eurokod 5)"));

    EXPECT_TRUE(QFontDatabase::styles("Tahoma").contains("Bold")) << QFontDatabase::styles("Tahoma").join(",").toStdString();
    const QFontInfo bold(Frm->BtnCalc->font());
    EXPECT_EQ(bold.family(), "Tahoma");
    EXPECT_EQ(bold.styleName(), "Bold");
    const QFontInfo normal(Frm->BtnWord->font());
    EXPECT_EQ(normal.family(), "Tahoma");
    EXPECT_FALSE(normal.bold());
}

TEST(Placement, TheWindowFitsIntoTheAvailableArea) {
    struct TCase {
        QRect Area;
        QRect Expected;
    };
    const QMargins frame(4, 30, 4, 4);
    const QSize min(600, 500);
    const std::vector<TCase> cases = {
        // Room to spare: centred.
        {QRect(0, 0, 1920, 1040), QRect(351 + 4, 93 + 30, 1210, 820)},
        // A laptop screen under a panel: the height shrinks, the title bar shows.
        {QRect(0, 0, 1366, 728), QRect(74 + 4, 30, 1210, 694)},
        // A second screen to the right, with a panel on top.
        {QRect(1920, 32, 1280, 992), QRect(1920 + 31 + 4, 32 + 69 + 30, 1210, 820)},
        // Smaller than the window in both directions.
        {QRect(0, 0, 1024, 600), QRect(4, 30, 1016, 566)},
        // Smaller than the window can be: its top left stays on the screen.
        {QRect(0, 0, 480, 400), QRect(4, 30, 600, 500)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TFrmMain::FitIntoArea(QSize(1210, 820), frame, c.Area, min), c.Expected) << c.Area.width();
}

// Run on a 1366 × 768 screen at scale 1,5 (a CTest entry of its own).
class SmallScreen : public Window {
protected:
    void SetUp() override {
        const QScreen* s = QGuiApplication::primaryScreen();
        if (s->size() != QSize(1366, 768)) GTEST_SKIP() << "needs the 1366 x 768 test screen";
        Window::SetUp();
    }
};

TEST_F(SmallScreen, TheWindowStaysInsideTheScreenAndShrinksToFit) {
    const QRect area = Frm->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(Frm->geometry()));
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    QTRY_VERIFY(area.contains(Frm->frameGeometry()));
    EXPECT_EQ(Frm->width(), 1210);
    EXPECT_LT(Frm->height(), 768);
    EXPECT_GE(Frm->frameGeometry().top(), area.top());
}

TEST_F(SmallScreen, TheFigureIsDrawnAtTheDevicePixelRatio) {
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    Calculate();
    ASSERT_EQ(Frm->PbFigure->devicePixelRatioF(), 1.5);
    const QImage sharp = Frm->FigureImage(1.5);
    EXPECT_EQ(sharp.size(), QSize(1200, 495));
    EXPECT_EQ(sharp.devicePixelRatio(), 1.5);
    // Not the 800 × 330 picture stretched: drawn anew on the finer grid, and
    // the same picture when brought back to 800 × 330.
    const QImage plain = Frm->FigureImage(1);
    const QImage stretched = plain.scaled(1200, 495).convertToFormat(sharp.format());
    EXPECT_NE(sharp, stretched);
    const QImage back = sharp.scaled(800, 330, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < 330; ++y)
        for (int x = 0; x < 800; ++x) sum += std::abs(qGray(back.pixel(x, y)) - qGray(plain.pixel(x, y)));
    EXPECT_LT(sum / (800.0 * 330.0), 12.0);
    // What the view shows is that picture.
    QImage shown = Frm->PbFigure->grab().toImage().convertToFormat(sharp.format());
    shown.setDevicePixelRatio(1.5);
    EXPECT_EQ(shown.size(), sharp.size());
    EXPECT_EQ(shown, sharp);
}

} // namespace
