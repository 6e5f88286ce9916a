#pragma once

#include "windows/base/program_window.hpp"

namespace corecalc {

// The about window: what the program is for, where to ask and where to get
// the newest version, and the maker's rights.
class Form13 final : public ProgramWindow {
    Q_OBJECT

public:
    explicit Form13(QWidget* parent = nullptr);

    // Its controls: the notice over the background picture, and Return.
    static constexpr LabelId kNotice{1};
    static constexpr CommandId kReturn{1};
    static constexpr ControlName kBackground{"Background"};
};

}  // namespace corecalc
