// Result labels with numbers too long for them: a value grows only into free
// space, is cut visibly in the middle where it still does not fit, and keeps
// the whole number in its text, its tooltip and its selection.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <limits>

#include "windows/calculators/form10.hpp"
#include "windows/calculators/form11.hpp"
#include "windows/calculators/form12.hpp"
#include "windows/calculators/form3.hpp"
#include "windows/calculators/form4.hpp"
#include "windows/calculators/form5.hpp"
#include "windows/calculators/form6.hpp"
#include "windows/calculators/form7.hpp"
#include "windows/calculators/form8.hpp"
#include "windows/calculators/form9.hpp"
#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"
#include "numbers/number_text.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

namespace {

// Every value label of the window that would be shown: within its parent,
// over no other visible control, and drawing either its whole text or a cut
// form that reads as cut (the lead of the text, "…", the tail of the text)
// and fits. The whole number stays its text and, when long, its tooltip.
void CheckNothingHidden(QWidget* window) {
    for (ValueLabel* value : window->findChildren<ValueLabel*>()) {
        if (!value->isVisibleTo(window)) continue;
        const QString name = value->objectName();
        QWidget* parent = value->parentWidget();
        QVERIFY2(value->geometry().right() < parent->width(), qPrintable(name));
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == value || !other->isVisibleTo(window)) continue;
            QVERIFY2(!value->geometry().intersects(other->geometry()),
                     qPrintable(name + QStringLiteral(" covers ") + other->objectName()));
        }
        const QString text = value->text(), shown = value->ShownText();
        QVERIFY2(value->fontMetrics().horizontalAdvance(shown) < value->width(), qPrintable(name));
        if (!value->IsCut()) {
            QCOMPARE(shown, text);
            continue;
        }
        QCOMPARE(value->toolTip(), text);
        const QStringList parts = shown.split(QChar(0x2026));
        QCOMPARE(parts.size(), 2);
        QVERIFY2(!parts[0].isEmpty() && text.startsWith(parts[0]), qPrintable(shown));
        QVERIFY2(!parts[1].isEmpty() && text.endsWith(parts[1]), qPrintable(shown));
        QVERIFY2(parts[0].size() + parts[1].size() < text.size(), qPrintable(shown));
    }
}

// The widths a window's value labels have.
QList<int> Widths(QWidget* window) {
    QList<int> widths;
    for (ValueLabel* value : window->findChildren<ValueLabel*>()) widths << value->width();
    return widths;
}

// Every value label of the window showing the longest result text there is.
void CheckLongestEverywhere(QWidget* window) {
    const QString longest = QString::fromStdString(ResultText(-std::numeric_limits<float>::denorm_min()));
    const QList<ValueLabel*> values = window->findChildren<ValueLabel*>();
    QVERIFY2(!values.isEmpty(), qPrintable(window->objectName()));
    for (ValueLabel* value : values) SetValueText(value, longest);
    CheckNothingHidden(window);
}

template <typename Window>
void CheckShapeWindow(corecalc::CoreShape shape) {
    ShapeWindowFixture<Window> f(shape);
    CheckLongestEverywhere(f.window);
}

}  // namespace

class ValueLabelTest : public QObject {
    Q_OBJECT

private slots:
    void form4TinyCoreCoversNoCaptionOrValue() {
        ShapeWindowFixture<Form4> f(CoreShape::EeEf);
        f.Dimensions({"40", "28", "1e-16", "1e-16", "10", "17"});
        f.Type({{Form4::kTurnsField, "10"}, {Form4::kInductanceField, "2.5"}});
        f.Calculate();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.Label(Form4::kAlValue)->text(), QStringLiteral("25000"));
        QVERIFY(f.Label(Form4::kUeValue)->text().size() > 30);                                 // Ue, some 1e36
        QVERIFY(f.Label(Form4::kAeValue)->text().startsWith(QStringLiteral("0.0000000000")));  // Ae 1e-32
        // Laid out before the window is shown, and the same once it is.
        CheckNothingHidden(f.window);
        QVERIFY(!f.Label(Form4::kUeValue)->geometry().intersects(f.Label(Form4::kAlCaption)->geometry()));
        QVERIFY(!f.Label(Form4::kAeValue)->geometry().intersects(f.Label(Form4::kVeValue)->geometry()));
        const QList<int> widths = Widths(f.window);
        QVERIFY(f.ShowActive());
        CheckNothingHidden(f.window);
        QCOMPARE(Widths(f.window), widths);
        for (LabelId n : {Form4::kAeValue, Form4::kVeValue, Form4::kC1Value, Form4::kUeValue}) {
            auto* value = qobject_cast<ValueLabel*>(f.Label(n));
            QVERIFY2(value->IsCut(), qPrintable(value->objectName()));
            QCOMPARE(value->toolTip(), value->text());
        }
    }

    void aControlShownOrHiddenBesideAValueRefitsIt() {
        ShapeWindowFixture<Form4> f(CoreShape::EeEf);
        f.Dimensions({"40", "28", "1e-16", "1e-16", "10", "17"});
        f.Type({{Form4::kTurnsField, "10"}, {Form4::kInductanceField, "2.5"}});
        f.Calculate();
        const int width = f.Label(Form4::kUeValue)->width();
        // With "AL：" gone, Ue takes the free space up to the AL value.
        f.Label(Form4::kAlCaption)->hide();
        QVERIFY(f.Label(Form4::kUeValue)->width() > width);
        CheckNothingHidden(f.window);
        f.Label(Form4::kAlCaption)->show();
        QCOMPARE(f.Label(Form4::kUeValue)->width(), width);
        CheckNothingHidden(f.window);
    }

    void form3LongAeLeavesVeShown() {
        ShapeWindowFixture<Form3> f(CoreShape::Ft);
        f.Dimensions({"1", "1", "-1e19", "3.4e19", "1", "1"});
        f.Calculate();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.Label(Form3::kAeValue)->text().size(), 39);  // Ae 3.4e38
        QCOMPARE(f.Label(Form3::kVeValue)->text(), QStringLiteral("0"));
        CheckNothingHidden(f.window);
        QVERIFY(!f.Label(Form3::kAeValue)->geometry().intersects(f.Label(Form3::kVeValue)->geometry()));
    }

    void theLongestResultText() {
        // The negative smallest denormal: Ae = (F - E - C) x D with D = 1.4e-45.
        const QString longest = QString::fromStdString(ResultText(-std::numeric_limits<float>::denorm_min()));
        QCOMPARE(longest.size(), 54);
        ShapeWindowFixture<Form3> f(CoreShape::Ft);
        f.Dimensions({"0", "0", "1", "1.4e-45", "0", "0"});
        f.Calculate();
        QCOMPARE(f.errors, 0);
        auto* ae = qobject_cast<ValueLabel*>(f.Label(Form3::kAeValue));
        QCOMPARE(ae->text(), longest);
        QVERIFY(ae->IsCut());
        QVERIFY(ae->ShownText().startsWith(QStringLiteral("-0")));
        QVERIFY(ae->ShownText().endsWith(QStringLiteral("8")));
        CheckNothingHidden(f.window);
        // Every value label of the window with that text: none covers another.
        for (ValueLabel* value : f.window->findChildren<ValueLabel*>()) SetValueText(value, longest);
        CheckNothingHidden(f.window);
    }

    void noWindowHasAValueThatCoversAnother() {
        for (const CoreShape shape : {CoreShape::EeEf, CoreShape::Efd2, CoreShape::PotCore2}) {
            CheckShapeWindow<Form3>(shape);
            CheckShapeWindow<Form4>(shape);
            CheckShapeWindow<Form5>(shape);
            CheckShapeWindow<Form6>(shape);
            CheckShapeWindow<Form7>(shape);
            CheckShapeWindow<Form8>(shape);
            CheckShapeWindow<Form9>(shape);
        }
        Form10 form10([](QWidget*) {});
        CheckLongestEverywhere(&form10);
        Form11 form11([](QWidget*) {});
        CheckLongestEverywhere(&form11);
        Form12 form12([](QWidget*) {});
        CheckLongestEverywhere(&form12);
    }

    void aCutNumberIsSelectedAndCopiedWhole() {
        ShapeWindowFixture<Form3> f(CoreShape::Ft);
        f.Dimensions({"0", "0", "1", "1.4e-45", "0", "0"});
        f.Calculate();
        QVERIFY(f.ShowActive());
        auto* ae = qobject_cast<ValueLabel*>(f.Label(Form3::kAeValue));
        QVERIFY(ae->IsCut());
        QTest::mouseClick(ae, Qt::LeftButton, {}, QPoint(4, ae->height() / 2));
        QCOMPARE(ae->selectedText(), ae->text());
        // A drag over part of it still selects the whole number.
        QTest::mousePress(ae, Qt::LeftButton, {}, QPoint(2, ae->height() / 2));
        QTest::mouseMove(ae, QPoint(ae->width() / 2, ae->height() / 2));
        QTest::mouseRelease(ae, Qt::LeftButton, {}, QPoint(ae->width() / 2, ae->height() / 2));
        QCOMPARE(ae->selectedText(), ae->text());
        QTest::keyClick(ae, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), ae->text());
        // A number that fits has no tooltip and is drawn whole.
        f.Dimensions({"40", "20", "8", "15", "10", "30"});
        f.Calculate();
        QCOMPARE(ae->text(), QStringLiteral("180"));
        QVERIFY(!ae->IsCut());
        QVERIFY(ae->toolTip().isEmpty());
    }
};

CORECALC_TEST_MAIN(ValueLabelTest)
#include "value_label_test.moc"
