// The menu and the tool bar, case and project files (new, open, save, recent,
// dropped), and the Word and PDF reports.
#include "ui/MainForm.h"
#include "ui/WindowCommon.h"

#include "ui/InputColumn.h"

using namespace window;

// Asks where, writes the document there (replacing a file only once the new
// one is complete) and opens it.
void TFrmMain::BtnWordClick() {
    // A project has its own export, shared by both report commands; the argument is false for Word
    // and true for PDF.
    if (ShowsProject()) return ExportProjectClick(false);
    // The report is made from the last result, so a missing one is calculated first. If Calculated
    // is still false after that, there is nothing to write and the command ends before asking for
    // a name.
    if (!Calculated) BtnCalcClick();
    if (!Calculated) return;
    QString name =
        AskWordFileName(QDir(ReportFolder()).filePath(Q(DocumentFileName(Input.Element))));
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".docx");
    // Checked after the extension is added, so that the name tested is the one that will be
    // written.
    if (ReportTargetRefused(name, WordErrorPrefix)) return;
    QString error;
    // Two flags keep apart a failed export, which sets the error text, and a written document that
    // could not be opened, which gets a notice naming the file.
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
    if (!error.isEmpty())
        ShowError(error);
    else if (saved && !opened)
        ShowNotOpened(name);
}

// Writes whatever Report, Input and Res hold now, so the caller has to make sure that a current
// result exists.
void TFrmMain::ExportReport(const QString& FileName) {
    SaveWordReport(Report, Input, Res, FileName.toStdString());
}

// Reports are suggested beside the open case file; while the document has no file yet, in the last
// folder used.
QString TFrmMain::ReportFolder() const {
    return CaseFileName.isEmpty() ? LastFolder() : QFileInfo(CaseFileName).absolutePath();
}

// Returns true when the target must not be written, after showing the reason, so the caller just
// returns. The open case file is handed over as a file in use; an unsaved document has none to
// hand over.
bool TFrmMain::ReportTargetRefused(const QString& FileName, const char* Prefix) {
    std::vector<std::string> open;
    if (!CaseFileName.isEmpty()) open.push_back(CaseFileName.toStdString());
    const std::string problem = OutputTargetProblem(FileName.toStdString(), open);
    if (problem.empty()) return false;
    ShowError(Q(Prefix) + Native(QFileInfo(FileName).absoluteFilePath()) + QStringLiteral("\r\n") +
              Q(problem));
    return true;
}

void TFrmMain::ShowNotOpened(const QString& FileName) {
    ShowNotice(Q(SavedNotOpenedText(Native(QFileInfo(FileName).absoluteFilePath()).toStdString())));
}

// ---------------------------------------------------------------------------
// Menu and case files

QSize TFrmMain::DesignSize() const {
    // The menu bar's height counts only where the bar is inside the window; a native one, as on
    // macOS, takes no room there. The tool bar adds nothing until BuildToolBar has made it.
    return {WindowWidth, WindowHeight +
                             (menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height()) +
                             (TbMain != nullptr ? TbMain->sizeHint().height() : 0)};
}

// Has to run before BuildToolBar, which looks up its actions in MnuCalc by the object names given
// here. Renaming an action therefore means changing the name in both places.
void TFrmMain::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MnuMain");
    MnuFile = bar->addMenu(Q("Datoteka"));
    MnuFile->setObjectName("MnuFile");
    // Creates an action owned by its menu, names it and connects it to a slot without arguments.
    // An empty key leaves it without a shortcut.
    auto add = [this](QMenu* Menu, const char* Name, const char* Text, const QKeySequence& Key,
                      void (TFrmMain::*Slot)()) {
        QAction* a = Menu->addAction(Q(Text));
        a->setObjectName(Name);
        if (!Key.isEmpty()) a->setShortcut(Key);
        connect(a, &QAction::triggered, this, Slot);
        return a;
    };
    add(MnuFile, "ActNew", "Novi projekt", QKeySequence::New, &TFrmMain::NewCase);
    add(MnuFile, "ActOpen", "Otvori…", QKeySequence::Open, &TFrmMain::OpenClick);
    add(MnuFile, "ActSave", "Spremi", QKeySequence::Save, &TFrmMain::SaveClick);
    add(MnuFile, "ActSaveAs", "Spremi kao…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &TFrmMain::SaveAsClick);
    MnuFile->addSeparator();
    add(MnuFile, "ActProjectInfo", "Podaci o projektu…", QKeySequence(), &TFrmMain::ProjectInfoClick);
    RecentSeparator = MnuFile->addSeparator();
    // The recent files get a fixed set of hidden actions once; UpdateRecentMenu later fills and
    // shows as many as there are files, so the menu is not rebuilt when the list changes.
    for (int i = 0; i < RecentFileCount; ++i) {
        QAction* a = MnuFile->addAction(QString());
        a->setObjectName(QStringLiteral("ActRecent%1").arg(i + 1));
        a->setVisible(false);
        // The path comes from the action's data, read at the click, because the visible text
        // carries a number and native separators. The unsaved-changes question comes first, and a
        // cancel there opens nothing.
        connect(a, &QAction::triggered, this, [this, a] {
            if (MaybeSave()) OpenCase(a->data().toString());
        });
        ActRecent.push_back(a);
    }
    MnuFile->addSeparator();
    QAction* quit = MnuFile->addAction(Q("Izlaz"));
    quit->setObjectName("ActExit");
    // Goes through close(), so that closeEvent asks about unsaved changes here as well.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // The calculation and what follows from it; the menu shows each shortcut
    // beside its command, and the tool bar repeats the commands.
    MnuCalc = bar->addMenu(Q("Proračun"));
    MnuCalc->setObjectName("MnuCalc");
    QAction* calc =
        add(MnuCalc, "ActCalc", CalcCaption, QKeySequence(Qt::Key_F9), &TFrmMain::BtnCalcClick);
    // Replaces the single shortcut set by add. F9 stays first, which makes it the one shortcut()
    // returns for the tool bar's tip. Qt tells the main Return key from the keypad's Enter, so
    // both are listed.
    calc->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                        QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    add(MnuCalc, "ActCalcAll", CalcAllCaption, QKeySequence(Qt::SHIFT | Qt::Key_F9),
        &TFrmMain::CalcAllClick);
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
    // Comes after the actions and RecentSeparator exist, since it uses both.
    UpdateRecentMenu();
}

// Puts the menu's own actions on the bar instead of making new ones, so text, shortcut and enabled
// state are shared. MnuCalc has to be built already: an action that is not found would be a null
// pointer in the lines below.
void TFrmMain::BuildToolBar() {
    TbMain = new QToolBar(Q("Proračun"), this);
    TbMain->setObjectName("TbMain");
    TbMain->setMovable(false);
    TbMain->setFloatable(false);
    TbMain->toggleViewAction()->setEnabled(false); // the bar cannot be hidden
    TbMain->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name : {"ActCalc", "ActCalcAll", "ActWord", "ActPdf", "ActSection"}) {
        auto* a = MnuCalc->findChild<QAction*>(QString::fromLatin1(name));
        TbMain->addAction(a);
        // The button's tip names the shortcut the menu shows.
        TbMain->widgetForAction(a)->setToolTip(a->text() + QStringLiteral(" (") +
                                               a->shortcut().toString(QKeySequence::NativeText) +
                                               QLatin1Char(')'));
        // Skips the three letters "Act": "ActCalc" gives the button the name "TbCalc".
        TbMain->widgetForAction(a)->setObjectName(QStringLiteral("Tb") +
                                                  QString::fromLatin1(name + 3));
    }
    addToolBar(Qt::TopToolBarArea, TbMain);
}

// Besides the title this sets Modified, by comparing the whole document with the copy in
// SavedProject. A change that is typed back to its saved value therefore clears the asterisk
// again. During construction it returns early and leaves Modified alone.
void TFrmMain::UpdateCaption() {
    if (MnuFile == nullptr || Column == nullptr || Members.empty()) return; // still being built
    const TProject now = Project();
    Modified = now.Info != SavedProject.Info || now.Members != SavedProject.Members ||
               now.Connections != SavedProject.Connections;
    QString caption = Q(WindowCaption);
    if (!CaseFileName.isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(CaseFileName).fileName();
    if (Modified) caption += QLatin1Char('*');
    if (windowTitle() != caption) setWindowTitle(caption);
}

// Reads the list afresh from the settings and matches file i with action i. With two files stored,
// the first two actions show and the rest are hidden.
void TFrmMain::UpdateRecentMenu() {
    const QStringList files = ProgramSettings().value(RecentFilesKey).toStringList();
    for (int i = 0; i < static_cast<int>(ActRecent.size()); ++i) {
        QAction* a = ActRecent[static_cast<std::size_t>(i)];
        const bool shown = i < files.size();
        a->setVisible(shown);
        if (!shown) continue;
        // The path is filled in last, so a "%1" within a file name stays as it is.
        a->setText(QStringLiteral("%1 %2").arg(i + 1).arg(Native(files[i])));
        a->setData(files[i]);
    }
    RecentSeparator->setVisible(!files.isEmpty());
}

// Puts the file at the head of the recent list and makes its folder the last one used. With A, B,
// C stored, remembering C gives C, A, B.
void TFrmMain::RememberFile(const QString& FileName) {
    // The absolute form makes one file reached by different relative names match its earlier entry
    // in removeAll.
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

// A stored folder that has since been deleted or is out of reach falls back to the home folder.
QString TFrmMain::LastFolder() const {
    const QString folder = ProgramSettings().value(LastFolderKey).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// The unsaved-changes question, asked only when there are changes; false
// when the user cancels or the save fails.
bool TFrmMain::MaybeSave() {
    // Run for its effect on Modified, which is compared afresh here so that the answer does not
    // rest on an earlier state.
    UpdateCaption();
    if (!Modified) return true;
    switch (AskSaveChanges()) {
    case TSaveAnswer::Save:
        // A cancelled file dialog or a failed write comes back as false, so the caller stops as if
        // the question had been cancelled and nothing unsaved is lost.
        return SaveCase();
    case TSaveAnswer::Discard:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

// Starts a document of one member with the initial texts, no file name and not marked as a project
// file, so the next save asks for a name.
void TFrmMain::NewCase() {
    if (!MaybeSave()) return;
    TProject fresh;
    fresh.Members = {InitialTexts};
    LoadProject(fresh, QString(), false);
}

void TFrmMain::OpenClick() {
    // Asked before the file dialog, so a cancel here means no dialog appears.
    if (!MaybeSave()) return;
    const QString name = AskOpenFileName(LastFolder());
    if (!name.isEmpty()) OpenCase(name);
}

// A wrapper without a return value, in the form the menu's add helper takes; the outcome of the
// save matters to MaybeSave, not to the command.
void TFrmMain::SaveClick() {
    SaveCase();
}
void TFrmMain::SaveAsClick() {
    SaveCaseAs();
}

// A project file by its "format" or "members"; anything else is read as a
// case file, with the case reader's messages naming the line and the key.
bool TFrmMain::OpenCase(const QString& FileName) {
    const QString shown = Native(QFileInfo(FileName).absoluteFilePath());
    QFile file(FileName);
    // The file is read into this local project, and LoadProject runs only once the whole text has
    // been parsed. A failure on the way leaves the document untouched.
    TProject project;
    bool isProject = false;
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw EError("Datoteku nije moguće pročitati (" + file.errorString().toStdString() +
                         ").");
        const QByteArray bytes = file.readAll();
        const std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // Set before the parsing, so that the handler can word its message for a project or a
        // case. A file that could not be read at all still has false here and gets the case
        // wording.
        isProject = IsProjectText(text);
        if (isProject)
            project = ReadProjectText(text);
        else
            project.Members = {ReadCaseText(text)};
    } catch (const std::exception& e) {
        // What is on show stays as it is.
        ShowError(Q(isProject ? "Projekt nije moguće otvoriti: " : "Slučaj nije moguće otvoriti: ") +
                  shown + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    LoadProject(project, FileName, isProject);
    // Runs after LoadProject, which is given the name, and a file that failed to open does not get
    // into the recent list.
    RememberFile(CaseFileName);
    return true;
}

// A case file that has become a project (a member added, project texts) is
// not overwritten by the project unasked: its name is asked for.
bool TFrmMain::SaveCase() {
    // A name is asked for when there is no file yet, or when the open file is a case and the
    // document no longer fits one. A file that is already a project is written back without
    // asking.
    if (CaseFileName.isEmpty() || (!FileIsProject && !SavesAsCase())) return SaveCaseAs();
    return WriteCase(CaseFileName);
}

// A case is suggested under its element's name, a project under its own.
bool TFrmMain::SaveCaseAs() {
    const bool asCase = SavesAsCase();
    // The stem can come out empty, for instance for an unnamed element; the fallback name is then
    // suggested.
    const std::string stem =
        SafeFileStem(asCase ? Column->Element().toStdString() : Info.Name);
    const char* fallback = asCase ? "Slučaj.json" : "Projekt.json";
    const QString suggested =
        QDir(CaseFileName.isEmpty() ? LastFolder() : QFileInfo(CaseFileName).absolutePath())
            .filePath(stem.empty() ? Q(fallback) : Q(stem) + QStringLiteral(".json"));
    QString name = AskSaveFileName(suggested);
    // An empty name means the dialog was cancelled; false tells MaybeSave to stop what was about
    // to replace the document.
    if (name.isEmpty()) return false;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".json");
    return WriteCase(name);
}

// Written beside the target and renamed over it when complete, so a failed
// save leaves the earlier file as it was and the document unsaved.
bool TFrmMain::WriteCase(const QString& FileName) {
    // The kind of file and the document are fixed before the write, so that what goes into the
    // file and what becomes SavedProject are the same snapshot.
    const bool asCase = SavesAsCase();
    const TProject project = Project();
    const std::string text =
        asCase ? WriteCaseText(project.Members.front()) : WriteProjectText(project);
    try {
        WriteFileAtomically(FileName.toStdString(), text,
                            (asCase ? "Slučaj nije moguće spremiti: " : "Projekt nije moguće spremiti: ") +
                                Native(QFileInfo(FileName).absoluteFilePath()).toStdString());
    } catch (const EError& e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    // The file name, kind and saved copy change only after a successful write. They have to be set
    // before UpdateCaption, which takes the title from CaseFileName and finds Modified false by
    // comparing with SavedProject.
    CaseFileName = QFileInfo(FileName).absoluteFilePath();
    FileIsProject = !asCase;
    SavedProject = project;
    UpdateCaption();
    RememberFile(CaseFileName);
    return true;
}

// Skips argument 0, the program itself, and arguments that begin with a dash, then opens the first
// one left; later ones are ignored. Returns false when there is no such argument or the file did
// not open.
bool TFrmMain::OpenStartFile(const QStringList& Arguments) {
    for (qsizetype i = 1; i < Arguments.size(); ++i)
        if (!Arguments[i].startsWith(QLatin1Char('-'))) return OpenCase(Arguments[i]);
    return false;
}

// Gives the path of a drop the window accepts, or an empty string. It has to be exactly one local
// file ending in ".json" in either case of letters, so "GREDA.JSON" passes, while two files at
// once or a web address do not.
QString TFrmMain::DroppedCase(const QMimeData* Data) {
    if (Data == nullptr || !Data->hasUrls() || Data->urls().size() != 1) return {};
    const QUrl url = Data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? path : QString();
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* Event) {
    // Qt delivers the drop only to a widget that accepted the drag, so what is left unaccepted
    // here does not reach dropEvent.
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

// Ignoring the event keeps the window open when the question is cancelled or the save fails.
void TFrmMain::closeEvent(QCloseEvent* Event) {
    if (MaybeSave())
        Event->accept();
    else
        Event->ignore();
}

// Follows the same steps as BtnWordClick, so a change in the order of one usually belongs in the
// other. Here one handler puts the PDF prefix before the text of a standard exception as well as
// before the program's own errors.
void TFrmMain::PdfClick() {
    if (ShowsProject()) return ExportProjectClick(true);
    if (!Calculated) BtnCalcClick();
    if (!Calculated) return;
    QString name = AskPdfFileName(QDir(ReportFolder()).filePath(Q(PdfFileName(Input.Element))));
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    if (ReportTargetRefused(name, PdfErrorPrefix)) return;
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
    // Restored on success and failure alike, since the handler above lets standard exceptions go
    // no further; a missed restore would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        ShowError(error);
    else if (saved && !opened)
        ShowNotOpened(name);
}

// Like ExportReport, depends on Report, Input and Res being from a current calculation.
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
    // Enter saves, and Escape or closing the box counts as "Odustani", so leaving the question
    // without a choice does not discard anything.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // The buttons are told apart by pointer, because with custom buttons the value exec returns
    // does not identify them as standard ones. What is neither save nor discard ends as Cancel.
    if (box.clickedButton() == save) return TSaveAnswer::Save;
    if (box.clickedButton() == discard) return TSaveAnswer::Discard;
    return TSaveAnswer::Cancel;
}

// The static Qt dialogs used here and below return an empty string on cancel, and the callers take
// that as the signal to stop.
QString TFrmMain::AskOpenFileName(const QString& Folder) {
    return QFileDialog::getOpenFileName(this, Q("Otvori"), Folder, Q(OpenFilter));
}

// Title and filter follow SavesAsCase, the same test that SaveCaseAs uses for the suggested name
// and WriteCase for the contents.
QString TFrmMain::AskSaveFileName(const QString& Suggested) {
    const bool asCase = SavesAsCase();
    return QFileDialog::getSaveFileName(this, Q(asCase ? "Spremi slučaj" : "Spremi projekt"),
                                        Suggested, Q(asCase ? CaseFilter : ProjectFilter));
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

// The program's version is built in through LAMVERA_VERSION, which has to be a string literal for
// QStringLiteral. qVersion() gives the Qt library loaded at run time, which can be newer than the
// one compiled against.
QString TFrmMain::AboutText() {
    return Q("<p><b>Lamvera</b> ") + QStringLiteral(LAMVERA_VERSION) +
           Q("</p><p>Proračun drvenog pravokutnog presjeka prema HRN EN 1995-1-1 (Eurokod 5): "
             "granično stanje nosivosti, puno i lijepljeno lamelirano drvo.</p>"
             "<p>Dodatne provjere: tlak okomito na vlakna na ležaju (6.1.5), požarna otpornost "
             "metodom reduciranog poprečnog presjeka prema HRN EN 1995-1-2, djelovanja iz "
             "opterećenja proste grede s kombinacijama prema HRN EN 1990 i progibi "
             "w_inst, w_net,fin i w_fin (7.2) te odabir najmanjeg presjeka iz kataloga "
             "punog i lijepljenog lameliranog drva.</p>"
             "<p>Licenca: GNU GPL, inačica 2 ili (po vašem izboru) bilo koja kasnija. "
             "Program se isporučuje bez ikakvog jamstva.</p>"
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
