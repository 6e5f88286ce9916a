// corecalc-cli's calculations against the real windows: for every worked
// row of the 22 shapes, in each of the six windows with results of their
// own and on each basis the shape has, the command's texts are the window's
// labels, and a command fails exactly where the window shows its error box.
#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QJsonObject>
#include <QtTest>
#include <sstream>
#include <type_traits>

#include "windows/calculators/form10.hpp"
#include "windows/calculators/form11.hpp"
#include "windows/calculators/form12.hpp"
#include "windows/calculators/form4.hpp"
#include "windows/calculators/form5.hpp"
#include "windows/calculators/form6.hpp"
#include "windows/calculators/form7.hpp"
#include "windows/calculators/form8.hpp"
#include "windows/calculators/form9.hpp"
#include "cli/run.hpp"
#include "shapes/iec60205.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

namespace {

// What one run of the command gave back: its exit status and its standard output read as JSON.
struct CliAnswer {
    int status;
    QJsonObject json;
};

// Runs the command inside the test process, with empty input and its error text ignored. The views
// point into words, which must stay unchanged until the call returns.
CliAnswer AskCli(const std::vector<std::string>& words) {
    std::vector<std::string_view> views(words.begin(), words.end());
    std::istringstream in;
    std::ostringstream out, err;
    const int status = cli::Run(views, in, out, err);
    // Output that is not a JSON object gives an empty object here and no error; the comparisons of
    // its values then find the fault.
    return {status, QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object()};
}

// A key that is missing or does not hold a string gives an empty text, so the list keeps its
// length and its order, and the gap shows up against a filled label.
QStringList Values(const QJsonObject& object, const QStringList& keys) {
    QStringList texts;
    for (const QString& key : keys) texts << object.value(key).toString();
    return texts;
}

// One window's inputs and result labels, and the command with its options.
template <typename Window>
struct Case {
    std::string command;
    // Typed into the window. The options below must carry the same figures for the command;
    // nothing checks that the two agree except the results.
    FieldTexts inputs;
    std::vector<std::string> options;
    // Label and key are paired by position, so a result added to one list needs its partner at the
    // same place in the other.
    Results labels;
    QStringList keys;      // of the CLI's results, in label order
    bool know_al = false;  // Form5, form8: the AL option
};

// Runs one case over every worked row, on the classic basis and, where the shape has figures for
// it, on the IEC basis. A failed check returns from this function only; the test that called it
// goes on to its next case, with compared left short.
template <typename Window>
void Compare(const Case<Window>& c, int& compared) {
    for (const auto& row : testing::kWorkedRows) {
        // The same texts go into the window's fields and onto the command line, so no difference
        // can come from how a number was written.
        const QStringList dimensions = WorkedDimensions(row.shape);
        for (const bool iec : {false, true}) {
            // A shape without IEC figures is compared on the classic basis only, so the number of
            // comparisons is not simply twice the number of rows.
            if (iec && !iec60205::HasShapeFigures(row.shape)) continue;
            // A fresh window for each comparison, so that no result, option or error count is left
            // over from the one before.
            ShapeWindowFixture<Window> f(row.shape);
            f.Dimensions(dimensions);
            f.Type(c.inputs);
            // Only windows built on KnownFactorControls need to have kKnowAl. For the others this
            // block is discarded at compile time, so they compile without it.
            if constexpr (std::is_base_of_v<KnownFactorControls, Window>) {
                if (c.know_al) f.Option(Window::kKnowAl)->click();
            }
            auto* basis = f.template Child<QCheckBox>(ShapeCalculator::kBasis);
            // A click toggles the box, so it is clicked only when its state differs from the one
            // wanted. This works whichever state the window starts in, and must come before the
            // calculation.
            if (basis->isChecked() != iec) basis->click();
            f.Calculate();

            // The order is command, shape number, dimensions, options, basis, format. For Form4
            // the words after the dimensions are --turns 10 --inductance 2.5 --basis iec --format
            // json.
            std::vector<std::string> words = {c.command, std::to_string(static_cast<int>(row.shape))};
            for (const QString& d : dimensions) words.push_back(d.toStdString());
            words.insert(words.end(), c.options.begin(), c.options.end());
            words.insert(words.end(), {"--basis", iec ? "iec" : "classic", "--format", "json"});
            const CliAnswer cli = AskCli(words);
            const QString where = QStringLiteral("%1 shape %2 %3")
                                      .arg(QString::fromStdString(c.command))
                                      .arg(static_cast<int>(row.shape))
                                      .arg(iec ? QStringLiteral("iec") : QStringLiteral("classic"));
            // No error box must go with status 0, and an error box with exactly 1; any other
            // status fails in both cases.
            QVERIFY2(cli.status == (f.errors == 0 ? 0 : 1), qPrintable(where));
            if (f.errors == 0) {
                QCOMPARE(Values(cli.json.value(QStringLiteral("frame")).toObject(), {"Ae", "Le", "Ve", "C1"}),
                         f.FrameValues());
                QCOMPARE(Values(cli.json.value(QStringLiteral("results")).toObject(), c.keys), f.Texts(c.labels));
            } else {
                // A missing key would give an undefined value, for which isNull is false. So a
                // failing command must still write results, holding null.
                QVERIFY2(cli.json.value(QStringLiteral("results")).isNull(), qPrintable(where));
            }
            // Counted only after all checks of this comparison have passed; the caller uses the
            // total to see that enough were made.
            ++compared;
        }
    }
}

}  // namespace

class CliWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyWorkedRowOnBothBases() {
        int compared = 0;
        Compare<Form4>({"permeability",
                        {{Form4::kTurnsField, "10"}, {Form4::kInductanceField, "2.5"}},
                        {"--turns", "10", "--inductance", "2.5"},
                        {Form4::kUeValue, Form4::kAlValue},
                        {"Ue", "AL"}},
                       compared);
        // This case and the next type the same 10 and 2000 into the same fields. Here the 2000 is
        // taken as Ue, there as AL, because know_al clicks the option and the command gets --al in
        // place of --ue.
        Compare<Form5>({"inductance",
                        {{Form5::kTurnsField, "10"}, {Form5::kFactorField, "2000"}},
                        {"--turns", "10", "--ue", "2000"},
                        {Form5::kInductanceValue},
                        {"L"}},
                       compared);
        Compare<Form5>({"inductance",
                        {{Form5::kTurnsField, "10"}, {Form5::kFactorField, "2000"}},
                        {"--turns", "10", "--al", "2000"},
                        {Form5::kInductanceValue},
                        {"L"},
                        true},
                       compared);
        Compare<Form8>({"turns",
                        {{Form8::kInductanceField, "2.5"}, {Form8::kFactorField, "2000"}},
                        {"--inductance", "2.5", "--ue", "2000"},
                        {Form8::kTurnsValue},
                        {"N"}},
                       compared);
        Compare<Form6>(
            {"weight", {{Form6::kDensityField, "4.8"}}, {"--density", "4.8"}, {Form6::kWeightValue}, {"weight"}},
            compared);
        Compare<Form7>(
            {"density", {{Form7::kWeightField, "12"}}, {"--weight", "12"}, {Form7::kDensityValue}, {"density"}},
            compared);
        // The only window here with four results: labels and keys both run Ue, AL, voltage,
        // density, and the voltage's key is U.
        Compare<Form9>({"loss-voltage",
                        {{Form9::kTurnsField, "10"},
                         {Form9::kInductanceField, "1"},
                         {Form9::kFluxDensityField, "0.1"},
                         {Form9::kFrequencyField, "100"},
                         {Form9::kWeightField, "12"}},
                        {"--turns", "10", "--inductance", "1", "--bm", "0.1", "--frequency", "100", "--weight", "12"},
                        {Form9::kUeValue, Form9::kAlValue, Form9::kVoltageValue, Form9::kDensityValue},
                        {"Ue", "AL", "U", "density"}},
                       compared);
        // Seven cases over 22 shapes give 154 comparisons on the classic basis alone. Asking for
        // more than that shows that the IEC basis was compared too.
        QVERIFY(compared > 7 * 22);
    }

    // The stand-alone windows: each calculation of theirs, with good inputs
    // and with ones that make the window show its error box.
    void theStandAloneWindows() {
        struct Case {
            QString window;
            // Only the fields a calculation needs are listed, so numbers may be skipped; the
            // fields left out stay as the new window has them.
            QList<std::pair<int, QString>> fields;  // TextId number, text
            int option;                             // form11's kind option, 0 for none
            CommandId button;
            LabelId label;
            std::vector<std::string> words;
            // The name under which the command gives the result that the window shows in label.
            QString key;
        };
        const std::vector<std::string> v = {"amplitude", "--result", "V",  "--bm", "100", "--frequency",
                                            "100",       "--turns",  "10", "--ae", "50"};
        std::vector<std::string> v_overflow = v;  // a product beyond the double range
        // The last word is the value of --ae and word 4 that of --bm. Their product, 1e600, is far
        // above the largest double, about 1.8e308. Words added to v would move these places.
        v_overflow.back() = "1e300";
        v_overflow[4] = "1e300";
        // Each row gives the same figures twice, as numbered fields and as named options, and the
        // two need not be in the same order. For Bs, Text12 holds the 22.2 that the command gets
        // first, as --voltage, while Text8 holds the 100 of --frequency.
        const Case cases[] = {
            {"form10",
             {{1, "100"}, {2, "100"}, {3, "10"}, {4, "50"}},
             0,
             Form10::kCalculateVoltage,
             Form10::kVoltageValue,
             v,
             "V"},
            {"form10",
             {{1, "1e300"}, {2, "100"}, {3, "10"}, {4, "1e300"}},
             0,
             Form10::kCalculateVoltage,
             Form10::kVoltageValue,
             v_overflow,
             "V"},
            {"form10",
             {{1, "200"}, {3, "40"}, {5, "83.2"}, {6, "0.05"}},
             0,
             Form10::kCalculateUa,
             Form10::kUaValue,
             {"amplitude", "--result", "Ua", "--bm", "200", "--le", "83.2", "--current", "0.05", "--turns", "40"},
             "Ua"},
            {"form10",
             {{1, "200"}, {3, "0"}, {5, "83.2"}, {6, "0.05"}},
             0,
             Form10::kCalculateUa,
             Form10::kUaValue,
             {"amplitude", "--result", "Ua", "--bm", "200", "--le", "83.2", "--current", "0.05", "--turns", "0"},
             "Ua"},
            {"form10",
             {{7, "100"}, {9, "10"}, {11, "50"}},
             0,
             Form10::kCalculateCurrent,
             Form10::kCurrentValue,
             {"amplitude", "--result", "I", "--h", "100", "--le", "50", "--turns", "10"},
             "I"},
            {"form10",
             {{8, "100"}, {9, "10"}, {10, "50"}, {12, "22.2"}},
             0,
             Form10::kCalculateBs,
             Form10::kBsValue,
             {"amplitude", "--result", "Bs", "--voltage", "22.2", "--frequency", "100", "--ae", "50", "--turns", "10"},
             "Bs"},
            {"form11",
             {{1, "1"}, {2, "1"}, {3, "1"}},
             2,
             Form11::kCalculate,
             Form11::kInductanceValue,
             {"air-coil", "--kind", "cylinder", "--diameter", "1", "--length", "1", "--turns", "1"},
             "L"},
            {"form11",
             {{1, "0.02"}, {2, "0"}, {3, "10"}},
             2,
             Form11::kCalculate,
             Form11::kInductanceValue,
             {"air-coil", "--kind", "cylinder", "--diameter", "0.02", "--length", "0", "--turns", "10"},
             "L"},
            {"form11",
             {{1, "0.01"}, {2, "0.1"}, {3, "100"}},
             3,
             Form11::kCalculate,
             Form11::kInductanceValue,
             {"air-coil", "--kind", "circular-toroid", "--section-diameter", "0.01", "--ring-diameter", "0.1",
              "--turns", "100"},
             "L"},
            {"form11",
             {{1, "0.04"}, {2, "0.02"}, {3, "100"}, {4, "0.01"}},
             4,
             Form11::kCalculate,
             Form11::kInductanceValue,
             {"air-coil", "--kind", "rectangular-toroid", "--outer-diameter", "0.04", "--inner-diameter", "0.02",
              "--turns", "100", "--height", "0.01"},
             "L"},
            {"form12",
             {{1, "300"}, {2, "1"}, {3, "35.2"}, {4, "8500"}},
             0,
             Form12::kCalculate,
             Form12::kTemperatureRiseValue,
             {"temperature-rise", "--volume-loss", "300", "--copper-loss", "1", "--area", "35.2", "--volume", "8500"},
             "T"},
            {"form12",
             {{1, "300"}, {2, "1"}, {3, "0"}, {4, "8500"}},
             0,
             Form12::kCalculate,
             Form12::kTemperatureRiseValue,
             {"temperature-rise", "--volume-loss", "300", "--copper-loss", "1", "--area", "0", "--volume", "8500"},
             "T"},
        };
        int failures = 0;
        for (const Case& c : cases) {
            int errors = 0;
            const auto count = [&errors](QWidget*) { ++errors; };
            // The casts give the branches of the conditional one common type. Any name other than
            // form10 and form11 makes a Form12, so a new window needs a branch of its own.
            StandAloneCalculator* window = c.window == "form10" ? static_cast<StandAloneCalculator*>(new Form10(count))
                                           : c.window == "form11"
                                               ? static_cast<StandAloneCalculator*>(new Form11(count))
                                               : static_cast<StandAloneCalculator*>(new Form12(count));
            // The kind is chosen before the fields are filled, and the button is pressed last.
            if (c.option != 0) window->findChild<QRadioButton*>(ControlName(OptionId{c.option}).ToString())->click();
            for (const auto& [n, text] : c.fields)
                window->findChild<QLineEdit*>(ControlName(TextId{n}).ToString())->setText(text);
            window->findChild<QPushButton*>(ControlName(c.button).ToString())->click();
            // Copied while the window still exists; the text is compared before the window is
            // deleted at the end of the loop.
            const QString shown = window->findChild<QLabel*>(ControlName(c.label).ToString())->text();
            std::vector<std::string> words = c.words;
            words.insert(words.end(), {"--format", "json"});
            const CliAnswer cli = AskCli(words);
            // Each window must agree with its command on whether the calculation fails. The texts
            // are compared only when neither does.
            QCOMPARE(cli.status, errors == 0 ? 0 : 1);
            failures += errors;
            if (errors == 0)
                QCOMPARE(cli.json.value(QStringLiteral("results")).toObject().value(c.key).toString(), shown);
            // The window was never closed, so it has to be deleted here.
            delete window;
        }
        // Of the twelve cases, exactly four error boxes are expected. If a bad input stopped
        // failing in the window and the command alike, the two would still agree and only this
        // count would show it.
        QCOMPARE(failures, 4);
    }
};

// As the class is defined in this source file, its moc output is included after it.
CORECALC_TEST_MAIN(CliWindowsTest)
#include "cli_windows_test.moc"
