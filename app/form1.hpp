#pragma once

#include "windows/base/program_window.hpp"
#include <array>

#include "app/routes.hpp"

class QPushButton;
class QRadioButton;

namespace corecalc {

// The main window: ten calculation types, OK, Exit, Help, the banner strip.
// It is hidden while another window of the program is open, never closed
// before Exit, and keeps its selected type.
class Form1 final : public ProgramWindow {
    Q_OBJECT

public:
    static constexpr int kTypeCount = static_cast<int>(kRoutes.size());

    explicit Form1(QWidget* parent = nullptr);

    // Its controls: the option of each calculation type in kTypeFrame, OK,
    // Exit and Help, the two headlines, the logo and the picture strip, the
    // banner strip, the button that opens the library of standard cores, and
    // the one under it that opens the air-gap window.
    static constexpr OptionId TypeOption(CalculationType type) { return {static_cast<int>(type)}; }
    static constexpr ControlName kTypeFrame{"Frame1"};
    static constexpr CommandId kOk{1}, kExit{2}, kHelp{3};
    static constexpr LabelId kChineseHeadline{1}, kEnglishHeadline{2};
    static constexpr ControlName kLogo{"Image1"}, kStrip{"Image2"}, kBanner{"WebBrowser1"};
    static constexpr ControlName kLibrary{"Library"};
    static constexpr ControlName kAirGap{"AirGapButton"};
    static constexpr ControlName kCoreLoss{"CoreLossButton"};

    // The selected calculation type.
    CalculationType ChosenType() const;

    // The strip across the top where the banner page is shown.
    QWidget* BannerArea() const { return banner_; }

signals:
    void OkClicked();
    void HelpClicked();
    void LibraryClicked();
    void AirGapClicked();
    void CoreLossClicked();
    // Once, after the window has first been painted.
    void FirstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void ReturnPressed() override;
    // Exit ends the program, so it takes a deliberate click, not Escape.
    void EscapePressed() override {}

private:
    std::array<QRadioButton*, kTypeCount> options_{};
    QPushButton* ok_ = nullptr;
    QWidget* banner_ = nullptr;
    bool painted_ = false;
};

}  // namespace corecalc
