/*
 * Drives the Form10 calculator window through its buttons and keys and compares the label texts it
 * shows. A table of actions ties each button to the label it fills and the fields it needs, and
 * the data-driven tests pick an entry by index, so one test body serves four calculations. Each
 * test builds its own fixture, so typed text, results and the error count start afresh. Within a
 * test the error count is cumulative: it stays at 1 after a failure even when later calculations
 * succeed.
 */
#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

#include "windows/calculators/form10.hpp"
#include "stand_alone_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;
using Fixture = StandAloneFixture<Form10>;

namespace {

// The four actions: the button, the label it writes, the fields it reads.
struct Action {
    // The order of fields matters: the data rows are matched to it by position, so reordering a
    // list means reordering the strings of its rows.
    CommandId command;
    LabelId label;
    QList<TextId> fields;
};
using W = Form10;
const Action kVoltage{
    W::kCalculateVoltage, W::kVoltageValue, {W::kBmField, W::kUaFrequencyField, W::kUaTurnsField, W::kUaAeField}};
// Shares the Bm and turns fields with the voltage action, so text typed for one is also input to
// the other.
const Action kPermeability{
    W::kCalculateUa, W::kUaValue, {W::kBmField, W::kUaTurnsField, W::kUaLeField, W::kInstrumentCurrentField}};
const Action kCurrent{
    W::kCalculateCurrent, W::kCurrentValue, {W::kFieldStrengthField, W::kBsTurnsField, W::kBsLeField}};
const Action kSaturation{
    W::kCalculateBs, W::kBsValue, {W::kBsFrequencyField, W::kBsTurnsField, W::kBsAeField, W::kInstrumentVoltageField}};
const Action kActions[] = {kVoltage, kPermeability, kCurrent, kSaturation};

// Gathers the results in the same order as kActions, so one comparison checks the expected value
// and that the other labels were left alone.
QStringList Values(const Fixture& f) {
    return {f.Label(Form10::kVoltageValue)->text(), f.Label(Form10::kUaValue)->text(),
            f.Label(Form10::kCurrentValue)->text(), f.Label(Form10::kBsValue)->text()};
}

}  // namespace

// QtTest runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending.
class Form10Test : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void workedValues_data() {
        // Column names and types have to match the QFETCH lines of the test body, which look them
        // up by name at run time.
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("fields");  // in the order of the action's fields
        QTest::addColumn<QString>("shown");
        // Agrees with 4.44 * f * N * Bm * Ae / 1e6: 4.44 * 100 * 10 * 100 * 50 is 22200000, which
        // gives 22.2.
        QTest::newRow("V") << 0 << QStringList{"100", "100", "10", "50"} << "22.2";
        // Agrees with Bm * Le / (1.776 * N * I): 5000 / 1.776 is 2815.315.
        QTest::newRow("Ua") << 1 << QStringList{"100", "10", "50", "0.1"} << "2815.315";
        // Agrees with H * Le / (1414 * N): 5000 / 14140 is 0.3536068.
        QTest::newRow("I") << 2 << QStringList{"100", "10", "50"} << "0.3536068";
        // The voltage row turned round: feeding its 22.2 back with the same f, N and Ae returns
        // the 100 it started from.
        QTest::newRow("Bs") << 3 << QStringList{"100", "10", "50", "22.2"} << "100";
        // Unequal inputs show up swapped fields or a wrong scale that round numbers could hide:
        // 4.44 * 25 * 40 * 200 * 97.1 / 1e6 is 86.2248.
        QTest::newRow("V of a measured core") << 0 << QStringList{"200", "25", "40", "97.1"} << "86.2248";
        QTest::newRow("Ua of a measured core") << 1 << QStringList{"200", "40", "83.2", "0.05"} << "4684.685";
    }
    // clang-format on
    void workedValues() {
        // Each button reads only its own fields and writes only its own value:
        // every other field holds text that is not a number.
        QFETCH(int, action);
        QFETCH(QStringList, fields);
        QFETCH(QString, shown);
        const Action& a = kActions[action];
        Fixture f;
        // The ids 1 to 12 cover all the fields named in the four actions. The filler goes in first
        // so that the next loop can overwrite just the inputs of the tested action.
        for (int n = 1; n <= 12; ++n) f.Text(TextId{n})->setText(QStringLiteral("x"));
        for (int i = 0; i < a.fields.size(); ++i) f.Text(a.fields[i])->setText(fields[i]);
        f.Command(a.command)->click();
        QCOMPARE(f.errors, 0);
        for (const Action& other : kActions) {
            // A label that was not calculated must still be empty; QString() compares equal to any
            // empty text.
            QCOMPARE(f.Label(other.label)->text(), other.label.n == a.label.n ? shown : QString());
        }
    }

    void theInstrumentStepsInTurn() {
        // V, then the I read off the instrument gives Ua; the Bs fields stay empty.
        Fixture f;
        f.Type({{Form10::kBmField, "200"},
                {Form10::kUaFrequencyField, "25"},
                {Form10::kUaTurnsField, "40"},
                {Form10::kUaAeField, "97.1"},
                {Form10::kUaLeField, "83.2"}});
        f.Command(Form10::kCalculateVoltage)->click();
        QCOMPARE(f.Label(Form10::kVoltageValue)->text(), QStringLiteral("86.2248"));
        f.Command(Form10::kCalculateUa)->click();  // no I typed yet
        // The count is 1 from here on, so the later checks for 1 mean that no further error was
        // raised.
        QCOMPARE(f.errors, 1);
        QVERIFY(f.Label(Form10::kUaValue)->text().isEmpty());
        f.Type({{Form10::kInstrumentCurrentField, "0.05"}});
        f.Command(Form10::kCalculateUa)->click();
        QCOMPARE(f.errors, 1);
        QCOMPARE(Values(f), QStringList({"86.2248", "4684.685", "", ""}));
        // The lower half with only H, N and Le filled.
        f.Type({{Form10::kFieldStrengthField, "100"}, {Form10::kBsTurnsField, "10"}, {Form10::kBsLeField, "50"}});
        f.Command(Form10::kCalculateCurrent)->click();
        QCOMPARE(f.errors, 1);
        QCOMPARE(f.Label(Form10::kCurrentValue)->text(), QStringLiteral("0.3536068"));
    }

    // clang-format off
    void failuresEmptyTheirValue_data() {
        // The good row fills the label first and the bad row must then empty it. Most bad rows put
        // a zero in a divisor.
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("good");
        QTest::addColumn<QStringList>("bad");
        QTest::newRow("Ua, I zero") << 1 << QStringList{"100", "10", "50", "0.1"} << QStringList{"100", "10", "50", "0"};
        QTest::newRow("Ua, N zero") << 1 << QStringList{"100", "10", "50", "0.1"} << QStringList{"100", "0", "50", "0.1"};
        QTest::newRow("I, N zero") << 2 << QStringList{"100", "10", "50"} << QStringList{"100", "0", "50"};
        QTest::newRow("Bs, f zero") << 3 << QStringList{"100", "10", "50", "22.2"} << QStringList{"0", "10", "50", "22.2"};
        QTest::newRow("Bs, N zero") << 3 << QStringList{"100", "10", "50", "22.2"} << QStringList{"100", "0", "50", "22.2"};
        QTest::newRow("Bs, Ae zero") << 3 << QStringList{"100", "10", "50", "22.2"} << QStringList{"100", "10", "0", "22.2"};
        QTest::newRow("V, empty") << 0 << QStringList{"100", "100", "10", "50"} << QStringList{"100", "", "10", "50"};
        // 1e50 is a well-formed number but lies above the float limit of about 3.4e38, and so does
        // the scaled product, 4.44e44.
        QTest::newRow("V, beyond float") << 0 << QStringList{"100", "100", "10", "50"} << QStringList{"1e50", "1", "1", "1"};
    }
    // clang-format on
    void failuresEmptyTheirValue() {
        QFETCH(int, action);
        QFETCH(QStringList, good);
        QFETCH(QStringList, bad);
        const Action& a = kActions[action];
        Fixture f;
        for (int i = 0; i < a.fields.size(); ++i) f.Text(a.fields[i])->setText(good[i]);
        f.Command(a.command)->click();
        const QString before = f.Label(a.label)->text();
        // Without a value on show beforehand, the check for an empty label below would pass even
        // if the failure cleared nothing.
        QVERIFY(!before.isEmpty());
        for (int i = 0; i < a.fields.size(); ++i) f.Text(a.fields[i])->setText(bad[i]);
        f.Command(a.command)->click();
        QCOMPARE(f.errors, 1);
        QCOMPARE(f.Label(a.label)->text(), QString());
        // The rejected input has to stay in the fields as typed.
        for (int i = 0; i < a.fields.size(); ++i) QCOMPARE(f.Text(a.fields[i])->text(), bad[i]);
    }

    void tabFollowsTheMeasuringSteps() {
        Fixture f;
        // Keyboard focus needs an active window, so the window is shown and activated before the
        // walk.
        QVERIFY(f.ShowActive());
        // The walk covers 18 stops, twelve fields and six buttons, and the buttons sit between the
        // fields rather than after them.
        QCOMPARE(f.TabWalk(), QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Text6", "Command2",
                                           "Command3", "Text7", "Text8", "Text9", "Text10", "Text11", "Command4",
                                           "Text12", "Command5", "Command6"}));
    }

    void returnInAFieldCalculatesItsStep() {
        Fixture f;
        QVERIFY(f.ShowActive());
        f.Type({{Form10::kBmField, "100"},
                {Form10::kUaFrequencyField, "100"},
                {Form10::kUaTurnsField, "10"},
                {Form10::kUaAeField, "50"},
                {Form10::kUaLeField, "50"},
                {Form10::kInstrumentCurrentField, "0.1"}});
        f.Type({{Form10::kFieldStrengthField, "100"},
                {Form10::kBsFrequencyField, "100"},
                {Form10::kBsTurnsField, "10"},
                {Form10::kBsAeField, "50"},
                {Form10::kBsLeField, "50"},
                {Form10::kInstrumentVoltageField, "22.2"}});
        // The chosen fields each belong to a single action. Bm or a turns field would not do here,
        // since two actions read them.
        const QList<QPair<TextId, LabelId>> steps = {{W::kUaAeField, W::kVoltageValue},
                                                     {W::kInstrumentCurrentField, W::kUaValue},
                                                     {W::kBsLeField, W::kCurrentValue},
                                                     {W::kInstrumentVoltageField, W::kBsValue}};
        for (const auto& [field, label] : steps) {
            f.Text(field)->setFocus();
            QTest::keyClick(f.Text(field), Qt::Key_Return);
            // Checked inside the loop so that a failure names the field whose Return did nothing.
            QVERIFY2(!f.Label(label)->text().isEmpty(), qPrintable(QString::number(field.n)));
        }
        // Checks the exact values once all four steps have run, so a later Return that spoiled an
        // earlier result is noticed too.
        QCOMPARE(Values(f), QStringList({"22.2", "2815.315", "0.3536068", "100"}));
        QCOMPARE(f.errors, 0);
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included after the class definition
// it refers to.
CORECALC_TEST_MAIN(Form10Test)
#include "form10_test.moc"
