// Every calculating action on arbitrary field texts. The first byte of the
// input picks the action, the second the core shape (for the shape
// calculators); the rest is the field texts, one per line: for a shape
// calculator the eleven dimension fields, then the window's own fields.
// Missing fields are empty.
//
// An action may fail, but only with CalculationError; otherwise every result
// is a finite float whose shown text is a plain number that reads back.
// Anything else (another exception, a crash, a sanitizer report, a hang) is
// a fault.

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/air_core_coil.hpp"
#include "calculators/amplitude_permeability.hpp"
#include "calculators/core_loss_voltage.hpp"
#include "calculators/effective_parameters.hpp"
#include "calculators/permeability.hpp"
#include "calculators/temperature_rise.hpp"
#include "calculators/weight_density.hpp"
#include "numbers/number_text.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"
#include "tests/fuzz/parse_check.hpp"
#include "tests/fuzz/split_input.hpp"

namespace corecalc::fuzz {
namespace {

using Texts = std::span<const std::string>;
using Results = std::vector<float>;

// One calculating action: its own fields, and whether it starts with the
// effective parameters of a chosen shape.
struct Action {
    const char* name;
    bool uses_shape;
    Results (*run)(const EffectiveParameters& core, Texts own);
};

const Action kActions[] = {
    // The shape calculators, after the effective-parameter step.
    {"equivalent parameters", true, [](const EffectiveParameters&, Texts) { return Results{}; }},
    {"Ue and AL", true,
     [](const EffectiveParameters& core, Texts t) {
         const PermeabilityAndAl r = PermeabilityFromInductance(core, {t[0], t[1]});
         return Results{r.ue, r.al};
     }},
    {"L from N and Ue", true,
     [](const EffectiveParameters& core, Texts t) {
         return Results{InductanceForTurns(core, KnownFactor::Permeability, {t[0], t[1]})};
     }},
    {"L from N and AL", true,
     [](const EffectiveParameters& core, Texts t) {
         return Results{InductanceForTurns(core, KnownFactor::InductanceFactor, {t[0], t[1]})};
     }},
    {"N from L and Ue", true,
     [](const EffectiveParameters& core, Texts t) {
         return Results{TurnsForInductance(core, KnownFactor::Permeability, {t[0], t[1]})};
     }},
    {"N from L and AL", true,
     [](const EffectiveParameters& core, Texts t) {
         return Results{TurnsForInductance(core, KnownFactor::InductanceFactor, {t[0], t[1]})};
     }},
    {"weight", true, [](const EffectiveParameters& core, Texts t) { return Results{CoreWeight(core, t[0])}; }},
    {"density", true, [](const EffectiveParameters& core, Texts t) { return Results{CoreDensity(core, t[0])}; }},
    {"core-loss voltage", true,
     [](const EffectiveParameters& core, Texts t) {
         const CoreLossResults r = CoreLossMeasurement(core, {t[0], t[1], t[2], t[3], t[4]});
         return Results{r.ue, r.al, r.voltage, r.density};
     }},
    // The stand-alone calculators.
    {"instrument voltage", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{InstrumentVoltage({t[0], t[1], t[2], t[3]})};
     }},
    {"Ua", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{AmplitudePermeability({t[0], t[1], t[2], t[3]})};
     }},
    {"instrument current", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{InstrumentCurrent({t[0], t[1], t[2]})};
     }},
    {"Bs", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{SaturationFluxDensity({t[0], t[1], t[2], t[3]})};
     }},
    {"cylindrical coil", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{Inductance(CylindricalCoil{t[0], t[1], t[2]})};
     }},
    {"circular toroid", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{Inductance(CircularToroid{t[0], t[1], t[2]})};
     }},
    {"rectangular toroid", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{Inductance(RectangularToroid{t[0], t[1], t[2], t[3]})};
     }},
    {"temperature rise", false,
     [](const EffectiveParameters&, Texts t) {
         return Results{TemperatureRise({t[0], t[1], t[2], t[3]})};
     }},
};
constexpr size_t kActionCount = std::size(kActions);

// The most fields any action reads: eleven dimensions and five of its own.
constexpr size_t kMaxFields = kDimensionFieldCount + 5;

void CheckShown(float x) {
    if (!std::isfinite(x)) Fail("a result is not finite");
    const std::string shown = ResultText(x);
    if (!forms::IsPlainNumber(shown)) Fail("a shown result is not a plain number");
    try {
        ParseSingle(shown);
    } catch (const CalculationError&) {
        Fail("a shown result does not read back");
    }
}

}  // namespace
}  // namespace corecalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corecalc;
    using namespace corecalc::fuzz;
    if (size < 2) return 0;
    const Action& action = kActions[data[0] % kActionCount];
    const int shape = data[1] % kShapeCount + 1;

    std::array<std::string, kMaxFields> fields;
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::vector<std::string_view> lines = SplitInput(rest, '\n', kMaxFields);
    for (size_t i = 0; i < lines.size(); ++i) fields[i] = std::string(lines[i]);

    const Texts all(fields);
    try {
        EffectiveParameters core;
        Texts own = all;
        if (action.uses_shape) {
            // Shown before the window reads its own fields.
            core = CalculateEffectiveParameters(FixedShapeChoice(shape), all.first(kDimensionFieldCount));
            for (float x : {core.ae, core.le, core.ve, core.c1}) CheckShown(x);
            own = all.subspan(kDimensionFieldCount);
        }
        for (float x : action.run(core, own)) CheckShown(x);
    } catch (const CalculationError&) {
        // A failed action: the window shows the error box.
    }
    return 0;
}
