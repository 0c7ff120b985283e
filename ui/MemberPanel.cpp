// The member panel: the project's members by name with the verdict of their
// last calculation, the commands that add, copy, remove and move them, the
// selection that puts a member's input and result on show, and "Proračunaj sve".
#include "ui/WindowCommon.h"

#include "ui/ConnectionForm.h"
#include "ui/ProjectInfoDialog.h"

using namespace window;

// A narrow column left of the input column: a title, the list of members and
// the commands below it. The buttons take no focus: the list does, with
// Insert, Delete and Ctrl+Up/Down for the same commands.
QWidget* TFrmMain::BuildMemberPanel(QWidget* Parent) {
    PnlMembers = new QWidget(Parent);
    PnlMembers->setObjectName("PnlMembers");
    PnlMembers->setFixedWidth(MemberPanelWidth);
    auto* rows = new QVBoxLayout(PnlMembers);
    rows->setContentsMargins(6, 6, 2, 6);
    rows->setSpacing(4);

    auto* title = new QLabel(Q("Elementi"), PnlMembers);
    title->setObjectName("LblMembers");
    title->setFont(ProgramFont("Tahoma", 8, true));
    SetTextColor(title, 0, 0, 128); // as the input column's section titles
    rows->addWidget(title);

    LbMembers = new QListWidget(PnlMembers);
    LbMembers->setObjectName("LbMembers");
    LbMembers->setUniformItemSizes(true);
    // A long name is shortened in its middle, so that the mark at its end
    // stays in view; its tooltip gives it whole.
    LbMembers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LbMembers->setTextElideMode(Qt::ElideMiddle);
    rows->addWidget(LbMembers, 1);

    auto button = [this, rows](const char* Name, const char* Text, auto Slot) {
        auto* b = new QPushButton(Q(Text), PnlMembers);
        b->setObjectName(Name);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, Slot);
        rows->addWidget(b);
        return b;
    };
    BtnNewMember = button("BtnNewMember", "Novi element", &TFrmMain::NewMemberClick);
    BtnNewConnection = button("BtnNewConnection", "Novi spoj", &TFrmMain::NewConnectionClick);
    BtnCopyMember = button("BtnCopyMember", "Kopiraj element", &TFrmMain::CopyMemberClick);
    BtnRemoveMember = button("BtnRemoveMember", "Ukloni element", &TFrmMain::RemoveMemberClick);
    BtnMemberUp = button("BtnMemberUp", "Pomakni gore", [this] { MoveMember(-1); });
    BtnMemberDown = button("BtnMemberDown", "Pomakni dolje", [this] { MoveMember(1); });

    auto key = [this](const QKeySequence& Key, auto Slot) {
        auto* a = new QAction(LbMembers);
        a->setShortcut(Key);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, Slot);
        LbMembers->addAction(a);
    };
    key(QKeySequence(Qt::Key_Insert), &TFrmMain::NewMemberClick);
    key(QKeySequence(Qt::Key_Delete), &TFrmMain::RemoveMemberClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { MoveMember(-1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { MoveMember(1); });

    connect(LbMembers, &QListWidget::currentRowChanged, this, &TFrmMain::MemberRowChanged);
    return PnlMembers;
}

// ---------------------------------------------------------------------------
// The list

void TFrmMain::FillMemberList() {
    FillingMembers = true;
    LbMembers->clear();
    for (std::size_t i = 0; i < Members.size(); ++i) {
        LbMembers->addItem(QString());
        UpdateMemberItem(i);
    }
    for (std::size_t k = 0; k < Connections.size(); ++k) {
        LbMembers->addItem(QString());
        UpdateConnectionItem(k);
    }
    LbMembers->setCurrentRow(static_cast<int>(ConnectionShown ? Members.size() + CurrentConnection : Current));
    FillingMembers = false;
    UpdateMemberButtons();
}

// The element's text ("Element N" while empty) and, after a calculation that
// is still current, the verdict mark; a failing member in red.
void TFrmMain::UpdateMemberItem(std::size_t Index) {
    if (LbMembers == nullptr || Index >= Members.size()) return; // still being built
    QListWidgetItem* item = LbMembers->item(static_cast<int>(Index));
    if (item == nullptr) return;
    const bool shown = Index == Current;
    const std::string element = shown ? EdElement->text().toStdString() : Members[Index].Texts.Element;
    const bool calculated = shown ? Calculated : Members[Index].Calculated;
    const TTimberRes& res = shown ? Res : Members[Index].Res;
    QString text = element.empty() ? QStringLiteral("Element %1").arg(Index + 1) : Q(element);
    const bool passes = calculated && SectionPasses(res);
    if (calculated) text += QStringLiteral("  ") + Q(passes ? PassMark : FailMark);
    if (item->text() != text) item->setText(text);
    item->setToolTip(text);
    item->setForeground(calculated && !passes ? QBrush(FailColor) : QBrush());
}

void TFrmMain::UpdateMemberButtons() {
    const std::size_t n = Members.size();
    if (ConnectionShown) { // a connection may go; the order is members, then connections
        BtnRemoveMember->setEnabled(true);
        BtnMemberUp->setEnabled(false);
        BtnMemberDown->setEnabled(false);
        return;
    }
    BtnRemoveMember->setEnabled(n > 1); // the window always shows one member
    BtnMemberUp->setEnabled(Current > 0);
    BtnMemberDown->setEnabled(Current + 1 < n);
}

void TFrmMain::MemberRowChanged(int Row) {
    if (!FillingMembers && Row >= 0 && static_cast<std::size_t>(Row) >= Members.size()) {
        StoreConnection();
        ShowConnection(static_cast<std::size_t>(Row) - Members.size());
        return;
    }
    if (!FillingMembers && Row >= 0 && ConnectionShown) {
        StoreConnection();
        HideConnection();
        if (static_cast<std::size_t>(Row) == Current) {
            ShowMember(Current);
            return;
        }
    }
    if (FillingMembers || Row < 0 || static_cast<std::size_t>(Row) >= Members.size() ||
        static_cast<std::size_t>(Row) == Current)
        return;
    StoreMember();
    ShowMember(static_cast<std::size_t>(Row));
}

// ---------------------------------------------------------------------------
// The selected member

void TFrmMain::StoreMember() {
    TMember& m = Members[Current];
    m.Texts = InputTexts();
    m.Calculated = Calculated;
    if (Calculated) {
        m.Input = Input;
        m.Res = Res;
        m.Report = Report;
    }
}

void TFrmMain::ShowMember(std::size_t Index) {
    Current = Index;
    const TMember& m = Members[Index];
    // The fields take the member's texts without the change dropping a result.
    Calculated = false;
    SetInputTexts(m.Texts);
    if (m.Calculated) {
        Input = m.Input;
        Res = m.Res;
        Report = m.Report;
        ShowNewResult();
    } else {
        ShowNoResult();
    }
    PbFigure->update();
    if (LbMembers->currentRow() != static_cast<int>(Index)) {
        FillingMembers = true;
        LbMembers->setCurrentRow(static_cast<int>(Index));
        FillingMembers = false;
    }
    UpdateMemberItem(Index);
    UpdateMemberButtons();
    UpdateCaption();
}

// The result area as the window opens: empty list, memo and verdict, the hint.
void TFrmMain::ShowNoResult() {
    Calculated = false;
    LbResults->clear();
    MemoReport->clear();
    LblVerdict->clear();
    SetResultStale(false);
    ShowWarnings({});
    BlankGoverningActions();
    FitResultsList();
    PbFigure->update();
}

// ---------------------------------------------------------------------------
// Commands

void TFrmMain::NewMemberClick() {
    StoreMember();
    // A new member carries its self-weight from the start (the example shown
    // at start-up keeps its own loads as they are).
    Members.emplace_back(InitialTexts);
    Members.back().Texts.SelfWeight = true;
    FillMemberList();
    ShowMember(Members.size() - 1);
}

// The copy follows its original, with the same texts and no result.
void TFrmMain::CopyMemberClick() {
    if (ConnectionShown) return CopyConnection();
    StoreMember();
    const auto at = static_cast<std::ptrdiff_t>(Current) + 1;
    Members.insert(Members.begin() + at, TMember(Members[Current].Texts));
    FillMemberList();
    ShowMember(static_cast<std::size_t>(at));
}

// The member goes without a question (the unsaved-changes question covers
// it); the one below it, or above when it was the last, comes on show.
void TFrmMain::RemoveMemberClick() {
    if (ConnectionShown) return RemoveConnection();
    if (Members.size() < 2) return;
    Members.erase(Members.begin() + static_cast<std::ptrdiff_t>(Current));
    const std::size_t next = std::min(Current, Members.size() - 1);
    Current = next;
    FillMemberList();
    ShowMember(next);
}

void TFrmMain::MoveMember(int Step) {
    if (ConnectionShown) return;
    const auto target = static_cast<std::ptrdiff_t>(Current) + Step;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(Members.size())) return;
    StoreMember();
    std::swap(Members[Current], Members[static_cast<std::size_t>(target)]);
    Current = static_cast<std::size_t>(target);
    FillMemberList();
    UpdateCaption();
}

// Every member in order; one with invalid input is skipped (its mark goes) and
// the others are still calculated, so that one typing error does not hold up
// the rest. The skipped members are named in one box at the end.
void TFrmMain::CalcAllClick() {
    QStringList errors;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (std::size_t i = 0; i < Members.size(); ++i) {
        QString error;
        if (i == Current) {
            if (!CalculateShown(error))
                errors << Q(MemberPrefix(i, EdElement->text().toStdString())) + error;
            continue;
        }
        TMember& m = Members[i];
        try {
            ReadInputTexts(m.Texts, m.Input);
            CalculateTimber(m.Input, m.Res, m.Report);
            m.Calculated = true;
        } catch (const std::exception& e) {
            m.Calculated = false;
            errors << Q(MemberPrefix(i, m.Texts.Element)) + QString::fromUtf8(e.what());
        }
        UpdateMemberItem(i);
    }
    CalcAllConnections(errors);
    QApplication::restoreOverrideCursor();
    if (!errors.isEmpty())
        ShowError(Q("Nije proračunato:\r\n") + errors.join(QStringLiteral("\r\n")));
}

void TFrmMain::ProjectInfoClick() {
    TProjectInfo info = Info;
    if (!AskProjectInfo(info) || info == Info) return;
    Info = info;
    UpdateCaption();
}

bool TFrmMain::AskProjectInfo(TProjectInfo& Edited) {
    TProjectInfoDialog dialog(this, Edited);
    if (dialog.exec() != QDialog::Accepted) return false;
    Edited = dialog.Info();
    return true;
}

// ---------------------------------------------------------------------------
// The project

TProject TFrmMain::Project() const {
    TProject p;
    p.Info = Info;
    p.Members.reserve(Members.size());
    for (std::size_t i = 0; i < Members.size(); ++i)
        p.Members.push_back(i == Current ? InputTexts() : Members[i].Texts);
    for (std::size_t k = 0; k < Connections.size(); ++k)
        p.Connections.push_back(ConnectionShown && k == CurrentConnection
                                    ? FrmConnection->TypedInput(Connections[k].Input)
                                    : Connections[k].Input);
    return p;
}

bool TFrmMain::ShowsProject() const {
    return Members.size() > 1 || !Info.Empty() || !Connections.empty();
}

bool TFrmMain::SavesAsCase() const {
    return !ShowsProject() && !FileIsProject;
}

void TFrmMain::LoadProject(const TProject& Loaded, const QString& FileName, bool ProjectFile) {
    // A project without members shows one member with the worked example.
    std::vector<TInputTexts> texts = Loaded.Members;
    if (texts.empty()) texts.push_back(InitialTexts);
    Members.clear();
    for (const TInputTexts& t : texts)
        Members.emplace_back(t);
    Info = Loaded.Info;
    Current = 0;
    HideConnection();
    Connections.clear();
    for (const TConnectionInput& c : Loaded.Connections) Connections.push_back({c, false, {}});
    FillMemberList();
    // As with one case: a result on show stays, greyed, when the texts differ.
    SetInputTexts(Members[0].Texts);
    UpdateMemberItem(0);
    CaseFileName = FileName.isEmpty() ? QString() : QFileInfo(FileName).absoluteFilePath();
    FileIsProject = ProjectFile;
    SavedProject = Project();
    UpdateMemberButtons();
    UpdateCaption();
}

// "Izvještaj u Word/PDF" for a project: every member read as "Proračunaj"
// reads it (the first invalid one named, nothing written), then one document.
void TFrmMain::ExportProjectClick(bool Pdf) {
    const TProject project = Project();
    std::vector<TTimberInput> inputs;
    try {
        inputs = ValidateProject(project);
        ValidConnections();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    const std::string stem = SafeFileStem(ProjectTitle(Info));
    const QString suggested =
        QDir(ReportFolder()).filePath(Q(stem) + (Pdf ? QStringLiteral(".pdf") : QStringLiteral(".docx")));
    QString name = Pdf ? AskPdfFileName(suggested) : AskWordFileName(suggested);
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) name += Pdf ? QStringLiteral(".pdf") : QStringLiteral(".docx");
    if (ReportTargetRefused(name, Pdf ? PdfErrorPrefix : WordErrorPrefix)) return;
    QString error;
    bool saved = false, opened = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ExportProject(name, Info, inputs, Pdf);
        saved = true;
        opened = OpenDocument(name);
    } catch (const std::exception& e) {
        error = Q(Pdf ? PdfErrorPrefix : WordErrorPrefix) + QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        ShowError(error);
    else if (saved && !opened)
        ShowNotOpened(name);
}

void TFrmMain::ExportProject(const QString& FileName, const TProjectInfo& ProjectInfo,
                             const std::vector<TTimberInput>& Inputs, bool Pdf) {
    const std::vector<TConnectionInput> connections = Project().Connections;
    if (Pdf)
        ExportProjectToPdfFile(ProjectInfo, Inputs, connections, FileName.toStdString());
    else
        ExportProjectToDocxFile(ProjectInfo, Inputs, connections, FileName.toStdString());
}
