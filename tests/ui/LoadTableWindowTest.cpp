// The table of loads in the loads box: the rows as the case holds them, the
// cells each kind greys, the commands by button and key, typing into the
// cells, the row an input error names, and the window at 1366 × 768; the
// bearings per support, whose rows follow the supports.
#include "WindowTestSupport.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/BearingTable.h"
#include "ui/CellGrid.h"
#include "ui/LoadTable.h"

// Readable rows in failure messages.
inline void PrintTo(const TLoadRow& R, std::ostream* Os) {
    *Os << '{' << R.Action << ' ' << R.Category << ' ' << R.Kind << " q=" << R.Q << " q_a=" << R.QA
        << " q_b=" << R.QB << " x_a=" << R.XA << " x_b=" << R.XB << " F=" << R.F << " x=" << R.X
        << " p=" << R.P << " w=" << R.Width << " plan=" << R.PerPlan << " n=" << R.N << '}';
}

namespace {

TLoadRow Load(const char* Action, const char* Category, const char* Kind) {
    TLoadRow r;
    r.Action = Action;
    r.Category = Category;
    r.Kind = Kind;
    return r;
}

// One load of each kind, with the values their kinds take.
std::vector<TLoadRow> FourLoads() {
    TLoadRow uniform = Load("G", "", "uniform");
    uniform.Q = "0,8";
    uniform.N = "-10";
    TLoadRow area = Load("Q", "B", "area");
    area.P = "2,0";
    area.Width = "0,625";
    area.PerPlan = true;
    TLoadRow point = Load("G", "", "point");
    point.F = "12,5";
    point.X = "3.0";
    TLoadRow partial = Load("S", "", "partial");
    partial.QA = "1";
    partial.QB = "";
    partial.XA = "0";
    partial.XB = "2,25";
    return {uniform, area, point, partial};
}

class LoadTable : public Window {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("Lamvera"), QStringLiteral("Lamvera")).clear();
        Window::SetUp();
        Table = Frm->findChild<TLoadTable*>("LoadTable");
        ASSERT_NE(Table, nullptr);
        Grid = Table->Grid();
    }
    // The loads mode with Rows in the table, as a case file gives them.
    void Open(const std::vector<TLoadRow>& Rows) {
        TInputTexts t = Frm->InputTexts();
        t.Loads = true;
        t.Num[nfGk] = "1";
        t.LoadRows = Rows;
        Frm->SetInputTexts(t);
    }
    QPushButton* Button(const char* Name) const { return Frm->findChild<QPushButton*>(Name); }
    bool Enabled(int Row, int Column) const {
        return (Grid->item(Row, Column)->flags() & Qt::ItemIsEnabled) != 0;
    }
    // The cells of Row the user can reach, by column.
    std::vector<int> EnabledColumns(int Row) const {
        std::vector<int> out;
        for (int c = 0; c < LoadColumnCount; ++c)
            if (Enabled(Row, c)) out.push_back(c);
        return out;
    }
    // Keys typed as the user types them: each to the widget with the focus
    // (the grid opens a cell's editor on the first).
    static void Type(const char* Text) {
        for (const QChar c : U(Text)) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // A key to the widget with the focus; an editor closed by Return
    // commits its text once the events are processed.
    static void Key(Qt::Key K) {
        QTest::keyClick(QApplication::focusWidget(), K);
        QApplication::processEvents();
    }
    bool CaptionMarked() const { return Frm->windowTitle().endsWith(QLatin1Char('*')); }

    TLoadTable* Table = nullptr;
    QTableWidget* Grid = nullptr;
};

// A post: choosing "stup" enables its eccentricity, the course of N · e and
// β (greyed for a beam); an axial load takes n alone; the case calculates
// with the post's checks and the list names its positions.
TEST_F(LoadTable, PostRowsAndAnAxialLoad) {
    ShowActive();
    TLoadRow axial = Load("Q", "A", "axial");
    axial.N = "-15";
    TLoadRow wind = Load("W", "", "uniform");
    wind.Q = "1,0";
    TInputTexts t = Frm->InputTexts();
    t.Loads = true;
    t.Num[nfB] = t.Num[nfH] = "140";
    t.Num[nfTd] = "0";
    t.Num[nfNg] = "-20";
    t.Num[nfSpan] = "3,0";
    t.LoadRows = {axial, wind};
    Frm->SetInputTexts(t);
    EXPECT_FALSE(Edit("EdEccZ")->isEnabled());
    EXPECT_FALSE(Frm->findChild<QComboBox*>("CbEMoment")->isEnabled());
    W->SbInput->ensureWidgetVisible(Frm->findChild<QComboBox*>("CbSystem"));
    Choose(Frm->findChild<QComboBox*>("CbSystem"), "stup");
    for (const char* name : {"EdEccY", "EdEccZ", "EdBetaC"}) EXPECT_TRUE(Edit(name)->isEnabled()) << name;
    EXPECT_TRUE(Frm->findChild<QComboBox*>("CbEMoment")->isEnabled());
    EXPECT_EQ(EnabledColumns(0), (std::vector<int>{lcAction, lcCategory, lcKind, lcN}));
    EXPECT_EQ(Grid->item(0, lcKind)->text(), U("uzdužna sila"));
    Retype(Edit("EdEccZ"), "20");
    Retype(Edit("EdBetaC"), "1,0");
    Calculate();
    EXPECT_EQ(Frm->InputTexts().Num[nfEccZ], "20");
    EXPECT_TRUE(ListLines().join("\n").contains(U("po visini, x = 1,31 m"))) << ListLines().join("\n").toStdString();
    W->SbInput->ensureWidgetVisible(Edit("EdBetaC"));
    QApplication::processEvents();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_post.png")));
}

// The rows of a case come back exactly, the texts of a decimal point or an
// empty q_b as typed and a value the kind does not take kept; the window
// shows the kinds by their Croatian names, and the case is whole.
TEST_F(LoadTable, RowsComeBackExactlyAsTheCaseHoldsThem) {
    std::vector<TLoadRow> rows = FourLoads();
    // A value the kind does not use is kept (greyed), as is the box of an
    // area load on a load of another kind.
    rows[0].QA = "7";
    rows[2].PerPlan = true;
    TInputTexts t = DefaultInputTexts();
    t.Loads = true;
    t.LoadRows = rows;
    Frm->SetInputTexts(t);
    EXPECT_EQ(Frm->InputTexts(), t);
    EXPECT_EQ(Table->Rows(), rows);
    ASSERT_EQ(Grid->rowCount(), 4);
    const QStringList kinds = {U("jednoliko"), U("po površini"), U("koncentrirano"), U("djelomično")};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Grid->item(r, lcKind)->text(), kinds[r]) << r;
    EXPECT_EQ(Grid->item(1, lcCategory)->text(), "B");
    EXPECT_EQ(Grid->item(0, lcQA)->text(), "7");
    EXPECT_EQ(Grid->model()->headerData(3, Qt::Vertical).toString(), "4");

    // No rows: the table is empty and the case as before the list.
    t.LoadRows.clear();
    Frm->SetInputTexts(t);
    EXPECT_EQ(Grid->rowCount(), 0);
    EXPECT_EQ(Frm->InputTexts(), t);
    EXPECT_EQ(Frm->InputTexts(), [] {
        TInputTexts d = DefaultInputTexts();
        d.Loads = true;
        return d;
    }());
}

// Each kind leaves only its own values to be typed; the category only an
// imposed load; the box "po tlocrtu" shows only on an area load. Changing
// the kind or the action in the cell changes them.
TEST_F(LoadTable, TheKindGreysTheCellsItDoesNotUse) {
    Open(FourLoads());
    const std::vector<std::vector<int>> used = {
        {lcAction, lcKind, lcQ, lcN},
        {lcAction, lcCategory, lcKind, lcP, lcWidth, lcPerPlan},
        {lcAction, lcKind, lcF, lcX},
        {lcAction, lcKind, lcQA, lcQB, lcXA, lcXB}};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(EnabledColumns(r), used[static_cast<std::size_t>(r)]) << r;
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Grid->item(r, lcPerPlan)->data(Qt::CheckStateRole).isValid(), r == 1) << r;
    EXPECT_EQ(Grid->item(1, lcPerPlan)->checkState(), Qt::Checked);
    // A greyed cell cannot be typed into.
    EXPECT_FALSE(Grid->item(0, lcF)->flags() & Qt::ItemIsEditable);

    // The record's rule is the table's.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < LoadColumnCount; ++c)
            EXPECT_EQ(Enabled(r, c), LoadCellUsed(Table->Rows()[static_cast<std::size_t>(r)], c)) << r << c;

    // The first load becomes imposed: category A; then a point load.
    Grid->item(0, lcAction)->setData(Qt::UserRole, QStringLiteral("Q"));
    EXPECT_EQ(Table->Rows()[0].Category, "A");
    EXPECT_EQ(Grid->item(0, lcCategory)->text(), "A");
    Grid->item(0, lcKind)->setData(Qt::UserRole, QStringLiteral("point"));
    EXPECT_EQ(EnabledColumns(0), (std::vector<int>{lcAction, lcCategory, lcKind, lcF, lcX}));
    EXPECT_EQ(Grid->item(0, lcKind)->text(), U("koncentrirano"));
    // Its q stays, greyed; permanent again, the category goes.
    EXPECT_EQ(Table->Rows()[0].Q, "0,8");
    Grid->item(0, lcAction)->setData(Qt::UserRole, QStringLiteral("G"));
    EXPECT_EQ(Table->Rows()[0].Category, "");
    // Ticking the box of the area load is what the record keeps.
    Grid->item(1, lcPerPlan)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Table->Rows()[1].PerPlan);

    // With the mouse: a double click on the kind opens its list; the
    // choice is taken at once.
    ShowActive();
    W->SbInput->ensureWidgetVisible(Table);
    const QRect kind = Grid->visualItemRect(Grid->item(2, lcKind));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, kind.center());
    QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, kind.center());
    auto* list = Grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->view()->isVisible());
    Choose(list, U("djelomično"));
    QApplication::processEvents();
    EXPECT_EQ(Table->Rows()[2].Kind, "partial");
    EXPECT_EQ(EnabledColumns(2), (std::vector<int>{lcAction, lcKind, lcQA, lcQB, lcXA, lcXB}));
}

// "Dodaj" appends a permanent uniform load, "Kopiraj" copies the current
// row below it, "Ukloni" removes the selected rows; Insert, Ctrl+K and
// Delete do the same in the grid. Each marks the case changed and drops
// the result on show.
TEST_F(LoadTable, RowsAreAddedCopiedAndRemovedByButtonAndKey) {
    ShowActive();
    Open({});
    Retype(W->EdGk, "2");
    Calculate();
    EXPECT_FALSE(Button("BtnLoadCopy")->isEnabled());
    EXPECT_FALSE(Button("BtnLoadRemove")->isEnabled());
    const int height = Table->height();

    QTest::mouseClick(Button("BtnLoadAdd"), Qt::LeftButton);
    EXPECT_FALSE(W->Calculated);
    EXPECT_TRUE(CaptionMarked());
    ASSERT_EQ(Table->Rows(), std::vector<TLoadRow>{Load("G", "", "uniform")});
    EXPECT_EQ(QApplication::focusWidget(), Grid);
    EXPECT_EQ(Grid->currentRow(), 0);

    std::vector<TLoadRow> rows = FourLoads();
    Open(rows);
    Calculate();
    Grid->setCurrentCell(1, lcP);
    QTest::mouseClick(Button("BtnLoadCopy"), Qt::LeftButton);
    EXPECT_FALSE(W->Calculated);
    rows.insert(rows.begin() + 2, rows[1]);
    EXPECT_EQ(Table->Rows(), rows);
    EXPECT_EQ(Grid->currentRow(), 2);
    EXPECT_EQ(Grid->currentColumn(), lcP);

    // Rows 1 and 4 (of five) selected and removed; the row after the first
    // one removed is current.
    Grid->clearSelection();
    Grid->selectionModel()->select(Grid->model()->index(0, lcKind), QItemSelectionModel::Select);
    Grid->selectionModel()->select(Grid->model()->index(3, lcAction), QItemSelectionModel::Select);
    QTest::mouseClick(Button("BtnLoadRemove"), Qt::LeftButton);
    rows.erase(rows.begin() + 3);
    rows.erase(rows.begin());
    EXPECT_EQ(Table->Rows(), rows);
    EXPECT_EQ(Grid->currentRow(), 0);

    // The keys in the grid.
    Grid->setFocus();
    Grid->setCurrentCell(2, lcQA);
    QTest::keyClick(Grid, Qt::Key_K, Qt::ControlModifier);
    rows.insert(rows.begin() + 3, rows[2]);
    EXPECT_EQ(Table->Rows(), rows);
    QTest::keyClick(Grid, Qt::Key_Insert);
    rows.push_back(Load("G", "", "uniform"));
    EXPECT_EQ(Table->Rows(), rows);
    EXPECT_EQ(Grid->currentRow(), 4);
    QTest::keyClick(Grid, Qt::Key_Delete);
    rows.pop_back();
    Grid->setCurrentCell(0, lcAction);
    QTest::keyClick(Grid, Qt::Key_Delete);
    rows.erase(rows.begin());
    EXPECT_EQ(Table->Rows(), rows);

    // Nine rows: the table grows to eight and the rows below it follow.
    const int gammaTop = W->EdGammaG->y();
    const int before = Table->height();
    for (int i = 0; i < 6; ++i) QTest::keyClick(Grid, Qt::Key_Insert);
    EXPECT_EQ(Grid->rowCount(), 9);
    EXPECT_EQ(Table->height(), height + 5 * 20);
    EXPECT_EQ(W->EdGammaG->y(), gammaTop + Table->height() - before);
    EXPECT_GT(Grid->verticalScrollBar()->maximum(), 0);
}

// A load typed with the keys alone: the action and the kind by a letter,
// Tab through the cells the kind takes, the values typed in; Tab leaves the
// grid after its last cell.
TEST_F(LoadTable, ALoadIsTypedWithTheKeys) {
    ShowActive();
    Open({});
    Table->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), Grid);
    QTest::keyClick(Grid, Qt::Key_Insert);
    ASSERT_EQ(Grid->currentColumn(), lcAction);
    Type("Q");
    EXPECT_EQ(Table->Rows()[0].Action, "Q");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Grid->currentColumn(), lcCategory);
    Type("E");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Grid->currentColumn(), lcKind);
    Type("k");
    // The point load's cells: F, then x.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Grid->currentColumn(), lcF);
    Type("12,5");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Grid->currentColumn(), lcX);
    Type("3");
    Key(Qt::Key_Return);
    TLoadRow expected = Load("Q", "E", "point");
    expected.F = "12,5";
    expected.X = "3";
    EXPECT_EQ(Table->Rows(), std::vector<TLoadRow>{expected});
    EXPECT_EQ(QApplication::focusWidget(), Grid);
    // Typing over a value replaces it.
    Grid->setCurrentCell(0, lcF);
    Type("8");
    Key(Qt::Key_Return);
    EXPECT_EQ(Table->Rows()[0].F, "8");
    // A value still being typed is what the case holds; "Proračunaj" (F9)
    // takes it, and closing the cell afterwards keeps the result.
    Grid->setCurrentCell(0, lcX);
    Type("2,5");
    EXPECT_EQ(Frm->InputTexts().LoadRows[0].X, "2,5");
    Retype(W->EdGk, "2"); // a load the reading takes today
    Grid->setFocus();
    Grid->setCurrentCell(0, lcF);
    Type("9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_TRUE(W->Calculated) << Frm->Errors.join("; ").toStdString();
    EXPECT_EQ(Table->Rows()[0].F, "9");
    Key(Qt::Key_Return);
    EXPECT_TRUE(W->Calculated);
    // Space ticks the box of an area load.
    Grid->item(0, lcKind)->setData(Qt::UserRole, QStringLiteral("area"));
    Grid->setCurrentCell(0, lcPerPlan);
    QTest::keyClick(Grid, Qt::Key_Space);
    EXPECT_TRUE(Table->Rows()[0].PerPlan);
    // After the last cell Tab goes on to the next field of the column.
    Grid->setCurrentCell(0, lcPerPlan);
    QTest::keyClick(Grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), W->EdGammaG);
    QTest::keyClick(W->EdGammaG, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Grid);
}

// The row an input error names is selected, its section opened, with the
// value the message names current; a message naming no row leaves the
// table as it was.
TEST_F(LoadTable, AnErrorSelectsTheLoadItNames) {
    int column = 0;
    const std::vector<std::tuple<const char*, int, int>> messages = {
        {"Opterećenje 2: neispravan broj u ključu q_a", 1, lcQA},
        {"Neispravan broj u polju: x (opterećenje 3)", 2, -1},
        {"Opterećenje 12, \"width\": mora biti veće od nule.", 11, lcWidth},
        {"U opterećenju 1 nedostaje x_b", 0, lcXB},
        {"Opterećenje 1: F i x moraju biti zadani", 0, lcF},
        {"Kategorija uporabe opterećenja 4 mora biti A … E ili H", 3, -1},
        {"Opterećenje 0: ...", -1, -1},
        {"Neispravan broj u polju: g_k", -1, -1},
        {"Opterećenje i statički sustav", -1, -1},
        {"Dodatno opterećenje 2x", -1, -1}};
    for (const auto& [text, row, col] : messages) {
        EXPECT_EQ(LoadRowOfMessage(U(text), column), row) << text;
        if (row >= 0) {
            EXPECT_EQ(column, col) << text;
        }
    }

    ShowActive();
    Open(FourLoads());
    W->SbInput->verticalScrollBar()->setValue(W->SbInput->verticalScrollBar()->maximum());
    EXPECT_TRUE(Table->ShowError(U("Opterećenje 4: x_b mora biti veći od x_a")));
    EXPECT_EQ(Grid->currentRow(), 3);
    EXPECT_EQ(Grid->currentColumn(), lcXB);
    EXPECT_EQ(QApplication::focusWidget(), Grid);
    // A value the row's kind does not take: the row alone.
    EXPECT_TRUE(Table->ShowError(U("Opterećenje 1: p")));
    EXPECT_EQ(Grid->currentRow(), 0);
    EXPECT_EQ(Grid->currentColumn(), lcAction);
    EXPECT_FALSE(Table->ShowError(U("Opterećenje 5: q")));
    EXPECT_EQ(Grid->currentRow(), 0);

    // In the column: a collapsed loads section opens and the row is shown.
    const QPoint title = W->SectionTitle(U("Opterećenje i statički sustav"));
    W->SbInput->ensureVisible(0, title.y(), 0, 40);
    QTest::mouseClick(W->SbContent, Qt::LeftButton, {}, title);
    ASSERT_TRUE(Table->isHidden());
    W->EdB->setFocus();
    W->ShowLoadError("Opterećenje 3: F");
    EXPECT_FALSE(Table->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Grid);
    EXPECT_EQ(Grid->currentRow(), 2);
    EXPECT_EQ(Grid->currentColumn(), lcF);
    const QRect view(QPoint(0, W->SbInput->verticalScrollBar()->value()), W->SbInput->viewport()->size());
    EXPECT_TRUE(view.contains(QRect(Table->pos(), Table->size())));
    // Outside the loads mode the table is not read: nothing is selected.
    W->ChkLoads->setChecked(false);
    W->EdB->setFocus();
    W->ShowLoadError("Opterećenje 1: q");
    EXPECT_EQ(QApplication::focusWidget(), W->EdB);
}

// At 1366 × 768 with three loads of different kinds: the table lies within
// the column, every header and value fits its cell, and Tab scrolls the
// grid to a value out of view.
TEST_F(LoadTable, ThreeLoadsAt1366x768) {
    ResizeForScreen(Frm.get(), 1366, 768);
    ShowActive();
    std::vector<TLoadRow> rows = FourLoads();
    rows.erase(rows.begin() + 3);
    Open(rows);
    W->SbInput->ensureWidgetVisible(Table, 0, 30);
    QApplication::processEvents();
    const QRect inColumn(Table->mapTo(W->SbContent, QPoint(0, 0)), Table->size());
    EXPECT_LE(inColumn.right(), W->SbContent->width() - 1);
    EXPECT_LE(inColumn.right(), W->SbInput->viewport()->width() - 1);
    const QRect view(QPoint(0, W->SbInput->verticalScrollBar()->value()), W->SbInput->viewport()->size());
    EXPECT_TRUE(view.contains(inColumn));
    const QFontMetrics header(Grid->horizontalHeader()->font());
    for (int c = 0; c < LoadColumnCount; ++c) {
        for (const QString& line : Grid->horizontalHeaderItem(c)->text().split('\n'))
            EXPECT_LE(header.horizontalAdvance(line) + 6, Grid->columnWidth(c)) << c;
        for (int r = 0; r < Grid->rowCount(); ++r)
            EXPECT_LE(Grid->fontMetrics().horizontalAdvance(Grid->item(r, c)->text()) + 8, Grid->columnWidth(c))
                << r << ' ' << c;
    }
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_load_table.png")));
    // The area load's values, to the right, come into view by Tab.
    Grid->setFocus();
    Grid->setCurrentCell(1, lcKind);
    QTest::keyClick(Grid, Qt::Key_Tab);
    QTest::keyClick(Grid, Qt::Key_Tab);
    EXPECT_EQ(Grid->currentColumn(), lcWidth);
    EXPECT_TRUE(Grid->viewport()->rect().contains(Grid->visualItemRect(Grid->item(1, lcWidth))));
    QApplication::processEvents();
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_load_table_right.png")));
}

} // namespace

namespace {

// The bearings per support in the bearing box.
class Bearings : public Window {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("Lamvera"), QStringLiteral("Lamvera")).clear();
        Window::SetUp();
        Table = Frm->findChild<TBearingTable*>("BearingTable");
        ASSERT_NE(Table, nullptr);
        Grid = Table->Grid();
    }
    static TBearingRow Row(const char* L, const char* A, bool Continuous) {
        TBearingRow r;
        r.L = L;
        r.A = A;
        r.Continuous = Continuous;
        return r;
    }
    TBearingTable* Table = nullptr;
    QTableWidget* Grid = nullptr;
};

// The rows of a case come back exactly, also when their count is not that
// of the supports; none: the box unticked and the grid hidden.
TEST_F(Bearings, RowsComeBackExactly) {
    TInputTexts t = DefaultInputTexts();
    t.Loads = true;
    t.Bearing = true;
    t.System = SystemContinuous;
    t.Num[nfSpans] = "4,0; 4,5";
    t.BearingRows = {Row("120", "15", false), Row("200,5", "", true), Row("100", "0", false)};
    Frm->SetInputTexts(t);
    EXPECT_EQ(Frm->InputTexts(), t);
    EXPECT_TRUE(Table->Box()->isChecked());
    EXPECT_TRUE(Table->isEnabled());
    EXPECT_EQ(Grid->item(1, bcSupport)->text(), "kontinuirani");
    t.BearingRows.pop_back(); // two rows for three supports, as a file may have them
    Frm->SetInputTexts(t);
    EXPECT_EQ(Frm->InputTexts(), t);
    t.BearingRows.clear();
    Frm->SetInputTexts(t);
    EXPECT_EQ(Frm->InputTexts(), t);
    EXPECT_FALSE(Table->Box()->isChecked());
    EXPECT_TRUE(Grid->isHidden());
    // Read only in the loads mode with the bearing box.
    t.Loads = false;
    Frm->SetInputTexts(t);
    EXPECT_FALSE(Table->isEnabled());
}

// Ticked, each support of the system takes the bearing of the box; the rows
// follow the supports when the system or the spans change, the typed rows
// at the left kept; a cell is typed into and the support chosen by a key.
// Each change drops the result.
TEST_F(Bearings, RowsFollowTheSupports) {
    ShowActive();
    TInputTexts t = Frm->InputTexts();
    t.Loads = true;
    t.Bearing = true;
    t.Num[nfGk] = "2";
    t.Num[nfBearingL] = "120";
    t.Num[nfBearingA] = "15";
    t.ContinuousSupport = true;
    Frm->SetInputTexts(t);
    Calculate();
    const int fireTop = W->ChkFire->y();
    W->SbInput->ensureWidgetVisible(Table->Box());
    ClickBox(Table->Box());
    EXPECT_FALSE(W->Calculated);
    const std::vector<TBearingRow> two(2, Row("120", "15", true));
    EXPECT_EQ(Frm->InputTexts().BearingRows, two);
    EXPECT_FALSE(Grid->isHidden());
    EXPECT_EQ(W->ChkFire->y(), fireTop + Table->height() - 22);
    EXPECT_EQ(QApplication::focusWidget(), Grid);

    // Typed: the first support's l, the second discrete.
    Grid->setCurrentCell(0, bcL);
    QTest::keyClick(Grid, Qt::Key_1);
    for (const char c : std::string("50")) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    Grid->setCurrentCell(1, bcSupport);
    QTest::keyClick(Grid, Qt::Key_D);
    QApplication::processEvents();
    std::vector<TBearingRow> rows = {Row("150", "15", true), Row("120", "15", false)};
    EXPECT_EQ(Frm->InputTexts().BearingRows, rows);
    EXPECT_EQ(Grid->item(1, bcSupport)->text(), "diskretni");

    // Three spans: four supports; a cantilever: one.
    auto* system = Frm->findChild<QComboBox*>("CbSystem");
    Choose(system, "kontinuirana greda");
    Retype(Edit("EdSpans"), "4; 4; 5");
    rows.push_back(Row("120", "15", true));
    rows.push_back(Row("120", "15", true));
    EXPECT_EQ(Frm->InputTexts().BearingRows, rows);
    EXPECT_EQ(W->ChkFire->y(), fireTop + Table->height() - 22);
    W->SbInput->ensureWidgetVisible(Table);
    QApplication::processEvents();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_bearing_table.png")));
    Choose(system, "konzola");
    EXPECT_EQ(Frm->InputTexts().BearingRows, std::vector<TBearingRow>{rows.front()});
    // Unticked, the list is empty again.
    ClickBox(Table->Box());
    EXPECT_TRUE(Frm->InputTexts().BearingRows.empty());
    EXPECT_EQ(W->ChkFire->y(), fireTop);
}

} // namespace

namespace {

// A load taken from a support of another member: no action, its source,
// support, factor and the box of the axial force; x only on a point load.
// Its row comes back exactly; chosen as the kind of a row, its action goes,
// and another kind again takes G.
TEST_F(LoadTable, ALoadTakenFromASupportKeepsItsSourceAndGreysTheAction) {
    TLoadRow point;
    point.Kind = "reaction";
    point.From = "P1";
    point.Support = "2";
    point.X = "1,5";
    point.Factor = "0,5";
    TLoadRow axial = point;
    axial.X.clear();
    axial.Factor.clear();
    axial.Axial = true;
    Open({point, axial});
    EXPECT_EQ(Table->Rows(), (std::vector<TLoadRow>{point, axial}));
    EXPECT_EQ(EnabledColumns(0), (std::vector<int>{lcKind, lcX, lcFrom, lcSupport, lcAxial, lcFactor}));
    EXPECT_EQ(EnabledColumns(1), (std::vector<int>{lcKind, lcFrom, lcSupport, lcAxial, lcFactor}));
    EXPECT_EQ(Grid->item(0, lcKind)->text(), U("s ležaja"));
    EXPECT_EQ(Grid->item(1, lcAxial)->checkState(), Qt::Checked);
    // Unticked, the force acts at x again.
    Grid->item(1, lcAxial)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Table->Rows()[1].Axial);
    EXPECT_TRUE(Enabled(1, lcX));
    // Another kind takes G; chosen again, the action goes.
    Grid->item(0, lcKind)->setData(Qt::UserRole, QStringLiteral("point"));
    EXPECT_EQ(Table->Rows()[0].Action, "G");
    Grid->item(0, lcKind)->setData(Qt::UserRole, QStringLiteral("reaction"));
    EXPECT_EQ(Table->Rows()[0].Action, "");
    EXPECT_EQ(Table->Rows()[0].From, "P1");
}

} // namespace
