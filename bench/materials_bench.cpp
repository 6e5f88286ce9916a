// Speed of the material data: the whole table walked as the materials list
// reads it, one material found by a typed name, μi and Bsat read at a
// temperature between their points, one sine loss, and one verdict against
// the printed losses; and the core loss of a set: one `loss` through the
// core functions, and every standard size with IEC figures in every material
// with a loss set at one condition.
#include <benchmark/benchmark.h>

#include <vector>

#include "calculators/core_loss.hpp"
#include "calculators/standard_core_figures.hpp"
#include "materials/lookup.hpp"
#include "materials/material_figures.hpp"
#include "numbers/calculation_error.hpp"
#include "standard_cores/library.hpp"
#include "standard_cores/iec_figures.hpp"
#include "standard_cores/fills.hpp"

namespace {

using namespace corecalc::materials;

// Every material with what a row of the list shows: μi and Bsat at 25 °C.
void BM_WholeTable(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (const Material& m : Materials()) {
            if (const auto mu = AtTemperature(m.mu_i, 25)) sum += *mu;
            if (const auto b = SaturationGivenAt(m, 25)) sum += b->b_T;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WholeTable);

void BM_MaterialNamed(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MaterialNamed("tdk n87"));
}
BENCHMARK(BM_MaterialNamed);

const Material& N87() { return **MaterialNamed("N87"); }

void BM_MuIAtTemperature(benchmark::State& state) {
    const Material& m = N87();
    for (auto _ : state) benchmark::DoNotOptimize(AtTemperature(m.mu_i, 87.5));
}
BENCHMARK(BM_MuIAtTemperature);

void BM_BsatAtTemperature(benchmark::State& state) {
    const Material& m = N87();
    for (auto _ : state) benchmark::DoNotOptimize(SaturationAt(m, 62.5));
}
BENCHMARK(BM_BsatAtTemperature);

void BM_SineLoss(benchmark::State& state) {
    const Material& m = N87();
    for (auto _ : state) benchmark::DoNotOptimize(SineLossOf(m, 100e3, 0.1, 100));
}
BENCHMARK(BM_SineLoss);

void BM_LossVerdict(benchmark::State& state) {
    const Material& m = N87();
    for (auto _ : state) benchmark::DoNotOptimize(LossVerdictOf(m));
}
BENCHMARK(BM_LossVerdict);

// `loss --core "ETD 29/16/10" --material N87 --temperature 100 --frequency
// 100 --bpk 200` past its options: the flux, Bsat and the margin, the loss,
// the maker's printed loss nearest and the temperature rise, on the size's
// classic figures (computed once, outside the loop).
void BM_LossOfASize(benchmark::State& state) {
    using namespace corecalc;
    const Material& m = N87();
    const standard_cores::StandardCore& size = *standard_cores::FindCores("ETD 29/16/10").front();
    const std::optional<standard_cores::ShapeFill> fill = standard_cores::FillShape(size);
    const FrameFigures frame = FrameOf({.shape = fill->shape, .texts = fill->texts, .size = &size, .iec = true});
    const CoreSection section{frame.shown->ae, frame.shown->ve, std::nullopt, frame.shown->c1};
    for (auto _ : state) {
        const Flux flux = FluxOf({.f_kHz = 100, .bpk_mT = 200}, section.ae_mm2);
        const Saturation saturation = SaturationOf(m, flux.bpk_mT, section, 100);
        const OrReason<CoreLoss> loss = CoreLossOf(m, flux.wave, 100, section);
        const auto printed = PrintedNearest(m, size, 100, flux.wave.b_peak_T * 1000, 100);
        const auto rise = RiseOf(loss->density.pv_W_m3 / 1000, section.ve_mm3, 0, std::nullopt, &size);
        benchmark::DoNotOptimize(saturation.margin);
        benchmark::DoNotOptimize(printed);
        benchmark::DoNotOptimize(rise);
    }
}
BENCHMARK(BM_LossOfASize);

// P = Pv Ve of a 100 kHz, 100 mT sine at 100 °C for every standard size with
// IEC figures (their Ve read once, outside the loop) in every material with a
// loss set; the counter `losses` is how many (size, material) pairs.
void BM_EveryIecSizeInEveryMaterial(benchmark::State& state) {
    using namespace corecalc;
    std::vector<CoreSection> sections;
    for (const standard_cores::StandardCore& size : standard_cores::Library()) {
        try {
            if (const auto iec = standard_cores::IecFigures(size)) {
                const iec60205::Figures& f = iec->figures;
                sections.push_back({f.ae, f.ve, f.amin, f.c1});
            }
        } catch (const CalculationError&) {
        }
    }
    std::vector<const Material*> with_sets;
    for (const Material& m : Materials()) {
        if (!m.steinmetz.empty()) with_sets.push_back(&m);
    }
    const FluxWave wave{FluxShape::Sine, 100e3, 0.1, 0.5};
    for (auto _ : state) {
        double sum = 0;
        for (const Material* m : with_sets) {
            for (const CoreSection& section : sections) {
                if (const OrReason<CoreLoss> loss = CoreLossOf(*m, wave, 100, section)) sum += *loss->p_W;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sizes"] = static_cast<double>(sections.size());
    state.counters["materials"] = static_cast<double>(with_sets.size());
    state.counters["losses"] = static_cast<double>(sections.size() * with_sets.size());
}
BENCHMARK(BM_EveryIecSizeInEveryMaterial);

}  // namespace

BENCHMARK_MAIN();
