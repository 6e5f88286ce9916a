#pragma once

#include "calculators/permeability.hpp"
#include "windows/base/control_ids.hpp"
#include "windows/calculators/shape_calculator.hpp"

namespace corecalc {

// The choice of Form5 and form8 between a known Ue and a known AL: kKnowUe
// and kKnowAl in kFactorFrame, with kFactorCaption naming what kFactorField
// holds, "Ue：" or "AL：". Only the caption follows the choice; the text
// typed in the field stays and is read as the option chosen at Calculate says.
struct KnownFactorControls {
    static constexpr ControlName kFactorFrame{"Frame1"};
    static constexpr OptionId kKnowUe{1}, kKnowAl{2};
    static constexpr LabelId kFactorCaption{13};
    static constexpr TextId kFactorField{13};
};

// A shape calculator whose own calculation stands on a known Ue or a known
// AL, as the choice says: the factor goes to the calculation as "ue" or
// "al", and with AL the core's figures play no part in the result.
class KnownFactorCalculator : public ShapeCalculator, public KnownFactorControls {
protected:
    using ShapeCalculator::ShapeCalculator;

    // Wires the two options and the caption, once the window's own controls
    // are built, and selects know Ue.
    void SetUpKnownFactorOptions();

private:
    KnownFactor ChosenFactor() const;
    CalcTexts OwnTexts() const override;
    bool OwnResultsRestOnBasis() const override;
};

}  // namespace corecalc
