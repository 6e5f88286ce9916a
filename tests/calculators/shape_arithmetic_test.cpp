// The arithmetic of the shape calculators' own steps, from the stored
// effective parameters of a core: worked values as the result labels show
// them, rows where a rounding or a constant shows in the digits, round trips
// and failures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calculators/core_loss_voltage.hpp"
#include "calculators/effective_parameters.hpp"
#include "calculators/permeability.hpp"
#include "calculators/weight_density.hpp"
#include "numbers/calculation_error.hpp"
#include "numbers/number_text.hpp"
#include "tests/calculators/arithmetic_cases.hpp"
#include "tests/shapes/worked_rows.hpp"

using namespace corecalc;

namespace {

using K = KnownFactor;

const EffectiveParameters& Core(CoreShape shape) {
    static const auto kCores = [] {
        std::array<EffectiveParameters, kShapeCount + 1> cores{};
        for (const auto& row : corecalc::testing::kWorkedRows) {
            cores[static_cast<size_t>(row.shape)] = ShapeEffectiveParameters(row.shape, row.fields);
        }
        return cores;
    }();
    return kCores[static_cast<size_t>(shape)];
}
// EE,EF 40, 28, 12, 20, 10, 17: Ae 240, Le 74, Ve 20800.
const EffectiveParameters& Ee() { return Core(CoreShape::EeEf); }
// PQ 20, 18, 9, 14, 6, 8, 12: Ae 63.585, Le 43.5, Ve 2480.812.
const EffectiveParameters& Pq() { return Core(CoreShape::Pq); }

using corecalc::testing::ExpectFails;
using corecalc::testing::ExpectShown;
using corecalc::testing::Failing;
using corecalc::testing::Worked;

float Ue(const EffectiveParameters& core, const char* n, const char* l) {
    return PermeabilityFromInductance(core, {.turns = n, .inductance = l}).ue;
}
float Al(const EffectiveParameters& core, const char* n, const char* l) {
    return PermeabilityFromInductance(core, {.turns = n, .inductance = l}).al;
}
float L(const EffectiveParameters& core, K known, const std::string& n, const std::string& factor) {
    return InductanceForTurns(core, known, {.turns = n, .factor = factor});
}
float N(const EffectiveParameters& core, K known, const std::string& l, const std::string& factor) {
    return TurnsForInductance(core, known, {.inductance = l, .factor = factor});
}

TEST(Permeability, WorkedValues) {
    const Worked cases[] = {
        // Ue = L/1000 ÷ (μ0·N²) × float(Le/1000) ÷ (Ae/1e6) = 0.0025 ÷ (1.256637e-6·100) × 0.074 ÷ 2.4e-4 = 6134.097
        {"Ue from L", [] { return Ue(Ee(), "10", "2.5"); }, "6134.097"},
        // AL = L·1e6/N² = 2.5e6/100 = 25000
        {"AL from L", [] { return Al(Ee(), "10", "2.5"); }, "25000"},
        // L = Ue·μ0·N²·(Ae/1e6) ÷ float(Le/1000) × 1000 = 2000·1.256637e-6·100·2.4e-4 ÷ 0.074 × 1000 = 0.8151159
        {"L knowing Ue", [] { return L(Ee(), K::Permeability, "10", "2000"); }, "0.8151159"},
        // L = AL·N·N/1e6 = 2000·100/1e6 = 0.2
        {"L knowing AL", [] { return L(Ee(), K::InductanceFactor, "10", "2000"); }, "0.2"},
        // N = √((L/1000·Le/1000) ÷ (μ0·Ae/1e6·Ue)) = √(1.85e-4 ÷ 6.0318576e-7) = √306.705 = 17.51299
        {"N knowing Ue", [] { return N(Ee(), K::Permeability, "2.5", "2000"); }, "17.51299"},
        // N = √(L·1e6/AL) = √(2.5e6/2000) = √1250 = 35.35534
        {"N knowing AL", [] { return N(Ee(), K::InductanceFactor, "2.5", "2000"); }, "35.35534"},
        // Ue = 0.8151159e-3 ÷ (μ0·100) × 0.074 ÷ 2.4e-4 = 2000
        {"Ue from the L that Ue 2000 gives", [] { return Ue(Ee(), "10", "0.8151159"); }, "2000"},
        // AL = 0.8151159·1e6/100 = 8151.159
        {"AL from the same L", [] { return Al(Ee(), "10", "0.8151159"); }, "8151.159"},
        // N = √((0.8151159e-3·0.074) ÷ (μ0·2.4e-4·2000)) = √100 = 10
        {"N from the L that Ue 2000 gives", [] { return N(Ee(), K::Permeability, "0.8151159", "2000"); }, "10"},
        // N = √(0.2e6/2000) = √100 = 10
        {"N from the L that AL 2000 gives", [] { return N(Ee(), K::InductanceFactor, "0.2", "2000"); }, "10"},
        // L = 2000·2.5·2.5/1e6 = 0.0125
        {"fractional N", [] { return L(Ee(), K::InductanceFactor, "2.5", "2000"); }, "0.0125"},
        // N² = 100 as for N = 10, L/1000 = −0.0025: Ue = −6134.097
        {"negative L gives a negative Ue", [] { return Ue(Ee(), "-10", "-2.5"); }, "-6134.097"},
        // Rows whose last digit tells the rules apart. Unrounded Le / 1000
        // would show 1249.79 and 0.7760719; a rounded one in the turns
        // formula 15.6641; μ0 as 4π × 1e-7 would show 920.1145.
        // Ue = 0.0025 ÷ (μ0·1089) × float(0.0435) ÷ 6.3585e-5, float(0.0435) = 0.04349999875: 1249.789
        {"Ue takes Le / 1000 as a float", [] { return Ue(Pq(), "33", "2.5"); }, "1249.789"},
        // L = 2500·μ0·169·6.3585e-5 ÷ float(0.0435) × 1000 = 0.776072
        {"L knowing Ue takes Le / 1000 as a float", [] { return L(Pq(), K::Permeability, "13", "2500"); }, "0.776072"},
        // N = √((0.0025·74/1000) ÷ (μ0·2.4e-4·2500)) = √(1.85e-4 ÷ 7.539822e-7) = √245.364 = 15.66409
        {"N knowing Ue takes Le unrounded", [] { return N(Ee(), K::Permeability, "2.5", "2500"); }, "15.66409"},
        // Ue = 0.0015 ÷ (μ0·400) × 0.074 ÷ 2.4e-4 = 920.1146
        {"μ0 is 1.256637e-06", [] { return Ue(Ee(), "20", "1.5"); }, "920.1146"},
    };
    for (const Worked& c : cases) ExpectShown(c);
}

TEST(Permeability, KnowingAlTheShapeDoesNotMatter) {
    for (const auto& row : corecalc::testing::kWorkedRows) {
        const EffectiveParameters& core = Core(row.shape);
        EXPECT_EQ(ResultText(L(core, K::InductanceFactor, "10", "2000")), "0.2");
        EXPECT_EQ(ResultText(N(core, K::InductanceFactor, "2.5", "2000")), "35.35534");
        EXPECT_EQ(ResultText(Al(core, "10", "2.5")), "25000");
    }
}

TEST(Permeability, RoundTripsThroughTheShownTexts) {
    // Every shape: L for N turns from Ue or AL, then Ue, AL and N back from
    // that L as shown. The shown texts have seven digits, so the way back
    // agrees to six.
    const auto six = [](float x) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(x));
        return std::string(buffer);
    };
    for (const auto& row : corecalc::testing::kWorkedRows) {
        SCOPED_TRACE(std::string(CatalogueEntry(row.shape).english_name));
        const EffectiveParameters& core = Core(row.shape);
        const std::string from_ue = ResultText(L(core, K::Permeability, "25", "2300"));
        const std::string from_al = ResultText(L(core, K::InductanceFactor, "25", "4700"));
        EXPECT_EQ(six(PermeabilityFromInductance(core, {.turns = "25", .inductance = from_ue}).ue), "2300");
        EXPECT_EQ(six(PermeabilityFromInductance(core, {.turns = "25", .inductance = from_al}).al), "4700");
        EXPECT_EQ(six(N(core, K::Permeability, from_ue, "2300")), "25");
        EXPECT_EQ(six(N(core, K::InductanceFactor, from_al, "4700")), "25");
    }
}

TEST(Permeability, Failures) {
    const EffectiveParameters no_path{.ae = 240, .le = 0, .ve = 0, .c1 = 0};
    const EffectiveParameters negative_path{.ae = 240, .le = -74, .ve = -17760, .c1 = -0.3083333f};
    const Failing cases[] = {
        {"Ue, N zero", [] { return Ue(Ee(), "0", "2.5"); }},
        {"AL, N zero", [] { return Al(Ee(), "0", "2.5"); }},
        {"Ue, N and L zero", [] { return Ue(Ee(), "0", "0"); }},
        {"Ue, N empty", [] { return Ue(Ee(), "", "2.5"); }},
        {"Ue, L not a number", [] { return Ue(Ee(), "10", "2,5"); }},
        {"AL beyond the float range", [] { return Al(Ee(), "1", "1e33"); }},
        {"Ue beyond the float range", [] { return Ue(Ee(), "1", "1e34"); }},
        {"L knowing Ue, Le zero", [&] { return L(no_path, K::Permeability, "10", "2000"); }},
        {"L knowing Ue, Ue empty", [] { return L(Ee(), K::Permeability, "10", ""); }},
        {"L knowing AL, N not a number", [] { return L(Ee(), K::InductanceFactor, "ten", "2000"); }},
        {"L beyond the float range", [] { return L(Ee(), K::InductanceFactor, "1e20", "1e10"); }},
        {"N knowing Ue, Ue zero", [] { return N(Ee(), K::Permeability, "2.5", "0"); }},
        {"N knowing AL, AL zero", [] { return N(Ee(), K::InductanceFactor, "2.5", "0"); }},
        {"N knowing Ue, negative L", [] { return N(Ee(), K::Permeability, "-2.5", "2000"); }},
        {"N knowing AL, negative L", [] { return N(Ee(), K::InductanceFactor, "-2.5", "2000"); }},
        {"N knowing AL, negative AL", [] { return N(Ee(), K::InductanceFactor, "2.5", "-2000"); }},
        {"N knowing Ue, negative Le", [&] { return N(negative_path, K::Permeability, "2.5", "2000"); }},
        {"N knowing Ue, L empty", [] { return N(Ee(), K::Permeability, "", "2000"); }},
    };
    for (const Failing& c : cases) ExpectFails(c);
    // AL is about four times Ue on this core: AL alone fails here, and Ue
    // and AL come together or not at all.
    EXPECT_NO_THROW(EffectivePermeability(Ee(), 1, 1e33));
}

TEST(WeightDensity, WorkedValues) {
    // ET 10, 5, 5, 10 has Ve exactly 1000.
    static const EffectiveParameters kVe1000 =
        ShapeEffectiveParameters(CoreShape::Et, std::vector<float>{10, 5, 5, 10});
    ASSERT_EQ(kVe1000.ve, 1000.0f);
    const Worked cases[] = {
        // W = Ve·D/1000 = 2480.812·4.8/1000 = 11.9079
        {"weight", [] { return CoreWeight(Pq(), "4.8"); }, "11.9079"},
        // D = W/Ve/1000·1e6 = 11.9079/2480.812/1000·1e6 = 4.800002
        {"density from that weight", [] { return CoreDensity(Pq(), "11.9079"); }, "4.800002"},
        // W = 1000·4.8/1000 = 4.8
        {"Ve 1000: weight is the density", [] { return CoreWeight(kVe1000, "4.8"); }, "4.8"},
        // D = 4.8/1000/1000·1e6 = 4.8
        {"Ve 1000: density is the weight", [] { return CoreDensity(kVe1000, "4.8"); }, "4.8"},
        // W = 2480.812·(−4.8)/1000 = −11.9079
        {"negative density", [] { return CoreWeight(Pq(), "-4.8"); }, "-11.9079"},
    };
    for (const Worked& c : cases) ExpectShown(c);
}

TEST(WeightDensity, Failures) {
    const EffectiveParameters no_volume{.ae = 113.04f, .le = 59, .ve = 0, .c1 = 0.5219391f};
    const Failing cases[] = {
        {"weight, density empty", [] { return CoreWeight(Pq(), ""); }},
        {"weight, density not a number", [] { return CoreWeight(Pq(), "4.8g"); }},
        {"weight beyond the float range", [] { return CoreWeight(Pq(), "1e300"); }},
        {"density, weight empty", [] { return CoreDensity(Pq(), ""); }},
        {"density, Ve zero", [&] { return CoreDensity(no_volume, "12"); }},
        {"density beyond the float range", [] { return CoreDensity(Pq(), "1e300"); }},
    };
    for (const Failing& c : cases) ExpectFails(c);
}

CoreLossResults Measure(const EffectiveParameters& core, const char* n, const char* l, const char* bm, const char* f,
                        const char* weight) {
    return CoreLossMeasurement(core,
                               {.turns = n, .inductance = l, .flux_density = bm, .frequency = f, .weight = weight});
}

std::vector<std::string> Shown(const CoreLossResults& r) {
    return {ResultText(r.ue), ResultText(r.al), ResultText(r.voltage), ResultText(r.density)};
}

TEST(CoreLossVoltage, WorkedValues) {
    using S = std::vector<std::string>;
    // Ue = 0.001 ÷ (μ0·100) × float(0.0435) ÷ 6.3585e-5 = 5444.083; AL = 1e6/100 = 10000; U
    // = 4.44·0.1·100·1000·63.585/1e6·10 = 28.23174; D = 12/2480.812/1000·1e6 = 4.837127
    EXPECT_EQ(Shown(Measure(Pq(), "10", "1", "0.1", "100", "12")), S({"5444.083", "10000", "28.23174", "4.837127"}));
    // the same with no weight: D = 0
    EXPECT_EQ(Shown(Measure(Pq(), "10", "1", "0.1", "100", "")), S({"5444.083", "10000", "28.23174", "0"}));
    // Ue = 0.0025 ÷ (μ0·400) × float(0.0435) ÷ 6.3585e-5 = 3402.552; AL = 2.5e6/400 = 6250; U
    // = 4.44·0.2·50·1000·63.585/1e6·20 = 56.46348
    EXPECT_EQ(Shown(Measure(Pq(), "20", "2.5", "0.2", "50", "12")), S({"3402.552", "6250", "56.46348", "4.837127"}));
    // Ue, AL and the density are those of the other windows.
    const CoreLossResults r = Measure(Ee(), "10", "2.5", "0.1", "100", "11.9079");
    EXPECT_EQ(r.ue, Ue(Ee(), "10", "2.5"));
    EXPECT_EQ(r.al, Al(Ee(), "10", "2.5"));
    EXPECT_EQ(r.density, CoreDensity(Ee(), "11.9079"));
    // f is read as a float: 33.3 as a double would show 74.51741.
    // U = 4.44·0.3·float(33.3)·1000·240/1e6·7, float(33.3) = 33.2999992: 74.5174
    EXPECT_EQ(ResultText(Measure(Ee(), "7", "1", "0.3", "33.3", "").voltage), "74.5174");
}

TEST(CoreLossVoltage, Failures) {
    const EffectiveParameters no_volume{.ae = 113.04f, .le = 59, .ve = 0, .c1 = 0.5219391f};
    const std::function<CoreLossResults()> cases[] = {
        [] { return Measure(Pq(), "0", "1", "0.1", "100", "12"); },         // N zero
        [] { return Measure(Pq(), "", "1", "0.1", "100", "12"); },          // N empty
        [] { return Measure(Pq(), "10", "", "0.1", "100", "12"); },         // L empty: needed for Ue
        [] { return Measure(Pq(), "10", "1", "T", "100", "12"); },          // Bm not a number
        [] { return Measure(Pq(), "10", "1", "0.1", "", "12"); },           // f empty
        [] { return Measure(Pq(), "10", "1", "0.1", "1e39", "12"); },       // f beyond the float range
        [] { return Measure(Pq(), "10", "1", "0.1", "100", " "); },         // a weight of one space
        [] { return Measure(Pq(), "10", "1", "0.1", "100", "12 g"); },      // weight not a number
        [&] { return Measure(no_volume, "10", "1", "0.1", "100", "12"); },  // Ve zero
        [&] { return Measure(no_volume, "10", "1", "0.1", "100", ""); },    // Ve zero, no weight: 0 / 0
        [] { return Measure(Pq(), "1e40", "1", "1", "100", "12"); },        // U beyond the float range
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_THROW(cases[i](), CalculationError) << "case " << i;
}

}  // namespace
