#pragma once

#include <array>
#include <optional>
#include <variant>

#include "app/calculator_windows.hpp"
#include "app/questions.hpp"
#include "windows/calculators/shape_windows.hpp"
#include "shapes/keyed_rows.hpp"

namespace corecalc {

// The ten choices of the main menu, in menu order.
enum class CalculationType {
    EquivalentParameters = 1,
    PermeabilityAndAl,
    InductanceForTurns,
    CoreWeight,
    CoreDensity,
    TurnsForInductance,
    CoreLossVoltage,
    AmplitudePermeabilityAndBs,
    AirCoreCoil,
    TemperatureRise,
};

// A calculator a route ends at. A shape calculator is always reached through
// the chooser, a stand-alone one never.
using CalculatorWindow = std::variant<ShapeWindow, StandAloneWindow>;

// Where a calculation type leads from the main menu's OK.
struct Route {
    CalculationType type;  // equals the row's position + 1
    std::optional<Question> question;
    CalculatorWindow on_yes;  // without a question: the route's only window
    CalculatorWindow on_no;   // without a question: the same as on_yes
    // The chooser opens first and asks the question after its OK; otherwise
    // the menu asks it.
    bool chooser_first;
};

// clang-format off
inline constexpr std::array<Route, 10> kRoutes = {{
    {CalculationType::EquivalentParameters, {}, ShapeWindow::Form3, ShapeWindow::Form3, true},
    {CalculationType::PermeabilityAndAl, {}, ShapeWindow::Form4, ShapeWindow::Form4, true},
    {CalculationType::InductanceForTurns, Question::KnowUeOrAlForInductance, ShapeWindow::Form5, ShapeWindow::Form3, true},
    {CalculationType::CoreWeight, Question::KnowDensity, ShapeWindow::Form6, ShapeWindow::Form7, true},
    {CalculationType::CoreDensity, {}, ShapeWindow::Form7, ShapeWindow::Form7, true},
    {CalculationType::TurnsForInductance, Question::KnowUeOrAlForTurns, ShapeWindow::Form8, ShapeWindow::Form3, true},
    {CalculationType::CoreLossVoltage, {}, ShapeWindow::Form9, ShapeWindow::Form9, true},
    {CalculationType::AmplitudePermeabilityAndBs, Question::KnowAeAndLe, StandAloneWindow::Form10, ShapeWindow::Form3, false},
    {CalculationType::AirCoreCoil, {}, StandAloneWindow::Form11, StandAloneWindow::Form11, false},
    {CalculationType::TemperatureRise, {}, StandAloneWindow::Form12, StandAloneWindow::Form12, false},
}};
// clang-format on

static_assert(RowsInKeyOrder(kRoutes, &Route::type, 1),
              "each row of kRoutes stands at the position of its CalculationType");
static_assert(
    [] {
        for (const Route& r : kRoutes) {
            if (!r.question && !(r.on_yes == r.on_no)) return false;
            // The chooser can only come first on the way to a shape calculator.
            if (r.chooser_first &&
                !(std::holds_alternative<ShapeWindow>(r.on_yes) && std::holds_alternative<ShapeWindow>(r.on_no))) {
                return false;
            }
        }
        return true;
    }(),
    "a route without a question has one window, and the chooser comes first only before a shape calculator");

inline const Route& RouteOf(CalculationType type) { return kRoutes[static_cast<size_t>(type) - 1]; }

// The window a route opens for an answer (none asked: false).
inline CalculatorWindow WindowFor(const Route& route, bool yes) { return yes ? route.on_yes : route.on_no; }

}  // namespace corecalc
