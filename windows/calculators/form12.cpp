/*
 * Lays out four inputs and one result in a fixed window from a table of rows, and turns a press of
 * Calculate into one named calculation. The table gives each control the id by which the
 * constructor later finds it, so building comes before connecting. The field texts go to the
 * calculation as typed, each under its input name, and the result named T lands in the value
 * label.
 */
#include "windows/calculators/form12.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/base/twips_layout.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;

// clang-format off
const ControlRow kControls[] = {
    {Form12::kVolumeLossCaption, K::WrappedCaption, QStringLiteral("在您设计的工作频率和磁感应强度下的体积损耗P1(mW/Cm3)：  (volume loss under required work frequency and magnetic reaction density)"), 720, 360, 6735, 735, T::Highlight},
    {Form12::kVolumeLossField, K::TextBox, {}, 7560, 480, kFieldW, kFieldH},
    {Form12::kCopperLossCaption, K::WrappedCaption, QStringLiteral("铜损PCu(W)：  (Copper Loss)"), 5880, 1320, 1575, 495, T::Highlight},
    {Form12::kCopperLossField, K::TextBox, {}, 7560, 1320, kFieldW, kFieldH},
    {Form12::kSurfaceAreaCaption, K::WrappedCaption, QStringLiteral("磁芯的表面积Av(Cm2)： (core surface area)"), 5040, 2040, 2535, 495, T::Highlight},
    {Form12::kSurfaceAreaField, K::TextBox, {}, 7560, 2040, kFieldW, kFieldH},
    {Form12::kVolumeCaption, K::WrappedCaption, QStringLiteral("磁芯的有效体积Ve(mm3)： (effective volume)"), 4800, 2760, 2775, 495, T::Highlight},
    {Form12::kVolumeField, K::TextBox, {}, 7560, 2760, kFieldW, kFieldH},
    {Form12::kTemperatureRiseCaption, K::WrappedCaption, QStringLiteral("温升T： (temperature)"), 2880, 3960, 1575, 495, T::Highlight},
    {Form12::kTemperatureRiseValue, K::Value, {}, 4560, 4080, 1440, 255},
    {Form12::kCalculate, K::Button, QStringLiteral("计算(calculate)"), 1920, 4920, 2055, 495},
    {Form12::kReturn, K::Button, QStringLiteral("返回(Return)"), 5640, 4920, 2055, 495},
};
// clang-format on

}  // namespace

Form12::Form12(ErrorReporter report_error, QWidget* parent) : StandAloneCalculator(std::move(report_error), parent) {
    SetUpFixedWindow(this, kId, QStringLiteral("磁芯工作时的温升(temperature rise when core in use)"), 9780, 6000);
    // Command, Label, Field and Text below find controls by id, so the table has to be built
    // first.
    BuildControls(this, kControls);

    connect(Command(kCalculate), &QPushButton::clicked, this, [this] {
        // The texts are read inside the handler, so each press works on what the fields hold at
        // that moment.
        ShowCalculated(Label(kTemperatureRiseValue), CalcId::TemperatureRise,
                       {{"volume-loss", Text(kVolumeLossField)},
                        {"copper-loss", Text(kCopperLossField)},
                        {"area", Text(kSurfaceAreaField)},
                        {"volume", Text(kVolumeField)}},
                       "T");
    });
    connect(Command(kReturn), &QPushButton::clicked, this, &QWidget::close);

    // Same order as the rows of the table, from top to bottom, with the captions and the value
    // label left out.
    SetFocusOrder({Field(kVolumeLossField), Field(kCopperLossField), Field(kSurfaceAreaField), Field(kVolumeField),
                   Command(kCalculate), Command(kReturn)});
}

}  // namespace corecalc
