#include <QSignalSpy>
#include <QtTest>

#include "windows/calculators/form12.hpp"
#include "stand_alone_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using Fixture = StandAloneFixture<Form12>;

class Form12Test : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void workedValues_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("shown");
        QTest::newRow("P 1.5 W") << QStringList{"100", "0.5", "20", "10000"} << "51.14211";
        QTest::newRow("P 2.55 W") << QStringList{"300", "1", "35.2", "8500"} << "71.60383";
        QTest::newRow("P 100 W") << QStringList{"100", "0", "1", "1000000"} << "14785.02";
        QTest::newRow("no loss") << QStringList{"0", "0", "7", "10000"} << "0";
    }
    // clang-format on
    void workedValues() {
        QFETCH(QStringList, fields);
        QFETCH(QString, shown);
        Fixture f;
        for (int n = 1; n <= 4; ++n) f.Text(TextId{n})->setText(fields[n - 1]);
        f.Command(Form12::kCalculate)->click();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.Label(Form12::kTemperatureRiseValue)->text(), shown);
    }

    void aFailureEmptiesTheResultAndKeepsTheFields() {
        Fixture f;
        f.Type({{Form12::kVolumeLossField, "100"},
                {Form12::kCopperLossField, "0.5"},
                {Form12::kSurfaceAreaField, "20"},
                {Form12::kVolumeField, "10000"}});
        f.Command(Form12::kCalculate)->click();
        QCOMPARE(f.Label(Form12::kTemperatureRiseValue)->text(), QStringLiteral("51.14211"));
        const QList<QStringList> bad = {
            {"100", "0.5", "0", "10000"},    // area zero
            {"100", "0.5", "-20", "10000"},  // area negative
            {"100", "-2", "20", "10000"},    // total loss below zero
            {"100", "0.5", "20", ""},        // empty field
            {"", "0.5", "20", "10000"},
        };
        int errors = 0;
        for (const QStringList& fields : bad) {
            for (int n = 1; n <= 4; ++n) f.Text(TextId{n})->setText(fields[n - 1]);
            f.Command(Form12::kCalculate)->click();
            QCOMPARE(f.errors, ++errors);
            QCOMPARE(f.Label(Form12::kTemperatureRiseValue)->text(), QString());
            QCOMPARE(f.FieldTexts(4), fields);
        }
    }

    void keyboard() {
        Fixture f;
        QVERIFY(f.ShowActive());
        QCOMPARE(f.TabWalk(), QStringList({"Text1", "Text2", "Text3", "Text4", "Command1", "Command2"}));
        f.Type({{Form12::kVolumeLossField, "100"},
                {Form12::kCopperLossField, "0.5"},
                {Form12::kSurfaceAreaField, "20"},
                {Form12::kVolumeField, "10000"}});
        f.Text(Form12::kSurfaceAreaField)->setFocus();
        QTest::keyClick(f.Text(Form12::kSurfaceAreaField), Qt::Key_Return);
        QCOMPARE(f.Label(Form12::kTemperatureRiseValue)->text(), QStringLiteral("51.14211"));
    }
};

CORECALC_TEST_MAIN(Form12Test)
#include "form12_test.moc"
