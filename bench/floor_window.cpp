// The floor of the start-up measurement: a bare Qt Widgets program, one
// widget the size of the main window and nothing else, that reports its first
// paint exactly as the program does.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/startup_report.hpp"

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
    window.show();
    return app.exec();
}
