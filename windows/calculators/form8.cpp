/*
 * The reverse of the inductance window: the inductance is typed and the turns come out, with the
 * same choice between two known factors. The constructor registers one input; the text of the
 * factor field is added at each press by KnownFactorCalculator::OwnTexts.
 */
#include "windows/calculators/form8.hpp"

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
    {Form8::kInductanceCaption, K::WrappedCaption, QStringLiteral("电感L(mH)： (inductance)"), 120, 3840, 1455, 495, T::Highlight},
    {Form8::kInductanceField, K::TextBox, {}, 1680, 3840, kFieldW, kFieldH},
    {Form8::kFactorFrame, K::Frame, QStringLiteral("选择知道的参数(choose)"), 3840, 3360, 3735, 1335, T::WindowText, kChoice},
    {Form8::kKnowUe, K::Option, QStringLiteral("知道磁导率Ue                (know magnetic conductivity)"), 120, 240, 3255, 495, T::WindowText, kChoice, Form8::kFactorFrame},
    {Form8::kKnowAl, K::Option, QStringLiteral("知道AL     (know AL)"), 120, 720, 1455, 495, T::WindowText, kChoice, Form8::kFactorFrame},
    {Form8::kFactorCaption, K::Caption, QStringLiteral("Ue："), 7680, 3720, 495, 375, T::Highlight},
    {Form8::kFactorField, K::TextBox, {}, 8160, 3720, kFieldW, kFieldH},
    {Form8::kTurnsCaption, K::WrappedCaption, QStringLiteral("匝数N：         (No. of Turns)"), 120, 6480, 1815, 495, T::Highlight},
    {Form8::kTurnsValue, K::Value, {}, 4080, 6600, kValueW, kLineH},
};
// clang-format on

}  // namespace

Form8::Form8(const ShapeChoice& choice, ErrorReporter report_error, QWidget* parent)
    : KnownFactorCalculator(ShapeWindowOf(ShapeWindow::Form8), choice, std::move(report_error), parent) {
    // The order of the rows is also the tab order: inductance, the two options, then the factor
    // field.
    AddOwnControls(kOwnControls);
    // Has to follow AddOwnControls, which creates the options and the caption it connects.
    SetUpKnownFactorOptions();
    // N is sent to the calculation's label as a plain result; its display name matters when the
    // basis changes or the library is opened.
    SetOwnCalculation(CalcId::Turns, {{"inductance", kInductanceField}},
                      {{"N", kTurnsValue, QStringLiteral("匝数N(No. of Turns)")}});
}

}  // namespace corecalc
