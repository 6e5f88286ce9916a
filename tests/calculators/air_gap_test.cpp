#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "calculators/air_gap.hpp"
#include "calculators/magnetic_constants.hpp"
#include "numbers/calculation_error.hpp"
#include "standard_cores/gap_tables.hpp"
#include "standard_cores/library.hpp"

namespace corecalc {
namespace {

namespace sc = standard_cores;

const sc::StandardCore& Core(std::string_view name) {
    const auto found = sc::FindCores(name);
    if (found.size() != 1) throw std::runtime_error("no single size named " + std::string(name));
    return *found.front();
}

GapCore GapOf(std::string_view name) {
    const std::optional<GapCore> core = GapCoreOf(Core(name));
    if (!core) throw std::runtime_error("no gap figures for " + std::string(name));
    return *core;
}

// Two fringing models the program does not use, held beside its own: the
// centre gap's reluctance across the face (mm) by each, in 1/H.
Real EffectiveAreaReluctance(const iec60205::LegFace& face, Real length, Real /*window*/) {
    // The face grown by the gap length on every side (half of it each way):
    // (w + l)(d + l), or the disc (D + l) less the hole (H - l).
    const Real grown =
        face.round
            ? Real(std::numbers::pi) / 4 *
                  ((Real(face.width) + length) * (Real(face.width) + length) -
                   (face.hole > length.Value() ? (Real(face.hole) - length) * (Real(face.hole) - length) : Real(0)))
            : (Real(face.width) + length) * (Real(face.depth) + length);
    return length / 1000 / (kMu0FourPi * (grown / 1000000));
}

Real MuhlethalerReluctance(const iec60205::LegFace& face, Real length, Real window) {
    // J. Muehlethaler, J. W. Kolar, A. Ecklebe, "A novel approach for 3D air
    // gap reluctance calculations" (2011). The 2-D basic element, a face w
    // wide at l from the gap's middle plane with the leg running h beside
    // it, has the permeance per depth mu0 (w / 2l + 2/pi (1 + ln(pi h / 4l)));
    // its ratio to the ideal mu0 w / 2l is taken in both directions of the
    // face and the ideal reluctance is divided by the product. A disc counts
    // as the square of its area.
    const Real half = length / 2;
    const Real side = Sqrt(Real(face.area));
    const auto spread = [&](Real w) {
        const Real ideal = w / (2 * half);
        return (ideal + 2 / Real(std::numbers::pi) * (1 + Log(Real(std::numbers::pi) * window / (4 * half)))) / ideal;
    };
    const Real wx = face.round ? side : Real(face.width);
    const Real wy = face.round ? side : Real(face.depth);
    return length / 1000 / (kMu0FourPi * (Real(face.area) / 1000000) * spread(wx) * spread(wy));
}

// AL of a centre gap by each model, the program's among them.
struct Model {
    const char* name;
    std::function<double(const GapCore&, double al0_nh, double gap_mm)> al_nh;
};
const Model kModels[] = {
    {"none", [](const GapCore& c, double al0,
                double s) { return GapAl(c, al0, GapKind::Centre, s, FringingModel::None).al_nh; }},
    {"effective-area",
     [](const GapCore& c, double al0, double s) {
         return AlWithGap(al0, EffectiveAreaReluctance(c.faces.centre, s, c.faces.window));
     }},
    {"mclyman", [](const GapCore& c, double al0, double s) { return GapAl(c, al0, GapKind::Centre, s).al_nh; }},
    {"muhlethaler", [](const GapCore& c, double al0,
                       double s) { return AlWithGap(al0, MuhlethalerReluctance(c.faces.centre, s, c.faces.window)); }},
};
const std::string kProgramsModel(ModelName(kGapModel));

// The largest deviation of each model from the makers' tables, per family,
// in % of the printed AL. The chosen model is held to the bounds
// doc/cli.md states; the table it prints is the one there.
TEST(AirGap, ModelsAgainstTheMakersTables) {
    std::map<std::string, std::map<std::string, double>> worst;  // family -> model -> signed %
    for (const sc::GapTable& table : sc::GapTables()) {
        const GapCore core = GapOf(table.core);
        const std::string family(Core(table.core).family);
        for (const sc::GapPoint& point : table.points) {
            std::printf("%-13s %-5s s %.2f AL %6.0f:", std::string(table.core).c_str(),
                        std::string(table.material).c_str(), point.gap_mm, point.al_nh);
            for (const Model& model : kModels) {
                const double al = model.al_nh(core, table.al0_nh, point.gap_mm);
                const double deviation = (al / point.al_nh - 1) * 100;
                std::printf("  %s %+6.1f %%", model.name, deviation);
                double& w = worst[family][model.name];
                if (std::fabs(deviation) > std::fabs(w)) w = deviation;
            }
            std::printf("\n");
        }
    }
    std::printf("| family | none | effective area | McLyman | Muehlethaler |\n");
    for (const auto& [family, models] : worst) {
        std::printf("| %s |", family.c_str());
        for (const Model& model : kModels) std::printf(" %+.1f %% |", models.at(model.name));
        std::printf("\n");
    }
    // Within 10 % on ETD and EFD cores, and on E cores but for E 13/7/4's
    // 0.04 mm (12 %); RM and pot cores reach 21-23 % at the smallest gaps,
    // on one RM 8 row at odds with its sheet, and on Ferroxcube's P 22/13,
    // whose gaps are 20-40 % wider than EPCOS's for the same AL.
    const std::map<std::string, double> bound = {{"e", 12.5}, {"efd", 10.1}, {"etd", 10}, {"rm", 25}, {"p", 25}};
    for (const auto& [family, models] : worst) {
        EXPECT_LE(std::fabs(models.at(kProgramsModel)), bound.at(family)) << family;
        // Fringing matters: the model is nearer the makers than the bare gap.
        EXPECT_LT(std::fabs(models.at(kProgramsModel)), std::fabs(models.at("none"))) << family;
    }
    EXPECT_EQ(worst.size(), 5u);
}

// Over every standard size the model serves, for both kinds of gap: AL
// falls as the gap grows, and the gap found for an AL is the gap it came
// from.
TEST(AirGap, FallsWithTheGapAndFindsItBackOverTheLibrary) {
    int sizes = 0;
    for (const sc::StandardCore& size : sc::Library()) {
        const std::optional<GapCore> core = GapCoreOf(size);
        if (!core) continue;
        ++sizes;
        for (const GapKind kind : {GapKind::Centre, GapKind::Spacer}) {
            const double largest = LargestGap(*core, kind);
            double previous = 3000;  // the AL0 used
            for (double s = largest / 2000; s <= largest; s *= 1.6) {
                const GappedAl al = GapAl(*core, 3000, kind, s);
                ASSERT_LT(al.al_nh, previous) << size.name << " at " << s;
                ASSERT_GE(al.fringing_factor, 1.0) << size.name;
                previous = al.al_nh;
                const std::optional<double> back = GapForAl(*core, 3000, kind, al.al_nh);
                ASSERT_TRUE(back.has_value()) << size.name << " at " << s;
                ASSERT_NEAR(*back / s, 1.0, 1e-9) << size.name << " at " << s;
            }
        }
    }
    EXPECT_GT(sizes, 250);
}

TEST(AirGap, WhatNoGapReachesAndWhatHasNoGap) {
    const GapCore core = GapOf("ETD 29/16/10");
    std::string why;
    EXPECT_FALSE(GapForAl(core, 2200, GapKind::Centre, 2200, kGapModel, &why));
    EXPECT_NE(why.find("only lowers"), std::string::npos) << why;
    EXPECT_FALSE(GapForAl(core, 2200, GapKind::Centre, 1, kGapModel, &why));
    EXPECT_NE(why.find("window"), std::string::npos) << why;
    EXPECT_THROW(GapAl(core, 2200, GapKind::Centre, 0), CalculationError);
    EXPECT_THROW(GapAl(core, -1, GapKind::Centre, 0.5), CalculationError);
    EXPECT_FALSE(GapCoreOf(Core("T 10/4.3/3.8"), &why));
    EXPECT_NE(why.find("no legs"), std::string::npos);
    // No gap beyond the windows: the forward direction says so as the
    // reverse one keeps within it.
    EXPECT_FALSE(GapBeyondReach(core, GapKind::Centre, LargestGap(core, GapKind::Centre)));
    EXPECT_TRUE(GapBeyondReach(core, GapKind::Centre, LargestGap(core, GapKind::Centre) * 1.01));
    EXPECT_EQ(AnswerGap(core, {.known = 2200, .wanted = 65}).failure, GapAnswer::Failure::GapBeyondReach);
    EXPECT_EQ(AnswerGap(core, {.known = 2200, .wanted = 5000, .wanted_is_target_al = true}).failure,
              GapAnswer::Failure::AlUnreachable);
    // The outer legs' faces: width by depth, leg by leg, is their area.
    for (const char* name : {"E 42/21/15", "ETD 29/16/10", "P 22/13", "RM 8/I"}) {
        const iec60205::GapFaces& f = GapOf(name).faces;
        EXPECT_NEAR(f.outer.width * f.outer.depth * f.outer_legs / f.outer.area, 1.0, 1e-12) << name;
    }
    // A spacer gaps the outer legs too: less AL than the same centre gap.
    EXPECT_LT(GapAl(core, 2200, GapKind::Spacer, 0.5).al_nh, GapAl(core, 2200, GapKind::Centre, 0.5).al_nh);
    // mu0 mu_i / C1, and the effective permeability back from AL.
    const double al0 = UngappedAl(2000, core.c1);
    EXPECT_NEAR(al0, 4e-7 * std::numbers::pi * 2000 / (core.c1 * 1000) * 1e9, 1e-9);
    const GappedAl g = GapAl(core, al0, GapKind::Centre, 0.5);
    EXPECT_NEAR(g.ue, g.al_nh * 1e-9 * core.c1 * 1000 / (4e-7 * std::numbers::pi), 1e-9);
    EXPECT_NEAR(g.fringing_factor, g.al_nh / g.al_no_fringing_nh, 1e-15);
}

}  // namespace
}  // namespace corecalc
