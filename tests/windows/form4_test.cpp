#include <QtTest>

#include "windows/calculators/form4.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using Fixture = ShapeWindowFixture<Form4>;

class Form4Test : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void workedValues_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QStringList>("shown");  // Ue, AL
        QTest::newRow("EE, L 2.5") << 1 << "10" << "2.5" << QStringList{"6134.097", "25000"};
        QTest::newRow("EE, the L of Ue 2000") << 1 << "10" << "0.8151159" << QStringList{"2000", "8151.159"};
        QTest::newRow("EE, fractional N") << 1 << "2.5" << "2.5" << QStringList{"98145.55", "400000"};
        // Le / 1000 rounded to a float shows in the last digit.
        QTest::newRow("PQ") << 16 << "33" << "2.5" << QStringList{"1249.789", "2295.684"};
    }
    // clang-format on
    void workedValues() {
        QFETCH(int, shape);
        QFETCH(QString, n);
        QFETCH(QString, l);
        QFETCH(QStringList, shown);
        Fixture f(shape);
        const QStringList dimensions = WorkedDimensions(CoreShape(shape));
        f.Dimensions(dimensions);
        f.Type({{Form4::kTurnsField, n}, {Form4::kInductanceField, l}});
        f.Calculate();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.FrameValues(), FrameTexts(CoreShape(shape), dimensions));
        QCOMPARE(f.Texts({Form4::kUeValue, Form4::kAlValue}), shown);
    }

    void failures() {
        CheckFailures<Form4>(
            CoreShape::EeEf, {{Form4::kTurnsField, "10"}, {Form4::kInductanceField, "2.5"}},
            {Form4::kUeValue, Form4::kAlValue},
            {
                {{Form4::kTurnsField, "0"}},           // division by zero
                {{Form4::kTurnsField, ""}},            // N empty
                {{Form4::kInductanceField, "2.5mH"}},  // L not a number
                {{Form4::kInductanceField, " "}},      // L of spaces only
                {{Form4::kTurnsField, "1"},
                 {Form4::kInductanceField, "1e33"}},  // AL too large: Ue, which fits, is not shown either
            });
    }

    void tabVisitsTheOwnFieldsBeforeCalculate() {
        Fixture f(1);
        QCOMPARE(f.TabWalk(), QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "StandardSize",
                                           "Library", "Basis", "Text12", "Text13", "Command1", "Command2"}));
    }

    void returnInAnOwnFieldCalculates() {
        Fixture f(1);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        f.Dimensions(WorkedDimensions(CoreShape::EeEf));
        f.Type({{Form4::kTurnsField, "10"}, {Form4::kInductanceField, "2.5"}});
        f.Text(Form4::kInductanceField)->setFocus();
        QTest::keyClick(f.Text(Form4::kInductanceField), Qt::Key_Return);
        QCOMPARE(f.Texts({Form4::kUeValue, Form4::kAlValue}), QStringList({"6134.097", "25000"}));
    }
};

CORECALC_TEST_MAIN(Form4Test)
#include "form4_test.moc"
