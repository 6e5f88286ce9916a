// One Calculate click of the equivalent-parameter window, through the real
// window: from Command1 clicked to its four value labels written, and, as a
// second figure, on until the window has repainted them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <memory>

#include "windows/calculators/form3.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"

namespace {

using namespace corecalc;

struct Window {
    Window() : choice(static_cast<int>(CoreShape::EeEf)), form(choice, [this](QWidget*) { ++errors; }) {
        form.show();
        QApplication::processEvents();
        calculate = form.findChild<QPushButton*>(ControlName(Form3::kCalculate).ToString());
        const char* const ee[] = {"40", "28", "12", "20", "10", "17"};
        for (int i = 0; i < 6; ++i) Field(i + 1)->setText(QString::fromLatin1(ee[i]));
    }
    QLineEdit* Field(int n) const {
        return form.findChild<QLineEdit*>(ControlName(Form3::DimensionField(n)).ToString());
    }

    // A label only repaints when its text changes, so every click gets a
    // first dimension different from the last one's.
    void NextInput() {
        flip = !flip;
        Field(1)->setText(flip ? QStringLiteral("40") : QStringLiteral("41"));
    }

    FixedShapeChoice choice;
    int errors = 0;
    Form3 form;
    QPushButton* calculate = nullptr;
    bool flip = false;
};

template <bool kRepaint>
void TimeClicks(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.NextInput();
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        window.calculate->click();
        if constexpr (kRepaint) QApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (window.errors != 0) state.SkipWithError("the calculation reported an error");
}

void BM_Form3Click(benchmark::State& state) { TimeClicks<false>(state); }
BENCHMARK(BM_Form3Click)->Name("Form3 click to labels written")->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Form3ClickRepainted(benchmark::State& state) { TimeClicks<true>(state); }
BENCHMARK(BM_Form3ClickRepainted)
    ->Name("Form3 click to labels repainted")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
