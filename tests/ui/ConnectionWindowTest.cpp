// Connections in the window: "Novi spoj" in the element panel, the
// connection's form in place of the member's views, its calculation, the
// project holding it, saving and opening, and the form at 1366 × 768.
#include "WindowTestSupport.h"

#include "input/ProjectFile.h"

namespace {

class Connections : public CaseFiles {
protected:
    QListWidget* List() const { return Frm->findChild<QListWidget*>("LbMembers"); }
    template <class T>
    T* Find(const char* Name) const {
        auto* w = Frm->findChild<T*>(Name);
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }
    QWidget* Form() const { return Find<QWidget>("FrmConnection"); }
    void Click(const char* Button) { QTest::mouseClick(Find<QPushButton>(Button), Qt::LeftButton); }
    void Select(int Row) {
        QListWidgetItem* item = List()->item(Row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
    }
    QStringList Names() const {
        QStringList out;
        for (int i = 0; i < List()->count(); ++i) out << List()->item(i)->text();
        return out;
    }
};

TEST_F(Connections, NewConnectionIsAnElementWithItsOwnForm) {
    ShowActive();
    Click("BtnNewConnection");
    EXPECT_EQ(Names(), (QStringList{"Greda G1", "Spoj 2"}));
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_FALSE(W->SbInput->isVisible());
    EXPECT_FALSE(W->PnlRight->isVisible());

    Retype(Find<QLineEdit>("EdConnElement"), "S1");
    Retype(Find<QLineEdit>("EdFvEd"), "100"); // more than three M12 bolts carry
    Click("BtnConnCalc");
    EXPECT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join("\n").toStdString();
    EXPECT_EQ(Names(), (QStringList{"Greda G1", U("S1  ✗")}));
    EXPECT_TRUE(Find<QLabel>("LblConnVerdict")->text().startsWith("SPOJ NE ZADOVOLJAVA"));
    EXPECT_TRUE(Find<QPlainTextEdit>("MemoConnReport")->toPlainText().contains(U("PRORAČUN SPOJA")));

    // The project holds it; the member's views come back with the member.
    const TProject p = Frm->Project();
    ASSERT_EQ(p.Connections.size(), 1u);
    EXPECT_EQ(p.Connections[0].Element, "S1");
    EXPECT_EQ(p.Connections[0].FvEd, 100);
    Select(0);
    EXPECT_FALSE(Form()->isVisible());
    EXPECT_TRUE(W->SbInput->isVisible());
    Select(1);
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_TRUE(Find<QLabel>("LblConnVerdict")->text().startsWith("SPOJ NE ZADOVOLJAVA"));

    // A number that does not read: the message names its key, nothing is calculated.
    Retype(Find<QLineEdit>("EdD"), "abc");
    Click("BtnConnCalc");
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_EQ(Frm->Errors[0], U("Neispravan broj u polju: d"));
    EXPECT_EQ(Names(), (QStringList{"Greda G1", "S1"}));

    // "Ukloni element" takes the connection; the member is on show again.
    Click("BtnRemoveMember");
    EXPECT_EQ(Names(), QStringList{"Greda G1"});
    EXPECT_FALSE(Form()->isVisible());
    EXPECT_TRUE(Frm->Project().Connections.empty());
}

TEST_F(Connections, SavedAsAProjectAndOpenedAgain) {
    ShowActive();
    Click("BtnNewConnection");
    Retype(Find<QLineEdit>("EdConnElement"), "S1");
    EXPECT_TRUE(Frm->windowTitle().endsWith('*'));
    Frm->SaveName = Path("spoj.json");
    ASSERT_TRUE(Frm->SaveCaseAs());
    const TProject saved = ReadProjectText(Read(Path("spoj.json")).toStdString());
    ASSERT_EQ(saved.Connections.size(), 1u);
    EXPECT_EQ(saved.Connections[0].Element, "S1");
    EXPECT_FALSE(Frm->windowTitle().endsWith('*'));

    Frm->NewCase();
    EXPECT_EQ(Names(), QStringList{"Greda G1"});
    ASSERT_TRUE(Frm->OpenCase(Path("spoj.json")));
    EXPECT_EQ(Names(), (QStringList{"Greda G1", "S1"}));
    Select(1);
    EXPECT_EQ(Find<QLineEdit>("EdConnElement")->text(), "S1");
    EXPECT_FALSE(Frm->windowTitle().endsWith('*'));
    Retype(Find<QLineEdit>("EdA1"), "70");
    EXPECT_TRUE(Frm->windowTitle().endsWith('*'));
}

// At 1366 × 768 the form's column scrolls to its last field and the figure
// and the verdict lie wholly inside the window.
TEST_F(Connections, FormFitsAt1366x768) {
    ShowActive();
    Click("BtnNewConnection");
    ResizeForScreen(Frm.get(), 1366, 768);
    QApplication::processEvents();
    Click("BtnConnCalc");
    QApplication::processEvents();
    for (const char* name : {"PbConnFigure", "LblConnVerdict", "LbConnResults"}) {
        QWidget* w = Find<QWidget>(name);
        const QRect inWindow(w->mapTo(Frm.get(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(Frm->rect().contains(inWindow)) << name;
    }
    auto* scroll = Find<QScrollArea>("SbConnection");
    QPushButton* calc = Find<QPushButton>("BtnConnCalc");
    scroll->ensureWidgetVisible(calc);
    QApplication::processEvents();
    EXPECT_FALSE(calc->visibleRegion().isEmpty());
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_connection_1366x768.png")));
}

} // namespace

namespace {

// On the 1366 × 768 test screen at scale 1,5 (run with the SmallScreen tests):
// the window as it opens there, with a connection calculated.
class SmallScreenConnection : public Connections {
protected:
    void SetUp() override {
        const QScreen* s = QGuiApplication::primaryScreen();
        if (s->size() != QSize(1366, 768)) GTEST_SKIP() << "needs the 1366 x 768 test screen";
        Connections::SetUp();
    }
};

TEST_F(SmallScreenConnection, FormFitsTheWindowOnTheScreen) {
    ShowActive();
    Click("BtnNewConnection");
    Click("BtnConnCalc");
    QApplication::processEvents();
    EXPECT_TRUE(Frm->screen()->availableGeometry().contains(Frm->frameGeometry()));
    for (const char* name : {"PbConnFigure", "LblConnVerdict", "LbConnResults", "SbConnection"}) {
        QWidget* w = Find<QWidget>(name);
        const QRect inWindow(w->mapTo(Frm.get(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(Frm->rect().contains(inWindow)) << name;
    }
    EXPECT_TRUE(Find<QLabel>("LblConnVerdict")->text().startsWith("SPOJ ZADOVOLJAVA"));
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_connection_small.png")));
}

} // namespace
