// The project's members in the window: the rows of the member panel, the
// selection that puts a member's input and result on show, the commands on
// the members, "Proračunaj sve", and the project's files and document.
#include "ui/MainForm.h"
#include "ui/WindowCommon.h"

#include <optional>

#include "input/LoadList.h"
#include "input/LoadTransfer.h"
#include "ui/ConnectionForm.h"
#include "ui/InputColumn.h"
#include "ui/MemberPanel.h"
#include "ui/ProjectInfoDialog.h"
#include "ui/ResultArea.h"

using namespace window;

// ---------------------------------------------------------------------------
// The list

void TFrmMain::FillMemberList() {
    std::vector<TMemberRow> rows;
    for (std::size_t i = 0; i < Members.size(); ++i) rows.push_back(MemberRow(i));
    for (std::size_t k = 0; k < Connections.size(); ++k) rows.push_back(ConnectionRow(k));
    PnlMembers->SetRows(rows, static_cast<int>(ConnectionShown ? Members.size() + CurrentConnection : Current));
    UpdateMemberButtons();
}

// The largest η of a result, in fire too, as the member list shows it
// ("η 0,83"); empty without a finite one (no checks, a section burnt through).
static QString MemberEtaText(const TTimberRes& Res) {
    const bool cold = std::any_of(Res.Checks.begin(), Res.Checks.end(),
                                  [](const TCheck& C) { return !C.Fire; });
    double eta = cold ? Res.EtaMax : 0;
    if (Res.FireChecked && !Res.FireBurnThrough) eta = std::max(eta, Res.EtaMaxFire);
    if (!(cold || (Res.FireChecked && !Res.FireBurnThrough)) || !std::isfinite(eta)) return {};
    return Q("η\u00A0") + Q(FixStr(eta, 2)); // a no-break space: the number stays with its η
}

// The element's text ("Element N" while empty) and, after a calculation that
// is still current, its largest η and verdict.
TMemberRow TFrmMain::MemberRow(std::size_t Index) const {
    const bool shown = Index == Current;
    const std::string element = shown ? Column->Element().toStdString() : Members[Index].Texts.Element;
    const TTimberRes& res = shown ? Res : Members[Index].Res;
    TMemberRow row;
    row.Name = element.empty() ? QStringLiteral("Element %1").arg(Index + 1) : Q(element);
    row.Calculated = shown ? Calculated : Members[Index].Calculated;
    row.Passes = row.Calculated && SectionPasses(res);
    if (row.Calculated) row.Eta = MemberEtaText(res);
    row.Stale = row.Calculated && !shown && Members[Index].Stale;
    for (const std::string& s : LoadSources(shown ? InputTexts() : Members[Index].Texts))
        row.From += (row.From.isEmpty() ? QString() : QStringLiteral(", ")) + Q(s);
    return row;
}

// ---------------------------------------------------------------------------
// Loads taken from the supports of other members

void TFrmMain::ReadSources(TLoadTransfer& Transfer, std::vector<TTimberInput>& Inputs) {
    std::vector<bool> needed(Members.size(), false);
    std::vector<std::size_t> stack = {Current};
    while (!stack.empty()) {
        const std::size_t at = stack.back();
        stack.pop_back();
        for (const std::size_t s : Transfer.SourcesOf(at))
            if (!needed[s]) {
                needed[s] = true;
                stack.push_back(s);
            }
    }
    for (const std::size_t i : Transfer.Order()) {
        if (i == Current) break;
        if (!needed[i]) continue;
        Inputs[i] = Members[i].Input;
        try {
            Transfer.Read(i, Inputs);
        } catch (const EError& e) {
            throw EError(MemberPrefix(i, Members[i].Texts.Element) +
                         "element s kojeg se preuzima opterećenje nije ispravan: " + e.what());
        }
    }
}

void TFrmMain::RefreshStale() {
    if (Members.empty()) return;
    const TProject project = Project();
    const std::size_t n = Members.size();
    std::vector<bool> stale(n, false);
    if (std::any_of(project.Members.begin(), project.Members.end(), TakesLoads)) {
        std::vector<bool> ok(n, false);
        std::vector<TTimberInput> inputs(n);
        try {
            TLoadTransfer transfer(project.Members);
            for (const std::size_t i : transfer.Order()) {
                const std::vector<std::size_t>& sources = transfer.SourcesOf(i);
                if (!std::all_of(sources.begin(), sources.end(), [&](std::size_t s) { return ok[s]; }))
                    continue;
                inputs[i] = i == Current ? Input : Members[i].Input;
                try {
                    transfer.Read(i, inputs);
                    ok[i] = true;
                } catch (const std::exception&) {
                    // Not readable now: its receivers are not current.
                }
            }
        } catch (const std::exception&) {
            // A bad reference: no receiver is current.
        }
        for (std::size_t i = 0; i < n; ++i)
            stale[i] = i != Current && TakesLoads(project.Members[i]) && Members[i].Calculated &&
                       (!ok[i] || !(inputs[i].Loads == Members[i].Input.Loads));
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (Members[i].Stale == stale[i]) continue;
        Members[i].Stale = stale[i];
        UpdateMemberItem(i);
    }
}

// The element designations of the members, but the one on show, that take
// loads from a member named Name, listed for a question ("S1, S2").
static QString ReceiverNames(const std::vector<TInputTexts>& Members, std::size_t Shown,
                             const std::string& Name) {
    QStringList names;
    for (std::size_t i = 0; i < Members.size(); ++i) {
        if (i == Shown) continue;
        const std::vector<std::string> sources = LoadSources(Members[i]);
        if (std::find(sources.begin(), sources.end(), Name) != sources.end())
            names << (Members[i].Element.empty() ? QStringLiteral("Element %1").arg(i + 1)
                                                 : Q(Members[i].Element));
    }
    return names.join(QStringLiteral(", "));
}

static std::string TrimmedName(const std::string& Text) {
    std::size_t a = 0, b = Text.size();
    while (a < b && static_cast<unsigned char>(Text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(Text[b - 1]) <= ' ') --b;
    return Text.substr(a, b - a);
}

void TFrmMain::FollowRename() {
    if (ConnectionShown || Current >= Members.size()) return;
    const std::string old = TrimmedName(Members[Current].Texts.Element);
    const std::string now = TrimmedName(Column->Element().toStdString());
    if (old.empty() || old == now) return;
    std::vector<TInputTexts> texts;
    for (const TMember& m : Members) texts.push_back(m.Texts);
    const QString receivers = ReceiverNames(texts, Current, old);
    if (receivers.isEmpty()) return;
    // Asked once: the member keeps its new designation either way.
    Members[Current].Texts.Element = now;
    if (!AskYesNo(Q("Oznaka elementa promijenjena je iz \"") + Q(old) + Q("\" u \"") + Q(now) +
                  Q("\". Elementi ") + receivers +
                  Q(" preuzimaju opterećenja s njegovih ležajeva. Da preuzimaju i dalje s njega "
                    "(i njihova opterećenja dobiju novu oznaku)?")))
        return;
    for (std::size_t i = 0; i < Members.size(); ++i) {
        if (i == Current) continue;
        for (TInputTexts::TLoadRow& r : Members[i].Texts.LoadRows)
            if (TrimmedName(r.From) == old && LoadKindNamed(r.Kind) && LoadKindNamed(r.Kind)->Reaction)
                r.From = now;
    }
    RefreshStale();
}

bool TFrmMain::AskYesNo(const QString& Question) {
    return QMessageBox::question(this, QGuiApplication::applicationDisplayName(), Question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void TFrmMain::UpdateMemberItem(std::size_t Index) {
    if (PnlMembers == nullptr || Index >= Members.size()) return; // still being built
    PnlMembers->SetRow(static_cast<int>(Index), MemberRow(Index));
}

void TFrmMain::RestoreMemberPanelWidth() {
    bool ok = false;
    const int stored = ProgramSettings().value(MemberPanelWidthKey).toInt(&ok);
    const int width = std::clamp(ok ? stored : MemberPanelWidth - MemberSplitterHandle,
                                 MemberPanelMinWidth, MemberPanelMaxWidth);
    // The rest of the window takes what the panel leaves.
    SplMembers->setSizes({width, std::max(1, DesignSize().width() - width - MemberSplitterHandle)});
}

void TFrmMain::SaveMemberPanelWidth() {
    ProgramSettings().setValue(MemberPanelWidthKey, PnlMembers->width());
}

void TFrmMain::UpdateMemberButtons() {
    // A connection may go; the order is members, then connections. The
    // window always shows one member.
    if (ConnectionShown)
        PnlMembers->SetCommands(true, false, false);
    else
        PnlMembers->SetCommands(Members.size() > 1, Current > 0, Current + 1 < Members.size());
}

// A row chosen in the panel: a connection's form, or a member's input and result.
void TFrmMain::MemberRowChanged(int Row) {
    const auto row = static_cast<std::size_t>(Row);
    if (row >= Members.size()) {
        StoreConnection();
        ShowConnection(row - Members.size());
        return;
    }
    if (ConnectionShown) {
        StoreConnection();
        HideConnection();
        if (row == Current) {
            ShowMember(Current);
            return;
        }
    }
    if (row == Current) return;
    FollowRename();
    StoreMember();
    ShowMember(row);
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
    PnlMembers->SetCurrent(static_cast<int>(Index));
    UpdateMemberItem(Index);
    UpdateMemberButtons();
    UpdateCaption();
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
    // Others take loads from its supports: asked first.
    const std::string name = TrimmedName(Column->Element().toStdString());
    if (!name.empty()) {
        std::vector<TInputTexts> texts;
        for (const TMember& m : Members) texts.push_back(m.Texts);
        const QString receivers = ReceiverNames(texts, Current, name);
        if (!receivers.isEmpty() &&
            !AskYesNo(Q("Elementi ") + receivers + Q(" preuzimaju opterećenja s ležajeva elementa \"") +
                      Q(name) + Q("\". Ukloniti ga ipak? Ti se elementi tada ne mogu proračunati dok "
                                 "im se ne zada drugi izvor.")))
            return;
    }
    Members.erase(Members.begin() + static_cast<std::ptrdiff_t>(Current));
    const std::size_t next = std::min(Current, Members.size() - 1);
    Current = next;
    FillMemberList();
    ShowMember(next);
    RefreshStale();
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

// Every member in order, a member that takes loads from the supports of
// others after them and with their loads; one with invalid input is skipped
// (its mark goes) and the others are still calculated, so that one typing
// error does not hold up the rest, but not the members that take loads from
// it. The skipped members are named in one box at the end. A bad reference
// between members (a cycle, a missing member) is refused before anything
// is calculated.
void TFrmMain::CalcAllClick() {
    FollowRename();
    const TProject project = Project();
    std::optional<TLoadTransfer> transfer;
    try {
        transfer.emplace(project.Members);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    QStringList errors;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<TTimberInput> inputs(Members.size());
    std::vector<bool> done(Members.size(), false);
    for (const std::size_t i : transfer->Order()) {
        const std::vector<std::size_t>& sources = transfer->SourcesOf(i);
        const bool ready = std::all_of(sources.begin(), sources.end(), [&](std::size_t s) { return done[s]; });
        if (i == Current) {
            QString error = Q("element s kojeg preuzima opterećenje nije proračunat");
            const TReactionLoads loads = transfer->Resolver(inputs);
            if (!ready) {
                Calculated = false;
                Results->ShowFailed();
                UpdateMemberItem(Current);
            }
            if (!ready || !CalculateShown(error, &loads)) {
                errors << Q(MemberPrefix(i, Column->Element().toStdString())) + error;
                continue;
            }
            inputs[i] = Input;
            done[i] = true;
            continue;
        }
        TMember& m = Members[i];
        try {
            if (!ready) throw EError("element s kojeg preuzima opterećenje nije proračunat");
            inputs[i] = m.Input;
            transfer->Read(i, inputs);
            m.Input = inputs[i];
            CalculateTimber(m.Input, m.Res, m.Report);
            m.Calculated = true;
            m.Stale = false;
            done[i] = true;
        } catch (const std::exception& e) {
            m.Calculated = false;
            errors << Q(MemberPrefix(i, m.Texts.Element)) + QString::fromUtf8(e.what());
        }
        UpdateMemberItem(i);
    }
    CalcAllConnections(errors);
    QApplication::restoreOverrideCursor();
    RefreshStale();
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
