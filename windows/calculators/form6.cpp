#include "windows/calculators/form6.hpp"

#include <QLabel>

#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;

// clang-format off
const ControlRow kOwnControls[] = {
    {Form6::kDensityCaption, K::WrappedCaption, QStringLiteral("密度P： (Density)"), 6960, 3120, 1095, 495, T::Highlight},
    {Form6::kDensityField, K::TextBox, {}, 8160, 3120, kFieldW, kFieldH},
    {Form6::kWeightCaption, K::WrappedCaption, QStringLiteral("重量ZL(g)： (Weight)"), 120, 5520, 1335, 495, T::Highlight},
    {Form6::kWeightValue, K::Value, {}, 4080, 5640, kValueW, kLineH},
};
// clang-format on

}  // namespace

Form6::Form6(const ShapeChoice& choice, ErrorReporter report_error, QWidget* parent)
    : ShapeCalculator(ShapeWindowOf(ShapeWindow::Form6), choice, std::move(report_error), parent) {
    AddOwnControls(kOwnControls);
    // The weight stands on the classic Ve, the material's volume, on any basis.
    SetOwnCalculation(CalcId::Weight, {{"density", kDensityField}}, {{"weight", kWeightValue}});
}

}  // namespace corecalc
