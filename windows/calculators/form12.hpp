#pragma once

#include "windows/calculators/stand_alone_calculator.hpp"

namespace corecalc {

// Temperature rise of a working core from its core loss per volume, its
// copper loss, its surface area and its effective volume.
class Form12 final : public StandAloneCalculator {
    Q_OBJECT

public:
    static constexpr const char* kId = "form12";

    explicit Form12(ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its controls.
    static constexpr TextId kVolumeLossField{1};
    static constexpr TextId kCopperLossField{2};
    static constexpr TextId kSurfaceAreaField{3};
    static constexpr TextId kVolumeField{4};
    static constexpr LabelId kVolumeLossCaption{1};
    static constexpr LabelId kCopperLossCaption{2};
    static constexpr LabelId kSurfaceAreaCaption{3};
    static constexpr LabelId kVolumeCaption{4};
    static constexpr LabelId kTemperatureRiseCaption{5};
    static constexpr LabelId kTemperatureRiseValue{6};
    static constexpr CommandId kCalculate{1};
    static constexpr CommandId kReturn{2};
};

}  // namespace corecalc
