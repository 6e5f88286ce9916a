// The library of standard cores in its window: opening it until the first
// rows of its table are painted, and one keystroke in its filter over the
// whole library until the narrowed table is painted; beside them one
// keystroke of type-ahead in the longest standard-size list (the ring's).
// Each keystroke is timed until the event loop has handled what it caused,
// the repaint included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <chrono>
#include <memory>

#include "windows/library/core_library_window.hpp"
#include "windows/library/standard_size_box.hpp"

namespace {

using namespace corecalc;
using Clock = std::chrono::steady_clock;

// Notes when a widget has been sent a paint event.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Runs the event loop until the watched widget has painted; the event that
// painted it has been handled when this returns.
void UntilPainted(PaintWatch& watch) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!watch.painted && Clock::now() < deadline) QApplication::processEvents();
}

QTableView* Table(const CoreLibraryWindow& window) { return window.findChild<QTableView*>(QStringLiteral("Cores")); }

void BM_OpenToFirstRows(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto window = std::make_unique<CoreLibraryWindow>();
        PaintWatch watch(Table(*window)->viewport());
        window->show();
        UntilPainted(watch);
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!watch.painted) state.SkipWithError("the table was never painted");
        window.reset();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenToFirstRows)
    ->Name("library window opened, first rows painted")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The keys of a user typing a name and taking it back, one keystroke an
// iteration.
struct Typist {
    QKeyEvent Next() {
        static const QString typed = QStringLiteral("etd 29");
        const int at = step % (2 * static_cast<int>(typed.size()));
        ++step;
        if (at < typed.size()) {
            const QChar c = typed[at];
            const int key = c == QLatin1Char(' ')
                                ? Qt::Key_Space
                                : (c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.unicode() - 'a'));
            return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        }
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    }
    int step = 0;
};

void BM_FilterKeystroke(benchmark::State& state) {
    CoreLibraryWindow window;
    window.show();
    QApplication::processEvents();
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("Filter"));
    filter->setFocus();
    Typist typist;
    for (auto _ : state) {
        QKeyEvent key = typist.Next();
        const auto start = Clock::now();
        QApplication::sendEvent(filter, &key);
        // The rows narrowed, and the table repainted where they changed.
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_FilterKeystroke)
    ->Name("library filter keystroke, rows narrowed and repainted")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_TypeAheadKeystroke(benchmark::State& state) {
    StandardSizeBox box(CoreShape::Ring);
    box.show();
    QApplication::processEvents();
    box.setFocus();
    int step = 0;
    for (auto _ : state) {
        // "4", then Backspace: the list narrows to the sizes with a 4 and back.
        QKeyEvent key = step++ % 2 == 0 ? QKeyEvent(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"))
                                        : QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        const auto start = Clock::now();
        QApplication::sendEvent(box.lineEdit(), &key);
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_TypeAheadKeystroke)
    ->Name("standard-size type-ahead keystroke, O list")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
