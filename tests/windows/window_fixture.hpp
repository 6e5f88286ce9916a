// What the window fixtures share: a window under test whose error box is a
// counter, its controls by their identifiers, a walk of its Tab order, and a
// watchdog that fails the test on any window it did not expect.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>

#include "windows/base/control_ids.hpp"
#include "windows/base/data_error_box.hpp"
#include "tests/windows/modal_watchdog.hpp"

template <typename Window>
struct WindowFixture {
    WindowFixture() = default;
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;
    ~WindowFixture() { delete window.data(); }

    // The error box of the window under test: counts its reports.
    corecalc::ErrorReporter CountErrors() {
        return [this](QWidget*) { ++errors; };
    }

    // A control of the window under test; one it does not have ends the test
    // there, with its name.
    template <typename T = QWidget>
    T* Child(const corecalc::ControlName& name) const {
        const QString id = name.ToString();
        T* child = window->template findChild<T*>(id);
        if (child == nullptr) qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(id));
        return child;
    }
    QLabel* Label(corecalc::LabelId id) const { return Child<QLabel>(id); }
    QLineEdit* Text(corecalc::TextId id) const { return Child<QLineEdit>(id); }
    QPushButton* Command(corecalc::CommandId id) const { return Child<QPushButton>(id); }
    QRadioButton* Option(corecalc::OptionId id) const { return Child<QRadioButton>(id); }

    // Shows the window, makes it active and returns whether it got there.
    bool ShowActive() const {
        window->show();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }

    // The names of the controls that Tab visits from start, until the focus
    // comes back round.
    static QStringList TabWalkFrom(QWidget* start) {
        QStringList names;
        if (start == nullptr) return names;
        start->setFocus();
        names << start->objectName();
        for (int i = 0; i < 64; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start) break;
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    }

    ModalWatchdog watchdog;
    int errors = 0;
    QPointer<Window> window;
};
