#pragma once

#include <QWidget>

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
    virtual void ReturnPressed() {}
    virtual void EscapePressed() { close(); }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace corecalc
