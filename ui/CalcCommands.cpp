// The window's calculation commands: "Proračunaj", the section search, and
// what a change of the input or a new result does to the views.
#include "ui/WindowCommon.h"

#include "ui/ResultArea.h"

using namespace window;

void TFrmMain::DataChanged() {
    if (!Calculated) return;
    Calculated = false;
    ShowWarnings({});
    Results->ShowChanged();
    BlankGoverningActions();
    UpdateMemberItem(Current); // its mark goes with the result
}

void TFrmMain::SectionSearchClick() {
    TTimberInput in;
    try {
        ReadInput(in);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    RunSectionDialog(
        CreateSectionDialog(this, in, [this](const TSectionCandidate& C, bool KeptWidth) {
            // A kept width stays as typed; the catalogue's sizes are whole millimetres.
            if (!KeptWidth) Ed(nfB)->setText(Q(FixStr(C.B, 0)));
            Ed(nfH)->setText(Q(FixStr(C.H, 0)));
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
    ShowGoverningActions();
    Calculated = true;
    Results->ShowResult(Input, Res, Report);
    ShowWarnings(PlausibilityWarnings(Input));
}

// The result area as the window opens: empty list, memo and verdict, the hint.
void TFrmMain::ShowNoResult() {
    Calculated = false;
    Results->ShowNoResult();
    ShowWarnings({});
    BlankGoverningActions();
}

bool TFrmMain::CalculateShown(QString& Error) {
    try {
        ReadInput(Input);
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
        BlankGoverningActions();
        ShowWarnings({});
        UpdateMemberItem(Current);
        Error = QString::fromUtf8(e.what());
        return false;
    }
}

// The marks at the fields concerned, each with its texts as the tooltip, and
// the lines under the verdict. Empty: every mark goes.
void TFrmMain::ShowWarnings(const std::vector<TPlausibilityWarning>& Warnings) {
    for (QAction* mark : WarningMarks)
        delete mark; // leaves its edit
    WarningMarks.clear();
    for (QLineEdit* edit : NumEdits)
        if (edit != nullptr && !edit->toolTip().isEmpty()) edit->setToolTip({});
    QStringList lines;
    for (const TPlausibilityWarning& w : Warnings) {
        lines << Q(w.Text);
        QLineEdit* edit = NumEdit(w.Field);
        if (edit == nullptr) continue;
        // One mark per field; a second finding joins its tooltip.
        const QString tip =
            edit->toolTip().isEmpty() ? Q(w.Text) : edit->toolTip() + QLatin1Char('\n') + Q(w.Text);
        edit->setToolTip(tip);
        QAction* mark = edit->findChild<QAction*>(QStringLiteral("WarningMark"));
        if (mark == nullptr) {
            mark = edit->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                   QLineEdit::TrailingPosition);
            mark->setObjectName("WarningMark");
            WarningMarks.push_back(mark);
        }
        mark->setToolTip(tip);
    }
    Results->ShowWarnings(lines);
}

QImage TFrmMain::FigureImage(double PixelRatio) const {
    return Results->FigureImage(PixelRatio);
}
