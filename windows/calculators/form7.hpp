#pragma once

#include "windows/calculators/shape_calculator.hpp"

namespace corecalc {

// Core density: the density (g/cm³) of the material of a weighed core from
// its weight in g and the core's effective volume.
class Form7 final : public ShapeCalculator {
    Q_OBJECT

public:
    explicit Form7(const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its own controls.
    static constexpr TextId kWeightField{12};
    static constexpr LabelId kWeightCaption{12};
    static constexpr LabelId kDensityCaption{13};
    static constexpr LabelId kDensityValue{23};
};

}  // namespace corecalc
