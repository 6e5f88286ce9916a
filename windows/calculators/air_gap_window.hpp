#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "standard_cores/standard_core.hpp"
#include "windows/base/program_window.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace corecalc {

class StandardSizeBox;

// The air gap of a standard core set: AL from a gap, or the gap for a target
// AL, with fringing (calculators/air_gap.hpp), for a size chosen from the
// library's list. Opened from the main window or from the library, which it
// hides while it is open; it closes by Return, Escape or its close box.
// Return in a field calculates. A bad input brings one message box that
// names the field and why, and leaves every field as typed.
class AirGapWindow final : public ProgramWindow {
    Q_OBJECT

public:
    // Says what is wrong with the input, in a message box by default.
    using Complaint = std::function<void(QWidget* window, const QString& text)>;

    static constexpr ControlName kId{"AirGap"};
    static constexpr ControlName kSize{"GapSize"}, kSizeFigures{"GapSizeFigures"};
    static constexpr ControlName kKnowAl0{"KnowAl0"}, kKnowMui{"KnowMui"};
    static constexpr ControlName kAl0Field{"Al0Field"}, kMuiField{"MuiField"};
    static constexpr ControlName kCentreGap{"CentreGap"}, kSpacerGap{"SpacerGap"};
    static constexpr ControlName kFindAl{"FindAl"}, kFindGap{"FindGap"};
    static constexpr ControlName kGapField{"GapField"}, kTargetAlField{"TargetAlField"};
    static constexpr ControlName kCalculate{"Calculate"}, kReturn{"Return"};
    static constexpr ControlName kCoreLoss{"CoreLossButton"};
    // AL against the gap for the size and AL0 calculated, the gap marked.
    static constexpr ControlName kChart{"GapChart"};
    static constexpr ControlName kAlValue{"AlValue"}, kGapValue{"GapValue"}, kUeValue{"UeValue"},
        kFringingValue{"FringingValue"}, kAlNoFringingValue{"AlNoFringingValue"};

    // With `size` chosen, if the list holds it.
    explicit AirGapWindow(const standard_cores::StandardCore* size = nullptr, Complaint complain = {},
                          QWidget* parent = nullptr);

    void Calculate();

signals:
    // The core-loss button: the size chosen (null: none) and the μi typed
    // where that option is chosen and it reads.
    void CoreLossRequested(const standard_cores::StandardCore* size, std::optional<double> mu_i);

protected:
    void ReturnPressed() override { Calculate(); }

private:
    void ShowSizeFigures();
    void EmptyResults();
    void FollowOptions();

    Complaint complain_;
    StandardSizeBox* sizes_ = nullptr;
    class PlotWidget* chart_ = nullptr;
};

}  // namespace corecalc
