#pragma once

#include "windows/calculators/stand_alone_calculator.hpp"

class QRadioButton;

namespace corecalc {

// Low-frequency inductance of an air-core coil of one of three kinds, chosen
// with an option button: a single-layer cylindrical coil, or a toroid of
// circular or rectangular cross-section. Choosing a kind relabels the fields
// for its dimensions; the height field is shown for the rectangular toroid
// only, and keeps its text while hidden.
class Form11 final : public StandAloneCalculator {
    Q_OBJECT

public:
    static constexpr const char* kId = "form11";

    explicit Form11(ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its controls.
    static constexpr TextId kDiameterField{1};
    static constexpr TextId kSecondDimensionField{2};
    static constexpr TextId kTurnsField{3};
    static constexpr TextId kHeightField{4};
    static constexpr LabelId kDiameterCaption{1};
    static constexpr LabelId kSecondDimensionCaption{2};
    static constexpr LabelId kTurnsCaption{3};
    static constexpr LabelId kHeightCaption{4};
    static constexpr LabelId kInductanceCaption{5};
    static constexpr LabelId kInductanceValue{6};
    static constexpr CommandId kCalculate{1};
    static constexpr CommandId kReturn{2};
    static constexpr OptionId kCylindricalCoil{2};
    static constexpr OptionId kCircularToroid{3};
    static constexpr OptionId kRectangularToroid{4};
    // The options of coil kinds 1, 2 and 3.
    static constexpr OptionId kKindOptions[] = {kCylindricalCoil, kCircularToroid, kRectangularToroid};
    static constexpr ControlName kCoilFrame{"frame1"};

private:
    void ApplyKind(int kind);  // 1 to 3, the order of the options
    CalcTexts Inputs() const;  // the texts of the chosen kind's inputs

    QRadioButton* options_[3] = {};
};

}  // namespace corecalc
