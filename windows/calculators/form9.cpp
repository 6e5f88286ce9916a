/*
 * Adds five inputs and four results to the shared frame and ties them to a single calculation. On
 * Calculate the frame shows the core's own figures first, then passes them on with the five texts.
 * If that second step fails, Ae, Le, Ve and C1 stay on screen and the four results here are
 * emptied. Two of the results follow the basis of the core's figures and two do not, which the
 * display names in the constructor record.
 */
#include "windows/calculators/form9.hpp"

#include <QLabel>

#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;

// clang-format off
const ControlRow kOwnControls[] = {
    {Form9::kTurnsCaption, K::WrappedCaption, QStringLiteral("匝数N：        (No. of Turns)"), 4920, 3120, 1695, 495, T::Highlight},
    {Form9::kTurnsField, K::TextBox, {}, 6720, 3120, kFieldW, kFieldH},
    {Form9::kInductanceCaption, K::WrappedCaption, QStringLiteral("电感L(mH)： (inductance)"), 8040, 3120, 1455, 495, T::Highlight},
    {Form9::kInductanceField, K::TextBox, {}, 9600, 3120, kFieldW, kFieldH},
    {Form9::kFluxDensityCaption, K::WrappedCaption, QStringLiteral("磁通密度Bm(T)：         (magnetic flux density)"), 120, 3840, 2775, 495, T::Highlight},
    {Form9::kFluxDensityField, K::TextBox, {}, 3000, 3840, kFieldW, kFieldH},
    {Form9::kFrequencyCaption, K::WrappedCaption, QStringLiteral("频率f(kHz)： (frequency)"), 4920, 3840, 1575, 495, T::Highlight},
    {Form9::kFrequencyField, K::TextBox, {}, 6720, 3840, kFieldW, kFieldH},
    {Form9::kWeightCaption, K::WrappedCaption, QStringLiteral("重量ZL(g)： (Weight)"), 8040, 3840, 1335, 495, T::Highlight},
    {Form9::kWeightField, K::TextBox, {}, 9600, 3840, kFieldW, kFieldH},
    {Form9::kUeCaption, K::WrappedCaption, QStringLiteral("磁导率Ue： (Permeability)"), 120, 6360, 1815, 495, T::Highlight},
    {Form9::kUeValue, K::Value, {}, 4080, 6480, kValueW, kLineH},
    {Form9::kAlCaption, K::Caption, QStringLiteral("AL："), 6000, 6480, 495, kLineH, T::Highlight},
    {Form9::kAlValue, K::Value, {}, 8280, 6480, kValueW, kLineH},
    {Form9::kVoltageCaption, K::WrappedCaption, QStringLiteral("电压V(V)： (voltage)"), 120, 7080, 1215, 495, T::Highlight},
    {Form9::kVoltageValue, K::Value, {}, 4080, 7200, kValueW, kLineH},
    {Form9::kDensityCaption, K::WrappedCaption, QStringLiteral("密度P：  (Density)"), 5880, 7080, 1215, 495, T::Highlight},
    {Form9::kDensityValue, K::Value, {}, 8280, 7200, kValueW, kLineH},
};
// clang-format on

}  // namespace

Form9::Form9(const ShapeChoice& choice, ErrorReporter report_error, QWidget* parent)
    : ShapeCalculator(ShapeWindowOf(ShapeWindow::Form9), choice, std::move(report_error), parent) {
    // Tab order follows the rows: turns, inductance, flux density, frequency, weight. Moving a row
    // in the table moves its stop as well.
    AddOwnControls(kOwnControls);
    // All four are computed before any is shown; the density stands on the
    // classic Ve, the material's volume.
    SetOwnCalculation(CalcId::LossVoltage,
                      {{"turns", kTurnsField},
                       {"inductance", kInductanceField},
                       {"bm", kFluxDensityField},
                       {"frequency", kFrequencyField},
                       {"weight", kWeightField}},
                      {{"Ue", kUeValue, QStringLiteral("磁导率Ue(Permeability)")},
                       {"AL", kAlValue},
                       {"U", kVoltageValue, QStringLiteral("电压V(V)(voltage)")},
                       {"density", kDensityValue}});
}

}  // namespace corecalc
