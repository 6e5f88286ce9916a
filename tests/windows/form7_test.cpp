#include <QFontMetrics>
#include <QtTest>

#include "windows/calculators/form7.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using Fixture = ShapeWindowFixture<Form7>;

class Form7Test : public QObject {
    Q_OBJECT

private slots:
    // With no space before its English part the weight's caption still takes
    // two lines at its own width, rather than one line running under the field.
    void theWeightCaptionWrapsAtItsOwnWidth() {
        Fixture f(0);
        QVERIFY(f.Label(Form7::kWeightCaption)->height() >=
                2 * f.Label(Form7::kWeightCaption)->fontMetrics().lineSpacing());
        QCOMPARE(f.Label(Form7::kWeightCaption)->width(), 89);
    }

    // clang-format off
    void workedValues_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("dimensions");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("shown");
        QTest::newRow("PQ") << 16 << WorkedDimensions(CoreShape::Pq) << "11.9079" << "4.800002";
        QTest::newRow("Ve 1000") << 9 << QStringList{"10", "5", "5", "10"} << "4.8" << "4.8";
    }
    // clang-format on
    void workedValues() {
        QFETCH(int, shape);
        QFETCH(QStringList, dimensions);
        QFETCH(QString, weight);
        QFETCH(QString, shown);
        Fixture f(shape);
        f.Dimensions(dimensions);
        f.Type({{Form7::kWeightField, weight}});
        f.Calculate();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.FrameValues(), FrameTexts(CoreShape(shape), dimensions));
        QCOMPARE(f.Label(Form7::kDensityValue)->text(), shown);
    }

    void failures() {
        CheckFailures<Form7>(CoreShape::Pq, {{Form7::kWeightField, "11.9079"}}, {Form7::kDensityValue},
                             {
                                 {{Form7::kWeightField, ""}},
                                 {{Form7::kWeightField, "12g"}},
                                 {{Form7::kWeightField, "1e300"}},  // density too large for a float
                             });
    }

    void noVolumeShowsTheParametersThenFails() {
        // Pot core 2 with E = F = 0 has no volume but an area and a path.
        Fixture f(22);
        f.Dimensions({"30", "25", "12", "0", "0", "4", "26"});
        f.Type({{Form7::kWeightField, "12"}});
        f.Calculate();
        QCOMPARE(f.errors, 1);
        QCOMPARE(f.Label(Form7::kAeValue)->text(), QStringLiteral("113.04"));
        QCOMPARE(f.Label(Form7::kVeValue)->text(), QStringLiteral("0"));
        QVERIFY(f.Label(Form7::kDensityValue)->text().isEmpty());
    }
};

CORECALC_TEST_MAIN(Form7Test)
#include "form7_test.moc"
