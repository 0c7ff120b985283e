// Opening the main window up to its first paint, against a bare window with
// one plain-text editor built the same way; and "Proračunaj" on the default
// example from the click to the filled list and memo. Run headless (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdlib>

#include "calc/TimberCalc.h"
#include "canvas/QtFonts.h"
#include "draw/Canvas.h"
#include "ui/MainForm.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes the first paint event of one widget.
class TPaintProbe : public QObject {
public:
    explicit TPaintProbe(QWidget* Target) { Target->installEventFilter(this); }
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) Painted = true;
        return false;
    }
};

// Shows the window and runs the event loop until Target has painted once.
void ShowUntilPainted(QWidget& Window, QWidget* Target) {
    TPaintProbe probe(Target);
    Window.show();
    while (!probe.Painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QFont WindowFont() { return ScreenFont("Tahoma", 8, false); }

void BM_OpenMainWindow(benchmark::State& State) {
    for (auto _ : State) {
        const auto start = Clock::now();
        {
            TFrmMain window;
            ShowUntilPainted(window, window.findChild<QWidget*>("PbFigure"));
            State.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The constructor alone, to tell building from showing and painting.
void BM_ConstructMainWindow(benchmark::State& State) {
    for (auto _ : State) {
        TFrmMain window;
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_ConstructMainWindow)->Unit(benchmark::kMillisecond);

void BM_OpenBareWindow(benchmark::State& State) {
    for (auto _ : State) {
        const auto start = Clock::now();
        {
            QMainWindow window;
            window.setWindowTitle(QStringLiteral("Lamvera"));
            window.resize(1210, 820);
            window.setFont(WindowFont());
            auto* memo = new QPlainTextEdit(&window);
            memo->setReadOnly(true);
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            window.setCentralWidget(memo);
            ShowUntilPainted(window, memo->viewport());
            State.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CalculateDefaultExample(benchmark::State& State) {
    SetReportDateText("16.12.2026");
    TFrmMain window;
    ShowUntilPainted(window, window.findChild<QWidget*>("PbFigure"));
    auto* calc = window.findChild<QPushButton*>("BtnCalc");
    const auto* list = window.findChild<QListWidget*>("LbResults");
    const auto* memo = window.findChild<QPlainTextEdit*>("MemoReport");
    for (auto _ : State) {
        const auto start = Clock::now();
        calc->click();
        State.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Eleven lines (checks and summary) are there only after a calculation.
        if (list->count() != 11 || memo->document()->isEmpty()) {
            State.SkipWithError("the calculation did not show its result");
            break;
        }
        QCoreApplication::processEvents(); // the repaints it asked for, untimed
    }
    SetReportDateText("");
}
BENCHMARK(BM_CalculateDefaultExample)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    RegisterProgramFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
