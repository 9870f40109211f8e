// What the learner's actions cost through the real windows on the offscreen platform, each timed
// from the click until the windows have been redrawn: VALIDER, SUIVANT, a double-click on the
// course table, MANUEL, COURS, and the catalogue's load.
#include "bench/BenchTable.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSource.h"
#include "catalogue/Loader.h"
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "vcl/Application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

/// Every action must answer within this, redrawing included.
constexpr double ActionLimitMs = 2.0;
/// A first showing makes what start-up left for later; it must stay within one frame at 60 Hz,
/// below anything a learner could notice.
constexpr double FirstShowingLimitMs = 16.0;

/// Lets the windows handle what the action left to do: layout, painting.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void ClickOn(const TControl& control) {
    QWidget* widget = control.Widget();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

/// The program's five windows with the main menu up, as after start-up.
std::unique_ptr<ProgramWindows> StartedProgram() {
    auto windows = std::make_unique<ProgramWindows>(ShippedCatalogue());
    Board->Show();
    Settle();
    return windows;
}

/// QUIZZ, then the whole catalogue at level 3 in the parameters dialog, confirmed with OK.
void StartWholeQuiz() {
    QTimer::singleShot(0, [] {
        ParametresQuizz->TroisiemeNiveau.SetChecked(true);
        ParametresQuizz->NombreQuestions.SetText("209");
        ClickOn(ParametresQuizz->Confirmer);
    });
    ClickOn(Board->Quizz);
}

/// Types the current verb's forms, or a wrong infinitive, as the learner would leave them.
void TypeAnswer(bool right) {
    const VerbRecord& verb =
        Interrogation->VerbTable[static_cast<std::size_t>(Interrogation->CurrentVerb)];
    for (int c = 1; c <= 5; ++c) {
        const Text& form = verb[static_cast<std::size_t>(c)];
        if (!form.empty()) {
            Interrogation->QuizzStringGrid.SetCell(c, TInterrogation::QuestionRow,
                                                   right || c > 1 ? form : Text("x"));
        }
    }
}

/// SUIVANT with a question waiting for VALIDER afterwards; a new quiz once this one is over, so
/// the closing message never comes.
void BringNextQuestion() {
    if (Interrogation->Remaining == 0) {
        StartWholeQuiz();
    }
    ClickOn(Interrogation->Suivant);
}

void Valider(benchmark::State& state, bool right) {
    const auto windows = StartedProgram();
    StartWholeQuiz();
    for (auto _ : state) {
        state.PauseTiming();
        BringNextQuestion();
        TypeAnswer(right);
        Settle();
        state.ResumeTiming();
        ClickOn(Interrogation->Valider);
        Settle();
    }
    if (Interrogation->Status.Caption() != (right ? "CORRECT" : " ERREUR")) {
        state.SkipWithError("the answer was not judged as expected");
    }
}

void Suivant(benchmark::State& state) {
    const auto windows = StartedProgram();
    StartWholeQuiz();
    for (auto _ : state) {
        state.PauseTiming();
        if (Interrogation->Valider.Visible()) {
            TypeAnswer(false);
            ClickOn(Interrogation->Valider);
        }
        if (Interrogation->Remaining == 0) {
            StartWholeQuiz();
        }
        Settle();
        state.ResumeTiming();
        ClickOn(Interrogation->Suivant);
        Settle();
    }
    if (!Interrogation->Valider.Visible()) {
        state.SkipWithError("SUIVANT brought no question");
    }
}

/// The row whose note is the longest, so the information window has the most to show.
int RowWithTheLongestNote() {
    int longest = 1;
    std::size_t longestSize = 0;
    for (int row = 1; row < Tableau->DisplayStringGrid.RowCount(); ++row) {
        std::size_t size = 0;
        const TStringList lines = Tableau->NoteLines(row);
        for (const Text& line : lines.Lines()) {
            size += line.size();
        }
        if (size > longestSize) {
            longest = row;
            longestSize = size;
        }
    }
    return longest;
}

/// A press and a release of the left button at `at` in `window`, given as the window system gives
/// them at `time`: Qt itself makes a second click soon after the first a double-click.
void ClickThroughWindowSystem(QWindow* window, const QPoint& at, int time) {
    const QPointF global = window->mapToGlobal(QPointF(at));
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, time);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, time);
}

/// Timed from the second click, which makes the double-click. The information window is closed
/// before each action, so each one shows it again.
void DoubleClickOnARow(benchmark::State& state) {
    const auto windows = StartedProgram();
    ClickOn(Board->Cours);
    Settle();
    const int row = RowWithTheLongestNote();
    auto* view = static_cast<QAbstractItemView*>(Tableau->DisplayStringGrid.Widget());
    // Clicks a second apart, each double-click's two a millisecond apart.
    int time = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Information->Close();
        Tableau->DisplayStringGrid.SetRow(row);
        Settle();
        QWidget* window = view->window();
        const QPoint cell = view->viewport()->mapTo(
            window, view->visualRect(view->model()->index(row - 1, 1)).center());
        time += 1000;
        ClickThroughWindowSystem(window->windowHandle(), cell, time);
        Settle();
        state.ResumeTiming();
        ClickThroughWindowSystem(window->windowHandle(), cell, time + 1);
        Settle();
    }
    if (!Information->Visible() || Information->Affichage.Line(0) != Tableau->NoteLines(row)[0]) {
        state.SkipWithError("the double-click did not show the row's note");
    }
}

void Manuel(benchmark::State& state) {
    const auto windows = StartedProgram();
    for (auto _ : state) {
        state.PauseTiming();
        Information->Close();
        Settle();
        state.ResumeTiming();
        ClickOn(Board->Manuel);
        Settle();
    }
    if (!Information->Visible() || Information->Affichage.Line(0) != TBoard::ManualText()[0]) {
        state.SkipWithError("MANUEL did not show the manual");
    }
}

/// COURS on windows just built, so the course table is laid out, filled and drawn for the first
/// time.
void CoursTheFirstTime(benchmark::State& state) {
    std::unique_ptr<ProgramWindows> windows;
    for (auto _ : state) {
        state.PauseTiming();
        windows.reset();
        windows = StartedProgram();
        state.ResumeTiming();
        ClickOn(Board->Cours);
        Settle();
    }
    if (!Tableau->Visible()) {
        state.SkipWithError("COURS did not show the course table");
    }
    state.counters[LimitCounter] = FirstShowingLimitMs;
}

void CatalogueLoad(benchmark::State& state) {
    for (auto _ : state) {
        const Catalogue catalogue = Catalogue::FromSource(ShippedCatalogueSource());
        benchmark::DoNotOptimize(LoadCatalogue(catalogue, [](int) {}));
    }
}

/// The offscreen platform cannot raise windows, and says so each time; nothing else is dropped.
QtMessageHandler standardHandler = nullptr;
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (!message.startsWith(QStringLiteral("This plugin does not support"))) {
        standardHandler(type, context, message);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The benchmarks' one choice of platform: the actions are timed offscreen, however started.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(QuietOffscreenMessages);
    QApplication qtApplication(argc, argv);
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Verbes irréguliers anglais");

    benchmark::RegisterBenchmark("VALIDER, a right answer", Valider, true);
    benchmark::RegisterBenchmark("VALIDER, a wrong answer", Valider, false);
    benchmark::RegisterBenchmark("SUIVANT", Suivant);
    benchmark::RegisterBenchmark("double-click on a course-table row", DoubleClickOnARow);
    benchmark::RegisterBenchmark("MANUEL", Manuel);
    benchmark::RegisterBenchmark("COURS, the first time", CoursTheFirstTime);
    benchmark::RegisterBenchmark("catalogue read and loaded", CatalogueLoad);
    return RunBenchmarksAsTableRows(argc, argv, ActionLimitMs);
}
