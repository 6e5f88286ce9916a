#include "windows/base/program_window.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

namespace corecalc {

QLineEdit* ProgramWindow::Field(TextId id) const { return Control<QLineEdit>(id); }

std::string ProgramWindow::Text(TextId id) const { return Field(id)->text().toStdString(); }

QLabel* ProgramWindow::Label(LabelId id) const { return Control<QLabel>(id); }

QPushButton* ProgramWindow::Command(CommandId id) const { return Control<QPushButton>(id); }

QRadioButton* ProgramWindow::Option(OptionId id) const { return Control<QRadioButton>(id); }

void ProgramWindow::NoSuchControl(const QString& name) const {
    qFatal("window %s has no control %s", qPrintable(objectName()), qPrintable(name));
    std::abort();
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: ReturnPressed(); return;
        case Qt::Key_Escape: EscapePressed(); return;
        default: QWidget::keyPressEvent(event);
    }
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

}  // namespace corecalc
