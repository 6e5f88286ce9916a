// A stand-alone calculator window under test, with the error box replaced by
// a counter, and helpers to reach its controls by name.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>

template <typename Window>
struct StandAloneFixture {
    StandAloneFixture() : window(new Window([this](QWidget*) { ++errors; })) {}
    ~StandAloneFixture() { delete window.data(); }

    template <typename T = QWidget>
    T* Child(const QString& name) const {
        return window->template findChild<T*>(name);
    }
    QLabel* Label(int n) const { return Child<QLabel>(QStringLiteral("Label%1").arg(n)); }
    QLineEdit* Text(int n) const { return Child<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QPushButton* Command(int n) const { return Child<QPushButton>(QStringLiteral("Command%1").arg(n)); }

    // Fills fields by number: {{1, "100"}, {3, "10"}}.
    void Type(std::initializer_list<std::pair<int, const char*>> texts) const {
        for (const auto& [n, text] : texts) Text(n)->setText(QString::fromUtf8(text));
    }
    QStringList FieldTexts(int count) const {
        QStringList texts;
        for (int n = 1; n <= count; ++n) texts << Text(n)->text();
        return texts;
    }

    // Shows the window, makes it active and returns whether it got there.
    bool ShowActive() const {
        window->show();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }

    // The names of the controls that Tab visits from the focused one, until
    // the focus comes back round.
    QStringList TabWalk() const {
        QStringList names;
        QWidget* start = QApplication::focusWidget();
        if (start == nullptr) return names;
        names << start->objectName();
        for (int i = 0; i < 64; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start) break;
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    }

    int errors = 0;
    QPointer<Window> window;
};
