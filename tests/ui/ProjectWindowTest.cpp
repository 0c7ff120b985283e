// The window with a project of several members: the member panel, its
// commands, "Proračunaj sve", project files and the project's document.
#include "WindowTestSupport.h"

#include <QComboBox>
#include <QTableWidget>

#include "input/ProjectFile.h"
#include "ui/InputColumn.h"
#include "ui/LoadTable.h"
#include "ui/ProjectInfoDialog.h"

namespace {

class Projects : public CaseFiles {
protected:
    QListWidget* List() const { return Frm->findChild<QListWidget*>("LbMembers"); }
    QPushButton* Button(const char* Name) const {
        auto* b = Frm->findChild<QPushButton*>(Name);
        EXPECT_NE(b, nullptr) << Name;
        return b;
    }
    QStringList Names() const {
        QStringList out;
        for (int i = 0; i < List()->count(); ++i) out << List()->item(i)->text();
        return out;
    }
    void Select(int Row) {
        QListWidgetItem* item = List()->item(Row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
        ASSERT_EQ(Frm->SelectedMember(), Row);
    }
    std::vector<std::string> Elements() const {
        std::vector<std::string> out;
        for (const TInputTexts& t : Frm->Project().Members) out.push_back(t.Element);
        return out;
    }
    // Three members: the example, one too small for its load, one with a bad number.
    void ThreeMembers() {
        Retype(W->EdElement, "Rog R1");
        QTest::mouseClick(Button("BtnNewMember"), Qt::LeftButton);
        Retype(W->EdElement, "Greda G2");
        Retype(W->EdH, "100");
        QTest::mouseClick(Button("BtnNewMember"), Qt::LeftButton);
        Retype(W->EdElement, "Stup S3");
        Retype(W->EdB, "abc");
    }
    static TProjectInfo SomeInfo() {
        return {"Obiteljska kuća", "Krovište",   "Ivan Horvat",          "Ana Kovač, dipl. ing. građ.",
                "prosinac 2026.",  "TD 7/2026", "Drvogradnja d.o.o.", "Marko Marić, dipl. ing. građ.",
                "main"};
    }
};

// Each command as the user gives it, and the list, the selection, the buttons
// and the project's members after it.
TEST_F(Projects, MemberCommandsAndTheListFollow) {
    ShowActive();
    EXPECT_EQ(Names(), QStringList{"Greda G1"});
    EXPECT_FALSE(Button("BtnRemoveMember")->isEnabled());

    struct TStep {
        std::function<void()> Do;
        QStringList Names;
        int Selected;
        const char* B; // b of the member on show
    };
    auto click = [this](const char* Name) {
        return [this, Name] { QTest::mouseClick(Button(Name), Qt::LeftButton); };
    };
    const std::vector<TStep> steps = {
        {[this] { Retype(W->EdElement, "Rog R1"); }, {"Rog R1"}, 0, "160"},
        {click("BtnNewMember"), {"Rog R1", "Greda G1"}, 1, "160"},
        {[this] { Retype(W->EdElement, ""); }, {"Rog R1", "Element 2"}, 1, "160"},
        {[this] { Retype(W->EdElement, "Stup S1"); }, {"Rog R1", "Stup S1"}, 1, "160"},
        {click("BtnCopyMember"), {"Rog R1", "Stup S1", "Stup S1"}, 2, "160"},
        {[this] { Retype(W->EdB, "200"); }, {"Rog R1", "Stup S1", "Stup S1"}, 2, "200"},
        {click("BtnMemberUp"), {"Rog R1", "Stup S1", "Stup S1"}, 1, "200"},
        {click("BtnMemberUp"), {"Stup S1", "Rog R1", "Stup S1"}, 0, "200"},
        {click("BtnMemberDown"), {"Rog R1", "Stup S1", "Stup S1"}, 1, "200"},
        {[this] { Select(2); }, {"Rog R1", "Stup S1", "Stup S1"}, 2, "160"},
        {click("BtnRemoveMember"), {"Rog R1", "Stup S1"}, 1, "200"},
        {[this] { Select(0); }, {"Rog R1", "Stup S1"}, 0, "160"},
        {click("BtnRemoveMember"), {"Stup S1"}, 0, "200"},
        // The same commands from the keyboard in the list.
        {[this] { List()->setFocus(); QTest::keyClick(List(), Qt::Key_Insert); }, {"Stup S1", "Greda G1"}, 1, "160"},
        {[this] { QTest::keyClick(List(), Qt::Key_Up, Qt::ControlModifier); }, {"Greda G1", "Stup S1"}, 0, "160"},
        {[this] { QTest::keyClick(List(), Qt::Key_Down); }, {"Greda G1", "Stup S1"}, 1, "200"},
        {[this] { QTest::keyClick(List(), Qt::Key_Delete); }, {"Greda G1"}, 0, "160"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].Do();
        EXPECT_EQ(Names(), steps[i].Names) << i;
        EXPECT_EQ(Frm->SelectedMember(), steps[i].Selected) << i;
        EXPECT_EQ(List()->currentRow(), steps[i].Selected) << i;
        EXPECT_EQ(W->EdB->text(), U(steps[i].B)) << i;
        const int n = static_cast<int>(steps[i].Names.size());
        EXPECT_EQ(static_cast<int>(Frm->Project().Members.size()), n) << i;
        EXPECT_EQ(Button("BtnRemoveMember")->isEnabled(), n > 1) << i;
        EXPECT_EQ(Button("BtnMemberUp")->isEnabled(), steps[i].Selected > 0) << i;
        EXPECT_EQ(Button("BtnMemberDown")->isEnabled(), steps[i].Selected + 1 < n) << i;
    }
    EXPECT_TRUE(Frm->Errors.isEmpty());
}

// A member keeps its texts and its last result while another is on show;
// one never calculated shows the window's state before any calculation.
TEST_F(Projects, SelectingAMemberShowsItsTextsAndItsLastResult) {
    ThreeMembers();
    Select(0);
    Calculate();
    const QStringList list = ListLines();
    const QString memo = W->MemoReport->toPlainText();
    const QString verdict = W->LblVerdict->text();
    EXPECT_EQ(List()->item(0)->text(), U("Rog R1 — η\u00A00,65  ✓"));

    Select(1);
    EXPECT_EQ(W->EdElement->text(), "Greda G2");
    EXPECT_EQ(W->EdH->text(), "100");
    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(W->LbResults->count(), 0);
    EXPECT_TRUE(W->MemoReport->toPlainText().isEmpty());
    EXPECT_TRUE(W->LblVerdict->text().isEmpty());
    EXPECT_TRUE(IsPlaceholder(Frm->FigureImage()));
    Calculate();
    EXPECT_EQ(List()->item(1)->text(), U("Greda G2 — η\u00A03,66  ✗"));
    EXPECT_EQ(List()->item(1)->foreground().color(), QColor(192, 0, 0));

    Select(0);
    EXPECT_EQ(W->EdElement->text(), "Rog R1");
    EXPECT_TRUE(W->Calculated);
    EXPECT_EQ(ListLines(), list);
    EXPECT_EQ(W->MemoReport->toPlainText(), memo);
    EXPECT_EQ(W->LblVerdict->text(), verdict);
    EXPECT_FALSE(IsPlaceholder(Frm->FigureImage()));
    // A change drops the member's result and its mark.
    Retype(W->EdH, "220");
    EXPECT_EQ(List()->item(0)->text(), "Rog R1");
    Select(2);
    Select(0);
    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(W->EdH->text(), "220");
}

// The example at start-up keeps its loads as they are; a new member carries
// its self-weight.
TEST_F(Projects, NewMemberCarriesItsSelfWeight) {
    ShowActive();
    auto* box = Frm->findChild<QCheckBox*>("ChkSelfWeight");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(Button("BtnNewMember"), Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    const TProject p = Frm->Project();
    ASSERT_EQ(p.Members.size(), 2u);
    EXPECT_FALSE(p.Members[0].SelfWeight);
    EXPECT_TRUE(p.Members[1].SelfWeight);
}

// A member in the loads mode and one with typed actions: switching between
// them keeps each one's typed texts, and the calculated loads member shows its
// governing actions again.
TEST_F(Projects, SwitchingBetweenLoadsAndTypedActionsKeepsEachMembersTexts) {
    Frm->SetInputTexts(AllBoxesCase());
    Calculate();
    const QString governing = W->EdMyd->text();
    ASSERT_NE(governing, U(AllBoxesCase().Num[nfMyd].c_str()));
    QTest::mouseClick(Button("BtnNewMember"), Qt::LeftButton);
    Retype(W->EdMyd, "7");
    const TProject before = Frm->Project();
    EXPECT_EQ(before.Members[0], AllBoxesCase());
    for (int round = 0; round < 2; ++round) {
        Select(0);
        EXPECT_TRUE(W->ChkLoads->isChecked());
        EXPECT_TRUE(W->Calculated);
        EXPECT_EQ(W->EdMyd->text(), governing);
        Select(1);
        EXPECT_FALSE(W->ChkLoads->isChecked());
        EXPECT_EQ(W->EdMyd->text(), "7");
        EXPECT_EQ(Frm->Project().Members, before.Members) << round;
    }
}

// Every member is calculated; the invalid one is skipped, named with its
// number and element, and the others still get their marks.
TEST_F(Projects, CalculateAllSetsEveryMarkAndNamesTheSkippedMember) {
    ThreeMembers();
    Select(0);
    auto* all = Frm->findChild<QAction*>("ActCalcAll");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), U("Proračunaj sve"));
    EXPECT_EQ(all->shortcut(), QKeySequence("Shift+F9"));
    all->trigger();
    EXPECT_EQ(Names(), (QStringList{U("Rog R1 — η\u00A00,65  ✓"), U("Greda G2 — η\u00A03,66  ✗"), "Stup S3"}));
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_EQ(Frm->Errors[0], U("Nije proračunato:\r\nElement 3 (Stup S3): Neispravan broj u polju: širina b"));
    EXPECT_TRUE(W->Calculated); // the member on show with its result

    // The results of the members not on show are theirs.
    Select(1);
    EXPECT_TRUE(W->Calculated);
    EXPECT_EQ(W->Input.H, 100);
    EXPECT_TRUE(W->LblVerdict->text().startsWith("PRESJEK NE ZADOVOLJAVA"));

    // With the invalid member on show, its field gets the focus as with "Proračunaj".
    Frm->show();
    Select(2);
    Frm->Errors.clear();
    all->trigger();
    EXPECT_EQ(Frm->Errors.size(), 1);
    EXPECT_FALSE(W->Calculated);
    EXPECT_EQ(Names(), (QStringList{U("Rog R1 — η\u00A00,65  ✓"), U("Greda G2 — η\u00A03,66  ✗"), "Stup S3"}));
}

// A project whose members take loads from each other's supports: "Proračunaj
// sve" gives each member the numbers the report tool gives it; a change of
// the purlin greys the members below it until they are calculated again, and
// then the girder's check follows the purlin's snow; removing and renaming
// the purlin ask first.
TEST_F(Projects, MembersTakingLoadsFromSupportsFollowTheirSources) {
    QFile::copy(QStringLiteral(LAMVERA_TRANSFER_PROJECT), Path("lanac.json"));
    Frm->OpenName = Path("lanac.json");
    Action("ActOpen")->trigger();
    ASSERT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    const auto tool = [this] {
        std::vector<double> eta;
        for (const TTimberInput& in : ValidateProject(Frm->Project())) {
            TTimberRes res;
            EvaluateTimber(in, res);
            eta.push_back(res.EtaMax);
        }
        return eta;
    };
    const auto window = [this] {
        std::vector<double> eta;
        for (int i = 0; i < List()->count(); ++i) {
            Select(i);
            EXPECT_TRUE(W->Calculated) << i;
            eta.push_back(W->Res.EtaMax);
        }
        Select(0);
        return eta;
    };
    Action("ActCalcAll")->trigger();
    ASSERT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    const std::vector<double> before = window();
    EXPECT_EQ(before, tool());
    // "Proračunaj" on the girder alone reads its sources as they are.
    Select(3);
    QTest::mouseClick(W->BtnCalc, Qt::LeftButton);
    EXPECT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    EXPECT_EQ(W->Res.EtaMax, before[3]);
    Select(0);
    EXPECT_EQ(Names()[3], U("N1 — η\u00A00,51  ✓  ← P1"));
    EXPECT_EQ(List()->item(3)->toolTip(),
              U("N1 — η\u00A00,51  ✓\nOpterećenja s ležajeva elemenata: P1"));

    // More snow on the purlin: every member below it greyed, not the purlin.
    ASSERT_EQ(W->EdElement->text(), "P1");
    auto* table = Frm->findChild<QTableWidget*>("TblLoads");
    ASSERT_NE(table, nullptr);
    table->item(0, lcQ)->setText("3,6");
    for (int i = 1; i < List()->count(); ++i)
        EXPECT_EQ(List()->item(i)->foreground().color(), QColor(128, 128, 128)) << i;
    Frm->show();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_loads_taken_stale.png")));
    Action("ActCalcAll")->trigger();
    for (int i = 1; i < List()->count(); ++i)
        EXPECT_NE(List()->item(i)->foreground().color(), QColor(128, 128, 128)) << i;
    const std::vector<double> after = window();
    EXPECT_EQ(after, tool());
    EXPECT_GT(after[3], before[3] * 1.2); // the girder N1

    // Removing the purlin asks; "Ne" keeps it.
    QTest::mouseClick(Button("BtnRemoveMember"), Qt::LeftButton);
    ASSERT_EQ(Frm->YesNoAsked.size(), 1);
    EXPECT_EQ(Frm->YesNoAsked[0],
              U("Elementi S1, S2, N1 preuzimaju opterećenja s ležajeva elementa \"P1\". Ukloniti ga "
                "ipak? Ti se elementi tada ne mogu proračunati dok im se ne zada drugi izvor."));
    EXPECT_EQ(List()->count(), 8);
    // Renamed and left: "Da" takes the new name into the loads below.
    Retype(W->EdElement, "P1a");
    Frm->YesNo = {true};
    Select(3);
    ASSERT_EQ(Frm->YesNoAsked.size(), 2);
    EXPECT_EQ(Frm->Project().Members[3].LoadRows[0].From, "P1a");
    Frm->Errors.clear();
    Action("ActCalcAll")->trigger();
    EXPECT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    // A cycle is refused before anything is calculated.
    TProject cycle = Frm->Project();
    cycle.Members[0].LoadRows.push_back(
        {"", "", "reaction", "", "", "", "", "", "", "2", "", "", "", false, "T1", "1", "", false});
    QFile f(Path("krug.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(WriteProjectText(cycle)));
    f.close();
    Frm->Answers = {TTestFrm::TAnswer::Discard};
    Frm->OpenName = Path("krug.json");
    Action("ActOpen")->trigger();
    ASSERT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    Action("ActCalcAll")->trigger();
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_EQ(Frm->Errors[0], U("Elementi preuzimaju opterećenja jedan s drugoga u krug: \"P1a\" ← \"T1\" ← "
                                "\"N1\" ← \"P1a\" (svaki element preuzima opterećenje s ležaja sljedećeg)."));
}

// A project saved and opened again gives the same members and cover texts;
// a project of one member stays a project file.
TEST_F(Projects, ProjectSavedAndOpenedAgainIsTheSame) {
    ThreeMembers();
    Frm->TypedInfo = SomeInfo();
    Action("ActProjectInfo")->trigger();
    EXPECT_EQ(Frm->Project().Info, SomeInfo());
    EXPECT_EQ(Frm->windowTitle(), Caption + "*");
    const TProject before = Frm->Project();

    Frm->SaveName = Path("krov");
    Action("ActSave")->trigger();
    EXPECT_EQ(Frm->Asked, QStringList{"save " + QDir(QDir::homePath()).filePath(U("Obiteljska kuća.json"))});
    const QByteArray saved = Read(Path("krov.json"));
    EXPECT_EQ(saved, QByteArray::fromStdString(WriteProjectText(before)));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - krov.json");

    Action("ActNew")->trigger();
    EXPECT_EQ(Frm->Questions, 0);
    EXPECT_EQ(Names(), QStringList{"Greda G1"});
    EXPECT_TRUE(Frm->Project().Info.Empty());

    Frm->OpenName = Path("krov.json");
    Action("ActOpen")->trigger();
    ASSERT_TRUE(Frm->Errors.isEmpty()) << Frm->Errors.join(";").toStdString();
    const TProject after = Frm->Project();
    EXPECT_EQ(after.Info, before.Info);
    EXPECT_EQ(after.Members, before.Members);
    EXPECT_EQ(Names(), (QStringList{"Rog R1", "Greda G2", "Stup S3"}));
    EXPECT_EQ(W->EdElement->text(), "Rog R1");
    EXPECT_EQ(Frm->windowTitle(), Caption + " - krov.json");
    EXPECT_EQ(Action("ActRecent1")->data().toString(), Path("krov.json"));

    // Down to one member without texts: still saved as the project file it is.
    Frm->TypedInfo = TProjectInfo{};
    Action("ActProjectInfo")->trigger();
    QTest::mouseClick(Button("BtnRemoveMember"), Qt::LeftButton);
    QTest::mouseClick(Button("BtnRemoveMember"), Qt::LeftButton);
    Frm->Asked.clear();
    Action("ActSave")->trigger();
    EXPECT_TRUE(Frm->Asked.isEmpty());
    EXPECT_TRUE(IsProjectText(Read(Path("krov.json")).toStdString()));
    EXPECT_EQ(ReadProjectText(Read(Path("krov.json")).toStdString()).Members, Frm->Project().Members);

    // The dialog itself gives back what its fields hold.
    TProjectInfoDialog dialog(Frm.get(), SomeInfo());
    EXPECT_EQ(dialog.Info(), SomeInfo());
    EXPECT_EQ(dialog.PhaseList()->currentText(), "glavni projekt");
    dialog.Fields()[7]->setText("1.1.2027.");
    EXPECT_EQ(dialog.Info().Date, "1.1.2027.");
    dialog.PhaseList()->setCurrentIndex(0);
    EXPECT_EQ(dialog.Info().Phase, "");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(dialog.grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("project_info_dialog.png")));
}

// A case file is a project of one member and saves back to the same bytes; a
// member added makes it a project, which asks for a file of its own.
TEST_F(Projects, CaseFileOpensAsOneMemberAndSavesBackAsTheCase) {
    const std::string text = WriteCaseText(OtherCase());
    Write(Path("case.json"), text);
    ASSERT_TRUE(Frm->OpenCase(Path("case.json")));
    EXPECT_EQ(Names(), QStringList{W->EdElement->text()});
    Retype(W->EdB, "0,68");
    Retype(W->EdB, "0,67");
    Action("ActSave")->trigger();
    EXPECT_TRUE(Frm->Asked.isEmpty());
    EXPECT_EQ(Read(Path("case.json")), QByteArray::fromStdString(text));

    QTest::mouseClick(Button("BtnCopyMember"), Qt::LeftButton);
    Frm->SaveName = Path("projekt.json");
    Action("ActSave")->trigger();
    EXPECT_EQ(Frm->Asked, QStringList{"save " + Dir.filePath("Projekt.json")});
    EXPECT_EQ(Read(Path("case.json")), QByteArray::fromStdString(text));
    const TProject saved = ReadProjectText(Read(Path("projekt.json")).toStdString());
    EXPECT_EQ(saved.Members, (std::vector<TInputTexts>{OtherCase(), OtherCase()}));
    EXPECT_EQ(Frm->windowTitle(), Caption + " - projekt.json");
}

// A bad project file names the file, the member and the key; what is on show stays.
TEST_F(Projects, BadProjectFilesNameTheMemberAndTheKey) {
    ThreeMembers();
    const TProject before = Frm->Project();
    const QString title = Frm->windowTitle();
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{\"format\": \"lamvera-project\", \"version\": 2, \"members\": []}", "\"version\""},
        {"{\"format\": \"lamvera-project\", \"members\": [{}, {\"element\": \"Rog\", \"b\": true}]}",
         "Element 2 (Rog): "},
        {"{\"members\": [], \"project\": {\"boja\": \"\"}}", "project.boja"},
        {"{\"format\": \"lamvera-project\", \"members\": []}", "Projekt nema elemenata."},
        {"{\"format\": \"lamvera-project\",\n \"members\": [{\"h\": 1,\n \"h\": 2}]}",
         "Redak 3, ključ \"h\": zadan je više puta"},
    };
    for (const auto& [text, says] : cases) {
        Frm->Errors.clear();
        Write(Path("bad.json"), text);
        EXPECT_FALSE(Frm->OpenCase(Path("bad.json"))) << text;
        ASSERT_EQ(Frm->Errors.size(), 1) << text;
        EXPECT_TRUE(Frm->Errors[0].startsWith(U("Projekt nije moguće otvoriti: ") + Shown("bad.json"))) << text;
        EXPECT_TRUE(Frm->Errors[0].contains(U(says))) << Frm->Errors[0].toStdString();
        EXPECT_EQ(Frm->Project().Members, before.Members);
        EXPECT_EQ(Frm->windowTitle(), title);
    }
}

// Each change to the project marks it unsaved; selecting a member does not.
TEST_F(Projects, MemberOperationsMarkTheProjectUnsaved) {
    ThreeMembers();
    Frm->SaveName = Path("p.json");
    Action("ActSave")->trigger();
    const QString clean = Caption + " - p.json";
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"new", [this] { QTest::mouseClick(Button("BtnNewMember"), Qt::LeftButton); }},
        {"copy", [this] { QTest::mouseClick(Button("BtnCopyMember"), Qt::LeftButton); }},
        {"remove", [this] { QTest::mouseClick(Button("BtnRemoveMember"), Qt::LeftButton); }},
        {"up", [this] { Select(1); QTest::mouseClick(Button("BtnMemberUp"), Qt::LeftButton); }},
        {"other member typed", [this] { Select(2); Retype(W->EdH, "300"); Select(0); }},
        {"texts", [this] { Frm->TypedInfo = SomeInfo(); Action("ActProjectInfo")->trigger(); }},
    };
    for (const auto& [name, change] : changes) {
        ASSERT_TRUE(Frm->OpenCase(Path("p.json"))) << name;
        Select(1);
        Select(0);
        EXPECT_EQ(Frm->windowTitle(), clean) << name;
        change();
        EXPECT_EQ(Frm->windowTitle(), clean + "*") << name;
        // The question comes before the project goes.
        Frm->Questions = 0;
        Frm->Answers = {TTestFrm::TAnswer::Cancel};
        Action("ActNew")->trigger();
        EXPECT_EQ(Frm->Questions, 1) << name;
    }
}

// With several members the reports are the project's document: every member
// validated first, the first invalid one named and nothing written.
TEST_F(Projects, ReportsOfAProjectAreTheProjectsDocument) {
    ThreeMembers();
    Action("ActWord")->trigger();
    ASSERT_EQ(Frm->Errors.size(), 1);
    EXPECT_TRUE(Frm->Errors[0].startsWith("Element 3 (Stup S3): ")) << Frm->Errors[0].toStdString();
    EXPECT_TRUE(Frm->ProjectExports.empty());
    EXPECT_TRUE(Frm->Exports.empty());

    Retype(W->EdB, "120");
    Frm->TypedInfo = SomeInfo();
    Action("ActProjectInfo")->trigger();
    Frm->PdfName = Path("krov.pdf");
    Action("ActWord")->trigger();
    Action("ActPdf")->trigger();
    ASSERT_EQ(Frm->ProjectExports.size(), 2u);
    EXPECT_EQ(Frm->Asked, (QStringList{"word " + QDir(QDir::homePath()).filePath(U("Projekt - Obiteljska kuća.docx")),
                                       "pdf " + QDir(QDir::homePath()).filePath(U("Projekt - Obiteljska kuća.pdf"))}));
    for (const TTestFrm::TProjectExport& e : Frm->ProjectExports) {
        EXPECT_EQ(e.Info, SomeInfo());
        ASSERT_EQ(e.Inputs.size(), 3u);
        EXPECT_EQ(e.Inputs[1].H, 100);
        EXPECT_EQ(e.Inputs[2].B, 120);
    }
    EXPECT_FALSE(Frm->ProjectExports[0].Pdf);
    EXPECT_TRUE(Frm->ProjectExports[1].Pdf);
    EXPECT_EQ(Frm->Shown, (QStringList{"/tmp/x/izvj.docx", Path("krov.pdf")}));
    EXPECT_TRUE(Frm->Exports.empty());
    EXPECT_EQ(Frm->Errors.size(), 1);

    // The real documents: a .docx (a zip) and a PDF.
    Frm->RealProjectExport = true;
    Frm->WordName = Path("krov.docx");
    Action("ActWord")->trigger();
    Action("ActPdf")->trigger();
    EXPECT_TRUE(Read(Path("krov.docx")).startsWith("PK"));
    EXPECT_TRUE(Read(Path("krov.pdf")).startsWith("%PDF"));
    EXPECT_EQ(Frm->Errors.size(), 1);
}

// At 1366 × 768 the member panel is widened by its splitter; the width comes
// back with the next window. Long names wrap whole, so the pressure and the
// suction variant of a member are told apart, each with its η.
TEST_F(Projects, MemberPanelWidensAndKeepsItsWidthAndTheWholeNames) {
    ResizeForScreen(Frm.get(), 1366, 768);
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    W->EdElement->setText(U("Podrožnica P1 (w_k=0,36)"));
    QTest::mouseClick(Button("BtnCopyMember"), Qt::LeftButton);
    W->EdElement->setText(U("Podrožnica P1 (w_k=-0,36)"));
    Frm->findChild<QAction*>("ActCalcAll")->trigger();
    QApplication::processEvents();
    const QStringList names = Names();
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], U("Podrožnica P1 (w_k=0,36) — η\u00A00,65  ✓"));
    EXPECT_EQ(names[1], U("Podrožnica P1 (w_k=-0,36) — η\u00A00,65  ✓"));
    // Every word of each name lies inside its row: nothing is cut off.
    auto wholeNames = [this] {
        for (int i = 0; i < List()->count(); ++i) {
            const QRect row = List()->visualItemRect(List()->item(i));
            const QRect text = List()->fontMetrics().boundingRect(
                row.adjusted(4, 0, -4, 0), Qt::TextWordWrap, List()->item(i)->text());
            EXPECT_LE(text.height(), row.height()) << i;
            EXPECT_LE(row.right(), List()->viewport()->width()) << i;
        }
    };
    wholeNames();

    auto* splitter = Frm->findChild<QSplitter*>("SplMembers");
    ASSERT_NE(splitter, nullptr);
    const QWidget* panel = Frm->findChild<QWidget*>("PnlMembers");
    EXPECT_EQ(panel->width() + splitter->handleWidth(), 130);
    // The handle dragged 90 pixels to the right (it follows the mouse, so
    // the release is where the handle now is).
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(90, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip);
    QApplication::processEvents();
    const int widened = panel->width();
    EXPECT_EQ(widened, 126 + 90);
    EXPECT_EQ(W->SbInput->mapTo(Frm.get(), QPoint(0, 0)).x(), widened + splitter->handleWidth());
    wholeNames();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath("window_members_widened.png")));

    // A new window opens with the panel as wide as it was left.
    W.reset();
    Frm.reset();
    Frm = std::make_unique<TTestFrm>();
    W = std::make_unique<TFrmMainTestAccess>(*Frm);
    ResizeForScreen(Frm.get(), 1366, 768);
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    EXPECT_EQ(Frm->findChild<QWidget*>("PnlMembers")->width(), widened);
}

// The window with a project of several members, calculated, for review.
TEST_F(Projects, ScreenshotWithSeveralMembers) {
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
    ThreeMembers();
    for (const char* name : {"Sljemenjača S4", "Podrožnica P5 s vrlo dugačkim nazivom"}) {
        QTest::mouseClick(Button("BtnNewMember"), Qt::LeftButton);
        W->EdElement->setText(U(name)); // typing knows no č
    }
    Select(0);
    Frm->findChild<QAction*>("ActCalcAll")->trigger();
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    for (const std::pair<int, int>& screen : {std::pair{0, 0}, std::pair{1366, 768}}) {
        if (screen.first > 0) ResizeForScreen(Frm.get(), screen.first, screen.second);
        QApplication::processEvents();
        const QString name = screen.first > 0
                                 ? QStringLiteral("window_project_%1x%2.png").arg(screen.first).arg(screen.second)
                                 : QStringLiteral("window_project.png");
        EXPECT_TRUE(Frm->grab().save(QDir(LAMVERA_TEST_OUTPUT).filePath(name)));
        // The panel, the column and the figure side by side, none cut off.
        const QWidget* panel = Frm->findChild<QWidget*>("PnlMembers");
        EXPECT_LE(panel->mapTo(Frm.get(), QPoint(panel->width(), 0)).x(), W->SbInput->mapTo(Frm.get(), QPoint(0, 0)).x());
        const QRect figure(W->PnlFigure->mapTo(Frm.get(), QPoint(0, 0)), W->PnlFigure->size());
        EXPECT_TRUE(Frm->rect().contains(figure)) << screen.first;
        EXPECT_GE(W->PnlFigure->width(), 808) << screen.first;
        EXPECT_TRUE(Button("BtnMemberDown")->visibleRegion().boundingRect() == Button("BtnMemberDown")->rect());
    }
}

} // namespace
