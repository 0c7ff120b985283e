// The result area of the window: the verdict line with the plausibility
// warnings, the results list, the figure view and the plain-text report. It
// shows one member's result, or that there is none yet or that the input
// has changed since; a row of the list chooses the figure.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "calc/TimberCalc.h"

class QFrame;
class QImage;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class TCanvas;

class TResultArea : public QWidget {
    Q_OBJECT

public:
    explicit TResultArea(QWidget* Parent);

    // A new result: the memo, the list with its first row selected, the
    // verdict and the section's figure.
    void ShowResult(const TTimberInput& Input, const TTimberRes& Res, const TReport& Report);
    // As the window opens: empty list, memo and verdict, the hint.
    void ShowNoResult();
    // The input differs from the result on show: the list holds the notice,
    // the memo and the verdict keep their text in grey, the figure the hint.
    void ShowChanged();
    // A calculation failed: list and memo stay, grey when they held a
    // result; the figure shows the hint.
    void ShowFailed();
    // The plausibility warnings' lines under the verdict (hidden when none).
    void ShowWarnings(const QStringList& Lines);
    // The figure view's picture: the selected figure or the hint, 800 × 330
    // layout pixels at PixelRatio device pixels each.
    QImage FigureImage(double PixelRatio = 1) const;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend struct TFrmMainTestAccess;

    void RowChosen();
    void SetStale(bool Stale);
    void FitResultsList();
    static void DrawFigureHint(TCanvas& Canvas);

    // The result on show; Current false while there is none or it is stale.
    bool Current = false;
    TTimberInput Input;
    TTimberRes Res;
    std::uint8_t SelectedFigure = 0;
    bool SelectedFire = false; // the selected check is a check in fire
    int SelectedCheck = -1;    // the selected check's index among Res.Checks, else -1
    // The list's rows of the figures that no check shows, from row FigureRowsFrom.
    std::vector<int> FigureRows;
    int FigureRowsFrom = 0;

    // The verdict panel sits above the list and holds its rows (the verdict
    // line first); it never scrolls with the list.
    QWidget* PnlVerdict = nullptr;
    QLabel* LblVerdict = nullptr;
    int VerdictDesignHeight = 0; // the panel's height with the verdict line alone
    QLabel* LblWarnings = nullptr;
    QListWidget* LbResults = nullptr;
    QFrame* PnlFigure = nullptr;
    QWidget* PbFigure = nullptr;
    QPlainTextEdit* MemoReport = nullptr;
};
