#pragma once

#include "windows/calculators/shape_calculator.hpp"

namespace corecalc {

// Permeability and AL: from the inductance L (mH) measured with N turns on
// the chosen core, the relative permeability Ue and the inductance factor AL.
class Form4 final : public ShapeCalculator {
    Q_OBJECT

public:
    explicit Form4(const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its own controls.
    static constexpr TextId kTurnsField{12};
    static constexpr TextId kInductanceField{13};
    static constexpr LabelId kTurnsCaption{12};
    static constexpr LabelId kInductanceCaption{13};
    static constexpr LabelId kUeCaption{25};
    static constexpr LabelId kUeValue{23};
    static constexpr LabelId kAlCaption{22};
    static constexpr LabelId kAlValue{24};
};

}  // namespace corecalc
