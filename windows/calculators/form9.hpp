#pragma once

#include "windows/calculators/shape_calculator.hpp"

namespace corecalc {

// Core-loss voltage: for a core-loss measurement on the chosen core wound
// with N turns, the sine-wave voltage that gives the peak flux density Bm at
// frequency f, with the core's Ue and AL from the measured inductance and the
// density of its material from its weight (left empty: density 0).
class Form9 final : public ShapeCalculator {
    Q_OBJECT

public:
    explicit Form9(const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its own controls.
    static constexpr TextId kTurnsField{12};
    static constexpr LabelId kTurnsCaption{12};
    static constexpr TextId kInductanceField{13};
    static constexpr LabelId kInductanceCaption{13};
    static constexpr TextId kFluxDensityField{14};
    static constexpr LabelId kFluxDensityCaption{25};
    static constexpr TextId kFrequencyField{15};
    static constexpr LabelId kFrequencyCaption{26};
    static constexpr TextId kWeightField{16};
    static constexpr LabelId kWeightCaption{27};
    static constexpr LabelId kUeCaption{32};
    static constexpr LabelId kUeValue{23};
    static constexpr LabelId kAlCaption{22};
    static constexpr LabelId kAlValue{24};
    static constexpr LabelId kVoltageCaption{28};
    static constexpr LabelId kVoltageValue{30};
    static constexpr LabelId kDensityCaption{29};
    static constexpr LabelId kDensityValue{31};
};

}  // namespace corecalc
