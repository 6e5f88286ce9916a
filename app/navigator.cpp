#include "app/navigator.hpp"

#include <QApplication>

#include "app/form13.hpp"
#include "windows/calculators/air_gap_window.hpp"
#include "windows/calculators/core_loss_window.hpp"
#include "windows/library/materials_window.hpp"
#include "windows/library/core_library_window.hpp"
#include "windows/calculators/shape_calculator.hpp"
#include "windows/calculators/stand_alone_calculator.hpp"

namespace corecalc {

Navigator::Navigator(Questions& questions, ErrorReporter report_error)
    : questions_(questions), report_error_(std::move(report_error)), main_(new Form1) {
    connect(main_, &Form1::OkClicked, this, &Navigator::MainOk);
    connect(main_, &Form1::HelpClicked, this, &Navigator::ShowAbout);
    connect(main_, &Form1::LibraryClicked, this, &Navigator::ShowLibraryFromMenu);
    connect(main_, &Form1::AirGapClicked, this, [this] { ShowAirGap(main_, nullptr); });
    connect(main_, &Form1::CoreLossClicked, this, [this] { ShowCoreLoss(main_, nullptr, std::nullopt); });
    connect(main_, &Form1::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

Navigator::~Navigator() {
    delete library_.data();
    delete open_.data();
    delete chooser_.data();
    delete main_;
}

void Navigator::Start() { main_->show(); }

void Navigator::Hand(QWidget* from, QWidget* to) {
    if (from != nullptr) from->hide();
    if (to != chooser_) open_ = to;
    to->show();
    to->activateWindow();
}

void Navigator::MainOk() {
    const Route& route = RouteOf(main_->ChosenType());
    if (route.chooser_first) {
        OpenChooser();
        return;
    }
    OpenFromMenu(WindowFor(route, route.question && questions_.Ask(main_, *route.question)));
}

void Navigator::OpenFromMenu(CalculatorWindow window) {
    if (const auto* stand_alone = std::get_if<StandAloneWindow>(&window)) {
        OpenStandAlone(*stand_alone);
    } else {
        OpenChooser(std::get<ShapeWindow>(window));
    }
}

void Navigator::OpenChooser(std::optional<ShapeWindow> then) {
    after_chooser_ = then;
    chooser_ = new Form2;
    connect(chooser_, &Form2::OkClicked, this, &Navigator::ChooserOk);
    connect(chooser_, &Form2::Closed, main_, &QWidget::show);
    Hand(main_, chooser_);
}

void Navigator::ChooserOk() {
    if (after_chooser_) {
        OpenShapeCalculator(*after_chooser_);
        return;
    }
    // The chooser asks its route's question.
    const Route& route = RouteOf(main_->ChosenType());
    const bool yes = route.question && questions_.Ask(chooser_, *route.question);
    OpenShapeCalculator(std::get<ShapeWindow>(WindowFor(route, yes)));
}

void Navigator::OpenShapeCalculator(ShapeWindow window) {
    if (chooser_.isNull()) return;
    ShapeCalculator* calculator = MakeShapeWindow(window, *chooser_, report_error_);
    // Every shape window opens on the basis last chosen in one.
    calculator->SetIecBasisWanted(iec_basis_);
    connect(calculator, &ShapeCalculator::IecBasisChosen, this, [this](bool iec) { iec_basis_ = iec; });
    // Closing a calculator leads to the main menu, never back to the chooser.
    connect(calculator, &ShapeCalculator::Closed, this, [this] {
        main_->show();
        if (!chooser_.isNull()) chooser_->close();
    });
    connect(calculator, &ShapeCalculator::LibraryClicked, this,
            [this, calculator](const CalculatorFields& from) { ShowLibrary(calculator, new CoreLibraryWindow(from)); });
    Hand(chooser_, calculator);
}

void Navigator::OpenStandAlone(StandAloneWindow window) {
    StandAloneCalculator* calculator = StandAloneWindowOf(window).make(report_error_);
    connect(calculator, &StandAloneCalculator::Closed, main_, &QWidget::show);
    Hand(main_, calculator);
}

void Navigator::ShowAbout() {
    auto* about = new Form13;
    connect(about, &Form13::Closed, main_, &QWidget::show);
    Hand(main_, about);
}

// The library is made when its button is pressed, never before: nothing of
// it is figured out while the main window starts.
void Navigator::ShowLibraryFromMenu() { ShowLibrary(main_, new CoreLibraryWindow); }

namespace {

// A window over `from`, which is only hidden while it is open, so that it
// comes back as it was when the window closes.
void HandOver(QWidget* from, ProgramWindow* to) {
    QObject::connect(to, &ProgramWindow::Closed, from, [from] {
        from->show();
        from->activateWindow();
    });
    from->hide();
    to->show();
    to->activateWindow();
}

}  // namespace

void Navigator::ShowCoreLoss(QWidget* from, const standard_cores::StandardCore* size, std::optional<double> mu_i) {
    HandOver(from, new CoreLossWindow(size, mu_i));
}

void Navigator::ShowAirGap(QWidget* from, const standard_cores::StandardCore* size) {
    auto* air_gap = new AirGapWindow(size);
    connect(air_gap, &AirGapWindow::CoreLossRequested, this,
            [this, air_gap](const standard_cores::StandardCore* chosen, std::optional<double> mu_i) {
                ShowCoreLoss(air_gap, chosen, mu_i);
            });
    HandOver(from, air_gap);
}

void Navigator::ShowLibrary(QWidget* from, CoreLibraryWindow* library) {
    library_ = library;
    connect(library, &CoreLibraryWindow::AirGapRequested, this,
            [this, library](const standard_cores::StandardCore* size) { ShowAirGap(library, size); });
    connect(library, &CoreLibraryWindow::CoreLossRequested, this,
            [this, library](const standard_cores::StandardCore* size) { ShowCoreLoss(library, size, std::nullopt); });
    connect(library, &CoreLibraryWindow::MaterialsRequested, this,
            [library] { HandOver(library, new MaterialsWindow); });
    HandOver(from, library);
}

}  // namespace corecalc
