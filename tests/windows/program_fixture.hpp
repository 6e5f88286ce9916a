// The whole program under test, driven through its windows as a user would:
// the navigator with scripted questions and a counting error box, the
// windows on screen by name, and their controls.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>
#include <QtTest>

#include "app/form1.hpp"
#include "app/navigator.hpp"
#include "tests/app/window_id.hpp"
#include "tests/windows/modal_watchdog.hpp"
#include "tests/windows/scripted_questions.hpp"
#include "windows/library/standard_size_box.hpp"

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

// A window of a standard size (the air gap, the core loss) opened from the
// main window, then from a library row by the library's button and by the
// row's context action: each time with the row's size, and closed back to
// where it came from as it was.
struct SizeWindowRoutes {
    QString window;
    corecalc::ControlName from_main;   // its button in Form1
    const char* library_button;        // in the library window
    const char* library_action;        // in the library table's context menu
    corecalc::ControlName size, back;  // its size list and its Return button
};
inline void CheckOpensFromMainAndLibrary(const SizeWindowRoutes& w) {
    Click("Form1", w.from_main);
    QCOMPARE(VisibleWindows(), QStringList({w.window}));
    Click(w.window, w.back);
    Settle();
    QCOMPARE(VisibleWindows(), QStringList({"Form1"}));

    Click("Form1", corecalc::Form1::kLibrary);
    auto* table = Control<QTableView>("CoreLibrary", "Cores");
    auto* filter = Control<QLineEdit>("CoreLibrary", "Filter");
    filter->setText(QStringLiteral("RM 8/I"));
    table->setCurrentIndex(table->model()->index(0, 0));
    Click("CoreLibrary", w.library_button);
    QCOMPARE(VisibleWindows(), QStringList({w.window}));
    QCOMPARE(Control<corecalc::StandardSizeBox>(w.window, w.size)->currentText(), QStringLiteral("RM 8/I"));
    Window(w.window)->close();
    Settle();
    QCOMPARE(VisibleWindows(), QStringList({"CoreLibrary"}));
    QCOMPARE(filter->text(), QStringLiteral("RM 8/I"));
    // The row's context menu does the same.
    auto* action = table->findChild<QAction*>(QString::fromLatin1(w.library_action));
    QVERIFY(action && table->actions().contains(action));
    action->trigger();
    QCOMPARE(VisibleWindows(), QStringList({w.window}));
    QCOMPARE(Control<corecalc::StandardSizeBox>(w.window, w.size)->currentText(), QStringLiteral("RM 8/I"));
    Window(w.window)->close();
    Settle();
    Window("CoreLibrary")->close();
    Settle();
}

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
