#pragma once

#include <QWidget>
#include <string>

#include "windows/base/control_ids.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corecalc {

// A top-level window of the program. It says when it has closed, and its
// keyboard works as in a dialog: Return or Enter that no focused button takes
// does the window's default action, Escape does what its Return button does.
class ProgramWindow : public QWidget {
    Q_OBJECT

public:
    explicit ProgramWindow(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    // The window has closed, by a button, Escape or its close box.
    void Closed();

protected:
    // Controls by their identifiers; the text of a field as typed (UTF-8).
    // A control the window does not have ends the program at once, with its
    // name: it is a fault in the window's code, not a state to handle.
    QLineEdit* Field(TextId id) const;
    std::string Text(TextId id) const;
    QLabel* Label(LabelId id) const;
    QPushButton* Command(CommandId id) const;
    QRadioButton* Option(OptionId id) const;
    template <typename T>
    T* Control(const ControlName& name) const;

    virtual void ReturnPressed() {}
    virtual void EscapePressed() { close(); }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] void NoSuchControl(const QString& name) const;
};

template <typename T>
T* ProgramWindow::Control(const ControlName& name) const {
    const QString id = name.ToString();
    T* control = findChild<T*>(id);
    if (control == nullptr) NoSuchControl(id);
    return control;
}

}  // namespace corecalc
