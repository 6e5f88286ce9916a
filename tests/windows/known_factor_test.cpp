// The two windows that know Ue or AL: Form5 (the inductance of N turns) and
// form8 (the turns of an inductance L), held to one table of cases. Each row
// names its window; what one window has alone (the arrow keys, a path of no
// length, the Tab order) follows the table.
#include <QGroupBox>
#include <QtTest>

#include "windows/calculators/form5.hpp"
#include "windows/calculators/form8.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

namespace {

// What differs between the two windows: the field of the given quantity and
// the label of the result.
template <typename W>
struct Known;
template <>
struct Known<Form5> {
    static constexpr TextId kGiven = Form5::kTurnsField;
    static constexpr LabelId kResult = Form5::kInductanceValue;
};
template <>
struct Known<Form8> {
    static constexpr TextId kGiven = Form8::kInductanceField;
    static constexpr LabelId kResult = Form8::kTurnsValue;
};

template <typename W>
void OpensKnowingUe() {
    ShapeWindowFixture<W> f(0);
    QVERIFY(f.Option(W::kKnowUe)->isChecked());
    QVERIFY(!f.Option(W::kKnowAl)->isChecked());
    QCOMPARE(f.Label(W::kFactorCaption)->text(), QStringLiteral("Ue："));
    f.Text(W::kFactorField)->setText(QStringLiteral("2000"));
    f.Option(W::kKnowAl)->click();
    QCOMPARE(f.Label(W::kFactorCaption)->text(), QStringLiteral("AL："));
    f.Option(W::kKnowUe)->click();
    QCOMPARE(f.Label(W::kFactorCaption)->text(), QStringLiteral("Ue："));
    QCOMPARE(f.Text(W::kFactorField)->text(), QStringLiteral("2000"));
}

template <typename W>
void WorkedValue(int shape, int option, const QString& given, const QString& factor, const QString& shown) {
    ShapeWindowFixture<W> f(shape);
    const QStringList dimensions = WorkedDimensions(CoreShape(shape));
    f.Dimensions(dimensions);
    f.Option(OptionId{option})->click();
    f.Type({{Known<W>::kGiven, given}, {W::kFactorField, factor}});
    f.Calculate();
    QCOMPARE(f.errors, 0);
    QCOMPARE(f.FrameValues(), FrameTexts(CoreShape(shape), dimensions));
    QCOMPARE(f.Label(Known<W>::kResult)->text(), shown);
}

}  // namespace

class KnownFactorTest : public QObject {
    Q_OBJECT

private slots:
    void opensKnowingUeAndTheCaptionFollowsTheChoice() {
        OpensKnowingUe<Form5>();
        OpensKnowingUe<Form8>();
    }

    // clang-format off
    void workedValues_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("given");  // N for Form5, L (mH) for form8
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Form5, EE, know Ue") << "Form5" << 1 << 1 << "10" << "2000" << "0.8151159";
        QTest::newRow("Form5, EE, know AL") << "Form5" << 1 << 2 << "10" << "2000" << "0.2";
        QTest::newRow("Form5, EE, know Ue, fractional N") << "Form5" << 1 << 1 << "2.5" << "2000" << "0.05094474";
        QTest::newRow("Form5, PQ, know AL") << "Form5" << 16 << 2 << "10" << "2000" << "0.2";
        // Le / 1000 rounded to a float shows in the last digit.
        QTest::newRow("Form5, PQ, know Ue") << "Form5" << 16 << 1 << "13" << "2500" << "0.776072";
        // N is shown as it comes, not rounded to whole turns.
        QTest::newRow("form8, EE, know Ue") << "form8" << 1 << 1 << "2.5" << "2000" << "17.51299";
        QTest::newRow("form8, EE, know AL") << "form8" << 1 << 2 << "2.5" << "2000" << "35.35534";
        // The inverse of Form5's rows: the L of 10 turns gives 10 turns back.
        QTest::newRow("form8, EE, know Ue, the L of 10 turns") << "form8" << 1 << 1 << "0.8151159" << "2000" << "10";
        QTest::newRow("form8, EE, know AL, the L of 10 turns") << "form8" << 1 << 2 << "0.2" << "2000" << "10";
        QTest::newRow("form8, PQ, know AL") << "form8" << 16 << 2 << "2.5" << "2000" << "35.35534";
        // Le enters unrounded: rounded to a float it would show 15.6641.
        QTest::newRow("form8, EE, know Ue, Ue 2500") << "form8" << 1 << 1 << "2.5" << "2500" << "15.66409";
    }
    // clang-format on
    void workedValues() {
        QFETCH(QString, window);
        QFETCH(int, shape);
        QFETCH(int, option);
        QFETCH(QString, given);
        QFETCH(QString, factor);
        QFETCH(QString, shown);
        if (window == QStringLiteral("Form5")) {
            WorkedValue<Form5>(shape, option, given, factor, shown);
        } else {
            WorkedValue<Form8>(shape, option, given, factor, shown);
        }
    }

    void failures() {
        CheckFailures<Form5>(CoreShape::EeEf, {{Form5::kTurnsField, "10"}, {Form5::kFactorField, "2000"}},
                             {Form5::kInductanceValue},
                             {
                                 {{Form5::kTurnsField, ""}},       // N empty
                                 {{Form5::kFactorField, "2e3e"}},  // Ue not a number
                                 {{Form5::kTurnsField, "1e30"}},   // L too large for a float
                             });
        CheckFailures<Form8>(CoreShape::EeEf, {{Form8::kInductanceField, "2.5"}, {Form8::kFactorField, "2000"}},
                             {Form8::kTurnsValue},
                             {
                                 {{Form8::kInductanceField, "-2.5"}},  // root of a negative number
                                 {{Form8::kFactorField, "-2000"}},
                                 {{Form8::kFactorField, "0"}},  // Ue zero
                                 {{Form8::kFactorField, ""}},
                                 {{Form8::kInductanceField, "2.5 "}, {Form8::kFactorField, "x"}},
                             });
    }

    // form8 knowing AL: each bad input brings the box and empties N.
    void failuresKnowingAl() {
        ShapeWindowFixture<Form8> f(1);
        f.Dimensions(WorkedDimensions(CoreShape::EeEf));
        f.Option(Form8::kKnowAl)->click();
        f.Type({{Form8::kInductanceField, "2.5"}, {Form8::kFactorField, "2000"}});
        f.Calculate();
        QCOMPARE(f.Label(Form8::kTurnsValue)->text(), QStringLiteral("35.35534"));
        const FieldTexts bad[] = {{{Form8::kInductanceField, "-2.5"}},
                                  {{Form8::kInductanceField, "2.5"}, {Form8::kFactorField, "0"}},
                                  {{Form8::kFactorField, "-2000"}},
                                  {{Form8::kFactorField, "AL"}}};
        int expected_errors = 0;
        for (const FieldTexts& inputs : bad) {
            f.Type(inputs);
            f.Calculate();
            QCOMPARE(f.errors, ++expected_errors);
            QCOMPARE(f.Label(Form8::kTurnsValue)->text(), QString());
        }
    }

    // Form5: the same text read as AL or Ue as the choice stands, and the
    // arrow keys choose as well.
    void form5ReadsTheFactorAsTheChoiceStands() {
        ShapeWindowFixture<Form5> f(1);
        f.Dimensions(WorkedDimensions(CoreShape::EeEf));
        f.Type({{Form5::kTurnsField, "10"}, {Form5::kFactorField, "2000"}});
        f.Option(Form5::kKnowAl)->click();
        f.Calculate();
        QCOMPARE(f.Label(Form5::kInductanceValue)->text(), QStringLiteral("0.2"));  // 2000 read as AL
        f.Option(Form5::kKnowUe)->click();
        QCOMPARE(f.Label(Form5::kInductanceValue)->text(), QStringLiteral("0.2"));  // nothing but the caption changes
        f.Calculate();
        QCOMPARE(f.Label(Form5::kInductanceValue)->text(), QStringLiteral("0.8151159"));
        f.window->show();
        QApplication::setActiveWindow(f.window);
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        f.Option(Form5::kKnowUe)->setFocus();
        QTest::keyClick(f.Option(Form5::kKnowUe), Qt::Key_Down);
        QVERIFY(f.Option(Form5::kKnowAl)->isChecked());
        QCOMPARE(f.Label(Form5::kFactorCaption)->text(), QStringLiteral("AL："));
        QCOMPARE(f.errors, 0);
    }

    void noPathLengthFailsKnowingUeOnly() {
        // EE with B = C and E = -4.5: Le is 0 while Ae is 240.
        ShapeWindowFixture<Form5> f(1);
        f.Dimensions({"40", "12", "12", "20", "-4.5", "17"});
        f.Type({{Form5::kTurnsField, "10"}, {Form5::kFactorField, "2000"}});
        f.Calculate();
        QCOMPARE(f.errors, 1);
        QCOMPARE(f.Texts({Form5::kAeValue, Form5::kLeValue}), QStringList({"240", "0"}));
        QVERIFY(f.Label(Form5::kInductanceValue)->text().isEmpty());
        f.Option(Form5::kKnowAl)->click();
        f.Calculate();
        QCOMPARE(f.errors, 1);
        QCOMPARE(f.Label(Form5::kInductanceValue)->text(), QStringLiteral("0.2"));
    }

    void tabVisitsTheChosenOptionBetweenTheFields() {
        ShapeWindowFixture<Form5> f(3);  // O: three dimension fields
        QCOMPARE(f.TabWalk(), QStringList({"Text1", "Text2", "Text3", "StandardSize", "Library", "Basis", "Text12",
                                           "Option1", "Text13", "Command1", "Command2"}));
    }
};

CORECALC_TEST_MAIN(KnownFactorTest)
#include "known_factor_test.moc"
