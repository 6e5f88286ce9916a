#include "windows/calculators/form7.hpp"

#include <QLabel>
#include <algorithm>

#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"

namespace corecalc {

namespace {

using K = ControlKind;
using T = Tint;

// clang-format off
const ControlRow kOwnControls[] = {
    {Form7::kWeightCaption, K::WrappedCaption, QStringLiteral("重量ZL(g)：(Weight)"), 6840, 3120, 1335, 495, T::Highlight},
    {Form7::kWeightField, K::TextBox, {}, 8160, 3120, kFieldW, kFieldH},
    {Form7::kDensityCaption, K::WrappedCaption, QStringLiteral("密度P：    (Density)"), 120, 5520, 1215, 495, T::Highlight},
    {Form7::kDensityValue, K::Value, {}, 4080, 5640, kValueW, kLineH},
};
// clang-format on

}  // namespace

Form7::Form7(const ShapeChoice& choice, ErrorReporter report_error, QWidget* parent)
    : ShapeCalculator(ShapeWindowOf(ShapeWindow::Form7), choice, std::move(report_error), parent) {
    AddOwnControls(kOwnControls);
    // The weight caption has no space before its English part, so it breaks
    // after the full-width colon instead, within the width of its row.
    QLabel* caption = Label(kWeightCaption);
    const int width = Px(kOwnControls[0].w);
    const QRect wrapped =
        caption->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, caption->text());
    caption->resize(std::max(width, wrapped.width()), std::max(caption->height(), wrapped.height()));
    // The density stands on the classic Ve, the material's volume, on any basis.
    SetOwnCalculation(CalcId::Density, {{"weight", kWeightField}}, {{"density", kDensityValue}});
}

}  // namespace corecalc
