// The main window driven as a user drives it: typing, choosing, clicking.
#include "WindowTestSupport.h"

namespace {

// ---------------------------------------------------------------------------
// Construction

TEST_F(Window, OpensWithTheDefaultExampleAndNoResult) {
    EXPECT_EQ(Frm->windowTitle(), U("Proračun drvenog presjeka - HRN EN 1995-1-1 (Eurokod 5)"));
    const TInputTexts t = Frm->InputTexts();
    const TInputTexts d = DefaultInputTexts();
    EXPECT_EQ(t.Element, d.Element);
    EXPECT_EQ(t.Num, d.Num);
    EXPECT_EQ(t.Material, 5);
    EXPECT_EQ(W->CbMaterial->currentText(), "C24");
    EXPECT_EQ(W->CbMaterial->count(), 15);
    EXPECT_EQ(W->CbMaterial->itemText(14), U("Korisnički unos"));
    EXPECT_EQ(W->CbServiceClass->currentText(), "1");
    EXPECT_EQ(W->CbLoadDuration->currentText(), "srednjetrajno");
    EXPECT_FALSE(W->ChkGlulam->isChecked());
    EXPECT_TRUE(W->ChkBuckling->isChecked());
    EXPECT_FALSE(W->ChkLTB->isChecked());
    EXPECT_EQ(DecimalSeparator(), ',');

    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(W->LbResults->count(), 0);
    EXPECT_TRUE(W->MemoReport->toPlainText().isEmpty());
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));
}

TEST_F(Window, ControlsCarryTheirNamesAndPlaces) {
    // The menu and tool bars add their height above the client area of the design size.
    EXPECT_EQ(Frm->height(), 820 + Frm->menuBar()->sizeHint().height() +
                                 Frm->findChild<QToolBar*>("TbMain")->sizeHint().height());
    for (const char* name :
         {"SbInput", "EdElement", "EdB", "EdH", "CbMaterial", "ChkGlulam", "EdFmk", "EdFt0k",
          "EdFt90k", "EdFc0k", "EdFc90k", "EdFvk", "EdE0Mean", "EdE005", "EdRhoK", "CbServiceClass",
          "CbLoadDuration", "EdKMod", "EdGammaM", "EdKCr", "EdKm", "ChkKSys", "EdNd", "EdMyd", "EdMzd", "EdVzd", "EdVyd", "EdTd",
          "EdFt90d", "EdLt90", "ChkBuckling", "EdLcy", "EdLcz", "ChkLTB", "EdLef", "BtnCalc",
          "BtnWord", "LblNote", "PnlRight", "LbResults", "PnlFigure", "PbFigure", "MemoReport",
          "ChkBearing", "EdFc90d", "EdBearingL", "EdBearingA", "EdBearingL1", "CbSupport",
          "ChkFire", "CbFireTime", "EdFireTime", "CbFireSides", "EdEtaFi", "ChkNotch", "CbNotchAt",
          "CbNotchSide", "EdNotchHef", "EdNotchX", "EdNotchI", "ChkLoads", "EdSpan", "EdOverhangLeft", "EdOverhangRight", "EdEccY", "EdEccZ", "CbEMoment", "EdBetaC", "EdPitch", "CbOrientation",
          "EdGk", "EdNg", "ChkSelfWeight", "EdUnitWeight", "EdQk", "EdNq", "CbQCategory", "CbQDuration", "EdSk", "EdNs",
          "CbSDuration", "ChkSnowHigh", "EdWk", "EdNw", "CbWDuration", "EdGammaG", "EdGammaQ", "EdWInstLimit",
          "EdWNetLimit", "EdWFinLimit", "EdWc", "ChkVibration", "EdSpacing", "EdFloorWidth", "EdFloorMass",
          "EdFloorEiB", "EdDeckT", "EdDeckE", "EdDamping", "EdVibA", "EdVibB", "EdKDist", "EdLefUplift", "EdGammaGInf", "LblWarnings"})
        EXPECT_NE(Frm->findChild<QWidget*>(name), nullptr) << name;

    EXPECT_EQ(W->SbInput->width(), 345);
    EXPECT_EQ(W->EdElement->geometry(), QRect(172, 34, 145, 21));
    EXPECT_EQ(W->EdB->geometry(), QRect(172, 86, 74, 21));
    EXPECT_EQ(W->CbMaterial->geometry(), QRect(172, 162, 145, 21));
    EXPECT_EQ(W->ChkGlulam->geometry(), QRect(8, 187, 300, 17));
    EXPECT_EQ(W->EdLef->geometry().topLeft(), QPoint(172, 961));
    EXPECT_EQ(Edit("EdLefUplift")->geometry(), QRect(172, 985, 74, 21));
    // The boxes below the stability rows, then the buttons and the note.
    EXPECT_EQ(W->ChkBearing->geometry(), QRect(8, 1037, 300, 17));
    EXPECT_EQ(W->CbSupport->geometry(), QRect(172, 1155, 145, 21));
    // The box of the bearings per support below it, its grid hidden.
    const QWidget* bearings = Frm->findChild<QWidget*>("BearingTable");
    ASSERT_NE(bearings, nullptr);
    EXPECT_EQ(bearings->geometry(), QRect(8, 1180, 310, 22));
    EXPECT_EQ(Frm->findChild<QWidget*>("ChkBearingRows")->geometry(), QRect(0, 0, 300, 17));
    EXPECT_EQ(W->CbFireTime->geometry(), QRect(172, 1202 + 22, 74, 21));
    EXPECT_EQ(Frm->findChild<QWidget*>("ChkNotch")->geometry(), QRect(8, 1276 + 22, 300, 17));
    EXPECT_EQ(W->ChkLoads->geometry(), QRect(8, 1448 + 22, 300, 17));
    EXPECT_EQ(Edit("EdGammaGInf")->geometry(), QRect(172, W->EdGammaG->y() + 24, 74, 21));
    EXPECT_EQ(W->EdGammaQ->y(), W->EdGammaG->y() + 48);
    // The table of loads after the durations of the typed loads: its
    // caption, the grid of three empty rows and its buttons.
    const QWidget* loads = Frm->findChild<QWidget*>("LoadTable");
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->geometry(), QRect(8, W->CbWDuration->y() + 25 + 20, 310, loads->height()));
    EXPECT_EQ(W->EdGammaG->y(), loads->geometry().bottom() + 1 + 6);
    const int table = 22 + 20 + loads->height() + 6; // and the bearings' box
    EXPECT_EQ(W->EdWFinLimit->geometry(), QRect(172, 2217 + table, 74, 21));
    EXPECT_EQ(W->BtnCalc->geometry(), QRect(8, 2535 + table, 145, 30));
    EXPECT_EQ(W->BtnWord->geometry(), QRect(165, 2535 + table, 145, 30));
    EXPECT_EQ(W->LblNote->geometry(), QRect(8, 2575 + table, 300, 40));
    EXPECT_EQ(W->SbContent->height(), 2615 + table);
    EXPECT_EQ(W->PbFigure->geometry(), QRect(4, 4, 800, 330));

    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    EXPECT_EQ(W->LbResults->height(), 150);
    EXPECT_EQ(W->PnlFigure->height(), 338);
    // The verdict line above the list, one line of bold text high.
    EXPECT_EQ(W->PnlVerdict->y(), 0);
    EXPECT_EQ(W->PnlVerdict->height(), W->LblVerdict->fontMetrics().height() + 8);
    EXPECT_EQ(W->LbResults->y(), W->PnlVerdict->height());
    EXPECT_EQ(W->PnlFigure->y(), W->PnlVerdict->height() + 150);
    // The column is taller than the window: the buttons are reached by scrolling.
    EXPECT_GT(W->SbInput->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(W->MemoReport->height(), 250);
}

// The static system decides between the one span and the continuous beam's spans.
TEST_F(Window, SystemChoiceEnablesItsSpanField) {
    W->ChkLoads->setChecked(true);
    auto* system = Frm->findChild<QComboBox*>("CbSystem");
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(W->EdSpan->isEnabled());
    EXPECT_FALSE(Edit("EdSpans")->isEnabled());
    system->setCurrentIndex(SystemContinuous);
    emit system->activated(SystemContinuous);
    EXPECT_FALSE(W->EdSpan->isEnabled());
    EXPECT_TRUE(Edit("EdSpans")->isEnabled());
    // A case file's system sets the fields too.
    TInputTexts t = Frm->InputTexts();
    t.System = SystemCantilever;
    Frm->SetInputTexts(t);
    EXPECT_TRUE(W->EdSpan->isEnabled());
    EXPECT_FALSE(Edit("EdSpans")->isEnabled());
}

TEST_F(Window, TabFollowsTheOrderOfTheRows) {
    ShowActive();
    const std::vector<QWidget*> common = {
        W->EdElement, W->EdB, W->EdH, W->CbMaterial, W->ChkGlulam, W->EdFmk,
        W->EdFt0k, W->EdFt90k, W->EdFc0k, W->EdFc90k, W->EdFvk, W->EdE0Mean,
        W->EdE005, W->EdRhoK, W->CbServiceClass};
    const std::vector<QWidget*> end = {W->BtnCalc, W->BtnWord, W->LbResults};
    // The fields of an unticked box are skipped; so is the load-duration list
    // while the loads box is ticked.
    const std::vector<QWidget*> unticked = {
        W->CbLoadDuration, W->EdKMod, W->EdGammaM, W->EdKCr, W->EdKm, Frm->findChild<QWidget*>("ChkKSys"), W->EdNd, W->EdMyd,
        Edit("EdMzd"), W->EdVzd, Edit("EdVyd"), W->EdTd, W->EdFt90d, W->EdLt90, W->ChkBuckling, W->EdLcy, W->EdLcz, W->ChkLTB,
        W->EdLef, W->ChkBearing, W->ChkFire, Frm->findChild<QWidget*>("ChkNotch"), W->ChkLoads};
    // Ticked, the loads lead the column and the Tab order; the design actions
    // that the loads mode fills or does not use are collapsed, so Tab passes
    // them by.
    const std::vector<QWidget*> loads = {
        W->ChkLoads, Frm->findChild<QComboBox*>("CbSystem"), W->EdSpan, Edit("EdOverhangLeft"),
        Edit("EdOverhangRight"), Edit("EdPitch"),
        Frm->findChild<QComboBox*>("CbOrientation"), W->EdGk,
        W->EdNg, Frm->findChild<QWidget*>("ChkSelfWeight"), Edit("EdUnitWeight"), W->EdQk, W->EdNq,
        W->CbQCategory, W->CbQDuration, W->EdSk, W->EdNs, W->CbSDuration,
        Frm->findChild<QWidget*>("ChkSnowHigh"), W->EdWk, W->EdNw, W->CbWDuration,
        Frm->findChild<QWidget*>("TblLoads"), W->EdGammaG, Edit("EdGammaGInf"),
        W->EdGammaQ, W->EdWInstLimit, W->EdWNetLimit, W->EdWFinLimit, Edit("EdWc"),
        Frm->findChild<QWidget*>("ChkVibration"), Edit("EdSpacing")};
    const std::vector<QWidget*> ticked = {
        W->EdKMod, W->EdGammaM, W->EdKCr, W->EdKm, Frm->findChild<QWidget*>("ChkKSys"),
        W->ChkBuckling, W->EdLcy, W->EdLcz, W->ChkLTB, W->EdLef,
        Edit("EdLefUplift"), W->ChkBearing, W->EdFc90d, W->EdBearingL, W->EdBearingA, W->EdBearingL1, W->CbSupport,
        Frm->findChild<QWidget*>("ChkBearingRows"),
        W->ChkFire, W->CbFireTime, W->CbFireSides, W->EdEtaFi, Frm->findChild<QWidget*>("ChkNotch"),
        Frm->findChild<QWidget*>("CbNotchAt"), Frm->findChild<QWidget*>("CbNotchSide"), Edit("EdNotchHef"),
        Edit("EdNotchX"), Edit("EdNotchI")};
    for (const auto* middle : {&unticked, &ticked}) {
        std::vector<QWidget*> order;
        if (middle == &ticked) {
            for (QCheckBox* box : {W->ChkBearing, W->ChkFire, Frm->findChild<QCheckBox*>("ChkNotch"), W->ChkLoads})
                box->setChecked(true);
            order = loads;
        }
        order.insert(order.end(), common.begin(), common.end());
        order.insert(order.end(), middle->begin(), middle->end());
        order.insert(order.end(), end.begin(), end.end());
        order.front()->setFocus();
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Fill-in handlers

TEST_F(Window, GlulamClassFillsValuesTicksGlulamAndSetsGammaM) {
    Choose(W->CbMaterial, "GL28h");
    const std::array<QString, 9> expected = {"28,0", "22,3", "0,50", "28,0", "2,5",
                                             "3,5",  "12600", "10500", "425"};
    EXPECT_EQ(MaterialTexts(), expected);
    EXPECT_TRUE(W->ChkGlulam->isChecked());
    EXPECT_EQ(W->EdGammaM->text(), "1,25");

    // Unticking by hand resets γ_M and leaves the values alone.
    QTest::mouseClick(W->ChkGlulam, Qt::LeftButton);
    EXPECT_FALSE(W->ChkGlulam->isChecked());
    EXPECT_EQ(W->EdGammaM->text(), "1,30");
    EXPECT_EQ(MaterialTexts(), expected);
}

TEST_F(Window, HandEnteredMaterialChangesNothingAndKeepsTheResult) {
    Calculate();
    const QStringList list = ListLines();
    const std::array<QString, 9> before = MaterialTexts();
    Choose(W->CbMaterial, U("Korisnički unos"));
    EXPECT_EQ(MaterialTexts(), before);
    EXPECT_FALSE(W->ChkGlulam->isChecked());
    EXPECT_EQ(W->EdGammaM->text(), "1,30");
    EXPECT_TRUE(W->Calculated);
    EXPECT_EQ(ListLines(), list);
}

TEST_F(Window, KModFollowsServiceClassAndLoadDuration) {
    Retype(W->EdKMod, "0,5");
    Choose(W->CbServiceClass, "3");
    EXPECT_EQ(W->EdKMod->text(), "0,65");
    Choose(W->CbLoadDuration, "trenutno");
    EXPECT_EQ(W->EdKMod->text(), "0,90");
    Choose(W->CbLoadDuration, "srednjetrajno");
    EXPECT_EQ(W->EdKMod->text(), "0,65");
}

// ---------------------------------------------------------------------------
// Errors

TEST_F(Window, NumberErrorShowsItsMessageAndFocusesTheEdit) {
    ShowActive();
    Retype(W->EdB, "abc");
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Neispravan broj u polju: širina b")});
    EXPECT_EQ(QApplication::focusWidget(), W->EdB);
    EXPECT_FALSE(W->Calculated);

    // A field at the bottom of the column is scrolled into view as it gets the focus.
    Retype(W->EdB, "160");
    W->SbInput->verticalScrollBar()->setValue(0);
    Retype(W->EdLef, "4,0 m");
    Frm->Errors.clear();
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Neispravan broj u polju: l_ef")});
    EXPECT_EQ(QApplication::focusWidget(), W->EdLef);
    const QRect visible(QPoint(0, W->SbInput->verticalScrollBar()->value()),
                        W->SbInput->viewport()->size());
    EXPECT_TRUE(visible.contains(W->EdLef->geometry())) << W->SbInput->verticalScrollBar()->value();
}

TEST_F(Window, RuleErrorShowsItsMessageAndLeavesTheFocus) {
    ShowActive();
    Retype(W->EdKCr, "1,01");
    W->BtnCalc->setFocus();
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("k_cr mora biti u rasponu 0 < k_cr <= 1.")});
    EXPECT_EQ(QApplication::focusWidget(), W->BtnCalc);
}

TEST_F(Window, FailedCalculationKeepsListAndMemoButDropsTheResult) {
    // A stability box does not drop the result, so the next calculation can
    // fail with the earlier result still on show.
    Retype(W->EdLef, "0");
    Calculate();
    const QStringList list = ListLines();
    const QString memo = W->MemoReport->toPlainText();
    QTest::mouseClick(W->ChkLTB, Qt::LeftButton);
    ASSERT_TRUE(W->Calculated);
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Za bočno-torzijsko izvijanje zadajte l_ef > 0.")});
    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(ListLines(), list);
    EXPECT_EQ(W->MemoReport->toPlainText(), memo);
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));
    const std::uint8_t figure = W->SelectedFigure;
    ClickListRow(2);
    EXPECT_EQ(W->SelectedFigure, figure);
}

// ---------------------------------------------------------------------------
// Result on show

TEST_F(Window, TypingAfterAResultShowsTheNoticeAndKeepsTheMemo) {
    Calculate();
    const QString memo = W->MemoReport->toPlainText();
    ASSERT_FALSE(memo.isEmpty());
    QTest::keyClicks(W->EdTd, "1");
    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
    EXPECT_EQ(W->MemoReport->toPlainText(), memo);
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));

    // The notice line selects nothing.
    ClickListRow(0);
    EXPECT_FALSE(W->Calculated);
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));
}

TEST_F(Window, ChoicesDropTheResult) {
    Calculate();
    Choose(W->CbLoadDuration, "trenutno");
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
    Calculate();
    QTest::mouseClick(W->ChkGlulam, Qt::LeftButton);
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
    Calculate();
    Choose(W->CbMaterial, "C30");
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
}

TEST_F(Window, StabilityBoxesKeepTheResultAndListClicksChooseFigures) {
    Calculate();
    const QStringList list = ListLines();
    QTest::mouseClick(W->ChkLTB, Qt::LeftButton);
    QTest::mouseClick(W->ChkBuckling, Qt::LeftButton);
    EXPECT_TRUE(W->Calculated);
    EXPECT_EQ(ListLines(), list);

    const auto& checks = W->Res.Checks;
    ASSERT_FALSE(checks.empty());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        ClickListRow(static_cast<int>(i) + 1);
        EXPECT_EQ(W->SelectedFigure, checks[i].Figure) << i;
    }
    const QImage last = Frm->FigureImage();
    ClickListRow(static_cast<int>(checks.size()) + 1); // the summary line
    EXPECT_EQ(W->SelectedFigure, 0);
    const QImage figure0 = Frm->FigureImage();
    EXPECT_FALSE(IsPlaceholder(figure0));
    EXPECT_NE(figure0, last);
    ClickListRow(0);
    EXPECT_EQ(W->SelectedFigure, 0);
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
    CompareWithFixture(W->MemoReport->toPlainText().split('\n'), "default_memo.txt");
    EXPECT_EQ(W->LbResults->currentRow(), 0);
    EXPECT_EQ(W->SelectedFigure, 0);
}

TEST_F(Window, NoActionListsOnlyTheSection) {
    for (QLineEdit* e : {W->EdNd, W->EdMyd, W->EdVzd, W->EdTd, W->EdFt90d}) Retype(e, "0");
    Calculate();
    EXPECT_EQ(ListLines(), QStringList{U("      Poprečni presjek i djelovanja")});
}

TEST_F(Window, ShowResultsWritesLinesByKind) {
    W->Report = {
        "H1|Proračun drvenog presjeka prema HRN EN 1995-1-1",
        "TX|@Element:@ Greda G1",
        "H2|1. Ulazni podaci",
        "PI|0",
        "PI|4",
        "PI|17",
        "PI|-1",
        "RW|Svojstvo\tOznaka\tVrijednost",
        "RW|Čvrstoća\tf_{m,k}\t24,0",
        "H3|5.1 Čisti vlak (6.1.2)",
        "FX|~s_{t,0,d} = 1,00",
        "RS|~h = 0,123 ~< 1,00   ~e   @~GZADOVOLJAVA~K@",
        "NT|Napomena: x",
        "ZZ|other | text",
    };
    W->Res = TTimberRes{};
    AppendCheck(W->Res, "5.1", "Vlak paralelno s vlaknima", "6.1.2", 0.123, 1);
    AppendCheck(W->Res, "5.2", "Čisti ~s_{t} žđ", "6.1.3", 1.0000000005, 2);
    AppendCheck(W->Res, "5.10", "Torzija + posmik (T, V_z) i još dulji naslov", "6.1.7 + 6.1.8 (x)",
                1.000002, 10);
    W->ShowResults();

    const QStringList memo = {
        U("PRORAČUN DRVENOG PRESJEKA PREMA HRN EN 1995-1-1"),
        U("==============================================="),
        U("Element: Greda G1"),
        U(""),
        U("1. Ulazni podaci"),
        U("----------------"),
        U("      [Slika: Poprečni presjek i proračunska djelovanja]"),
        U("      [Slika: Izvijanje tlačnog štapa - krivulja k_c]"),
        U("      [Slika: 17]"),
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
    EXPECT_EQ(W->MemoReport->toPlainText().split('\n'), memo);

    const QStringList list = {
        U("      Poprečni presjek i djelovanja"),
        U("5.1   Vlak paralelno s vlaknima    6.1.2          eta =  0,123  OK"),
        U("5.2   Čisti sig_t žđ               6.1.3          eta =  1,000  OK"),
        U("5.10  Torzija + posmik (T, V_z) i još dulji naslov 6.1.7 + 6.1.8 (x) eta =  1,000  "
          "NE ZADOVOLJAVA"),
        U("      eta_max = 1,000   PRESJEK NE ZADOVOLJAVA"),
        // The report's figure that no check shows, a row of its own.
        U("      Slika: Izvijanje tlačnog štapa - krivulja k_c"),
    };
    EXPECT_EQ(ListLines(), list);
    EXPECT_EQ(W->LbResults->currentRow(), 0);
}

// ---------------------------------------------------------------------------
// Word export command

TEST_F(Window, WordCalculatesFirstThenExportsUnderTheWaitCursor) {
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    ASSERT_EQ(Frm->Exports.size(), 1u);
    EXPECT_TRUE(Frm->Exports[0].Calculated);
    EXPECT_EQ(Frm->Exports[0].ListLines, 11);
    EXPECT_TRUE(Frm->Exports[0].WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Frm->Errors.isEmpty());
    EXPECT_TRUE(Frm->Notices.isEmpty());
    EXPECT_FALSE(W->MemoReport->toPlainText().isEmpty());

    // A toggled stability box keeps the result: the export writes the earlier one.
    QTest::mouseClick(W->ChkLTB, Qt::LeftButton);
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    ASSERT_EQ(Frm->Exports.size(), 2u);
    EXPECT_FALSE(Frm->Exports[1].Input.CheckLTB);
}

TEST_F(Window, WordWithABadNumberShowsOnlyTheInputError) {
    Retype(W->EdB, "abc");
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Neispravan broj u polju: širina b")});
    EXPECT_TRUE(Frm->Exports.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Window, WordErrorIsShownWithItsPrefixAndTheResultStays) {
    Calculate();
    Frm->ExportError = "Word nije dostupan.";
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Greška pri izvozu u Word:\r\nWord nije dostupan.")});
    EXPECT_TRUE(W->Calculated);
    EXPECT_EQ(W->LbResults->count(), 11);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Saved but not opened is no export error: the notice says where it is.
TEST_F(Window, DocumentThatCannotBeOpenedIsANoticeNamingTheSavedFile) {
    Frm->DocumentOpens = false;
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    EXPECT_EQ(Frm->Shown, QStringList{"/tmp/x/izvj.docx"});
    EXPECT_TRUE(Frm->Errors.isEmpty());
    // The folder as the system names it (on Windows with its drive and backslashes).
    const QString shown = QDir::toNativeSeparators(QFileInfo(QStringLiteral("/tmp/x/izvj.docx")).absoluteFilePath());
    EXPECT_EQ(Frm->Notices, QStringList{U("Izvještaj je spremljen u datoteku:\r\n") + shown +
                                        U("\r\n\r\nNijedan program ga nije otvorio; otvorite ga sami iz te mape.")});
}

// A failed write is an export error, and nothing is opened.
TEST_F(Window, WordExportErrorOpensNothing) {
    Frm->ExportError = "Nije moguće spremiti dokument:\r\n/tmp/x/izvj.docx";
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    EXPECT_TRUE(Frm->Shown.isEmpty());
    EXPECT_EQ(Frm->Errors, QStringList{U("Greška pri izvozu u Word:\r\nNije moguće spremiti dokument:\r\n/tmp/x/izvj.docx")});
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
        Frm->RealOpen = true;
        Frm->WordName = Temp.filePath(U("Proračun - Greda G1.docx"));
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

TEST_F(RealOpener, FailingOpenerGivesTheNoticeWithTheSavedPath) {
    FakeOpener("exit 3");
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    const QString path = OpenedArg();
    EXPECT_EQ(path, Frm->WordName); // where the user said, not a temporary folder
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(Frm->Errors.isEmpty());
    ASSERT_EQ(Frm->Notices.size(), 1);
    EXPECT_EQ(Frm->Notices[0], U("Izvještaj je spremljen u datoteku:\r\n") + path +
                                   U("\r\n\r\nNijedan program ga nije otvorio; otvorite ga sami iz te mape."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RealOpener, SucceedingOpenerShowsNoBox) {
    FakeOpener("exit 0");
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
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
    EXPECT_EQ(shot.size(),
              QSize(1340, 820 + Frm->menuBar()->height() + Frm->findChild<QToolBar*>("TbMain")->height()));
    EXPECT_TRUE(shot.save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_default.png")));
    W->SbInput->verticalScrollBar()->setValue(W->SbInput->verticalScrollBar()->maximum());
    ClickListRow(2);
    EXPECT_TRUE(Frm->grab().toImage().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_scrolled.png")));
}

// A floor joist with the floor's boxes ticked (k_sys, the notch, the
// vibration): calculated from the window, its notch and vibration checks in
// the list; the column scrolled to the vibration's rows saved for a look.
TEST_F(Window, FloorJoistWithItsBoxesCalculates) {
    TInputTexts t = DefaultInputTexts();
    t.Num[nfB] = "60";
    t.Num[nfH] = "240";
    t.KSys = true;
    t.Notch = true;
    t.Loads = true;
    t.Num[nfSpan] = "4,2";
    t.Num[nfGk] = "0,8";
    t.Num[nfQk] = "0,75";
    t.Vibration = true;
    Frm->SetInputTexts(t);
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    for (const char* name : {"EdNotchHef", "EdSpacing", "EdKDist"})
        EXPECT_TRUE(Edit(name)->isEnabled()) << name;
    Calculate();
    const QString list = ListLines().join('\n');
    for (const char* title : {"Posmik na zasjeku ležaja", "Vlastita frekvencija f_1",
                              "Progib od jedinične sile w/F", "Brzina od jediničnog impulsa v"})
        EXPECT_TRUE(list.contains(U(title))) << title;
    // Unticking the loads box leaves the vibration's rows disabled with it.
    W->SbInput->ensureWidgetVisible(Edit("EdKDist"));
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().toImage().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_floor.png")));
    ClickBox(W->ChkLoads);
    EXPECT_FALSE(Edit("EdSpacing")->isEnabled());
    EXPECT_FALSE(Frm->findChild<QWidget*>("ChkVibration")->isEnabled());
}

// A three-span beam in the loads mode: calculated from the window, its
// governing actions shown, the scrolled column with the system's rows saved
// for a look.
TEST_F(Window, ContinuousBeamCalculates) {
    TInputTexts t = DefaultInputTexts();
    t.Loads = true;
    t.System = SystemContinuous;
    t.Num[nfSpans] = "4,0; 4,5; 4,0";
    t.Num[nfGk] = "1,2";
    t.Num[nfSk] = "2,0";
    Frm->SetInputTexts(t);
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    EXPECT_TRUE(Edit("EdSpans")->isEnabled());
    EXPECT_FALSE(W->EdSpan->isEnabled());
    Calculate();
    EXPECT_GT(W->LbResults->count(), 3);
    // The governing support moment (negative) is on show in M_y,d.
    EXPECT_TRUE(W->EdMyd->text().startsWith("-")) << W->EdMyd->text().toStdString();
    W->SbInput->ensureWidgetVisible(Edit("EdSpans"));
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().toImage().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_continuous.png")));
}

} // namespace


// ---------------------------------------------------------------------------
// The bearing, fire and loads boxes

namespace {

std::vector<QWidget*> BoxFields(const TFrmMainTestAccess& W, const QCheckBox* Box) {
    if (Box == W.ChkBearing) return {W.EdFc90d, W.EdBearingL, W.EdBearingA, W.EdBearingL1, W.CbSupport};
    if (Box == W.ChkFire) return {W.CbFireTime, W.CbFireSides, W.EdEtaFi};
    if (Box == W.F.findChild<QCheckBox*>("ChkNotch"))
        return {W.F.findChild<QWidget*>("CbNotchAt"), W.F.findChild<QWidget*>("CbNotchSide"),
                W.F.findChild<QWidget*>("EdNotchHef"), W.F.findChild<QWidget*>("EdNotchX"),
                W.F.findChild<QWidget*>("EdNotchI")};
    return {W.EdSpan, W.EdGk, W.EdNg, W.EdQk, W.EdNq, W.CbQCategory, W.CbQDuration, W.EdSk,
            W.EdNs, W.CbSDuration, W.EdWk, W.EdNw, W.CbWDuration, W.EdGammaG, W.EdGammaQ,
            W.EdWInstLimit, W.EdWNetLimit, W.EdWFinLimit, W.F.findChild<QLineEdit*>("EdWc"),
            W.F.findChild<QLineEdit*>("EdGammaGInf"), W.F.findChild<QLineEdit*>("EdLefUplift")};
}

QString FigureLine(int Figure) {
    return U("      [Slika: ") + U(MarkupToPlain(FigureCaptions[static_cast<std::size_t>(Figure)]).c_str()) + "]";
}

TEST_F(Window, EachBoxAddsItsChecksWithTheirFiguresToListAndMemo) {
    struct TCase {
        QCheckBox* Box;
        const char* Loads;   // g_k typed into the loads box, or nothing
        int Figure;          // the figure of the box's report section
        bool OwnFigure;      // a list line shows its check's own figure (in fire), not Figure
        const char* Line;    // part of each list line of the box's checks
        const char* Summary; // part of the summary line
    };
    const std::vector<TCase> cases = {
        {W->ChkBearing, nullptr, 11, false, "Tlak okomito na vlakna na ležaju 6.1.5          eta =", "   PRESJEK ZADOVOLJAVA"},
        {W->ChkFire, nullptr, 12, true, " - požar", "   eta_max,fi = "},
        {Frm->findChild<QCheckBox*>("ChkNotch"), nullptr, FigNotch, false, "Posmik na zasjeku ležaja", "   PRESJEK ZADOVOLJAVA"},
        {W->ChkLoads, "2", 13, false, " progib w_", "   PRESJEK ZADOVOLJAVA"},
    };
    Calculate();
    const QStringList plain = ListLines();
    const QImage figure0 = Frm->FigureImage();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Figure);
        for (QWidget* f : BoxFields(*W, c.Box)) EXPECT_FALSE(f->isEnabled()) << f->objectName().toStdString();
        ClickBox(c.Box);
        EXPECT_FALSE(W->Calculated); // a box changes what is checked
        EXPECT_EQ(ListLines(), QStringList{U(Notice)});
        for (QWidget* f : BoxFields(*W, c.Box)) EXPECT_TRUE(f->isEnabled()) << f->objectName().toStdString();
        if (c.Loads != nullptr) Retype(W->EdGk, c.Loads);
        Calculate();

        const QStringList list = ListLines();
        const QString summary = list.value(static_cast<int>(W->Res.Checks.size()) + 1);
        EXPECT_TRUE(summary.contains(c.Summary)) << summary.toStdString();
        // The longer titles widen the title column for every line alike.
        for (int row = 1; row <= static_cast<int>(W->Res.Checks.size()); ++row)
            EXPECT_EQ(list[row].indexOf(" eta = "), list[1].indexOf(" eta = ")) << list[row].toStdString();
        int rows = 0;
        for (std::size_t i = 0; i < W->Res.Checks.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            if (!list[row].contains(U(c.Line))) continue;
            ++rows;
            ClickListRow(row);
            const TCheck& check = W->Res.Checks[i];
            EXPECT_EQ(W->SelectedFigure, c.OwnFigure ? check.Figure : c.Figure) << list[row].toStdString();
            EXPECT_EQ(W->SelectedFire, check.Fire);
            const QImage shown = Frm->FigureImage();
            EXPECT_FALSE(IsPlaceholder(shown));
            EXPECT_NE(shown, figure0);
            if (!c.OwnFigure) continue;
            // The same figure of the check at normal temperature looks different:
            // the residual section and the actions in fire.
            const auto normal = std::find_if(W->Res.Checks.begin(), W->Res.Checks.end(), [&](const TCheck& n) {
                return !n.Fire && n.Title == check.Title;
            });
            ASSERT_NE(normal, W->Res.Checks.end()) << check.Title;
            ClickListRow(static_cast<int>(normal - W->Res.Checks.begin()) + 1);
            EXPECT_FALSE(W->SelectedFire);
            EXPECT_EQ(W->SelectedFigure, check.Figure);
            EXPECT_NE(Frm->FigureImage(), shown) << check.Title;
        }
        EXPECT_GT(rows, 0) << list.join('\n').toStdString();
        EXPECT_TRUE(W->MemoReport->toPlainText().split('\n').contains(FigureLine(c.Figure)));

        // Unticked again: the list is the one without the box, line for line.
        ClickBox(c.Box);
        for (QWidget* f : BoxFields(*W, c.Box)) EXPECT_FALSE(f->isEnabled()) << f->objectName().toStdString();
        Calculate();
        EXPECT_EQ(ListLines(), plain);
    }
}

TEST_F(Window, SectionBurningThroughFailsTheVerdictThoughTheColdChecksPass) {
    // R120 on 160 mm: d_ef = 0,8 · 120 + 7 = 103 mm from each side leaves no width.
    ClickBox(W->ChkFire);
    Choose(W->CbFireTime, "120");
    Calculate();
    const QStringList list = ListLines();
    ASSERT_EQ(list.size(), 1 + static_cast<int>(W->Res.Checks.size()) + 2);
    EXPECT_EQ(list[list.size() - 2], U("      eta_max = 0,646   u požaru presjek izgara   PRESJEK NE ZADOVOLJAVA"));
    // The residual section's figure has a row of its own; here it shows that nothing is left.
    EXPECT_EQ(list.back(), U("      Slika: Požarna otpornost - preostali poprečni presjek"));
    EXPECT_EQ(list.filter(U(" - požar")), QStringList{});
    EXPECT_TRUE(W->MemoReport->toPlainText().split('\n').contains(FigureLine(12)));
}

TEST_F(Window, NewFieldsAreValidatedOnlyWhileTheirBoxIsTicked) {
    ShowActive();
    struct TCase {
        QCheckBox* Box; // ticked for the case; nullptr: all boxes stay unticked
        QLineEdit* Edit;
        const char* Text;
        const char* Message; // empty: the calculation goes through
        bool Focus;          // a number error puts the cursor into the field
    };
    QLineEdit* fireTime = W->CbFireTime->lineEdit();
    const std::vector<TCase> cases = {
        {W->ChkBearing, W->EdBearingL, "abc", "Neispravan broj u polju: l (ležaj)", true},
        {W->ChkBearing, W->EdBearingL, "0", "Za tlak okomito na vlakna zadajte duljinu dodira l > 0.", false},
        {W->ChkBearing, W->EdBearingA, "-1", "Udaljenost a od ruba ležaja do kraja elementa mora biti >= 0.", false},
        {W->ChkBearing, W->EdFc90d, "-75,8", "", false},
        {nullptr, W->EdBearingL, "abc", "", false},
        {W->ChkFire, fireTime, "30 min", "Neispravan broj u polju: t (požar)", true},
        {W->ChkFire, fireTime, "0", "Vrijeme požarne otpornosti t mora biti veće od nule.", false},
        {W->ChkFire, fireTime, "37,5", "", false},
        {W->ChkFire, W->EdEtaFi, "1,2", "Faktor eta_fi mora biti u rasponu 0 < eta_fi <= 1.", false},
        {nullptr, W->EdEtaFi, "x", "", false},
        {W->ChkLoads, W->EdSpan, "0", "Raspon L mora biti veći od nule.", false},
        {W->ChkLoads, W->EdQk, "-1",
         "Opterećenja g_k, q_k i s_k moraju biti >= 0 (djeluju prema dolje; odizanje se zadaje vjetrom w_k < 0).", false},
        {W->ChkLoads, W->EdWk, "-0,4", "", false},
        {W->ChkLoads, Edit("EdGammaGInf"), "0", "gama_G,inf mora biti veći od nule.", false},
        {W->ChkLoads, Edit("EdGammaGInf"), "x", "Neispravan broj u polju: gama_G,inf", true},
        {W->ChkLoads, Edit("EdLefUplift"), "dva", "Neispravan broj u polju: l_ef,donji rub", true},
        {nullptr, Edit("EdLefUplift"), "dva", "", false},
        {nullptr, Edit("EdGammaGInf"), "0", "", false},
        {W->ChkLoads, W->EdGammaQ, "x", "Neispravan broj u polju: gama_Q", true},
        {W->ChkLoads, W->EdWFinLimit, "0", "Granične vrijednosti progiba L/... moraju imati nazivnik veći od nule.", false},
        {W->ChkLoads, W->EdGk, "0", "Zadajte barem jedno opterećenje ili uzdužnu silu.", false},
        // The typed design actions are not read in the loads mode.
        {W->ChkLoads, W->EdNd, "abc", "", false},
        {nullptr, W->EdSpan, "0", "", false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        TInputTexts t = DefaultInputTexts();
        t.Num[nfGk] = "2";
        Frm->SetInputTexts(t);
        c.Edit->setText(U(c.Text));
        if (c.Box != nullptr) ClickBox(c.Box);
        Frm->Errors.clear();
        W->BtnCalc->setFocus();
        QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
        if (*c.Message == '\0') {
            EXPECT_TRUE(Frm->Errors.isEmpty()) << i << ": " << Frm->Errors.join(";").toStdString();
            EXPECT_TRUE(W->Calculated) << i;
            continue;
        }
        EXPECT_EQ(Frm->Errors, QStringList{U(c.Message)}) << i;
        EXPECT_FALSE(W->Calculated) << i;
        QWidget* focus = c.Edit->focusProxy() != nullptr ? c.Edit->focusProxy() : c.Edit;
        EXPECT_EQ(QApplication::focusWidget(), c.Focus ? focus : static_cast<QWidget*>(W->BtnCalc)) << i;
    }
}

// Values that once gave η, k_c or A as Inf or NaN, or passed with an infinite
// design strength, and values just past their fields' ranges: each is refused
// with its field's message, and no report, list or figure is shown.
TEST_F(Window, ValuesOutsideTheirRangesAreRefusedWithoutAReport) {
    struct TRangeCase {
        std::function<void(TInputTexts&)> Change;
        const char* Message;
    };
    const std::vector<TRangeCase> cases = {
        {[](TInputTexts& t) { t.Num[nfMyd] = "1e308"; },
         "Vrijednost u polju M_y,d mora biti između -1000000 i 1000000 kNm."},
        {[](TInputTexts& t) { t.Num[nfLcy] = t.Num[nfLcz] = "1e300"; },
         "Vrijednost u polju L_c,y mora biti 0 ili između 0,01 i 1000 m."},
        {[](TInputTexts& t) { t.Num[nfB] = "4,9e-324"; },
         "Vrijednost u polju širina b mora biti između 1 i 10000 mm."},
        {[](TInputTexts& t) { t.Num[nfGammaM] = "5e-324"; }, "Vrijednost u polju gama_M mora biti između 0,5 i 10."},
        {[](TInputTexts& t) { t.Num[nfB] = t.Num[nfH] = "1e300"; },
         "Vrijednost u polju širina b mora biti između 1 i 10000 mm."},
        {[](TInputTexts& t) {
             t.Loads = true;
             t.System = SystemContinuous;
             t.Num[nfSpans] = "7; 4e-300";
             t.Num[nfGk] = "2";
         },
         "Vrijednost u polju rasponi polja mora biti između 0,1 i 1000 m."},
        {[](TInputTexts& t) { t.Num[nfKMod] = "2,5"; }, "Vrijednost u polju k_mod mora biti između 0,1 i 2."},
        {[](TInputTexts& t) { t.Num[nfGammaM] = "0,4"; }, "Vrijednost u polju gama_M mora biti između 0,5 i 10."},
        {[](TInputTexts& t) { t.Num[nfB] = "0,5"; }, "Vrijednost u polju širina b mora biti između 1 i 10000 mm."},
        {[](TInputTexts& t) { t.Num[nfH] = "10001"; }, "Vrijednost u polju visina h mora biti između 1 i 10000 mm."},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TInputTexts t = DefaultInputTexts();
        cases[i].Change(t);
        Frm->SetInputTexts(t);
        Frm->Errors.clear();
        QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
        EXPECT_EQ(Frm->Errors, QStringList{U(cases[i].Message)}) << i;
        EXPECT_FALSE(W->Calculated) << i;
        EXPECT_EQ(W->MemoReport->toPlainText(), QString()) << i;
        EXPECT_TRUE(IsPlaceholder(Frm->FigureImage())) << i;
    }
    // At the limits the same fields calculate.
    TInputTexts t = DefaultInputTexts();
    t.Num[nfKMod] = "2";
    t.Num[nfGammaM] = "0,5";
    t.Num[nfB] = "1";
    t.Num[nfH] = "10000";
    Frm->SetInputTexts(t);
    Frm->Errors.clear();
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    EXPECT_TRUE(W->Calculated);
}

TEST_F(Window, LoadsModeShowsTheGoverningActionsAndGivesTheTypedOnesBack) {
    // 1,35·g_k + 1,5·q_k on L = 7,5 m governs: q_d = 1,35·4,35 + 1,5·10 = 20,8725 kN/m,
    // M = q_d·L²/8 = 146,76 kNm, V = q_d·L/2 = 78,27 kN, N = 1,5·(-10) = -15 kN; roofs
    // (category H) are short-term: k_mod 0,90 in service class 1.
    ClickBox(W->ChkBearing);
    ClickBox(W->ChkLoads);
    for (QLineEdit* e : {W->EdNd, W->EdMyd, W->EdVzd, W->EdKMod, W->EdFc90d}) {
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        QTest::keyClicks(e, "9");
    }
    EXPECT_FALSE(W->CbLoadDuration->isEnabled());
    Retype(W->EdSpan, "7,5");
    Retype(W->EdGk, "4,35");
    Retype(W->EdQk, "10");
    Retype(W->EdNq, "-10");
    Choose(W->CbQCategory, "H - krovovi");
    const TInputTexts before = Frm->InputTexts();
    Calculate();
    EXPECT_EQ(W->EdNd->text(), "-15,00");
    EXPECT_EQ(W->EdMyd->text(), "146,76");
    EXPECT_EQ(W->EdVzd->text(), "78,27");
    EXPECT_EQ(W->EdKMod->text(), "0,90");
    EXPECT_EQ(W->EdFc90d->text(), "78,27"); // the support reaction is V_z,d
    EXPECT_EQ(W->CbLoadDuration->currentText(), "kratkotrajno");
    // Showing them is not a change of the case: it keeps what was typed.
    EXPECT_TRUE(W->Calculated);
    EXPECT_TRUE(Frm->InputTexts() == before);
    EXPECT_EQ(before.Num[nfMyd], "12");
    EXPECT_EQ(before.LoadDuration, 2);

    // Unticked: the typed texts and the duration come back, and can be changed.
    ClickBox(W->ChkLoads);
    const std::vector<std::pair<QLineEdit*, const char*>> typed = {
        {W->EdNd, "-50"}, {W->EdMyd, "12"}, {W->EdVzd, "15"}, {W->EdKMod, "0,80"}, {W->EdFc90d, "30"}};
    for (const auto& [edit, text] : typed) {
        EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
        EXPECT_FALSE(edit->isReadOnly());
    }
    EXPECT_TRUE(W->CbLoadDuration->isEnabled());
    EXPECT_EQ(W->CbLoadDuration->currentText(), "srednjetrajno");
    Calculate();
    EXPECT_EQ(W->Input.Myd, 12);
}

// A purlin turned with a roof of 30°: g_k = 2 kN/m on 4 m gives q_d,y =
// 1,35 · 2 · 0,5 = 1,35 kN/m, M_z,d = 1,35 · 4² / 8 = 2,70 kNm, V_y,d = 2,70 kN,
// shown read-only beside the other governing actions; typed, they were 0.
TEST_F(Window, PurlinShowsTheGoverningActionsAboutZ) {
    ClickBox(W->ChkLoads);
    QLineEdit* mz = Edit("EdMzd");
    QLineEdit* vy = Edit("EdVyd");
    EXPECT_TRUE(mz->isReadOnly());
    EXPECT_TRUE(vy->isReadOnly());
    Retype(W->EdSpan, "4");
    Retype(W->EdGk, "2");
    Retype(Edit("EdPitch"), "30");
    Choose(Frm->findChild<QComboBox*>("CbOrientation"), "okomito na krov");
    Calculate();
    EXPECT_EQ(mz->text(), "2,70");
    EXPECT_EQ(vy->text(), "2,70");
    EXPECT_EQ(W->Input.Loads.Pitch, 30);
    EXPECT_TRUE(W->Input.Loads.RoofNormal);
    ClickBox(W->ChkLoads);
    EXPECT_EQ(mz->text(), "0");
    EXPECT_FALSE(mz->isReadOnly());
}

TEST_F(Window, CategoryFillsItsDurationWhichCanThenBeChanged) {
    ClickBox(W->ChkLoads);
    EXPECT_EQ(W->CbQCategory->currentText(), "A - stanovi");
    EXPECT_EQ(W->CbQDuration->currentText(), "srednjetrajno");
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"E - skladišta", "dugotrajno"}, {"H - krovovi", "kratkotrajno"}, {"C - okupljanje", "srednjetrajno"}};
    for (const auto& [category, duration] : cases) {
        Choose(W->CbQDuration, "trenutno");
        Choose(W->CbQCategory, U(category));
        EXPECT_EQ(W->CbQDuration->currentText(), U(duration)) << category;
    }
    Choose(W->CbQDuration, "stalno");
    EXPECT_EQ(W->CbQCategory->currentText(), "C - okupljanje");
    EXPECT_EQ(Frm->InputTexts().QDuration, 0);
    EXPECT_EQ(Frm->InputTexts().QCategory, 2);
}

// Every row of the column with all boxes ticked: no control on another, every
// caption left of its control and every unit right of it, all within the column.
TEST_F(Window, ColumnWithTheBoxesHasNoOverlaps) {
    Frm->SetInputTexts(AllBoxesCase());
    std::vector<QWidget*> controls;
    for (QWidget* w : W->SbContent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) controls.push_back(w);
    ASSERT_NE(std::find(controls.begin(), controls.end(), W->EdWFinLimit), controls.end());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_LE(controls[i]->geometry().right(), 320) << controls[i]->objectName().toStdString();
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " / " << controls[j]->objectName().toStdString();
    }
    for (const auto& [rect, owner] : W->ColumnTextRects()) {
        EXPECT_LE(rect.right(), 320) << rect.x() << "," << rect.y();
        for (const QWidget* w : controls)
            EXPECT_FALSE(rect.intersects(w->geometry()))
                << "text at " << rect.x() << "," << rect.y() << " on " << w->objectName().toStdString();
    }
}

TEST_F(Window, ScreenshotsWithAllBoxesTicked) {
    ShootAllBoxes("window_boxes");
}

// γ_G,inf beside γ_G and the l_ef of the bottom edge beside l_ef: their
// defaults, enabled with the loads box only, read into the calculation.
TEST_F(Window, GammaGInfAndBottomEdgeLengthFollowTheLoadsBox) {
    QLineEdit* gammaInf = Edit("EdGammaGInf");
    QLineEdit* lefUplift = Edit("EdLefUplift");
    ASSERT_NE(gammaInf, nullptr);
    ASSERT_NE(lefUplift, nullptr);
    EXPECT_EQ(gammaInf->text(), "1,00");
    EXPECT_EQ(lefUplift->text(), "");
    EXPECT_FALSE(gammaInf->isEnabled());
    EXPECT_FALSE(lefUplift->isEnabled());
    TInputTexts t = DefaultInputTexts();
    t.Loads = true;
    t.Num[nfGk] = "2";
    t.Num[nfLef] = "3,5";
    Frm->SetInputTexts(t);
    EXPECT_TRUE(gammaInf->isEnabled());
    EXPECT_TRUE(lefUplift->isEnabled());
    Calculate();
    EXPECT_EQ(W->Input.Loads.GammaGInf, 1.0);
    EXPECT_EQ(W->Input.Loads.LefUplift, 3.5); // empty: l_ef
    Retype(gammaInf, "0,9");
    Retype(lefUplift, "1,75");
    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(Frm->InputTexts().Num[nfGammaGInf], "0,9");
    EXPECT_EQ(Frm->InputTexts().Num[nfLefUplift], "1,75");
    Calculate();
    EXPECT_EQ(W->Input.Loads.GammaGInf, 0.9);
    EXPECT_EQ(W->Input.Loads.LefUplift, 1.75);
}

// A plausibility finding: the calculation goes through as before, the field
// gets a mark with the text as its tooltip, and the lines stand above the
// results list until the data change or a calculation fails.
TEST_F(Window, WarningsMarkTheFieldAndStandAboveTheList) {
    auto* label = Frm->findChild<QLabel*>("LblWarnings");
    ASSERT_NE(label, nullptr);
    const auto mark = [](QLineEdit* E) { return E->findChild<QAction*>("WarningMark"); };
    ShowActive();
    Calculate();
    const QStringList plain = ListLines();
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(mark(W->EdKMod), nullptr);

    const QString kmod = U("Upozorenje: k_mod = 1,20 je veći od 1,1.");
    const QString e005 = U("Upozorenje: E_0,05 = 12000 N/mm2 je veći od E_0,mean = 11000 N/mm2.");
    TInputTexts t = DefaultInputTexts();
    t.Num[nfKMod] = "1,2";
    t.Num[nfE005] = "12000";
    Frm->SetInputTexts(t);
    Calculate();
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), e005 + "\n" + kmod); // in the order of the fields
    ASSERT_NE(mark(W->EdKMod), nullptr);
    EXPECT_EQ(mark(W->EdKMod)->toolTip(), kmod);
    EXPECT_EQ(W->EdKMod->toolTip(), kmod);
    ASSERT_NE(mark(W->EdE005), nullptr);
    EXPECT_EQ(mark(W->EdE005)->toolTip(), e005);
    EXPECT_EQ(mark(W->EdB), nullptr);
    EXPECT_EQ(W->EdB->toolTip(), "");
    // Exactly one mark per field, also when calculated again.
    Calculate();
    EXPECT_EQ(W->EdKMod->findChildren<QAction*>("WarningMark").size(), 1);
    // The result itself is that of the calculation: the list shows it as ever.
    EXPECT_EQ(ListLines().size(), plain.size());
    W->SbInput->verticalScrollBar()->setValue(W->EdE005->y() - 60);
    QApplication::processEvents();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().toImage().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_warnings.png")));

    // Typing drops the result and its warnings.
    Retype(W->EdKMod, "0,8");
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(mark(W->EdKMod), nullptr);
    EXPECT_EQ(mark(W->EdE005), nullptr);
    EXPECT_EQ(W->EdKMod->toolTip(), "");
    Calculate();
    EXPECT_EQ(label->text(), e005);
    EXPECT_EQ(mark(W->EdKMod), nullptr);
    // A calculation that fails shows none, though h is far too high.
    Retype(W->EdB, "0");
    Retype(W->EdH, "3500");
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Dimenzije presjeka b i h moraju biti veće od nule.")});
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(mark(W->EdH), nullptr);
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
    W->EdElement->setFocus();
    QScrollBar* bar = W->SbInput->verticalScrollBar();
    bar->setValue(0);
    Retype(W->EdFmk, "30");
    for (QComboBox* combo : {W->CbMaterial, W->CbServiceClass, W->CbLoadDuration}) {
        EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus) << combo->objectName().toStdString();
        const int index = combo->currentIndex();
        const int before = bar->value();
        Wheel(combo, -1);
        EXPECT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
        EXPECT_GT(bar->value(), before) << combo->objectName().toStdString();
        Wheel(combo, 1);
        EXPECT_EQ(bar->value(), before);
    }
    EXPECT_EQ(W->EdFmk->text(), "30");
    EXPECT_EQ(W->EdKMod->text(), "0,80");

    // With the focus the wheel chooses, and the choice fills in as a click does.
    W->CbLoadDuration->setFocus();
    Wheel(W->CbLoadDuration, -1);
    EXPECT_EQ(W->CbLoadDuration->currentText(), "kratkotrajno");
    EXPECT_EQ(W->EdKMod->text(), "0,90");
}

TEST_F(Window, ChoosingTheSameItemAgainFillsItsValuesAgain) {
    Calculate();
    Retype(W->EdFmk, "30");
    Retype(W->EdGammaM, "1,5");
    Calculate();
    Choose(W->CbMaterial, "C24");
    EXPECT_EQ(W->EdFmk->text(), "24,0");
    EXPECT_EQ(W->EdGammaM->text(), "1,30");
    EXPECT_FALSE(W->Calculated);

    Retype(W->EdKMod, "0,5");
    Choose(W->CbLoadDuration, "srednjetrajno");
    EXPECT_EQ(W->EdKMod->text(), "0,80");
    Retype(W->EdKMod, "0,5");
    Choose(W->CbServiceClass, "1");
    EXPECT_EQ(W->EdKMod->text(), "0,80");
}

TEST_F(Window, TabWrappingToTheFirstFieldScrollsItIntoView) {
    ShowActive();
    QScrollBar* bar = W->SbInput->verticalScrollBar();
    W->LbResults->setFocus();
    bar->setValue(bar->maximum());
    for (int i = 0; i < 4 && QApplication::focusWidget() != W->EdElement; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), W->EdElement);
    const QRect visible(QPoint(0, bar->value()), W->SbInput->viewport()->size());
    EXPECT_TRUE(visible.contains(W->EdElement->geometry())) << bar->value();
}

TEST_F(Window, F9AndCtrlReturnCalculateFromAnywhere) {
    ShowActive();
    struct TCase {
        QWidget* Focus;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const std::vector<TCase> cases = {{W->EdKMod, Qt::Key_F9, {}},
                                      {W->CbMaterial, Qt::Key_F9, {}},
                                      {W->LbResults, Qt::Key_F9, {}},
                                      {W->EdElement, Qt::Key_Return, Qt::ControlModifier},
                                      {W->MemoReport, Qt::Key_Return, Qt::ControlModifier},
                                      {W->ChkLTB, Qt::Key_Enter, Qt::ControlModifier}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QTest::keyClicks(W->EdTd, "0"); // drops any result
        ASSERT_FALSE(W->Calculated);
        cases[i].Focus->setFocus();
        QTest::keyClick(cases[i].Focus, cases[i].Key, cases[i].Modifiers);
        EXPECT_TRUE(W->Calculated) << i;
        EXPECT_EQ(W->LbResults->count(), 11) << i;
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
    ASSERT_EQ(W->LbResults->count(), 11);
    EXPECT_EQ(W->LbResults->height(), 150);
    EXPECT_LT(VisibleRows(W->LbResults), 11); // the design height cuts the summary line
    const int memo = W->MemoReport->height();

    Frm->resize(1340, 823);
    QTRY_COMPARE(W->LbResults->height(), 153);
    QTRY_COMPARE(W->MemoReport->height(), memo);

    Frm->resize(1340, 1000);
    QTRY_VERIFY(W->LbResults->height() > 153);
    QTRY_COMPARE(W->PnlFigure->y(), W->PnlVerdict->height() + W->LbResults->height());
    EXPECT_EQ(VisibleRows(W->LbResults), 11);
    EXPECT_GT(W->MemoReport->height(), memo);
    EXPECT_LT(W->LbResults->height(), 150 + 180);

    // A shorter list and a smaller window give the height back.
    QTest::keyClicks(W->EdTd, "0");
    QTRY_COMPARE(W->LbResults->height(), 150);
    Calculate();
    Frm->resize(1340, 820);
    QTRY_COMPARE(W->LbResults->height(), 150);
    QTRY_COMPARE(W->MemoReport->height(), memo);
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
    const QFontInfo bold(W->BtnCalc->font());
    EXPECT_EQ(bold.family(), "Tahoma");
    EXPECT_EQ(bold.styleName(), "Bold");
    const QFontInfo normal(W->BtnWord->font());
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
    EXPECT_EQ(Frm->width(), 1340);
    EXPECT_LT(Frm->height(), 768);
    EXPECT_GE(Frm->frameGeometry().top(), area.top());
}

TEST_F(SmallScreen, ScreenshotsWithAllBoxesTicked) {
    ShootAllBoxes("window_boxes_small");
}

TEST_F(SmallScreen, TheFigureIsDrawnAtTheDevicePixelRatio) {
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    Calculate();
    ASSERT_EQ(W->PbFigure->devicePixelRatioF(), 1.5);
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
    QImage shown = W->PbFigure->grab().toImage().convertToFormat(sharp.format());
    shown.setDevicePixelRatio(1.5);
    EXPECT_EQ(shown.size(), sharp.size());
    EXPECT_EQ(shown, sharp);
}

} // namespace

// ---------------------------------------------------------------------------
// Menu and case files

namespace {


// ---------------------------------------------------------------------------
// Verdict line, a result no longer current, the Word report, Qt's texts

// The verdict text from checks made by hand: the first check whose η is η_max
// governs, a fire check carries its mark, a burnt-through section says so.
TEST(Verdict, NamesTheVerdictEtaMaxAndTheGoverningCheck) {
    SetDecimalSeparator(',');
    const auto check = [](const char* Point, const char* Title, double Eta, bool Fire = false) {
        TCheck c;
        c.Point = Point;
        c.Title = Title;
        c.Eta = Eta;
        c.Fire = Fire;
        return c;
    };
    struct TCase {
        TCheckArray Checks;
        double EtaMax;
        bool FireChecked, BurnThrough;
        double EtaMaxFire;
        const char* Text;
    };
    const std::vector<TCase> cases = {
        {{check("5.3", "Savijanje", 0.5), check("8.1", "Trenutni progib w_inst", 1.234),
          check("8.2", "Konačni progib w_fin", 1.234)},
         1.234, false, false, 0,
         "PRESJEK NE ZADOVOLJAVA   η_max = 1,234 (8.1 Trenutni progib w_inst)"},
        {{check("5.3", "Savijanje", 0.921)}, 0.921, false, false, 0,
         "PRESJEK ZADOVOLJAVA   η_max = 0,921 (5.3 Savijanje)"},
        {{check("5.3", "Savijanje", 0.5), check("5.3", "Savijanje", 0.8, true)}, 0.5, true, false, 0.8,
         "PRESJEK ZADOVOLJAVA   η_max = 0,500 (5.3 Savijanje)   η_max,fi = 0,800 (5.3 Savijanje - požar)"},
        {{check("5.3", "Savijanje", 0.5), check("5.4", "Posmik", 1.1, true)}, 0.5, true, false, 1.1,
         "PRESJEK NE ZADOVOLJAVA   η_max = 0,500 (5.3 Savijanje)   η_max,fi = 1,100 (5.4 Posmik - požar)"},
        {{check("5.3", "Savijanje", 0.5)}, 0.5, true, true, 0,
         "PRESJEK NE ZADOVOLJAVA   η_max = 0,500 (5.3 Savijanje)   u požaru presjek izgara"},
        {{}, 0, false, false, 0, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TTimberRes res;
        res.Checks = cases[i].Checks;
        res.EtaMax = cases[i].EtaMax;
        res.FireChecked = cases[i].FireChecked;
        res.FireBurnThrough = cases[i].BurnThrough;
        res.EtaMaxFire = cases[i].EtaMaxFire;
        EXPECT_EQ(VerdictText(res), cases[i].Text) << i;
    }
}

// With the three boxes ticked the deflections fail below the list's fold; the
// verdict above the list says so in red, wholly in view, at 1366 × 768.
TEST_F(Window, FailingVerdictStaysInViewAboveTheListAt1366x768) {
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    Frm->SetInputTexts(AllBoxesCase());
    Calculate();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    const QStringList lines = ListLines();
    const QString summary = lines.value(static_cast<int>(W->Res.Checks.size()) + 1);
    ASSERT_TRUE(summary.endsWith("PRESJEK NE ZADOVOLJAVA")) << summary.toStdString();
    for (const std::pair<int, int>& screen : {std::pair{1366, 768}, std::pair{1600, 1000}}) {
        ResizeForScreen(Frm.get(), screen.first, screen.second);
        QApplication::processEvents();
        const QString name = QStringLiteral("window_failing_%1x%2.png").arg(screen.first).arg(screen.second);
        EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath(name)));

        // The verdict: above the list, wholly inside the window, not scrolled.
        QLabel* verdict = W->LblVerdict;
        EXPECT_TRUE(verdict->isVisible());
        const QRect inWindow(verdict->mapTo(Frm.get(), QPoint(0, 0)), verdict->size());
        EXPECT_TRUE(Frm->rect().contains(inWindow)) << screen.first;
        EXPECT_EQ(verdict->visibleRegion().boundingRect(), verdict->rect()) << screen.first;
        EXPECT_LE(verdict->mapTo(Frm.get(), QPoint(0, verdict->height())).y(),
                  W->LbResults->mapTo(Frm.get(), QPoint(0, 0)).y());
        EXPECT_LE(verdict->fontMetrics().horizontalAdvance(verdict->text()), verdict->width());
    }

    // Its text: the list's verdict and η_max, the check that governs and that
    // check's row; the failing rows and the summary in red, the others not.
    const QString text = W->LblVerdict->text();
    const QString etaMax = summary.section("eta_max = ", 1).section(' ', 0, 0);
    EXPECT_TRUE(text.startsWith(U("PRESJEK NE ZADOVOLJAVA   η_max = ") + etaMax + " (")) << text.toStdString();
    const QString governing = text.section(" (", 1).section(")", 0, 0);
    int governingRows = 0;
    for (int i = 1; i < W->LbResults->count(); ++i) {
        const QListWidgetItem* item = W->LbResults->item(i);
        const bool fails = item->text().endsWith("NE ZADOVOLJAVA");
        if (fails) EXPECT_EQ(item->foreground().color(), QColor(192, 0, 0)) << i;
        else EXPECT_EQ(item->foreground().style(), Qt::NoBrush) << i;
        const QString row = item->text().simplified();
        if (row.startsWith(governing.simplified()) && row.contains("eta = " + etaMax)) ++governingRows;
    }
    EXPECT_GE(governingRows, 1) << governing.toStdString();
    EXPECT_EQ(W->LblVerdict->palette().color(QPalette::WindowText), QColor(192, 0, 0));

    // The default example passes: the verdict in green.
    Frm->SetInputTexts(DefaultInputTexts());
    Calculate();
    EXPECT_EQ(W->LblVerdict->text(), U("PRESJEK ZADOVOLJAVA   η_max = 0,646 (5.7 Izvijanje y + savijanje)"));
    EXPECT_EQ(W->LblVerdict->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

// After a change the report text, and the verdict, stay as they were but grey
// until the next calculation; a failed calculation greys them too.
TEST_F(Window, AChangeGreysTheReportAndTheVerdictUntilTheNextCalculation) {
    const QColor text = W->MemoReport->palette().color(QPalette::Text);
    EXPECT_TRUE(W->LblVerdict->text().isEmpty());
    Calculate();
    const QString memo = W->MemoReport->toPlainText();
    const QString verdict = W->LblVerdict->text();
    EXPECT_EQ(W->MemoReport->palette().color(QPalette::Text), text);
    QTest::keyClicks(W->EdTd, "1");
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});
    EXPECT_EQ(W->MemoReport->toPlainText(), memo);
    EXPECT_EQ(W->LblVerdict->text(), verdict);
    const QColor grey(128, 128, 128);
    EXPECT_EQ(W->MemoReport->palette().color(QPalette::Text), grey);
    EXPECT_EQ(W->LblVerdict->palette().color(QPalette::WindowText), grey);
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_stale.png")));
    Calculate();
    EXPECT_EQ(W->MemoReport->palette().color(QPalette::Text), text);
    EXPECT_EQ(W->LblVerdict->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // A stability box keeps the result; the calculation that then fails drops it.
    Retype(W->EdLef, "0");
    Calculate();
    QTest::mouseClick(W->ChkLTB, Qt::LeftButton);
    EXPECT_EQ(W->MemoReport->palette().color(QPalette::Text), text);
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_EQ(W->MemoReport->palette().color(QPalette::Text), grey);
    EXPECT_EQ(W->LblVerdict->palette().color(QPalette::WindowText), grey);
}

// In the loads mode the fields of the governing actions are empty, marked as
// not yet calculated, until a calculation fills them, and again after a change.
TEST_F(Window, GoverningActionFieldsAreEmptyUntilCalculated) {
    const std::vector<QLineEdit*> fields = {W->EdNd, W->EdMyd, W->EdVzd, W->EdKMod, W->EdFc90d};
    const auto expectBlank = [&](const char* When) {
        for (QLineEdit* e : fields) {
            EXPECT_EQ(e->text(), "") << When << " " << e->objectName().toStdString();
            EXPECT_EQ(e->placeholderText(), U("neizračunato")) << When;
        }
    };
    ClickBox(W->ChkBearing);
    ClickBox(W->ChkLoads);
    expectBlank("ticked");
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    const QRect actions(0, W->EdKMod->y() - 30, 320, W->EdVzd->y() + 60 - W->EdKMod->y());
    EXPECT_TRUE(W->SbContent->grab(actions).save(QDir(LAMVERA_TEST_OUTPUT).filePath("column_not_calculated.png")));
    EXPECT_EQ(Frm->InputTexts().Num[nfMyd], "12"); // the typed value stays in the case
    Retype(W->EdGk, "4,35");
    Calculate();
    for (QLineEdit* e : fields) EXPECT_FALSE(e->text().isEmpty()) << e->objectName().toStdString();
    Retype(W->EdGk, "5");
    expectBlank("changed");

    // A case opened with the box ticked, while it is ticked already.
    Calculate();
    Frm->SetInputTexts(AllBoxesCase());
    expectBlank("opened");
    EXPECT_EQ(Frm->InputTexts().Num[nfNd], "-7");
    ClickBox(W->ChkLoads); // the typed texts come back, without the mark
    EXPECT_EQ(W->EdNd->text(), "-7");
    EXPECT_EQ(W->EdNd->placeholderText(), "");
}

TEST_F(Window, AboutNamesWhatTheProgramChecks) {
    const QString about = TFrmMain::AboutText();
    for (const char* part : {"HRN EN 1995-1-1", "tlak okomito na vlakna na ležaju", "požarna otpornost",
                             "HRN EN 1995-1-2", "djelovanja iz opterećenja", "HRN EN 1990", "progibi",
                             "odabir najmanjeg presjeka", "GNU GPL, inačica 2 ili"})
        EXPECT_TRUE(about.contains(U(part))) << part;
}

// Qt's own buttons and dialogs in Croatian, when the system has Qt's translation.
TEST_F(Window, QtsOwnTextsAreCroatian) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_hr.qm"))
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    EXPECT_TRUE(InstallQtTranslation());
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Odustani");
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), "Spremi");
}


TEST_F(CaseFiles, MenuBarAboveTheClientArea) {
    QStringList menus;
    for (QAction* a : Frm->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Datoteka", U("Proračun"), U("Pomoć")}));

    const auto items = [](const QMenu* Menu) {
        QStringList out;
        for (QAction* a : Menu->actions())
            if (a->isVisible() && !a->isSeparator()) out << a->text();
        return out;
    };
    EXPECT_EQ(items(Frm->findChild<QMenu*>("MnuFile")),
              (QStringList{"Novi projekt", U("Otvori…"), "Spremi", U("Spremi kao…"),
                           U("Podaci o projektu…"), "Izlaz"}));
    // The commands of the result, each with the shortcut its menu item shows,
    // and the same commands in the tool bar.
    const QStringList calc = {U("Proračunaj"), U("Proračunaj sve"), U("Izvještaj u Word…"), U("Izvještaj u PDF…"),
                              U("Odabir presjeka…")};
    ASSERT_NE(Frm->findChild<QMenu*>("MnuCalc"), nullptr);
    EXPECT_EQ(items(Frm->findChild<QMenu*>("MnuCalc")), calc);
    auto* bar = Frm->findChild<QToolBar*>("TbMain");
    ASSERT_NE(bar, nullptr);
    QStringList tools;
    for (QAction* a : bar->actions()) tools << a->text();
    EXPECT_EQ(tools, calc);
    EXPECT_EQ(bar->widgetForAction(Action("ActCalc"))->toolTip(), U("Proračunaj (F9)"));
    EXPECT_EQ(Action("ActAbout")->text(), "O programu");
    const std::vector<std::pair<const char*, QKeySequence>> keys = {
        {"ActNew", QKeySequence("Ctrl+N")},        {"ActOpen", QKeySequence("Ctrl+O")},
        {"ActSave", QKeySequence("Ctrl+S")},       {"ActSaveAs", QKeySequence("Ctrl+Shift+S")},
        {"ActCalc", QKeySequence("F9")},           {"ActWord", QKeySequence("Ctrl+D")},
        {"ActPdf", QKeySequence("Ctrl+P")},        {"ActSection", QKeySequence("Ctrl+F")}};
    for (const auto& [name, key] : keys) EXPECT_EQ(Action(name)->shortcut(), key) << name;

    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    const int bars = Frm->menuBar()->height() + bar->height();
    // The member panel adds its width to the design's client area.
    EXPECT_EQ(Frm->centralWidget()->geometry(), QRect(0, bars, 1340, 820));
    EXPECT_EQ(Frm->height(), 820 + bars);
    EXPECT_EQ(W->PnlFigure->y(), W->PnlVerdict->height() + 150);
    EXPECT_EQ(W->LbResults->height(), 150);
}

TEST_F(CaseFiles, SaveAsSaveAndTheCaption) {
    EXPECT_EQ(Frm->windowTitle(), Caption);
    Retype(W->EdElement, "Stup S2");
    EXPECT_EQ(Frm->windowTitle(), Caption + "*");
    Retype(W->EdElement, "Greda G1"); // back to the text it was
    EXPECT_EQ(Frm->windowTitle(), Caption);
    Retype(W->EdElement, "Stup S2");

    Frm->SaveName = Path("stup"); // ".json" is added
    Action("ActSaveAs")->trigger();
    EXPECT_EQ(Frm->Asked, QStringList{"save " + QDir(QDir::homePath()).filePath("Stup S2.json")});
    EXPECT_EQ(Read(Path("stup.json")), QByteArray::fromStdString(WriteCaseText(Frm->InputTexts())));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - stup.json");
    EXPECT_TRUE(Frm->Errors.isEmpty());

    // A ticked box is a change too; Save writes to the same file unasked.
    QTest::mouseClick(W->ChkLTB, Qt::LeftButton);
    EXPECT_EQ(Frm->windowTitle(), Caption + " - stup.json*");
    Frm->Asked.clear();
    Action("ActSave")->trigger();
    EXPECT_TRUE(Frm->Asked.isEmpty());
    EXPECT_EQ(Read(Path("stup.json")), QByteArray::fromStdString(WriteCaseText(Frm->InputTexts())));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - stup.json");
    EXPECT_EQ(Action("ActRecent1")->data().toString(), Path("stup.json"));
    EXPECT_TRUE(Action("ActRecent1")->isVisible());
    EXPECT_FALSE(Action("ActRecent2")->isVisible());

    // A cancelled dialog writes nothing; a folder that is not there is an error naming the file.
    Frm->SaveName.clear();
    EXPECT_FALSE(Frm->SaveCaseAs());
    Frm->SaveName = Path("nema/mape.json");
    EXPECT_FALSE(Frm->SaveCaseAs());
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_TRUE(Frm->Errors[0].startsWith(U("Slučaj nije moguće spremiti: ") + Shown("nema/mape.json")))
        << Frm->Errors[0].toStdString();
    EXPECT_EQ(Frm->windowTitle(), Caption + " - stup.json");
}

#ifndef _WIN32
// A save that fails part-way (a file-size limit below the case's size, as on a
// full disk), and one onto a FIFO or a folder, keep what was there, name the
// file and the reason, and leave the document unsaved.
TEST_F(CaseFiles, FailedSaveKeepsTheEarlierFileAndTheDocumentUnsaved) {
    Frm->SaveName = Path("stup.json");
    Action("ActSaveAs")->trigger();
    ASSERT_TRUE(Frm->Errors.isEmpty());
    const QByteArray before = Read(Path("stup.json"));
    Retype(W->EdElement, "Stup S3");
    ASSERT_EQ(Frm->windowTitle(), Caption + " - stup.json*");

    // Only this save meets the limit: it is lifted again at once.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Action("ActSave")->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(Frm->Errors,
              QStringList{U("Slučaj nije moguće spremiti: ") + Shown("stup.json") + "\r\nFile too large"});
    EXPECT_EQ(Read(Path("stup.json")), before);
    EXPECT_EQ(Entries(),
              QStringList{"stup.json"});
    EXPECT_EQ(Frm->windowTitle(), Caption + " - stup.json*");

    ASSERT_EQ(mkfifo(Path("cijev.json").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(Dir.path()).mkdir("mapa.json"));
    for (const auto& [name, reason] :
         {std::pair{"cijev.json", "To nije obična datoteka (uređaj, cijev ili utičnica)."},
          std::pair{"mapa.json", "To je mapa, a ne datoteka."}}) {
        Frm->Errors.clear();
        Frm->SaveName = Path(name);
        EXPECT_FALSE(Frm->SaveCaseAs());
        EXPECT_EQ(Frm->Errors,
                  QStringList{U("Slučaj nije moguće spremiti: ") + Shown(name) + "\r\n" + U(reason)});
        EXPECT_EQ(Frm->windowTitle(), Caption + " - stup.json*");
    }
    EXPECT_EQ(QFileInfo(Path("cijev.json")).isFile(), false);
    EXPECT_TRUE(QDir(Path("mapa.json")).isEmpty());
    EXPECT_EQ(Entries(),
              (QStringList{"cijev.json", "mapa.json", "stup.json"}));
}
#endif

// "Izvještaj u Word…" and "Izvještaj u PDF…" onto the case file on show are
// refused before the export starts; the case file stays as it was.
TEST_F(CaseFiles, ReportIsNeverWrittenOverTheOpenCase) {
    Frm->SaveName = Path("slucaj.json");
    Action("ActSaveAs")->trigger();
    ASSERT_TRUE(Frm->Errors.isEmpty());
    const QByteArray before = Read(Path("slucaj.json"));
    Frm->PdfName = Path("slucaj.json");
    Frm->WordName = Path("slucaj.json");
    Frm->RealPdf = true;
    Frm->RealExport = true;
    Action("ActPdf")->trigger();
    Action("ActWord")->trigger();
    EXPECT_EQ(Frm->Errors, (QStringList{U("Greška pri izvozu u PDF:\r\n") + Shown("slucaj.json") +
                                            U("\r\nTo je ulazna datoteka."),
                                        U("Greška pri izvozu u Word:\r\n") + Shown("slucaj.json") +
                                            U("\r\nTo je ulazna datoteka.")}));
    EXPECT_TRUE(Frm->Pdfs.isEmpty());
    EXPECT_TRUE(Frm->Exports.empty());
    EXPECT_TRUE(Frm->Shown.isEmpty());
    EXPECT_EQ(Read(Path("slucaj.json")), before);
}

// The figure folder of an export that was killed goes when the program
// starts next; that of a running process stays.
TEST(WindowStart, RemovesTheFolderOfAKilledExport) {
#ifdef _WIN32
    GTEST_SKIP() << "the folder for temporary files comes from TMP and TEMP under Wine";
#endif
    QTemporaryDir tmp;
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=-*"});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QString dead = QStringLiteral("lamvera-%1-Ab12cd").arg(deadPid);
    const QString live = QStringLiteral("lamvera-%1-Ab12cd").arg(QCoreApplication::applicationPid());
    for (const QString& name : {dead, live}) {
        ASSERT_TRUE(QDir(tmp.path()).mkpath(name));
        QFile f(tmp.filePath(name + "/slika_0.emf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    PrepareApplication();
    if (oldTemp.isNull()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", oldTemp);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{live});
}

TEST_F(CaseFiles, OpenGivesBackTheSavedTextsAndIsRemembered) {
    const TInputTexts other = OtherCase();
    Write(Path("a.json"), WriteCaseText(other));
    Calculate();
    Frm->OpenName = Path("a.json");
    Action("ActOpen")->trigger();
    EXPECT_EQ(Frm->Questions, 0); // the untouched example
    EXPECT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    EXPECT_TRUE(Same(Frm->InputTexts(), other));
    EXPECT_EQ(W->EdH->text(), "abc");
    EXPECT_EQ(W->EdGammaM->text(), U(other.Num[nfGammaM].c_str()));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - a.json");
    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(ListLines(), QStringList{U(Notice)});

    // The next dialog starts in the folder of the last file; five files at most, newest first.
    for (const char* name : {"b.json", "c.json", "d.json", "e.json", "f.json", "a.json"}) {
        Write(Path(name), WriteCaseText(DefaultInputTexts()));
        ASSERT_TRUE(Frm->OpenCase(Path(name))) << name;
    }
    Frm->OpenName.clear();
    Frm->Asked.clear();
    Action("ActOpen")->trigger();
    EXPECT_EQ(Frm->Asked, QStringList{"open " + Dir.path()});
    QStringList recent;
    for (int i = 1; i <= 5; ++i) recent << Action(QStringLiteral("ActRecent%1").arg(i).toUtf8())->data().toString();
    EXPECT_EQ(recent, (QStringList{Path("a.json"), Path("f.json"), Path("e.json"), Path("d.json"), Path("c.json")}));
    EXPECT_TRUE(Action("ActRecent1")->text().endsWith(Shown("a.json")));

    // A recent file opens from the menu.
    Action("ActRecent3")->trigger();
    EXPECT_EQ(Frm->windowTitle(), Caption + " - e.json");

    // New is the worked example, untitled.
    Action("ActNew")->trigger();
    EXPECT_TRUE(Same(Frm->InputTexts(), DefaultInputTexts()));
    EXPECT_EQ(Frm->windowTitle(), Caption);
}

TEST_F(CaseFiles, UnsavedChangesAskEachAnswerDoesItsPart) {
    using A = TTestFrm::TAnswer;
    // Nothing changed: nothing asked.
    Action("ActNew")->trigger();
    EXPECT_EQ(Frm->Questions, 0);

    // Cancel: the changed fields stay.
    Retype(W->EdB, "200");
    Frm->Answers = {A::Cancel};
    Action("ActNew")->trigger();
    EXPECT_EQ(Frm->Questions, 1);
    EXPECT_EQ(W->EdB->text(), "200");
    EXPECT_EQ(Frm->windowTitle(), Caption + "*");

    // Discard: the new case, nothing written.
    Frm->Answers = {A::Discard};
    Action("ActNew")->trigger();
    EXPECT_EQ(W->EdB->text(), "160");
    EXPECT_EQ(Frm->windowTitle(), Caption);

    // Save: asks for a name first (an untitled case), writes, then goes on.
    Retype(W->EdB, "220");
    Write(Path("x.json"), WriteCaseText(OtherCase()));
    Frm->Answers = {A::Save};
    Frm->SaveName = Path("s.json");
    Frm->OpenName = Path("x.json");
    Action("ActOpen")->trigger();
    EXPECT_EQ(Frm->Questions, 3);
    EXPECT_NE(Read(Path("s.json")).indexOf("\"b\": \"220\""), -1) << Read(Path("s.json")).toStdString();
    EXPECT_EQ(Frm->windowTitle(), Caption + " - x.json");

    // With a file open, Save writes to it without asking for a name.
    Retype(W->EdB, "240");
    Frm->Answers = {A::Save};
    Frm->Asked.clear();
    Action("ActNew")->trigger();
    EXPECT_TRUE(Frm->Asked.isEmpty());
    EXPECT_NE(Read(Path("x.json")).indexOf("\"b\": \"240\""), -1);
    EXPECT_EQ(W->EdB->text(), "160");

    // Save cancelled at its name dialog: nothing else happens.
    Retype(W->EdB, "250");
    Frm->Answers = {A::Save};
    Frm->SaveName.clear();
    Action("ActNew")->trigger();
    EXPECT_EQ(W->EdB->text(), "250");
    EXPECT_EQ(Frm->Asked.size(), 1);

    // Closing: Cancel keeps the window, Discard closes it.
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    Frm->Answers = {A::Cancel};
    EXPECT_FALSE(Frm->close());
    EXPECT_TRUE(Frm->isVisible());
    Frm->Answers = {A::Discard};
    EXPECT_TRUE(Frm->close());
}

TEST_F(CaseFiles, BadFilesNameFileLineAndKeyAndTheCaseStays) {
    struct TCase {
        const char* Name;
        const char* Text;
        const char* Says; // part of the message
    };
    const std::vector<TCase> cases = {
        {"notjson.json", "{\n  \"b\": \"160\",\n  \"h\":\n}\n", "retku 4"},
        {"array.json", "[1, 2]\n", "JSON objekt"},
        {"unknown.json", "{\n  \"b\": \"160\",\n  \"boja\": \"crvena\"\n}\n", "Redak 3, ključ \"boja\""},
        {"type.json", "{\n  \"glulam\": \"da\"\n}\n", "ključ \"glulam\""},
        {"choice.json", "{\n  \"material\": \"C99\"\n}\n", "ključ \"material\""},
        {"newer.json", "{\n  \"format\": \"lamvera-case\",\n  \"version\": 2\n}\n", "ključ \"version\""},
        {"twice.json", "{\n  \"b\": \"160\",\n  \"b\": \"180\"\n}\n", "Redak 3, ključ \"b\": zadan je više puta."},
        {"trailing.json", "{\n  \"b\": \"160\"\n}\n{}\n", "retku 4"},
    };
    Retype(W->EdB, "180");
    Write(Path("good.json"), WriteCaseText(Frm->InputTexts()));
    ASSERT_TRUE(Frm->OpenCase(Path("good.json")));
    Retype(W->EdH, "300"); // an unsaved change stays too
    const TInputTexts before = Frm->InputTexts();
    const QString title = Frm->windowTitle();
    for (const TCase& c : cases) {
        Frm->Errors.clear();
        Write(Path(c.Name), c.Text);
        EXPECT_FALSE(Frm->OpenCase(Path(c.Name))) << c.Name;
        ASSERT_EQ(Frm->Errors.size(), 1) << c.Name;
        EXPECT_TRUE(Frm->Errors[0].startsWith(U("Slučaj nije moguće otvoriti: ") + Shown(c.Name) + "\r\n"))
            << Frm->Errors[0].toStdString();
        EXPECT_TRUE(Frm->Errors[0].contains(U(c.Says))) << Frm->Errors[0].toStdString();
        EXPECT_TRUE(Same(Frm->InputTexts(), before)) << c.Name;
        EXPECT_EQ(Frm->windowTitle(), title) << c.Name;
    }
    Frm->Errors.clear();
    EXPECT_FALSE(Frm->OpenCase(Path("missing.json")));
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_TRUE(Frm->Errors[0].contains(Shown("missing.json")));
    EXPECT_EQ(Action("ActRecent1")->data().toString(), Path("good.json"));
    EXPECT_FALSE(Action("ActRecent2")->isVisible());
}

TEST_F(CaseFiles, FileAtStartAndDroppedFileOpen) {
    Write(Path("start.json"), WriteCaseText(OtherCase()));
    EXPECT_FALSE(Frm->OpenStartFile({"lamvera"}));
    EXPECT_TRUE(Frm->Errors.isEmpty());
    EXPECT_TRUE(Frm->OpenStartFile({"lamvera", Path("start.json")}));
    EXPECT_TRUE(Same(Frm->InputTexts(), OtherCase()));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - start.json");

    // Dropped on the window or on a field: opened, not typed into the field.
    Action("ActNew")->trigger();
    for (QWidget* target : {static_cast<QWidget*>(Frm.get()), static_cast<QWidget*>(W->EdB)}) {
        Action("ActNew")->trigger();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Path("start.json"))});
        data.setText(Path("start.json"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QTRY_COMPARE(Frm->windowTitle(), Caption + " - start.json");
        EXPECT_EQ(W->EdB->text(), "0,67");
    }
    // Anything else is not taken.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(Path("slika.png"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(Frm.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(CaseFiles, PdfReportAsksForTheNameWritesAndOpens) {
    Frm->PdfName = Path("izvj");
    Action("ActPdf")->trigger(); // calculates first
    EXPECT_TRUE(W->Calculated);
    EXPECT_EQ(Frm->Asked, QStringList{"pdf " + QDir(QDir::homePath()).filePath(U("Proračun - Greda G1.pdf"))});
    EXPECT_EQ(Frm->Pdfs, QStringList{Path("izvj.pdf")});
    EXPECT_EQ(Frm->Shown, QStringList{Path("izvj.pdf")});
    EXPECT_TRUE(Frm->Errors.isEmpty());

    // The real PDF, and a viewer that does not open it.
    Frm->RealPdf = true;
    Frm->DocumentOpens = false;
    Frm->PdfName = Path("real.pdf");
    Action("ActPdf")->trigger();
    EXPECT_TRUE(Read(Path("real.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(Frm->Errors.isEmpty());
    EXPECT_EQ(Frm->Notices, QStringList{U("Izvještaj je spremljen u datoteku:\r\n") + Shown("real.pdf") +
                                        U("\r\n\r\nNijedan program ga nije otvorio; otvorite ga sami iz te mape.")});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A cancelled dialog writes nothing.
    Frm->PdfName.clear();
    Action("ActPdf")->trigger();
    EXPECT_EQ(Frm->Pdfs.size(), 2);
}


// "Izvještaj u Word…" asks where (the case file's folder, the element's name),
// writes the document there and opens it; cancelled, it writes nothing. No
// temporary folder is made.
TEST_F(CaseFiles, WordReportAsksForTheNameAndWritesThere) {
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toUtf8());
    Frm->RealExport = true;
    Frm->WordName = Path("izvj");
    Action("ActWord")->trigger(); // calculates first
    EXPECT_TRUE(W->Calculated);
    EXPECT_EQ(Frm->Asked, QStringList{"word " + QDir(QDir::homePath()).filePath(U("Proračun - Greda G1.docx"))});
    EXPECT_TRUE(Read(Path("izvj.docx")).startsWith("PK"));
    EXPECT_EQ(Frm->Shown, QStringList{Path("izvj.docx")});
    EXPECT_TRUE(Frm->Errors.isEmpty());
    EXPECT_TRUE(Frm->Notices.isEmpty());
    EXPECT_TRUE(QDir(temp.path()).isEmpty());

    // With a case file the suggestion is in its folder; a cancelled dialog writes nothing.
    Frm->SaveName = Path("slucaj.json");
    Action("ActSave")->trigger();
    Frm->WordName.clear();
    const QStringList before = QDir(Dir.path()).entryList(QDir::Files);
    QTest::mouseClick(W->BtnWord, Qt::LeftButton);
    EXPECT_EQ(Frm->Asked.last(), "word " + Path("Proračun - Greda G1.docx"));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), before);
    EXPECT_EQ(Frm->Shown.size(), 1);
    if (oldTemp.isNull()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", oldTemp);
}

TEST_F(CaseFiles, BoxesRoundTripThroughTheWindowAndTheCaseFile) {
    const TInputTexts all = AllBoxesCase();
    Frm->SetInputTexts(all);
    EXPECT_TRUE(Same(Frm->InputTexts(), all));
    EXPECT_EQ(W->CbFireTime->currentText(), "37,5");
    EXPECT_EQ(W->CbFireSides->currentText(), "4 strane");
    EXPECT_EQ(W->CbSupport->currentText(), "kontinuirani");
    EXPECT_EQ(W->CbQCategory->currentText(), U("E - skladišta"));
    EXPECT_TRUE(W->EdNd->isReadOnly());
    // The governing actions on show do not become the case's texts.
    Calculate();
    EXPECT_NE(W->EdNd->text(), "-7");
    EXPECT_TRUE(Same(Frm->InputTexts(), all));

    Frm->SaveName = Path("sve.json");
    Action("ActSaveAs")->trigger();
    EXPECT_EQ(Read(Path("sve.json")), QByteArray::fromStdString(WriteCaseText(all)));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - sve.json");
    Action("ActNew")->trigger();
    EXPECT_EQ(Frm->Questions, 0);
    EXPECT_TRUE(Same(Frm->InputTexts(), DefaultInputTexts()));
    EXPECT_FALSE(W->EdNd->isReadOnly());
    EXPECT_FALSE(W->EdSpan->isEnabled());

    // The window shows exactly what the case file holds, unmodified.
    ASSERT_TRUE(Frm->OpenCase(Path("sve.json")));
    std::string text = Read(Path("sve.json")).toStdString();
    EXPECT_TRUE(Same(Frm->InputTexts(), ReadCaseText(text)));
    EXPECT_TRUE(Same(Frm->InputTexts(), all)); // every box and field comes back as saved
    EXPECT_EQ(Frm->windowTitle(), Caption + " - sve.json");
}

TEST_F(CaseFiles, EveryNewControlMarksTheCaseAndDropsTheResult) {
    Frm->SaveName = Path("sve.json");
    QLineEdit* fireTime = W->CbFireTime->lineEdit();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"support", [&] { Choose(W->CbSupport, "diskretni"); }},
        {"fire time list", [&] { Choose(W->CbFireTime, "60"); }},
        {"fire time typed", [&] { Retype(fireTime, "75"); }},
        {"sides", [&] { Choose(W->CbFireSides, U("3 strane: donja i bočne")); }},
        {"category", [&] { Choose(W->CbQCategory, "B - uredi"); }},
        {"Q duration", [&] { Choose(W->CbQDuration, "trenutno"); }},
        {"S duration", [&] { Choose(W->CbSDuration, "stalno"); }},
        {"W duration", [&] { Choose(W->CbWDuration, "trenutno"); }},
        {"span", [&] { Retype(W->EdSpan, "6"); }},
        {"limit", [&] { Retype(W->EdWNetLimit, "250"); }},
        {"bearing box", [&] { ClickBox(W->ChkBearing); }},
        {"fire box", [&] { ClickBox(W->ChkFire); }},
        {"loads box", [&] { ClickBox(W->ChkLoads); }},
    };
    for (const auto& [name, change] : changes) {
        // Saved with every box ticked: the caption has no mark.
        Frm->SetInputTexts(AllBoxesCase());
        ASSERT_TRUE(Frm->SaveCaseAs()) << name;
        ASSERT_EQ(Frm->windowTitle(), Caption + " - sve.json") << name;
        Calculate();
        change();
        EXPECT_EQ(Frm->windowTitle(), Caption + " - sve.json*") << name;
        EXPECT_FALSE(W->Calculated) << name;
        EXPECT_EQ(ListLines(), QStringList{U(Notice)}) << name;
    }
    // In the loads mode the typed values it does not use are greyed and
    // cannot be typed, their texts kept; without it η_fi is typed again.
    Frm->SetInputTexts(AllBoxesCase());
    for (QLineEdit* edit : {W->EdTd, W->EdFt90d, W->EdEtaFi}) {
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        EXPECT_FALSE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    ClickBox(W->ChkLoads);
    EXPECT_FALSE(W->EdEtaFi->isReadOnly());
    ASSERT_TRUE(Frm->SaveCaseAs());
    Calculate();
    Retype(W->EdEtaFi, "0,6");
    EXPECT_EQ(Frm->windowTitle(), Caption + " - sve.json*");
    EXPECT_FALSE(W->Calculated);
    EXPECT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();

    // Another category and then the saved one again, with its own duration:
    // back to the saved case, no mark.
    TInputTexts t = AllBoxesCase();
    t.QDuration = 1; // "dugotrajno", category E's own
    Frm->SetInputTexts(t);
    ASSERT_TRUE(Frm->SaveCaseAs());
    Choose(W->CbQCategory, "A - stanovi");
    EXPECT_EQ(Frm->windowTitle(), Caption + " - sve.json*");
    Choose(W->CbQCategory, U("E - skladišta"));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - sve.json");
}
} // namespace

namespace {
// "Alati" → "Odabir presjeka…": invalid input gets the calculate command's
// error box and no search; "Primijeni" writes b and h and calculates.
TEST_F(CaseFiles, SectionSearchFromTheToolsMenu) {
    TFrmMainTestAccess w(*Frm);
    QAction* act = Action("ActSection");
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->text(), U("Odabir presjeka…"));
    EXPECT_TRUE(Frm->findChild<QMenu*>("MnuCalc")->actions().contains(act));

    w.EdH->setText("abc");
    act->trigger();
    EXPECT_EQ(Frm->SectionDialogs, 0);
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_EQ(Frm->Errors[0], U("Neispravan broj u polju: visina h"));

    w.EdH->setText("240");
    act->trigger();
    ASSERT_EQ(Frm->SectionDialogs, 1);
    const TSectionDialog& d = Frm->SectionDialog;
    EXPECT_EQ(d.LblChoice->text(),
              U("b × h = 100 × 280 mm, eta_max = 0,921 (5.7 Izvijanje z + savijanje)"));
    d.BtnApply->click();
    EXPECT_EQ(w.EdB->text(), "100");
    EXPECT_EQ(w.EdH->text(), "280");
    EXPECT_TRUE(w.Calculated);
    EXPECT_EQ(w.Input.B, 100);
    EXPECT_EQ(w.Input.H, 280);
    EXPECT_EQ(Frm->Errors.size(), 1);
}
} // namespace
