#pragma once

#include "windows/calculators/stand_alone_calculator.hpp"

namespace corecalc {

// Amplitude permeability Ua and saturation flux density Bs, each measured on
// an instrument in two steps: the window gives the quantity to set, the user
// types what the instrument reads, the window gives the result. The upper
// half is Ua, the lower half Bs; each of the four Calculate buttons reads
// only its own fields and writes only its own value.
class Form10 final : public StandAloneCalculator {
    Q_OBJECT

public:
    static constexpr const char* kId = "form10";

    explicit Form10(ErrorReporter report_error = DataErrorBox, QWidget* parent = nullptr);

    // Its controls.
    static constexpr TextId kBmField{1};
    static constexpr TextId kUaFrequencyField{2};
    static constexpr TextId kUaTurnsField{3};
    static constexpr TextId kUaAeField{4};
    static constexpr TextId kUaLeField{5};
    static constexpr TextId kInstrumentCurrentField{6};
    static constexpr TextId kFieldStrengthField{7};
    static constexpr TextId kBsFrequencyField{8};
    static constexpr TextId kBsTurnsField{9};
    static constexpr TextId kBsAeField{10};
    static constexpr TextId kBsLeField{11};
    static constexpr TextId kInstrumentVoltageField{12};
    static constexpr LabelId kUaHeading{21};
    static constexpr LabelId kBmCaption{1};
    static constexpr LabelId kUaFrequencyCaption{2};
    static constexpr LabelId kUaTurnsCaption{3};
    static constexpr LabelId kUaAeCaption{4};
    static constexpr LabelId kUaLeCaption{5};
    static constexpr LabelId kInstrumentCurrentCaption{6};
    static constexpr LabelId kUaSteps{23};
    static constexpr LabelId kVoltageCaption{13};
    static constexpr LabelId kVoltageValue{15};
    static constexpr LabelId kUaCaption{14};
    static constexpr LabelId kUaValue{16};
    static constexpr LabelId kBsHeading{22};
    static constexpr LabelId kFieldStrengthCaption{7};
    static constexpr LabelId kBsFrequencyCaption{8};
    static constexpr LabelId kBsTurnsCaption{9};
    static constexpr LabelId kBsAeCaption{10};
    static constexpr LabelId kBsLeCaption{11};
    static constexpr LabelId kInstrumentVoltageCaption{12};
    static constexpr LabelId kBsSteps{24};
    static constexpr LabelId kCurrentCaption{17};
    static constexpr LabelId kCurrentValue{19};
    static constexpr LabelId kBsCaption{18};
    static constexpr LabelId kBsValue{20};
    static constexpr CommandId kCalculateVoltage{1};
    static constexpr CommandId kCalculateUa{2};
    static constexpr CommandId kUaReturn{3};
    static constexpr CommandId kCalculateCurrent{4};
    static constexpr CommandId kCalculateBs{5};
    static constexpr CommandId kBsReturn{6};
    static constexpr ControlName kDivider{"Line1"};
};

}  // namespace corecalc
