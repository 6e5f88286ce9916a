#pragma once

#include "windows/base/program_window.hpp"
#include <array>

#include "calculators/shape_choice.hpp"

class QRadioButton;

namespace corecalc {

// The shape chooser: 22 options, OK and Return. Opened fresh each time with
// shape 1 selected; a shape calculator asks it for the chosen shape while it
// stays open but hidden behind the calculator.
class Form2 final : public ProgramWindow, public ShapeChoice {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    // Its controls: the option of each shape in kShapeFrame, OK and Return.
    static constexpr OptionId ShapeOption(CoreShape shape) { return {static_cast<int>(shape)}; }
    static constexpr ControlName kShapeFrame{"Frame1"};
    static constexpr CommandId kOk{1}, kReturn{2};

    std::optional<CoreShape> Chosen() const override;

signals:
    void OkClicked();

protected:
    void ReturnPressed() override { emit OkClicked(); }

private:
    std::array<QRadioButton*, kShapeCount> options_{};
};

}  // namespace corecalc
