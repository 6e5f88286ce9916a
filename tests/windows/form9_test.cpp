#include <QtTest>

#include "windows/calculators/form9.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using Fixture = ShapeWindowFixture<Form9>;

namespace {

const Results kResults = {Form9::kUeValue, Form9::kAlValue, Form9::kVoltageValue, Form9::kDensityValue};

}  // namespace

class Form9Test : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void workedValues_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("inputs");  // N, L, Bm, f, weight
        QTest::addColumn<QStringList>("shown");   // Ue, AL, U, density
        QTest::newRow("PQ") << 16 << QStringList{"10", "1", "0.1", "100", "12"}
                            << QStringList{"5444.083", "10000", "28.23174", "4.837127"};
        QTest::newRow("PQ, no weight") << 16 << QStringList{"10", "1", "0.1", "100", ""}
                                       << QStringList{"5444.083", "10000", "28.23174", "0"};
        QTest::newRow("PQ, 20 turns at 50 kHz") << 16 << QStringList{"20", "2.5", "0.2", "50", "12"}
                                                << QStringList{"3402.552", "6250", "56.46348", "4.837127"};
        // f is read as a float: as a double, 33.3 would give 74.51741.
        QTest::newRow("EE, f 33.3") << 1 << QStringList{"7", "1", "0.3", "33.3", ""}
                                    << QStringList{"5007.426", "20408.16", "74.5174", "0"};
    }
    // clang-format on
    void workedValues() {
        QFETCH(int, shape);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, shown);
        Fixture f(shape);
        const QStringList dimensions = WorkedDimensions(CoreShape(shape));
        f.Dimensions(dimensions);
        const TextId fields[] = {Form9::kTurnsField, Form9::kInductanceField, Form9::kFluxDensityField,
                                 Form9::kFrequencyField, Form9::kWeightField};
        for (int i = 0; i < inputs.size(); ++i) f.Text(fields[i])->setText(inputs[i]);
        f.Calculate();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.FrameValues(), FrameTexts(CoreShape(shape), dimensions));
        QCOMPARE(f.Texts(kResults), shown);
    }

    void failuresShowNoneOfTheFour() {
        CheckFailures<Form9>(CoreShape::Pq,
                             {{Form9::kTurnsField, "10"},
                              {Form9::kInductanceField, "1"},
                              {Form9::kFluxDensityField, "0.1"},
                              {Form9::kFrequencyField, "100"},
                              {Form9::kWeightField, "12"}},
                             kResults,
                             {
                                 {{Form9::kTurnsField, "0"}},      // N zero
                                 {{Form9::kInductanceField, ""}},  // L is needed for Ue even when only U is wanted
                                 {{Form9::kFluxDensityField, "0.1T"}},
                                 {{Form9::kFrequencyField, ""}},
                                 {{Form9::kFrequencyField, "1e39"}},  // f beyond the float range
                                 {{Form9::kWeightField, " "}},        // a weight of one space is not an empty one
                                 {{Form9::kWeightField, "12g"}},
                                 {{Form9::kTurnsField, "1e40"}},  // U beyond the float range, the other three fine
                             });
    }

    void noVolumeFailsEvenWithoutAWeight() {
        Fixture f(22);  // pot core 2 with E = F = 0
        f.Dimensions({"30", "25", "12", "0", "0", "4", "26"});
        f.Type({{Form9::kTurnsField, "10"},
                {Form9::kInductanceField, "1"},
                {Form9::kFluxDensityField, "0.1"},
                {Form9::kFrequencyField, "100"},
                {Form9::kWeightField, ""}});
        f.Calculate();
        QCOMPARE(f.errors, 1);
        QCOMPARE(f.Label(Form9::kVeValue)->text(), QStringLiteral("0"));
        QVERIFY(f.Texts(kResults).join(QString()).isEmpty());
    }

    void tabVisitsTheFiveFieldsInReadingOrder() {
        Fixture f(1);
        QCOMPARE(f.TabWalk(),
                 QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "StandardSize", "Library", "Basis",
                              "Text12", "Text13", "Text14", "Text15", "Text16", "Command1", "Command2"}));
    }
};

CORECALC_TEST_MAIN(Form9Test)
#include "form9_test.moc"
