// The result area: the verdict line, the results list, the figure view and
// the report memo, and what they show of a result.
#include "ui/ResultArea.h"

#include "ui/WindowCommon.h"

using namespace window;

// The results list, the figure view and the report memo, stacked under the
// verdict panel; the memo takes the height the others leave.
TResultArea::TResultArea(QWidget* Parent) : QWidget(Parent) {
    setObjectName("PnlRight");
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // The verdict line, always in view above the list.
    PnlVerdict = new QWidget(this);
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

    LbResults = new QListWidget(this);
    LbResults->setObjectName("LbResults");
    LbResults->setFixedHeight(ResultsListHeight);
    LbResults->setFont(ProgramFont("Courier New", 9));
    LbResults->setUniformItemSizes(true);
    rows->addWidget(LbResults);
    connect(LbResults, &QListWidget::currentRowChanged, this, &TResultArea::RowChosen);

    PnlFigure = new QFrame(this);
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

    MemoReport = new QPlainTextEdit(this);
    MemoReport->setObjectName("MemoReport");
    MemoReport->setReadOnly(true);
    MemoReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoReport->setFont(ProgramFont("Courier New", 9));
    rows->addWidget(MemoReport, 1);
}

// ---------------------------------------------------------------------------
// What the area shows

void TResultArea::ShowResult(const TTimberInput& In, const TTimberRes& R, const TReport& Report) {
    Input = In;
    Res = R;
    Current = true;
    SelectedFigure = 0;
    SelectedFire = false;
    SelectedCheck = -1;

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
    LblVerdict->setText(Q(VerdictText(Res)));
    SetStale(false);
    FitResultsList();
    PbFigure->update();
}

void TResultArea::ShowNoResult() {
    Current = false;
    LbResults->clear();
    MemoReport->clear();
    LblVerdict->clear();
    SetStale(false);
    ShowWarnings({});
    PbFigure->update();
}

void TResultArea::ShowChanged() {
    if (!Current) return;
    Current = false;
    ShowWarnings({});
    LbResults->clear();
    LbResults->addItem(Q(ChangedNotice));
    SetStale(true);
    FitResultsList();
    PbFigure->update();
}

void TResultArea::ShowFailed() {
    if (Current) SetStale(true);
    Current = false;
    ShowWarnings({});
    PbFigure->update();
}

void TResultArea::ShowWarnings(const QStringList& Lines) {
    LblWarnings->setText(Lines.join(QLatin1Char('\n')));
    LblWarnings->setHidden(Lines.isEmpty());
    FitResultsList();
}

// A result no longer current: the memo and the verdict keep their text in
// grey until the next calculation; false shows them in their colours.
void TResultArea::SetStale(bool Stale) {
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

// At the design height the list has its design height and the memo the rest.
// A taller window gives the extra height to the list first, until every line
// of it is visible, and then to the memo.
void TResultArea::FitResultsList() {
    const int memoDesignHeight =
        WindowHeight - VerdictDesignHeight - ResultsListHeight - FigurePanelHeight;
    const int verdictHeight = PnlVerdict->hasHeightForWidth()
                                  ? PnlVerdict->heightForWidth(width())
                                  : PnlVerdict->sizeHint().height();
    const int room = height() - verdictHeight - FigurePanelHeight - memoDesignHeight;
    int needed = 2 * LbResults->frameWidth();
    if (LbResults->count() > 0) needed += LbResults->count() * LbResults->sizeHintForRow(0);
    if (LbResults->horizontalScrollBar()->isVisible())
        needed += LbResults->horizontalScrollBar()->sizeHint().height();
    const int height = std::max(ResultsListHeight, std::min(needed, room));
    if (LbResults->height() != height || LbResults->minimumHeight() != height)
        LbResults->setFixedHeight(height);
}

void TResultArea::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FitResultsList();
}

// ---------------------------------------------------------------------------
// Figure view

void TResultArea::RowChosen() {
    if (!Current) return;
    const int i = LbResults->currentRow();
    if (i >= 1 && static_cast<std::size_t>(i) <= Res.Checks.size()) {
        // A check in fire shows its own figure drawn for the residual section.
        const TCheck& c = Res.Checks[static_cast<std::size_t>(i - 1)];
        SelectedFigure = c.Figure;
        SelectedFire = c.Fire;
        SelectedCheck = i - 1;
    } else if (i >= FigureRowsFrom && i - FigureRowsFrom < static_cast<int>(FigureRows.size())) {
        SelectedFigure = static_cast<std::uint8_t>(FigureRows[static_cast<std::size_t>(i - FigureRowsFrom)]);
        SelectedFire = false;
        SelectedCheck = -1;
    } else {
        SelectedFigure = 0;
        SelectedFire = false;
        SelectedCheck = -1;
    }
    PbFigure->update();
}

QImage TResultArea::FigureImage(double PixelRatio) const {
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
        // Beyond the simple beam a check shows the diagrams of its own worst case.
        const bool caseShown = Current && !SelectedFire && SelectedCheck >= 0 &&
                               DrawCheckCaseFigure(canvas, FigureWidth, FigureHeight, Input, Res,
                                                   static_cast<std::size_t>(SelectedCheck));
        if (caseShown) {
            // drawn above
        } else if (Current && SelectedFire)
            DrawFireCheckFigure(canvas, FigureWidth, FigureHeight, SelectedFigure, Input, Res);
        else if (Current)
            DrawFigure(canvas, FigureWidth, FigureHeight, SelectedFigure, Input, Res);
        else
            DrawFigureHint(canvas);
    }
    return image;
}

// The hint on the white figure view while no result is on show.
void TResultArea::DrawFigureHint(TCanvas& Canvas) {
    Canvas.SetFontName("Arial");
    Canvas.SetFontSize(11);
    Canvas.SetFontBold(false);
    Canvas.SetFontColor(RGB(128, 128, 128));
    Canvas.SetBkModeTransparent();
    Canvas.TextOut(30, 157, ToWide(FigureHint));
}

bool TResultArea::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == PbFigure && Event->type() == QEvent::Paint) {
        const QImage image = FigureImage(PbFigure->devicePixelRatioF());
        QPainter painter(PbFigure);
        painter.drawImage(0, 0, image);
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}
