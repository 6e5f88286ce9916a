#include "windows/calculators/form11.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/base/twips_layout.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;

// clang-format off
const ControlRow kControls[] = {
    {Form11::kCoilFrame, K::Frame, QStringLiteral("请选择线圈类型(Please choose coil type)："), 1080, 360, 9375, 2895, T::WindowText, 15},
    {Form11::kCylindricalCoil, K::Option, QStringLiteral("算圆导线做成的单层圆柱形线圈电感                (calculate inductance of single lead wire column turn)"), 360, 600, 7095, 495, T::WindowText, 12, Form11::kCoilFrame},
    {Form11::kCircularToroid, K::Option, QStringLiteral("算做成的环形线圈电感(截面是圆形)                            (Cause of the circular coil inductance (circular cross section))"), 360, 1320, 8055, 495, T::WindowText, 12, Form11::kCoilFrame},
    {Form11::kRectangularToroid, K::Option, QStringLiteral("算做成的环形线圈电感(截面是矩形)                                 (Cause of the circular coil inductance (a rectangular cross section))"), 360, 2040, 8655, 495, T::WindowText, 12, Form11::kCoilFrame},
    {Form11::kDiameterCaption, K::WrappedCaption, {}, 120, 3600, 5415, 495, T::Highlight},
    {Form11::kDiameterField, K::TextBox, {}, 5520, 3600, kFieldW, kFieldH},
    {Form11::kSecondDimensionCaption, K::WrappedCaption, {}, 6960, 3600, 3735, 495, T::Highlight},
    {Form11::kSecondDimensionField, K::TextBox, {}, 10680, 3600, kFieldW, kFieldH},
    {Form11::kTurnsCaption, K::WrappedCaption, {}, 120, 4440, 1815, 495, T::Highlight},
    {Form11::kTurnsField, K::TextBox, {}, 5520, 4440, kFieldW, kFieldH},
    {Form11::kHeightCaption, K::WrappedCaption, {}, 6960, 4440, 3135, 495, T::Highlight},
    {Form11::kHeightField, K::TextBox, {}, 10680, 4440, kFieldW, kFieldH},
    {Form11::kInductanceCaption, K::WrappedCaption, QStringLiteral("电感L(uH)： (inductance)"), 3480, 5400, 1575, 495, T::Highlight},
    {Form11::kInductanceValue, K::Value, {}, 5280, 5520, 1440, 255},
    {Form11::kCalculate, K::Button, QStringLiteral("计算(Calculate)"), 2400, 6120, 2175, 495},
    {Form11::kReturn, K::Button, QStringLiteral("返回(Return)"), 6960, 6120, 2055, 495},
};
// clang-format on

// What the four fields hold for each kind of coil.
struct KindCaptions {
    const char16_t* label1;
    const char16_t* label2;
    const char16_t* label3;
    const char16_t* label4;  // empty: the height field is hidden
};

const KindCaptions kKinds[] = {
    {u"圆柱线圈平均直径D(m)：                       (average diameter of column turn)",
     u"绕成线圈的长度l(m)：      (length of turn)", u"匝数N：         (No. of Turns)", u""},
    {u"绕成的圆截面直径D1(m)：                (Around 10% of the diameter circular section)",
     u"环形的平均直径D2(m)：      (average diameter of circle)", u"匝数N：        (No. of Turns)", u""},
    {u"绕成环形线圈外径D(m)：                       (outer diameter of circle turn)",
     u"绕成环形线圈内径d(m)：          (inner diameter of circle turn)", u"匝数N：         (No. of Turns)",
     u"绕成环形线圈高度h(m)：(height of of circle turn)"},
};

}  // namespace

Form11::Form11(ErrorReporter report_error, QWidget* parent) : StandAloneCalculator(std::move(report_error), parent) {
    SetUpFixedWindow(this, kId, QStringLiteral("空心线圈的电感(low frequency inductance single hollow turn)"), 12015,
                     6975);
    BuildControls(this, kControls);

    for (int kind = 1; kind <= 3; ++kind) {
        QRadioButton* option = Option(kKindOptions[kind - 1]);
        options_[kind - 1] = option;
        // Arrow keys move the choice as well as clicks do.
        connect(option, &QRadioButton::toggled, this, [this, kind](bool checked) {
            if (checked) ApplyKind(kind);
        });
    }
    options_[0]->setChecked(true);
    ApplyKind(1);

    connect(Command(kCalculate), &QPushButton::clicked, this,
            [this] { ShowCalculated(Label(kInductanceValue), CalcId::AirCoil, Inputs(), "L"); });
    connect(Command(kReturn), &QPushButton::clicked, this, &QWidget::close);

    SetFocusOrder({options_[0], options_[1], options_[2], Field(kDiameterField), Field(kSecondDimensionField),
                   Field(kTurnsField), Field(kHeightField), Command(kCalculate), Command(kReturn)});
}

void Form11::ApplyKind(int kind) {
    const KindCaptions& captions = kKinds[kind - 1];
    Label(kDiameterCaption)->setText(QString::fromUtf16(captions.label1));
    Label(kSecondDimensionCaption)->setText(QString::fromUtf16(captions.label2));
    Label(kTurnsCaption)->setText(QString::fromUtf16(captions.label3));
    Label(kHeightCaption)->setText(QString::fromUtf16(captions.label4));
    Field(kHeightField)->setVisible(kind == 3);
}

CalcTexts Form11::Inputs() const {
    // The options form one group with one of them always selected; the
    // fields stand for the chosen kind's inputs.
    if (options_[1]->isChecked()) {
        return {{"kind", "circular-toroid"},
                {"section-diameter", Text(kDiameterField)},
                {"ring-diameter", Text(kSecondDimensionField)},
                {"turns", Text(kTurnsField)}};
    }
    if (options_[2]->isChecked()) {
        return {{"kind", "rectangular-toroid"},
                {"outer-diameter", Text(kDiameterField)},
                {"inner-diameter", Text(kSecondDimensionField)},
                {"turns", Text(kTurnsField)},
                {"height", Text(kHeightField)}};
    }
    return {{"kind", "cylinder"},
            {"diameter", Text(kDiameterField)},
            {"length", Text(kSecondDimensionField)},
            {"turns", Text(kTurnsField)}};
}

}  // namespace corecalc
