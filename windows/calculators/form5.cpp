/*
 * Adds the turns field, the choice of known factor and the inductance result to the shared frame.
 * The turns text is registered here; the factor joins it in KnownFactorCalculator::OwnTexts, under
 * the name the chosen option calls for.
 */
#include "windows/calculators/form5.hpp"

#include <QLabel>

#include "windows/calculators/known_factor_options.hpp"
#include "calculators/permeability.hpp"
#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;
constexpr double kChoice = 10.5;

// clang-format off
const ControlRow kOwnControls[] = {
    {Form5::kTurnsCaption, K::WrappedCaption, QStringLiteral("匝数N：        (No. of Turns)"), 120, 3720, 1695, 495, T::Highlight},
    {Form5::kTurnsField, K::TextBox, {}, 2040, 3720, kFieldW, kFieldH},
    {Form5::kFactorFrame, K::Frame, QStringLiteral("选择知道的参数(choose)"), 3840, 3360, 3735, 1335, T::WindowText, kChoice},
    {Form5::kKnowUe, K::Option, QStringLiteral("知道磁导率Ue                   (know magnetic conductivity)"), 120, 240, 3495, 495, T::WindowText, kChoice, Form5::kFactorFrame},
    {Form5::kKnowAl, K::Option, QStringLiteral("知道AL    (know AL)"), 120, 720, 1335, 495, T::WindowText, kChoice, Form5::kFactorFrame},
    {Form5::kFactorCaption, K::Caption, QStringLiteral("Ue："), 7680, 3720, 495, 375, T::Highlight},
    {Form5::kFactorField, K::TextBox, {}, 8160, 3720, kFieldW, kFieldH},
    {Form5::kInductanceCaption, K::WrappedCaption, QStringLiteral("电感L(mH)：  (inductance)"), 120, 6480, 1455, 495, T::Highlight},
    {Form5::kInductanceValue, K::Value, {}, 4080, 6600, kValueW, kLineH},
};
// clang-format on

}  // namespace

Form5::Form5(const ShapeChoice& choice, ErrorReporter report_error, QWidget* parent)
    : KnownFactorCalculator(ShapeWindowOf(ShapeWindow::Form5), choice, std::move(report_error), parent) {
    AddOwnControls(kOwnControls);
    // Looks up the options and the caption by id, so the table above must be built by now.
    SetUpKnownFactorOptions();
    // The display name lists L for each basis in the library request and lets a change of basis
    // empty it, but just while Ue is the known factor; with AL, OwnResultsRestOnBasis turns both
    // off.
    SetOwnCalculation(CalcId::Inductance, {{"turns", kTurnsField}},
                      {{"L", kInductanceValue, QStringLiteral("电感L(mH)(inductance)")}});
}

}  // namespace corecalc
