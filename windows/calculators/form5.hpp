#pragma once

#include "windows/calculators/known_factor_options.hpp"

namespace corecalc {

// Inductance for a number of turns: the inductance L (mH) of N turns on the
// chosen core, knowing either its Ue or its AL.
class Form5 final : public KnownFactorCalculator {
    Q_OBJECT

public:
    explicit Form5(const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its own controls.
    static constexpr TextId kTurnsField{12};
    static constexpr LabelId kTurnsCaption{12};
    static constexpr LabelId kInductanceCaption{22};
    static constexpr LabelId kInductanceValue{23};
};

}  // namespace corecalc
