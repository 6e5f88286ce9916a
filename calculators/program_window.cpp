#include "calculators/program_window.hpp"

#include <QCloseEvent>
#include <QKeyEvent>

namespace corecalc {

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ReturnPressed();
            return;
        case Qt::Key_Escape:
            EscapePressed();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

}  // namespace corecalc
