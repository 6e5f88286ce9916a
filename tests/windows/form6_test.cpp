#include <QtTest>

#include "windows/calculators/form6.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using Fixture = ShapeWindowFixture<Form6>;

class Form6Test : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void workedValues_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("dimensions");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("shown");
        QTest::newRow("PQ") << 16 << WorkedDimensions(CoreShape::Pq) << "4.8" << "11.9079";
        // ET 10, 5, 5, 10 has Ve exactly 1000 mm³, one cm³.
        QTest::newRow("Ve 1000") << 9 << QStringList{"10", "5", "5", "10"} << "4.8" << "4.8";
        QTest::newRow("negative density") << 16 << WorkedDimensions(CoreShape::Pq) << "-4.8" << "-11.9079";
    }
    // clang-format on
    void workedValues() {
        QFETCH(int, shape);
        QFETCH(QStringList, dimensions);
        QFETCH(QString, density);
        QFETCH(QString, shown);
        Fixture f(shape);
        f.Dimensions(dimensions);
        f.Type({{Form6::kDensityField, density}});
        f.Calculate();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.FrameValues(), FrameTexts(CoreShape(shape), dimensions));
        QCOMPARE(f.Label(Form6::kWeightValue)->text(), shown);
    }

    void failures() {
        CheckFailures<Form6>(CoreShape::Pq, {{Form6::kDensityField, "4.8"}}, {Form6::kWeightValue},
                             {
                                 {{Form6::kDensityField, ""}},
                                 {{Form6::kDensityField, "4,8"}},
                                 {{Form6::kDensityField, "1e300"}},  // weight too large for a float
                             });
    }
};

CORECALC_TEST_MAIN(Form6Test)
#include "form6_test.moc"
