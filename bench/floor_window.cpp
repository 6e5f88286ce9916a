// The floors of the start-up measurement: a bare Qt Widgets program, one
// widget the size of the main window, that reports its first paint exactly as
// the program does. Built twice: floor_window draws no text;
// label_floor_window (CORECALC_FLOOR_LABEL) shows one label of Chinese text
// in the program's font, which adds what any window with the program's texts
// pays: font configuration and loading the CJK font.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/startup_report.hpp"
#ifdef CORECALC_FLOOR_LABEL
#include <QLabel>

#include "windows/base/twips_layout.hpp"
#endif

namespace {

class FloorWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (painted_) return;
        painted_ = true;
        // As the main window does: after this paint has reached the screen.
        QTimer::singleShot(0, this, &corecalc::ReportFirstPaint);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorWindow window;
    // The main window's client size: 11745 x 9315 twips.
    window.resize(783, 621);
#ifdef CORECALC_FLOOR_LABEL
    auto* label = new QLabel(QStringLiteral("计算磁芯的等效参数"), &window);
    label->setFont(corecalc::UiFont(12));
    label->move(16, 248);
#endif
    window.show();
    return app.exec();
}
