#pragma once

#include "windows/calculators/shape_calculator.hpp"

namespace corecalc {

// Core weight: the weight in g of the chosen core from the density of its
// material (g/cm³) and the core's effective volume.
class Form6 final : public ShapeCalculator {
    Q_OBJECT

public:
    explicit Form6(const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its own controls.
    static constexpr TextId kDensityField{12};
    static constexpr LabelId kDensityCaption{12};
    static constexpr LabelId kWeightCaption{13};
    static constexpr LabelId kWeightValue{23};
};

}  // namespace corecalc
