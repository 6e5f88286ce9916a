#pragma once

#include "calculators/permeability.hpp"
#include "windows/base/control_ids.hpp"

class QLabel;
class QRadioButton;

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

// Wires the two options and the caption, already built, and selects know Ue.
void SetUpKnownFactorOptions(QRadioButton* know_ue, QRadioButton* know_al, QLabel* caption);

// What the options say is known; know_ue is the first of them.
KnownFactor ChosenFactor(const QRadioButton* know_ue);

}  // namespace corecalc
