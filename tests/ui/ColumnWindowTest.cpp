// The input column's sections at 1366 × 768: a click on a title collapses or
// opens a section and the next window remembers it; while the loads box is
// ticked the loads lead the column and the typed design actions are collapsed.
#include "WindowTestSupport.h"

namespace {

class Column : public CaseFiles {
protected:
    void SetUp() override {
        CaseFiles::SetUp();
        ResizeForScreen(Frm.get(), 1366, 768);
        ShowActive();
    }
    void ClickTitle(const char* Caption) {
        const QPoint title = W->SectionTitle(U(Caption));
        ASSERT_GE(title.y(), 0) << Caption;
        W->SbInput->ensureVisible(0, title.y(), 0, 40);
        QTest::mouseClick(W->SbContent, Qt::LeftButton, {}, title);
    }
    // Every control of the column with its place, hidden or not.
    std::vector<std::pair<QWidget*, QRect>> Places() const {
        std::vector<std::pair<QWidget*, QRect>> out;
        for (QWidget* w : W->SbContent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            out.emplace_back(w, w->isHidden() ? QRect() : w->geometry());
        return out;
    }
    void Shoot(const char* Name) {
        QApplication::processEvents();
        QDir().mkpath(LAMVERA_TEST_OUTPUT);
        EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath(U(Name))));
    }
};

// A collapsed section keeps its title; the rows below move up by exactly
// its rows; opened again the column is as before. The next window opens
// with the section collapsed, and an input error in it opens it.
TEST_F(Column, ASectionCollapsesOpensAndIsRemembered) {
    const auto before = Places();
    const int height = W->SbContent->height();
    const int bTop = W->EdB->y(), materialTop = W->CbMaterial->y(), serviceTop = W->CbServiceClass->y(),
              calcTop = W->BtnCalc->y();
    ClickTitle("Materijal");
    EXPECT_TRUE(W->CbMaterial->isHidden());
    EXPECT_TRUE(W->EdRhoK->isHidden());
    EXPECT_FALSE(W->EdB->isHidden());
    EXPECT_EQ(W->EdB->y(), bTop);
    // Material: the list 25, the box 22 and nine edits of 24 pixels.
    const int rows = 25 + 22 + 9 * 24;
    EXPECT_EQ(W->SbContent->height(), height - rows);
    EXPECT_EQ(W->CbServiceClass->y(), serviceTop - rows);
    EXPECT_EQ(W->BtnCalc->y(), calcTop - rows);
    // Tab passes the collapsed rows by.
    W->EdH->setFocus();
    QTest::keyClick(W->EdH, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), W->CbServiceClass);
    // No caption of a hidden row is painted over the rows that moved up.
    for (const auto& [rect, owner] : W->ColumnTextRects())
        EXPECT_TRUE(owner == nullptr || !owner->isHidden()) << rect.y();
    Shoot("window_column_collapsed.png");

    // A new window: the material still collapsed.
    W.reset();
    Frm.reset();
    Frm = std::make_unique<TTestFrm>();
    W = std::make_unique<TFrmMainTestAccess>(*Frm);
    EXPECT_TRUE(W->CbMaterial->isHidden());
    EXPECT_EQ(W->SbContent->height(), height - rows);
    ResizeForScreen(Frm.get(), 1366, 768);
    ShowActive();
    // A bad number in the collapsed section opens it and takes the focus.
    W->EdFmk->setText("abc");
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_EQ(Frm->Errors, QStringList{U("Neispravan broj u polju: f_m,k")});
    EXPECT_FALSE(W->EdFmk->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), W->EdFmk);
    EXPECT_EQ(W->CbMaterial->y(), materialTop);
    // Open, every control is where it was built.
    W->EdFmk->setText("24,0");
    std::vector<std::pair<QWidget*, QRect>> now = Places();
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i].second, before[i].second) << now[i].first->objectName().toStdString();
    EXPECT_EQ(W->SbContent->height(), height);
}

// Ticked, the loads box and its rows lead the column, in view; the actions
// that the loads mode fills are collapsed below. Unticked, the column is as it was built. An
// opened actions section stays open in the loads mode of the next window.
TEST_F(Column, LoadsLeadTheColumnWhileTheirBoxIsTicked) {
    const auto before = Places();
    W->SbInput->ensureWidgetVisible(W->ChkLoads);
    QTest::mouseClick(W->ChkLoads, Qt::LeftButton, {}, QPoint(6, W->ChkLoads->height() / 2));
    ASSERT_TRUE(W->ChkLoads->isChecked());
    QApplication::processEvents();
    // The loads' title first, the box right below it, then the element.
    EXPECT_EQ(W->ChkLoads->y(), 6 + 6 + 22);
    EXPECT_LT(W->EdWFinLimit->y(), W->EdElement->y());
    const QRect view(QPoint(0, W->SbInput->verticalScrollBar()->value()), W->SbInput->viewport()->size());
    EXPECT_TRUE(view.contains(W->ChkLoads->geometry()));
    EXPECT_TRUE(view.contains(W->EdGk->geometry()));
    for (QWidget* filled : {W->EdNd, W->EdMyd, W->EdVzd, Edit("EdMzd"), Edit("EdVyd")})
        EXPECT_TRUE(filled->isHidden()) << filled->objectName().toStdString();
    // A row of the section that can still be typed stays in view: no value
    // the calculation reads is out of sight.
    for (QLineEdit* typed : {W->EdTd, W->EdFt90d, W->EdLt90})
        EXPECT_EQ(typed->isHidden(), typed->isReadOnly() || !typed->isEnabled())
            << typed->objectName().toStdString();
    EXPECT_FALSE(W->EdKMod->isHidden());
    EXPECT_LT(W->EdLcy->y(), W->BtnCalc->y());
    Shoot("window_loads_first.png");

    // A calculation fills the collapsed actions; opened, they show its values.
    Retype(W->EdGk, "2");
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    ASSERT_TRUE(W->Calculated) << Frm->Errors.join("; ").toStdString();
    ClickTitle("Proračunska djelovanja");
    EXPECT_FALSE(W->EdNd->isHidden());
    EXPECT_FALSE(W->EdMyd->text().isEmpty());
    EXPECT_TRUE(W->EdMyd->isReadOnly());
    Shoot("window_loads_actions_open.png");

    // Unticked: every control back in its place, the actions open.
    W->ChkLoads->setChecked(false);
    std::vector<std::pair<QWidget*, QRect>> now = Places();
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i].second, before[i].second) << now[i].first->objectName().toStdString();

    // The next window's loads mode keeps the actions open.
    W.reset();
    Frm.reset();
    Frm = std::make_unique<TTestFrm>();
    W = std::make_unique<TFrmMainTestAccess>(*Frm);
    W->ChkLoads->setChecked(true);
    EXPECT_FALSE(W->EdNd->isHidden());
    EXPECT_EQ(W->ChkLoads->y(), 6 + 6 + 22);
}

} // namespace

namespace {

class Figures : public Window {};

// Every figure of the member's report is shown by a row of the results list:
// the section, each check's own figure, and the figures that no check shows
// (the residual section in fire, the system and its M, V diagrams), by rows
// of their own after the summary. Read from the report's picture lines, not
// from the list's mapping.
TEST_F(Figures, EveryFigureOfTheReportIsSelectableInTheList) {
    struct TCase {
        const char* Name;
        std::function<void(TInputTexts&)> Set;
    };
    const std::vector<TCase> cases = {
        {"fire", [](TInputTexts& T) { T.Fire = true; }},
        {"continuous beam", [](TInputTexts& T) {
             T.Loads = true;
             T.System = SystemContinuous;
             T.Num[nfSpans] = "4,0; 4,5; 4,0";
             T.Num[nfGk] = "1,2";
             T.Num[nfSk] = "2,0";
         }},
        {"cantilever with fire and bearing", [](TInputTexts& T) {
             T.Loads = true;
             T.System = SystemCantilever;
             T.Num[nfSpan] = "1,8";
             T.Num[nfGk] = "1,5";
             T.Fire = true;
             T.Bearing = true;
         }},
        {"simple beam", [](TInputTexts& T) {
             T.Loads = true;
             T.Num[nfGk] = "2";
         }},
    };
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TInputTexts t = DefaultInputTexts();
        c.Set(t);
        Frm->SetInputTexts(t);
        Calculate();
        std::vector<int> figures;
        for (const std::string& line : W->Report)
            if (LineKind(line) == "PI") figures.push_back(std::stoi(LineText(line)));
        ASSERT_FALSE(figures.empty());
        const int rows = W->LbResults->count();
        for (const int figure : figures) {
            bool shown = false;
            for (int row = 0; row < rows && !shown; ++row) {
                ClickListRow(row);
                shown = W->SelectedFigure == figure && !W->SelectedFire;
            }
            EXPECT_TRUE(shown) << "figure " << figure;
            if (shown) {
                EXPECT_FALSE(IsPlaceholder(Frm->FigureImage()));
            }
        }
        // Rows of their own only for the figures that no check shows; beyond
        // the simple beam a check shows the diagrams of its own worst case,
        // so every figure has a row.
        const bool ownCases = !W->Res.Loads.Positions.empty();
        for (int row = 1 + static_cast<int>(W->Res.Checks.size()) + 1; row < rows; ++row) {
            ClickListRow(row);
            const int figure = W->SelectedFigure;
            if (!ownCases) {
                EXPECT_TRUE(std::none_of(W->Res.Checks.begin(), W->Res.Checks.end(),
                                         [&](const TCheck& K) { return K.Figure == figure; }))
                    << figure;
            }
            EXPECT_EQ(W->LbResults->item(row)->text(),
                      U("      Slika: ") + U(MarkupToPlain(FigureCaptions[static_cast<std::size_t>(figure)]).c_str()));
        }
        // For review: the window with the last row's figure.
        QApplication::processEvents();
        QDir().mkpath(LAMVERA_TEST_OUTPUT);
        const QString name = QStringLiteral("window_figures_%1.png").arg(&c - cases.data() + 1);
        EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath(name)));
    }
}

} // namespace
