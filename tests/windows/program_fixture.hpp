// The whole program under test, driven through its windows as a user would:
// the navigator with scripted questions and a counting error box, the
// windows on screen by name, and their controls.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>

#include "app/navigator.hpp"
#include "tests/app/window_id.hpp"
#include "tests/windows/modal_watchdog.hpp"
#include "tests/windows/scripted_questions.hpp"

// The objectNames of the windows on screen, sorted.
inline QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) names << w->objectName();
    }
    names.sort();
    return names;
}

// An open window by its objectName, shown or hidden; nullptr when none is open.
inline QWidget* Window(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) return w;
    }
    return nullptr;
}

// A control of an open window; a window that is not open, or a control it
// does not have, ends the test there, with the names.
template <typename T = QPushButton>
T* Control(const QString& window, const corecalc::ControlName& name) {
    QWidget* w = Window(window);
    T* control = w == nullptr ? nullptr : w->findChild<T*>(name.ToString());
    if (control == nullptr) qFatal("no control %s in a window %s", qPrintable(name.ToString()), qPrintable(window));
    return control;
}

inline void Click(const QString& window, const corecalc::ControlName& button) { Control(window, button)->click(); }

// Waits until the windows closed by the last step have been discarded.
inline void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Program {
    Program() : navigator(questions, [this](QWidget*) { ++errors; }) { navigator.Start(); }
    void ChooseType(corecalc::CalculationType type) {
        Control<QRadioButton>("Form1", corecalc::Form1::TypeOption(type))->setChecked(true);
    }
    void ChooseShape(int shape) {
        Control<QRadioButton>("Form2", corecalc::Form2::ShapeOption(corecalc::CoreShape(shape)))->setChecked(true);
    }
    // From the menu through the chooser to the shape calculator of a route
    // (answering its question, if any, with yes), on a shape.
    QWidget* OpenShapeCalculator(corecalc::CalculationType type, bool yes, corecalc::CoreShape shape) {
        ChooseType(type);
        const corecalc::Route& route = corecalc::RouteOf(type);
        if (route.question) questions.answers = {yes};
        Click("Form1", corecalc::Form1::kOk);
        ChooseShape(static_cast<int>(shape));
        Click("Form2", corecalc::Form2::kOk);
        return Window(QString::fromLatin1(corecalc::WindowId(corecalc::WindowFor(route, yes))));
    }

    ModalWatchdog watchdog;
    ScriptedQuestions questions;
    int errors = 0;
    corecalc::Navigator navigator;
};
