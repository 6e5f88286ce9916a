/*
 * Adds two inputs and two results to the shared shape frame and names the calculation that links
 * them. The frame does the rest: on Calculate it works out the core's figures, then hands them
 * over with the two texts.
 */
#include "windows/calculators/form4.hpp"

#include <QLabel>

#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;

// clang-format off
const ControlRow kOwnControls[] = {
    {Form4::kTurnsCaption, K::WrappedCaption, QStringLiteral("匝数N：     (No. of Turns)"), 3120, 3360, 1695, 495, T::Highlight},
    {Form4::kTurnsField, K::TextBox, {}, 4920, 3360, kFieldW, kFieldH},
    {Form4::kInductanceCaption, K::WrappedCaption, QStringLiteral("电感L(mH)：  (inductance)"), 6600, 3360, 1455, 495, T::Highlight},
    {Form4::kInductanceField, K::TextBox, {}, 8160, 3360, kFieldW, kFieldH},
    {Form4::kUeCaption, K::WrappedCaption, QStringLiteral("磁导率Ue： (Permeability)"), 120, 6000, 1695, 495, T::Highlight},
    {Form4::kUeValue, K::Value, {}, 4080, 6120, kValueW, kLineH},
    {Form4::kAlCaption, K::Caption, QStringLiteral("AL："), 5640, 6120, 495, kLineH, T::Highlight},
    {Form4::kAlValue, K::Value, {}, 7920, 6120, kValueW, kLineH},
};
// clang-format on

}  // namespace

Form4::Form4(const ShapeChoice& choice, ErrorReporter report_error, QWidget* parent)
    : ShapeCalculator(ShapeWindowOf(ShapeWindow::Form4), choice, std::move(report_error), parent) {
    AddOwnControls(kOwnControls);
    // Ue carries a display name, which marks it as resting on the basis of the core's figures. AL
    // has none, so it stays on screen when EmptyResults clears just what depends on the basis.
    SetOwnCalculation(CalcId::Permeability, {{"turns", kTurnsField}, {"inductance", kInductanceField}},
                      {{"Ue", kUeValue, QStringLiteral("磁导率Ue(Permeability)")}, {"AL", kAlValue}});
}

}  // namespace corecalc
