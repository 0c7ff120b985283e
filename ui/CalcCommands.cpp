// The window's calculation commands: "Proračunaj", the section search, and
// what a change of the input or a new result does to the views.
#include "ui/MainForm.h"
#include "ui/WindowCommon.h"

#include "input/LoadTransfer.h"
#include "ui/InputColumn.h"
#include "ui/ResultArea.h"

using namespace window;

void TFrmMain::DataChanged() {
    RefreshStale();
    if (!Calculated) return;
    Calculated = false;
    ShowWarnings({});
    Results->ShowChanged();
    Column->BlankGoverningActions();
    UpdateMemberItem(Current); // its mark goes with the result
}

void TFrmMain::SectionSearchClick() {
    TTimberInput in;
    try {
        Column->Read(in);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    RunSectionDialog(
        CreateSectionDialog(this, in, [this](const TSectionCandidate& C, bool KeptWidth) {
            // A kept width stays as typed; the catalogue's sizes are whole millimetres.
            if (!KeptWidth) Column->SetNumText(nfB, Q(FixStr(C.B, 0)));
            Column->SetNumText(nfH, Q(FixStr(C.H, 0)));
            BtnCalcClick();
        }));
}

void TFrmMain::RunSectionDialog(const TSectionDialog& Dialog) {
    Dialog.Dialog->exec();
}

void TFrmMain::BtnCalcClick() {
    if (ConnectionShown) return ConnectionCalcClick();
    QString error;
    if (!CalculateShown(error)) ShowError(error);
}

void TFrmMain::ShowNewResult() {
    // The governing actions go into their fields before the result is
    // marked valid, so that writing them does not drop it.
    Column->ShowGoverningActions(Input, Res);
    Calculated = true;
    Results->ShowResult(Input, Res, Report);
    ShowWarnings(PlausibilityWarnings(Input));
}

// The result area as the window opens: empty list, memo and verdict, the hint.
void TFrmMain::ShowNoResult() {
    Calculated = false;
    Results->ShowNoResult();
    ShowWarnings({});
    Column->BlankGoverningActions();
}

bool TFrmMain::CalculateShown(QString& Error, const TReactionLoads* Reactions) {
    try {
        if (!Reactions && TakesLoads(InputTexts())) {
            // Its sources read first, as they are now.
            const TProject project = Project();
            TLoadTransfer transfer(project.Members);
            std::vector<TTimberInput> inputs(Members.size());
            ReadSources(transfer, inputs);
            const TReactionLoads loads = transfer.Resolver(inputs);
            Column->Read(Input, &loads);
        } else {
            Column->Read(Input, Reactions);
        }
        CalculateTimber(Input, Res, Report);
        Calculated = false;
        ShowNewResult();
        UpdateMemberItem(Current);
        return true;
    } catch (const std::exception& e) {
        // EError carries the user's message; anything else (an exhausted heap)
        // is shown the same way rather than let out of the event loop.
        Calculated = false;
        Results->ShowFailed();
        Column->BlankGoverningActions();
        ShowWarnings({});
        UpdateMemberItem(Current);
        Error = QString::fromUtf8(e.what());
        return false;
    }
}

// The marks at the fields concerned and the lines under the verdict. Empty:
// every mark goes.
void TFrmMain::ShowWarnings(const std::vector<TPlausibilityWarning>& Warnings) {
    Column->ShowWarningMarks(Warnings);
    QStringList lines;
    for (const TPlausibilityWarning& w : Warnings) lines << Q(w.Text);
    Results->ShowWarnings(lines);
}

QImage TFrmMain::FigureImage(double PixelRatio) const {
    return Results->FigureImage(PixelRatio);
}

TInputTexts TFrmMain::InputTexts() const {
    return Column->Texts();
}

void TFrmMain::SetInputTexts(const TInputTexts& T) {
    Column->SetTexts(T);
    // T's typed actions are not what the loads mode's fields show.
    if (!Calculated) Column->BlankGoverningActions();
}
