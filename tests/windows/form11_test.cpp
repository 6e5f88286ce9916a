/*
 * Checks the Form11 inductance calculator, where three option buttons choose the coil kind and one
 * set of fields and one button serve them all. Choosing a kind changes the captions and shows or
 * hides the height field, while the typed texts and the last result stay until the next
 * calculation. The tests number the kinds from 1 to 3 and turn that into an array index where
 * needed. Tests that calculate without choosing a kind rely on the window opening on kind 1.
 */
#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

#include "windows/calculators/form11.hpp"
#include "stand_alone_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using Fixture = StandAloneFixture<Form11>;

namespace {

// Takes a kind from 1 to 3; 0 would index before the array. The kind is not the number in the
// widget's name: the tab walk below shows kind 1 as Option2 and kind 3 as Option4.
QRadioButton* Option(const Fixture& f, int kind) { return f.Option(Form11::kKindOptions[kind - 1]); }

// Returns the captions in the order of the four fields, the same order as the rows of expected
// texts.
QStringList Captions(const Fixture& f) {
    return {f.Label(Form11::kDiameterCaption)->text(), f.Label(Form11::kSecondDimensionCaption)->text(),
            f.Label(Form11::kTurnsCaption)->text(), f.Label(Form11::kHeightCaption)->text()};
}

}  // namespace

class Form11Test : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheFirstKind() {
        Fixture f;
        for (int kind = 1; kind <= 3; ++kind) QCOMPARE(Option(f, kind)->isChecked(), kind == 1);
    }

    void eachKindLabelsItsFields() {
        Fixture f;
        // Compared character for character, runs of spaces included: the turns caption of kind 2
        // has one space fewer than those of kinds 1 and 3.
        const QStringList kinds[] = {
            {"圆柱线圈平均直径D(m)：                       (average diameter of column turn)",
             "绕成线圈的长度l(m)：      (length of turn)", "匝数N：         (No. of Turns)", ""},
            {"绕成的圆截面直径D1(m)：                (Around 10% of the diameter circular section)",
             "环形的平均直径D2(m)：      (average diameter of circle)", "匝数N：        (No. of Turns)", ""},
            {"绕成环形线圈外径D(m)：                       (outer diameter of circle turn)",
             "绕成环形线圈内径d(m)：          (inner diameter of circle turn)", "匝数N：         (No. of Turns)",
             "绕成环形线圈高度h(m)：(height of of circle turn)"},
        };
        QCOMPARE(Captions(f), kinds[0]);  // as opened
        // Starts with 3 because kind 1 is already chosen on opening. The sequence then returns to
        // 1 and jumps straight to 3, so the height field is seen both going and coming back.
        for (const int kind : {3, 2, 1, 3}) {
            Option(f, kind)->click();
            QCOMPARE(Captions(f), kinds[kind - 1]);
            // isVisibleTo asks whether the field would show if the window did, so the test works
            // without showing the window; isVisible would be false throughout.
            for (int n = 1; n <= 3; ++n) QVERIFY(f.Text(TextId{n})->isVisibleTo(f.window));
            QCOMPARE(f.Text(Form11::kHeightField)->isVisibleTo(f.window), kind == 3);
            QVERIFY(f.Label(Form11::kHeightCaption)->isVisibleTo(f.window));  // stays in place, empty for kinds 1 and 2
        }
    }

    void switchingKindsTouchesNoTextAndNoResult() {
        Fixture f;
        // Kind 3 is used because it reads all four fields, so there is a height text that could
        // get lost when the field is hidden.
        Option(f, 3)->click();
        f.Type({{Form11::kDiameterField, "0.04"},
                {Form11::kSecondDimensionField, "0.02"},
                {Form11::kTurnsField, "100"},
                {Form11::kHeightField, "0.01"}});
        f.Command(Form11::kCalculate)->click();
        QCOMPARE(f.Label(Form11::kInductanceValue)->text(), QStringLiteral("13.86294"));
        Option(f, 1)->click();
        QVERIFY(!f.Text(Form11::kHeightField)->isVisibleTo(f.window));
        QCOMPARE(f.FieldTexts(4), QStringList({"0.04", "0.02", "100", "0.01"}));
        // Still the result for kind 3, although kind 1 is now chosen: switching neither
        // recalculates nor clears.
        QCOMPARE(f.Label(Form11::kInductanceValue)->text(), QStringLiteral("13.86294"));
        Option(f, 3)->click();
        QVERIFY(f.Text(Form11::kHeightField)->isVisibleTo(f.window));
        QCOMPARE(f.Text(Form11::kHeightField)->text(), QStringLiteral("0.01"));
    }

    // clang-format off
    void workedValues_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("shown");
        // Kinds 1 and 2 never read the hidden height field.
        QTest::newRow("cylinder, ratio 0.5") << 1 << QStringList{"0.02", "0.04", "50", "x"} << "20.34375";
        QTest::newRow("cylinder, ratio 2") << 1 << QStringList{"0.02", "0.01", "10", ""} << "2.081489";
        QTest::newRow("cylinder, ratio 5") << 1 << QStringList{"0.05", "0.01", "10", ""} << "7.809451";
        QTest::newRow("cylinder, ratio 1") << 1 << QStringList{"1", "1", "1", ""} << "0.6795";
        QTest::newRow("cylinder, ratio 4.5") << 1 << QStringList{"4.5", "1", "1", ""} << "6.736057";
        // Agrees with 0.628 * N * N * (D2 - sqrt(D2 * D2 - D1 * D1)): the root of 0.0099 is
        // 0.0994987, the difference 0.000501256, and 6280 times that is 3.14789.
        QTest::newRow("circular toroid") << 2 << QStringList{"0.01", "0.1", "100", "?"} << "3.14789";
        // Agrees with 0.2 * N * N * h * ln(D / d): 20 * ln 2 is 13.86294.
        QTest::newRow("rectangular toroid") << 3 << QStringList{"0.04", "0.02", "100", "0.01"} << "13.86294";
    }
    // clang-format on
    void workedValues() {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, shown);
        Fixture f;
        // The kind is chosen before calculating because it decides how the same four texts are
        // read.
        Option(f, kind)->click();
        for (int n = 1; n <= 4; ++n) f.Text(TextId{n})->setText(fields[n - 1]);
        f.Command(Form11::kCalculate)->click();
        // Also shows that the "x" and "?" in the height field raised no error for kinds 1 and 2.
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.Label(Form11::kInductanceValue)->text(), shown);
    }

    // clang-format off
    void failuresEmptyTheResult_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields");
        // With l at zero the ratio D / l has no value.
        QTest::newRow("cylinder, l zero") << 1 << QStringList{"0.02", "0", "10", "1"};
        // D1 above D2 makes the term under the root negative: 0.01 - 0.04 = -0.03.
        QTest::newRow("circular, D1 above D2") << 2 << QStringList{"0.2", "0.1", "100", "1"};
        QTest::newRow("rectangular, d zero") << 3 << QStringList{"0.04", "0", "100", "0.01"};
        // The height that kinds 1 and 2 ignore is required here, so an empty field is an error.
        QTest::newRow("rectangular, h empty") << 3 << QStringList{"0.04", "0.02", "100", ""};
    }
    // clang-format on
    void failuresEmptyTheResult() {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        Fixture f;
        // A successful cylinder calculation on the kind chosen at opening puts a result on show,
        // so that the failure has something to clear.
        f.Type(
            {{Form11::kDiameterField, "0.02"}, {Form11::kSecondDimensionField, "0.04"}, {Form11::kTurnsField, "50"}});
        f.Command(Form11::kCalculate)->click();
        QCOMPARE(f.Label(Form11::kInductanceValue)->text(), QStringLiteral("20.34375"));
        Option(f, kind)->click();
        for (int n = 1; n <= 4; ++n) f.Text(TextId{n})->setText(fields[n - 1]);
        f.Command(Form11::kCalculate)->click();
        QCOMPARE(f.errors, 1);
        QCOMPARE(f.Label(Form11::kInductanceValue)->text(), QString());
        // The failed calculation must leave the four texts as they were entered.
        QCOMPARE(f.FieldTexts(4), fields);
    }

    void keyboard() {
        Fixture f;
        QVERIFY(f.ShowActive());
        QCOMPARE(QApplication::focusWidget(), Option(f, 1));
        // The options are one stop, at the chosen one, as option groups go;
        // the hidden height field is skipped until its kind is chosen.
        QCOMPARE(f.TabWalk(), QStringList({"Option2", "Text1", "Text2", "Text3", "Command1", "Command2"}));
        Option(f, 3)->click();
        // click() chooses the option without moving the keyboard focus, so the focus is set by
        // hand to start the walk there.
        Option(f, 3)->setFocus();
        QCOMPARE(f.TabWalk(), QStringList({"Option4", "Text1", "Text2", "Text3", "Text4", "Command1", "Command2"}));
        // Arrow keys walk the options in their order, and the fields follow the choice.
        QTest::keyClick(Option(f, 3), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), Option(f, 2));
        QVERIFY(Option(f, 2)->isChecked());
        QVERIFY(!f.Text(Form11::kHeightField)->isVisibleTo(f.window));
        // The arrow keys are sent to the option that holds the focus after the previous step: up
        // to 2 and 1, then down again to 3.
        QTest::keyClick(Option(f, 2), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), Option(f, 1));
        QTest::keyClick(Option(f, 1), Qt::Key_Down);
        QTest::keyClick(Option(f, 2), Qt::Key_Down);
        QVERIFY(Option(f, 3)->isChecked());
        QVERIFY(f.Text(Form11::kHeightField)->isVisibleTo(f.window));
        // Leaves kind 2 chosen, so the values typed next are read as D1 and D2 of a circular
        // toroid and give the 3.14789 of the worked row.
        QTest::keyClick(Option(f, 3), Qt::Key_Up);
        f.Type(
            {{Form11::kDiameterField, "0.01"}, {Form11::kSecondDimensionField, "0.1"}, {Form11::kTurnsField, "100"}});
        f.Text(Form11::kSecondDimensionField)->setFocus();
        // Return is pressed in the second field, not the last one, so calculating does not depend
        // on having reached the end of the form.
        QTest::keyClick(f.Text(Form11::kSecondDimensionField), Qt::Key_Return);
        QCOMPARE(f.Label(Form11::kInductanceValue)->text(), QStringLiteral("3.14789"));
    }
};

CORECALC_TEST_MAIN(Form11Test)
#include "form11_test.moc"
