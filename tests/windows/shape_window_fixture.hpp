// A shape calculator window under test on a fixed shape, with the error box
// replaced by a counter, helpers to reach its controls by name, and the
// check of what a failed Calculate leaves shown.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>
#include <utility>
#include <vector>

#include "calculators/effective_parameters.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"
#include "numbers/number_text.hpp"
#include "tests/windows/window_fixture.hpp"
#include "tests/shapes/worked_rows.hpp"

// Texts typed into fields: {{Form4::kTurnsField, "10"}, {Form4::kInductanceField, "2.5"}}.
using FieldTexts = std::vector<std::pair<corecalc::TextId, QString>>;
// Result labels, read together.
using Results = QList<corecalc::LabelId>;

// The dimension texts of a shape's worked row, each multiplied by scale.
inline QStringList WorkedDimensions(corecalc::CoreShape shape, float scale = 1) {
    for (const auto& row : corecalc::testing::kWorkedRows) {
        if (row.shape != shape) continue;
        QStringList texts;
        for (float value : row.fields) texts << QString::number(value * scale);
        return texts;
    }
    return {};
}

// What the frame shows for those dimensions: Ae, Le, Ve and C1.
inline QStringList FrameTexts(corecalc::CoreShape shape, const QStringList& dimensions) {
    std::vector<float> values;
    for (const QString& text : dimensions) values.push_back(text.toFloat());
    const corecalc::EffectiveParameters p = corecalc::ShapeEffectiveParameters(shape, values);
    QStringList texts;
    for (float value : {p.ae, p.le, p.ve, p.c1}) texts << QString::fromStdString(corecalc::ResultText(value));
    return texts;
}

template <typename Window>
struct ShapeWindowFixture : WindowFixture<Window> {
    using WindowFixture<Window>::window;
    using WindowFixture<Window>::Label;
    using WindowFixture<Window>::Text;
    using WindowFixture<Window>::Command;

    explicit ShapeWindowFixture(corecalc::CoreShape shape) : ShapeWindowFixture(static_cast<int>(shape)) {}
    explicit ShapeWindowFixture(int shape) : choice(shape) { window = new Window(choice, this->CountErrors()); }

    void Dimensions(const QStringList& texts) const {
        for (int i = 0; i < texts.size(); ++i) Text(Window::DimensionField(i + 1))->setText(texts[i]);
    }
    void Type(const FieldTexts& texts) const {
        for (const auto& [n, text] : texts) Text(n)->setText(text);
    }
    QStringList Texts(const Results& labels) const {
        QStringList texts;
        for (corecalc::LabelId id : labels) texts << Label(id)->text();
        return texts;
    }
    QStringList FrameValues() const {
        return Texts({Window::kAeValue, Window::kLeValue, Window::kVeValue, Window::kC1Value});
    }
    void Calculate() const { Command(Window::kCalculate)->click(); }

    // The names of the controls that Tab visits from the first dimension
    // field, until the focus comes back round.
    QStringList TabWalk() const {
        if (!this->ShowActive()) return {};
        return this->TabWalkFrom(Text(Window::DimensionField(1)));
    }

    corecalc::FixedShapeChoice choice;
};

// What a failed Calculate leaves shown. After one good calculation on the
// shape's worked dimensions, each bad set of the window's own inputs, typed
// with other valid dimensions, brings the error box, leaves the four new
// values of those dimensions shown and empties the window's own results:
// none of the earlier core stays beside the new figures. Then a dimension
// that is not a number, with the good own inputs, brings the error box and
// empties every label. Field texts are never changed.
template <typename Window>
void CheckFailures(corecalc::CoreShape shape, const FieldTexts& good, const Results& results,
                   const std::vector<FieldTexts>& bad) {
    ShapeWindowFixture<Window> f(shape);
    f.Dimensions(WorkedDimensions(shape));
    f.Type(good);
    f.Calculate();
    QCOMPARE(f.errors, 0);
    const QStringList own = f.Texts(results);
    for (const QString& text : own) QVERIFY(!text.isEmpty());

    const QStringList other = WorkedDimensions(shape, 2);
    const QStringList other_values = FrameTexts(shape, other);
    QVERIFY(other_values != f.FrameValues());
    int expected_errors = 0;
    for (const FieldTexts& inputs : bad) {
        f.Dimensions(WorkedDimensions(shape));
        f.Type(good);
        f.Calculate();  // back to the first values
        QCOMPARE(f.errors, expected_errors);
        f.Dimensions(other);
        f.Type(inputs);
        f.Calculate();
        QCOMPARE(f.errors, ++expected_errors);
        QCOMPARE(f.FrameValues(), other_values);
        for (const QString& text : f.Texts(results)) QCOMPARE(text, QString());
        for (const auto& [n, text] : inputs) QCOMPARE(f.Text(n)->text(), text);
    }

    f.Dimensions(WorkedDimensions(shape));
    f.Type(good);
    f.Calculate();
    QCOMPARE(f.Texts(results), own);
    QStringList broken = other;
    broken[0] = QStringLiteral("x");
    f.Dimensions(broken);
    f.Type(good);
    f.Calculate();
    QCOMPARE(f.errors, ++expected_errors);
    QCOMPARE(f.FrameValues(), QStringList({"", "", "", ""}));
    for (const QString& text : f.Texts(results)) QCOMPARE(text, QString());
    QCOMPARE(f.Text(Window::DimensionField(1))->text(), QStringLiteral("x"));
}
