#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <QStringList>

#include "app/form1.hpp"
#include "app/form2.hpp"
#include "app/questions.hpp"
#include "windows/base/data_error_box.hpp"
#include "app/routes.hpp"
#include "shapes/catalogue.hpp"
#include "standard_cores/standard_core.hpp"

namespace corecalc {

class CoreLibraryWindow;
class ShapeCalculator;

// Hands the screen from window to window. Apart from message boxes exactly
// one window is visible: the main window, the chooser, a calculator or the
// about window, or the library of standard cores. The main window is only hidden; the chooser and each
// calculator are created fresh when they open and discarded when they close.
class Navigator final : public QObject {
    Q_OBJECT

public:
    Navigator(Questions& questions, ErrorReporter report_error);
    ~Navigator() override;

    Form1* MainWindow() const { return main_; }
    Form2* Chooser() const { return chooser_; }

    void Start();

private:
    void MainOk();
    void ChooserOk();
    void ShowAbout();
    // The library of standard cores, from the main menu or from a shape
    // calculator; closing it shows the window it came from as it was.
    void ShowLibraryFromMenu();
    // The core-loss window over `from`, which it hides until it closes.
    void ShowCoreLoss(QWidget* from, const standard_cores::StandardCore* size, std::optional<double> mu_i);
    void ShowLibrary(QWidget* from, CoreLibraryWindow* library);
    // The air-gap window, from the main menu or the library, with a size
    // chosen or none; closing it shows the window it came from as it was.
    void ShowAirGap(QWidget* from, const standard_cores::StandardCore* size);
    // The chooser, before the shape calculator `then` (the menu asked its
    // route's question already) or before the question its OK asks.
    void OpenChooser(std::optional<ShapeWindow> then = std::nullopt);
    void OpenShapeCalculator(ShapeWindow window);
    void OpenStandAlone(StandAloneWindow window);
    // Opens a calculator the main menu leads to: a stand-alone one at once, a
    // shape calculator through the chooser.
    void OpenFromMenu(CalculatorWindow window);
    // Hides the window it came from, then shows the new one.
    void Hand(QWidget* from, QWidget* to);

    Questions& questions_;
    ErrorReporter report_error_;
    Form1* main_;
    QPointer<Form2> chooser_;
    std::optional<ShapeWindow> after_chooser_;  // the calculator the open chooser leads to, when decided
    QPointer<QWidget> open_;                    // the calculator or about window on screen or under the library, if any
    QPointer<CoreLibraryWindow> library_;
    bool iec_basis_ = false;  // the basis last chosen in a shape window: IEC 60205, or classic
};

}  // namespace corecalc
