// Speed of the calculating core: the number texts, the 22 shape computations,
// and each of the 13 calculating actions as its window performs it, minus the
// window: the texts as typed, the parse, the arithmetic and a ResultText for
// every label written.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "calculators/air_core_coil.hpp"
#include "calculators/air_gap.hpp"
#include "calculators/amplitude_permeability.hpp"
#include "calculators/core_loss_voltage.hpp"
#include "calculators/effective_parameters.hpp"
#include "calculators/permeability.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"
#include "calculators/temperature_rise.hpp"
#include "calculators/weight_density.hpp"
#include "numbers/number_text.hpp"
#include "shapes/catalogue.hpp"
#include "standard_cores/family_checks.hpp"
#include "standard_cores/library.hpp"
#include "shapes/iec60205.hpp"
#include "tests/shapes/worked_rows.hpp"
#include "standard_cores/iec_figures.hpp"

namespace {

using namespace corecalc;

// Texts of the kinds people type: a whole number, a short decimal, an
// exponent form, and a long one that needs every digit to round.
constexpr std::array<const char*, 4> kTypedTexts = {"40", "2.5", "1.5E-05", "3.14159265358979"};

// Values of the kinds results take: whole, a fraction, beyond seven digits,
// and very small.
constexpr std::array<float, 4> kResults = {20800.0f, 0.308333f, 12345678.0f, 1.5e-5f};

void BM_ParseSingle(benchmark::State& state) {
    const std::string_view text = kTypedTexts[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(ParseSingle(text));
    state.SetLabel(std::string(text));
}
BENCHMARK(BM_ParseSingle)->DenseRange(0, kTypedTexts.size() - 1);

void BM_ParseDouble(benchmark::State& state) {
    const std::string_view text = kTypedTexts[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(ParseDouble(text));
    state.SetLabel(std::string(text));
}
BENCHMARK(BM_ParseDouble)->DenseRange(0, kTypedTexts.size() - 1);

void BM_ResultText(benchmark::State& state) {
    const float value = kResults[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(ResultText(value));
    state.SetLabel(GeneralNumberText(value));
}
BENCHMARK(BM_ResultText)->DenseRange(0, kResults.size() - 1);

// One shape computation on the worked dimensions of its row.
void RegisterShapes() {
    for (const ShapeEntry& entry : Catalogue()) {
        std::vector<float> fields;
        for (const auto& row : testing::kWorkedRows) {
            if (row.shape == entry.shape) fields = row.fields;
        }
        benchmark::RegisterBenchmark(("Shape/" + std::string(entry.english_name)).c_str(),
                                     [formula = entry.formula, fields](benchmark::State& state) {
                                         for (auto _ : state) benchmark::DoNotOptimize(formula(fields));
                                     });
    }
}

// The IEC 60205 figures of one shape from its fields: ETD 29/16/10 in the
// EC,ETD fields.
void BM_Iec60205Shape(benchmark::State& state) {
    const std::vector<float> fields = {29.8f, 22.7f, 9.5f, 9.5f, 11.0f, 15.8f};
    for (auto _ : state) benchmark::DoNotOptimize(iec60205::ShapeFigures(CoreShape::EcEtd, fields));
}
BENCHMARK(BM_Iec60205Shape)->Name("Iec60205/EC,ETD from fields");

// The IEC 60205 figures of every size of the library from its standard
// dimensions, with the lone-limit check of each.
void BM_Iec60205Library(benchmark::State& state) {
    for (auto _ : state) {
        for (const standard_cores::StandardCore& core : standard_cores::Library()) {
            try {
                benchmark::DoNotOptimize(standard_cores::IecFigures(core));
            } catch (const CalculationError&) {
            }
        }
    }
}
BENCHMARK(BM_Iec60205Library)->Name("Iec60205/whole library")->Unit(benchmark::kMicrosecond);

// --- Whole calculating actions -------------------------------------------

// What a shape window reads on Calculate: all eleven dimension fields, as
// typed, here the EE core of its worked row with the unused fields empty.
std::vector<std::string> EeDimensionTexts() { return {"40", "28", "12", "20", "10", "17", "", "", "", "", ""}; }

// The frame's part of every shape window's Calculate: the eleven texts, the
// effective parameters and the four labels.
EffectiveParameters FrameCalculate(const ShapeChoice& choice) {
    const std::vector<std::string> texts = EeDimensionTexts();
    const EffectiveParameters p = CalculateEffectiveParameters(choice, texts);
    for (float value : {p.ae, p.le, p.ve, p.c1}) benchmark::DoNotOptimize(ResultText(value));
    return p;
}

void Show(float value) { benchmark::DoNotOptimize(ResultText(value)); }

template <typename Action>
void RunAction(benchmark::State& state, Action action) {
    const FixedShapeChoice ee(static_cast<int>(CoreShape::EeEf));
    for (auto _ : state) action(ee);
}

void BM_Form3(benchmark::State& state) {
    RunAction(state, [](const ShapeChoice& choice) { FrameCalculate(choice); });
}
BENCHMARK(BM_Form3)->Name("Calculate/Form3 Ae Le Ve C1");

void BM_Form4(benchmark::State& state) {
    RunAction(state, [](const ShapeChoice& choice) {
        const EffectiveParameters core = FrameCalculate(choice);
        const PermeabilityAndAl r =
            PermeabilityFromInductance(core, {.turns = std::string("10"), .inductance = std::string("2.5")});
        Show(r.ue);
        Show(r.al);
    });
}
BENCHMARK(BM_Form4)->Name("Calculate/Form4 Ue and AL");

void BM_Form5(benchmark::State& state) {
    RunAction(state, [](const ShapeChoice& choice) {
        const EffectiveParameters core = FrameCalculate(choice);
        Show(InductanceForTurns(core, KnownFactor::Permeability,
                                {.turns = std::string("10"), .factor = std::string("2000")}));
    });
}
BENCHMARK(BM_Form5)->Name("Calculate/Form5 inductance");

void BM_Form6(benchmark::State& state) {
    RunAction(state, [](const ShapeChoice& choice) {
        const EffectiveParameters core = FrameCalculate(choice);
        Show(CoreWeight(core, std::string("4.8")));
    });
}
BENCHMARK(BM_Form6)->Name("Calculate/form6 weight");

void BM_Form7(benchmark::State& state) {
    RunAction(state, [](const ShapeChoice& choice) {
        const EffectiveParameters core = FrameCalculate(choice);
        Show(CoreDensity(core, std::string("100")));
    });
}
BENCHMARK(BM_Form7)->Name("Calculate/form7 density");

void BM_Form8(benchmark::State& state) {
    RunAction(state, [](const ShapeChoice& choice) {
        const EffectiveParameters core = FrameCalculate(choice);
        Show(TurnsForInductance(core, KnownFactor::Permeability,
                                {.inductance = std::string("2.5"), .factor = std::string("2000")}));
    });
}
BENCHMARK(BM_Form8)->Name("Calculate/form8 turns");

void BM_Form9(benchmark::State& state) {
    RunAction(state, [](const ShapeChoice& choice) {
        const EffectiveParameters core = FrameCalculate(choice);
        const CoreLossResults r = CoreLossMeasurement(core, {.turns = std::string("10"),
                                                             .inductance = std::string("2.5"),
                                                             .flux_density = std::string("0.1"),
                                                             .frequency = std::string("100"),
                                                             .weight = std::string("100")});
        Show(r.ue);
        Show(r.al);
        Show(r.voltage);
        Show(r.density);
    });
}
BENCHMARK(BM_Form9)->Name("Calculate/FORM9 core-loss voltage");

void BM_Form10Voltage(benchmark::State& state) {
    for (auto _ : state) {
        Show(InstrumentVoltage(
            {.bm = std::string("100"), .f = std::string("10"), .turns = std::string("10"), .ae = std::string("240")}));
    }
}
BENCHMARK(BM_Form10Voltage)->Name("Calculate/form10 V");

void BM_Form10Permeability(benchmark::State& state) {
    for (auto _ : state) {
        Show(AmplitudePermeability({.bm = std::string("100"),
                                    .le = std::string("74"),
                                    .current = std::string("0.05"),
                                    .turns = std::string("10")}));
    }
}
BENCHMARK(BM_Form10Permeability)->Name("Calculate/form10 Ua");

void BM_Form10Current(benchmark::State& state) {
    for (auto _ : state) {
        Show(InstrumentCurrent({.h = std::string("1200"), .le = std::string("74"), .turns = std::string("10")}));
    }
}
BENCHMARK(BM_Form10Current)->Name("Calculate/form10 I");

void BM_Form10Saturation(benchmark::State& state) {
    for (auto _ : state) {
        Show(SaturationFluxDensity({.voltage = std::string("5"),
                                    .f = std::string("10"),
                                    .ae = std::string("240"),
                                    .turns = std::string("10")}));
    }
}
BENCHMARK(BM_Form10Saturation)->Name("Calculate/form10 Bs");

void BM_Form11(benchmark::State& state) {
    // The window opens on the cylindrical coil.
    for (auto _ : state) {
        Show(Inductance(CylindricalCoil{
            .diameter = std::string("0.01"), .length = std::string("0.02"), .turns = std::string("10")}));
    }
}
BENCHMARK(BM_Form11)->Name("Calculate/form11 air-core L");

void BM_Form12(benchmark::State& state) {
    for (auto _ : state) {
        Show(TemperatureRise({.volume_loss = std::string("100"),
                              .copper_loss = std::string("0.5"),
                              .surface_area = std::string("20"),
                              .volume = std::string("20800")}));
    }
}
BENCHMARK(BM_Form12)->Name("Calculate/form12 temperature rise");

// --- Gapped cores ------------------------------------------------------------

// AL of an ETD 29/16/10 with a 0.5 mm centre gap by the model, and the gap
// found back for an AL of 250 nH: the reverse root find.
GapCore Etd29Gap() { return *GapCoreOf(*standard_cores::FindCores("ETD 29/16/10").front()); }

void BM_GapAl(benchmark::State& state) {
    const GapCore core = Etd29Gap();
    for (auto _ : state) benchmark::DoNotOptimize(GapAl(core, 2200, GapKind::Centre, 0.5));
}
BENCHMARK(BM_GapAl)->Name("Gap/AL of a 0.5 mm gap");

void BM_GapForAl(benchmark::State& state) {
    const GapCore core = Etd29Gap();
    for (auto _ : state) benchmark::DoNotOptimize(GapForAl(core, 2200, GapKind::Centre, 250));
}
BENCHMARK(BM_GapForAl)->Name("Gap/gap for 250 nH");

// What the size list of the air-gap and core-loss windows costs the first
// time one opens (SizesWithGap keeps it after): the gap core of every size.
void BM_GapCoresOfLibrary(benchmark::State& state) {
    for (auto _ : state) {
        int sizes = 0;
        for (const standard_cores::StandardCore& core : standard_cores::Library()) sizes += GapCoreOf(core).has_value();
        benchmark::DoNotOptimize(sizes);
    }
}
BENCHMARK(BM_GapCoresOfLibrary)->Name("Gap/the gap core of every size");

}  // namespace

int main(int argc, char** argv) {
    RegisterShapes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
