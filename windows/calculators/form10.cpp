#include "windows/calculators/form10.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/base/twips_layout.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;
constexpr int kButtonW = 2295, kButtonH = 495;
constexpr double kHeading = 14.25;

// clang-format off
const ControlRow kControls[] = {
    // Upper half: amplitude permeability.
    {Form10::kUaHeading, K::WrappedCaption, QStringLiteral("求振幅磁导率Ua：                            (Calculate Amplitude of magnetic conductivity)"), 120, 120, 6975, 615, T::WindowText, kHeading},
    {Form10::kBmCaption, K::WrappedCaption, QStringLiteral("磁通密度Bm(mT)：         (The magnetic flux density)"), 120, 840, 3255, 495, T::Highlight},
    {Form10::kBmField, K::TextBox, {}, 4080, 960, kFieldW, kFieldH},
    {Form10::kUaFrequencyCaption, K::WrappedCaption, QStringLiteral("频率f(kHz)： (Frequency)"), 5400, 840, 1455, 495, T::Highlight},
    {Form10::kUaFrequencyField, K::TextBox, {}, 8760, 960, kFieldW, kFieldH},
    {Form10::kUaTurnsCaption, K::WrappedCaption, QStringLiteral("匝数N：       (No. of Turns)"), 10080, 840, 1695, 495, T::Highlight},
    {Form10::kUaTurnsField, K::TextBox, {}, 11880, 960, kFieldW, kFieldH},
    {Form10::kUaAeCaption, K::WrappedCaption, QStringLiteral("Ae(mm2)：                (Effective cross-sectional area)"), 120, 1440, 3855, 495, T::Highlight},
    {Form10::kUaAeField, K::TextBox, {}, 4080, 1560, kFieldW, kFieldH},
    {Form10::kUaLeCaption, K::WrappedCaption, QStringLiteral("Le(mm)：             (Effective magnetic length)"), 5400, 1440, 3255, 495, T::Highlight},
    {Form10::kUaLeField, K::TextBox, {}, 8760, 1560, kFieldW, kFieldH},
    {Form10::kInstrumentCurrentCaption, K::Caption, QStringLiteral("I(A)："), 10080, 1560, 855, 225, T::ActiveTitle},
    {Form10::kInstrumentCurrentField, K::TextBox, {}, 11880, 1560, kFieldW, kFieldH},
    {Form10::kUaSteps, K::WrappedCaption, QStringLiteral("先计算出V值，再将V值输入仪表读出的I值输入I（A）中即可计算Ua值                                       (calculate V value,then input V to device and Read I value on device,input I(A) above and get Ua value)"), 120, 2160, 12975, 495},
    {Form10::kVoltageCaption, K::Caption, QStringLiteral("V(V)："), 1560, 2880, 735, 255, T::Highlight},
    {Form10::kVoltageValue, K::Value, {}, 2640, 2880, 1440, 255},
    {Form10::kUaCaption, K::Caption, QStringLiteral("Ua："), 5880, 2880, 495, 255, T::Highlight},
    {Form10::kUaValue, K::Value, {}, 6600, 2880, 1440, 255},
    {Form10::kCalculateVoltage, K::Button, QStringLiteral("计算(calculate)V"), 1440, 3360, kButtonW, kButtonH},
    {Form10::kCalculateUa, K::Button, QStringLiteral("计算(calculate)Ua"), 5280, 3360, kButtonW, kButtonH},
    {Form10::kUaReturn, K::Button, QStringLiteral("返回(Return)"), 9120, 3360, kButtonW, kButtonH},

    {Form10::kDivider, K::Line, {}, 0, 4080, 13200, 0},

    // Lower half: saturation flux density.
    {Form10::kBsHeading, K::WrappedCaption, QStringLiteral("求Bs：      (Calculate BS)"), 120, 4320, 2175, 615, T::WindowText, kHeading},
    {Form10::kFieldStrengthCaption, K::Caption, QStringLiteral("H(A/M)："), 120, 5040, 1095, 375, T::ActiveTitle},
    {Form10::kFieldStrengthField, K::TextBox, {}, 4080, 5160, kFieldW, kFieldH},
    {Form10::kBsFrequencyCaption, K::WrappedCaption, QStringLiteral("频率f(kHz)： (Frequency)"), 5400, 5040, 1575, 495, T::Highlight},
    {Form10::kBsFrequencyField, K::TextBox, {}, 8760, 5160, kFieldW, kFieldH},
    {Form10::kBsTurnsCaption, K::WrappedCaption, QStringLiteral("匝数N：     (No. of Turns)"), 10080, 5040, 1815, 495, T::Highlight},
    {Form10::kBsTurnsField, K::TextBox, {}, 11800, 5160, kFieldW, kFieldH},
    {Form10::kBsAeCaption, K::WrappedCaption, QStringLiteral("Ae(mm2)：               (Effective cross-sectional area)"), 120, 5640, 3975, 615, T::Highlight},
    {Form10::kBsAeField, K::TextBox, {}, 4080, 5760, kFieldW, kFieldH},
    {Form10::kBsLeCaption, K::WrappedCaption, QStringLiteral("Le(mm)：           (Effective magnetic length)"), 5400, 5640, 3375, 495, T::Highlight},
    {Form10::kBsLeField, K::TextBox, {}, 8760, 5760, kFieldW, kFieldH},
    {Form10::kInstrumentVoltageCaption, K::Caption, QStringLiteral("V(V)："), 10080, 5760, 855, 375, T::Highlight},
    {Form10::kInstrumentVoltageField, K::TextBox, {}, 11800, 5760, kFieldW, kFieldH},
    {Form10::kBsSteps, K::WrappedCaption, QStringLiteral("根据仪表设定H(A/M)值，先计算出I（A）值，再将I值输入仪表读出的V值输入V（V）中即可计算BS值                 (set H(A/M) value according to device,calculate I(A) value,then input I to device and Read V value on device,input V(V) above and get Bs value)"), 120, 6480, 12975, 735},
    {Form10::kCurrentCaption, K::Caption, QStringLiteral("I(A)："), 1560, 7440, 735, 255, T::Highlight},
    {Form10::kCurrentValue, K::Value, {}, 2640, 7440, 1440, 255},
    {Form10::kBsCaption, K::Caption, QStringLiteral("Bs："), 5880, 7440, 495, 255, T::Highlight},
    {Form10::kBsValue, K::Value, {}, 6600, 7440, 1440, 255},
    {Form10::kCalculateCurrent, K::Button, QStringLiteral("计算(calculate)I"), 1440, 7920, kButtonW, kButtonH},
    {Form10::kCalculateBs, K::Button, QStringLiteral("计算(calculate)Bs "), 5280, 7920, kButtonW, kButtonH},
    {Form10::kBsReturn, K::Button, QStringLiteral("返回(Return)"), 9120, 7920, kButtonW, kButtonH},
};
// clang-format on

}  // namespace

Form10::Form10(ErrorReporter report_error, QWidget* parent) : StandAloneCalculator(std::move(report_error), parent) {
    SetUpFixedWindow(this, kId, QStringLiteral("磁芯振幅磁导率和Bs(Amplitude of magnetic conductivity and Bs)"), 13230,
                     8670);
    BuildControls(this, kControls);

    // Each button is one instrument step of the amplitude calculation.
    connect(Command(kCalculateVoltage), &QPushButton::clicked, this, [this] {
        ShowCalculated(Label(kVoltageValue), CalcId::Amplitude,
                       {{"result", "V"},
                        {"bm", Text(kBmField)},
                        {"frequency", Text(kUaFrequencyField)},
                        {"turns", Text(kUaTurnsField)},
                        {"ae", Text(kUaAeField)}},
                       "V");
    });
    connect(Command(kCalculateUa), &QPushButton::clicked, this, [this] {
        ShowCalculated(Label(kUaValue), CalcId::Amplitude,
                       {{"result", "Ua"},
                        {"bm", Text(kBmField)},
                        {"le", Text(kUaLeField)},
                        {"current", Text(kInstrumentCurrentField)},
                        {"turns", Text(kUaTurnsField)}},
                       "Ua");
    });
    connect(Command(kCalculateCurrent), &QPushButton::clicked, this, [this] {
        ShowCalculated(Label(kCurrentValue), CalcId::Amplitude,
                       {{"result", "I"},
                        {"h", Text(kFieldStrengthField)},
                        {"le", Text(kBsLeField)},
                        {"turns", Text(kBsTurnsField)}},
                       "I");
    });
    connect(Command(kCalculateBs), &QPushButton::clicked, this, [this] {
        ShowCalculated(Label(kBsValue), CalcId::Amplitude,
                       {{"result", "Bs"},
                        {"voltage", Text(kInstrumentVoltageField)},
                        {"frequency", Text(kBsFrequencyField)},
                        {"ae", Text(kBsAeField)},
                        {"turns", Text(kBsTurnsField)}},
                       "Bs");
    });
    connect(Command(kUaReturn), &QPushButton::clicked, this, &QWidget::close);
    connect(Command(kBsReturn), &QPushButton::clicked, this, &QWidget::close);

    // The measuring steps: V's inputs, V, the instrument's I, Ua, then I's
    // inputs, I, the instrument's V, Bs.
    SetFocusOrder({Field(kBmField), Field(kUaFrequencyField), Field(kUaTurnsField), Field(kUaAeField),
                   Field(kUaLeField), Command(kCalculateVoltage), Field(kInstrumentCurrentField), Command(kCalculateUa),
                   Command(kUaReturn), Field(kFieldStrengthField), Field(kBsFrequencyField), Field(kBsTurnsField),
                   Field(kBsAeField), Field(kBsLeField), Command(kCalculateCurrent), Field(kInstrumentVoltageField),
                   Command(kCalculateBs), Command(kBsReturn)});
}

}  // namespace corecalc
