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

#include "tests/windows/window_fixture.hpp"

template <typename Window>
struct StandAloneFixture : WindowFixture<Window> {
    using WindowFixture<Window>::window;
    using WindowFixture<Window>::Label;
    using WindowFixture<Window>::Text;
    using WindowFixture<Window>::Command;

    StandAloneFixture() { window = new Window(this->CountErrors()); }

    // Fills fields: {{Form12::kVolumeLossField, "100"}, {Form12::kSurfaceAreaField, "10"}}.
    void Type(std::initializer_list<std::pair<corecalc::TextId, const char*>> texts) const {
        for (const auto& [n, text] : texts) Text(n)->setText(QString::fromUtf8(text));
    }
    // The texts of Text1 to Text<count>.
    QStringList FieldTexts(int count) const {
        QStringList texts;
        for (int n = 1; n <= count; ++n) texts << Text(corecalc::TextId{n})->text();
        return texts;
    }

    // The names of the controls that Tab visits from the focused one, until
    // the focus comes back round.
    QStringList TabWalk() const { return this->TabWalkFrom(QApplication::focusWidget()); }
};
