#pragma once

#include "windows/calculators/known_factor_options.hpp"

namespace corecalc {

// Turns for a required inductance: the number of turns N (not rounded to a
// whole turn) that gives the inductance L (mH) on the chosen core, knowing
// either its Ue or its AL.
class Form8 final : public KnownFactorCalculator {
    Q_OBJECT

public:
    explicit Form8(const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its own controls.
    static constexpr TextId kInductanceField{12};
    static constexpr LabelId kInductanceCaption{12};
    static constexpr LabelId kTurnsCaption{22};
    static constexpr LabelId kTurnsValue{23};
};

}  // namespace corecalc
