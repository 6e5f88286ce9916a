#pragma once

#include "windows/calculators/shape_calculator.hpp"

namespace corecalc {

// The equivalent-parameter calculator: the frame alone, showing Ae, Le, Ve
// and C1 of the chosen shape.
class Form3 final : public ShapeCalculator {
    Q_OBJECT

public:
    explicit Form3(const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);
};

}  // namespace corecalc
