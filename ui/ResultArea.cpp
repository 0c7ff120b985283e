// The result area: the verdict line, the results list, the figure view and
// the report memo, and the commands that fill them (calculate, section search).
#include "ui/WindowCommon.h"

using namespace window;

// The result area: the results list, the figure view and the report memo,
// stacked; the memo takes the height the other two leave.
QWidget* TFrmMain::BuildResultArea(QWidget* Parent) {
    PnlRight = new QWidget(Parent);
    PnlRight->setObjectName("PnlRight");
    auto* rows = new QVBoxLayout(PnlRight);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // The verdict line, always in view above the list.
    PnlVerdict = new QWidget(PnlRight);
    PnlVerdict->setObjectName("PnlVerdict");
    PnlVerdict->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* verdictRows = new QVBoxLayout(PnlVerdict);
    verdictRows->setContentsMargins(6, 4, 6, 4);
    verdictRows->setSpacing(2);
    LblVerdict = new QLabel(PnlVerdict);
    LblVerdict->setObjectName("LblVerdict");
    LblVerdict->setFont(ProgramFont("Arial", 10, true)); // has the Greek η
    LblVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line high also while empty, so the list does not move.
    LblVerdict->setMinimumHeight(QFontMetrics(LblVerdict->font()).height());
    verdictRows->addWidget(LblVerdict);
    // The plausibility warnings of the result on show, under the verdict;
    // hidden while there are none.
    LblWarnings = new QLabel(PnlVerdict);
    LblWarnings->setObjectName("LblWarnings");
    LblWarnings->setWordWrap(true);
    LblWarnings->setMargin(3);
    LblWarnings->setAutoFillBackground(true);
    QPalette amber = LblWarnings->palette();
    amber.setColor(QPalette::Window, QColor(255, 240, 200));
    amber.setColor(QPalette::WindowText, QColor(128, 64, 0));
    LblWarnings->setPalette(amber);
    LblWarnings->setTextFormat(Qt::PlainText);
    LblWarnings->hide();
    verdictRows->addWidget(LblWarnings);
    rows->addWidget(PnlVerdict);
    VerdictDesignHeight = PnlVerdict->sizeHint().height();

    LbResults = new QListWidget(PnlRight);
    LbResults->setObjectName("LbResults");
    LbResults->setFixedHeight(ResultsListHeight);
    LbResults->setFont(ProgramFont("Courier New", 9));
    LbResults->setUniformItemSizes(true);
    rows->addWidget(LbResults);

    PnlFigure = new QFrame(PnlRight);
    PnlFigure->setObjectName("PnlFigure");
    PnlFigure->setFixedHeight(FigurePanelHeight);
    PnlFigure->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlFigure->setLineWidth(1);
    PnlFigure->setAutoFillBackground(true);
    QPalette white = PnlFigure->palette();
    white.setColor(QPalette::Window, Qt::white);
    PnlFigure->setPalette(white);
    PbFigure = new QWidget(PnlFigure);
    PbFigure->setObjectName("PbFigure");
    PbFigure->setGeometry(4, 4, FigureWidth, FigureHeight);
    PbFigure->setAttribute(Qt::WA_OpaquePaintEvent);
    PbFigure->installEventFilter(this);
    rows->addWidget(PnlFigure);

    MemoReport = new QPlainTextEdit(PnlRight);
    MemoReport->setObjectName("MemoReport");
    MemoReport->setReadOnly(true);
    MemoReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoReport->setFont(ProgramFont("Courier New", 9));
    rows->addWidget(MemoReport, 1);
    return PnlRight;
}

// ---------------------------------------------------------------------------
// Commands

void TFrmMain::DataChanged() {
    if (!Calculated) return;
    Calculated = false;
    ShowWarnings({});
    LbResults->clear();
    LbResults->addItem(Q(ChangedNotice));
    SetResultStale(true);
    BlankGoverningActions();
    FitResultsList();
    PbFigure->update();
    UpdateMemberItem(Current); // its mark goes with the result
}

void TFrmMain::SetResultStale(bool Stale) {
    QPalette memo = MemoReport->palette();
    memo.setColor(QPalette::Active, QPalette::Text,
                  Stale ? StaleColor : palette().color(QPalette::Active, QPalette::Text));
    memo.setColor(QPalette::Inactive, QPalette::Text,
                  Stale ? StaleColor : palette().color(QPalette::Inactive, QPalette::Text));
    MemoReport->setPalette(memo);
    QPalette verdict = LblVerdict->palette();
    if (Stale)
        verdict.setColor(QPalette::WindowText, StaleColor);
    else
        verdict.setColor(QPalette::WindowText, SectionPasses(Res) ? PassColor : FailColor);
    LblVerdict->setPalette(verdict);
}

void TFrmMain::ShowVerdict() {
    LblVerdict->setText(Q(VerdictText(Res)));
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
    SelectedFigure = 0;
    SelectedFire = false;
    ShowResults();
    ShowWarnings(PlausibilityWarnings(Input));
}

bool TFrmMain::CalculateShown(QString& Error) {
    try {
        ReadInput(Input);
        CalculateTimber(Input, Res, Report);
        Calculated = false;
        ShowNewResult();
        PbFigure->update();
        UpdateMemberItem(Current);
        return true;
    } catch (const std::exception& e) {
        // EError carries the user's message; anything else (an exhausted heap)
        // is shown the same way rather than let out of the event loop.
        const bool wasCalculated = Calculated;
        Calculated = false;
        if (wasCalculated) SetResultStale(true);
        BlankGoverningActions();
        ShowWarnings({});
        PbFigure->update();
        UpdateMemberItem(Current);
        Error = QString::fromUtf8(e.what());
        return false;
    }
}

void TFrmMain::ShowResults() {
    QStringList memo;
    for (const std::string& line : ReportMemoLines(Report))
        memo << Q(line);
    MemoReport->setPlainText(memo.join(QLatin1Char('\n')));

    QStringList items;
    for (const std::string& line : ResultListLines(Res))
        items << Q(line);
    // The report's figures that no line shows follow, a row each.
    FigureRowsFrom = static_cast<int>(items.size());
    FigureRows = UnlistedFigures(Report, Res);
    for (const int figure : FigureRows)
        items << Q(FigureListLine(figure));
    LbResults->setUpdatesEnabled(false);
    LbResults->clear();
    LbResults->addItems(items);
    // Failing checks and a failing summary in red; the texts stay as they are.
    for (std::size_t k = 0; k < Res.Checks.size(); ++k)
        if (!Passes(Res.Checks[k].Eta))
            LbResults->item(static_cast<int>(k) + 1)->setForeground(FailColor);
    if (FigureRowsFrom > static_cast<int>(Res.Checks.size()) + 1 && !SectionPasses(Res))
        LbResults->item(FigureRowsFrom - 1)->setForeground(FailColor);
    LbResults->setUpdatesEnabled(true);
    LbResults->setCurrentRow(0);
    ShowVerdict();
    SetResultStale(false);
    FitResultsList();
}

// At the design height the list has its design height and the memo the rest.
// A taller window gives the extra height to the list first, until every line
// of it is visible, and then to the memo.
void TFrmMain::FitResultsList() {
    const int memoDesignHeight =
        WindowHeight - VerdictDesignHeight - ResultsListHeight - FigurePanelHeight;
    const int verdictHeight = PnlVerdict->hasHeightForWidth()
                                  ? PnlVerdict->heightForWidth(PnlRight->width())
                                  : PnlVerdict->sizeHint().height();
    const int room = PnlRight->height() - verdictHeight - FigurePanelHeight - memoDesignHeight;
    int needed = 2 * LbResults->frameWidth();
    if (LbResults->count() > 0) needed += LbResults->count() * LbResults->sizeHintForRow(0);
    if (LbResults->horizontalScrollBar()->isVisible())
        needed += LbResults->horizontalScrollBar()->sizeHint().height();
    const int height = std::max(ResultsListHeight, std::min(needed, room));
    if (LbResults->height() != height || LbResults->minimumHeight() != height)
        LbResults->setFixedHeight(height);
}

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
    LblWarnings->setText(lines.join(QLatin1Char('\n')));
    LblWarnings->setHidden(lines.isEmpty());
    FitResultsList();
}

// ---------------------------------------------------------------------------
// Figure view

void TFrmMain::LbResultsClick() {
    if (!Calculated) return;
    const int i = LbResults->currentRow();
    if (i >= 1 && static_cast<std::size_t>(i) <= Res.Checks.size()) {
        // A check in fire shows its own figure drawn for the residual section.
        const TCheck& c = Res.Checks[static_cast<std::size_t>(i - 1)];
        SelectedFigure = c.Figure;
        SelectedFire = c.Fire;
    } else if (i >= FigureRowsFrom && i - FigureRowsFrom < static_cast<int>(FigureRows.size())) {
        SelectedFigure = static_cast<std::uint8_t>(FigureRows[static_cast<std::size_t>(i - FigureRowsFrom)]);
        SelectedFire = false;
    } else {
        SelectedFigure = 0;
        SelectedFire = false;
    }
    PbFigure->update();
}

QImage TFrmMain::FigureImage(double PixelRatio) const {
    // At a ratio above 1 the figure is drawn on that many device pixels per
    // layout pixel, so a scaled screen shows it sharp rather than stretched.
    const double ratio = std::isfinite(PixelRatio) ? std::clamp(PixelRatio, 1.0, 8.0) : 1.0;
    QImage image = NewFigureImage(); // white
    if (ratio != 1.0) {
        image = QImage(static_cast<int>(std::ceil(FigureWidth * ratio)),
                       static_cast<int>(std::ceil(FigureHeight * ratio)), image.format());
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
    }
    {
        // The canvas paints until it is destroyed, before the image is handed out.
        TQtImageCanvas canvas(image);
        if (Calculated && SelectedFire)
            DrawFireCheckFigure(canvas, FigureWidth, FigureHeight, SelectedFigure, Input, Res);
        else if (Calculated)
            DrawFigure(canvas, FigureWidth, FigureHeight, SelectedFigure, Input, Res);
        else
            DrawFigureHint(canvas);
    }
    return image;
}

// The hint on the white figure view while no result is on show.
void TFrmMain::DrawFigureHint(TCanvas& Canvas) {
    Canvas.SetFontName("Arial");
    Canvas.SetFontSize(11);
    Canvas.SetFontBold(false);
    Canvas.SetFontColor(RGB(128, 128, 128));
    Canvas.SetBkModeTransparent();
    Canvas.TextOut(30, 157, ToWide(FigureHint));
}

void TFrmMain::PbFigurePaint() {
    const QImage image = FigureImage(PbFigure->devicePixelRatioF());
    QPainter painter(PbFigure);
    painter.drawImage(0, 0, image);
}
