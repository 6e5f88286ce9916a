// The core-loss window: each drive through the real window against the core
// functions the command line uses, bad input named with nothing lost and no
// result left, and the hand-over from the main window, the library and the
// air-gap window and back.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "app/form1.hpp"
#include "calculators/core_loss.hpp"
#include "calculators/standard_core_figures.hpp"
#include "windows/calculators/air_gap_window.hpp"
#include "windows/calculators/core_loss_window.hpp"
#include "materials/lookup.hpp"
#include "numbers/number_text.hpp"
#include "standard_cores/fills.hpp"
#include "standard_cores/library.hpp"
#include "windows/library/standard_size_box.hpp"
#include "cli/json.hpp"
#include "tests/cli/cli_runner.hpp"
#include "tests/windows/program_fixture.hpp"
#include "tests/windows/test_main.hpp"
#include "windows/base/twips_layout.hpp"

using namespace corecalc;
using W = CoreLossWindow;

namespace {

const standard_cores::StandardCore* Size(std::string_view name) { return standard_cores::FindCores(name).front(); }

struct LossFixture {
    explicit LossFixture(const standard_cores::StandardCore* size = nullptr, std::optional<double> mu_i = {})
        : window(new W(size, mu_i, [this](QWidget*, const QString& text) { complaints << text; })) {}
    ~LossFixture() { delete window; }
    QLineEdit* Field(const ControlName& name) const { return window->findChild<QLineEdit*>(name.ToString()); }
    QRadioButton* Option(const ControlName& name) const { return window->findChild<QRadioButton*>(name.ToString()); }
    QComboBox* Box(const ControlName& name) const { return window->findChild<QComboBox*>(name.ToString()); }
    QString Value(const ControlName& name) const { return window->findChild<QLabel*>(name.ToString())->text(); }
    void Type(const ControlName& name, const char* text) const { Field(name)->setText(QString::fromUtf8(text)); }
    QStringList Results() const {
        QStringList out;
        for (const ControlName& n :
             {W::kBpkValue, W::kBsatValue, W::kMarginValue, W::kPvValue, W::kLossValue, W::kPrintedValue,
              W::kRatioValue, W::kRangeValue, W::kRiseValue, W::kAlNeededValue, W::kGapNeededValue})
            out << Value(n);
        return out;
    }
    W* window;
    QStringList complaints;
};

QString Plain(double value) { return QString::fromStdString(PlainDecimalText(value)); }

// The size's figures on the IEC 60205 basis, as the window takes them.
CoreSection SectionOf(const standard_cores::StandardCore& size) {
    const auto fill = standard_cores::FillShape(size);
    const FrameFigures frame =
        FrameOf({.shape = fill->shape, .texts = fill->texts, .size = &size, .iec = true, .iec_basis = true});
    return {frame.shown->ae, frame.shown->ve, frame.iec->amin, frame.shown->c1};
}

// corecalc-cli in-process on the window's inputs, on the IEC basis: its results.
cli::Json CliResults(std::vector<std::string> words) {
    words.insert(words.end(), {"--core", "ETD 29/16/10", "--basis", "iec", "--material", "N87", "--temperature", "100",
                               "--frequency", "100", "--format", "json"});
    const Outcome run = RunCli(words);
    if (run.status != 0) qFatal("corecalc-cli: %s", run.err.c_str());
    return cli::Json::parse(run.out)["results"];
}

QString Cli(const cli::Json& results, const char* key) { return Plain(results[key].get<double>()); }

}  // namespace

class CoreLossWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnASineAndTheFluxDensity() {
        LossFixture f(Size("ETD 29/16/10"));
        QCOMPARE(f.window->objectName(), QStringLiteral("CoreLoss"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("磁芯损耗(Core loss)"));
        QVERIFY(f.window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(f.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.Option(W::kDriveBpk)->isChecked());
        QCOMPARE(f.Box(W::kWaveform)->currentIndex(), 0);
        QVERIFY(f.Field(W::kBpkField)->isEnabled());
        for (const ControlName& n :
             {W::kVoltageField, W::kTurnsField, W::kInductanceField, W::kCurrentField, W::kRippleField, W::kDutyField})
            QVERIFY2(!f.Field(n)->isEnabled(), qPrintable(n.ToString()));
        // A field its option does not read is greyed and keeps its text.
        f.Type(W::kVoltageField, "12");
        f.Option(W::kDriveInductor)->click();
        QVERIFY(f.Field(W::kTurnsField)->isEnabled() && f.Field(W::kDutyField)->isEnabled());
        QVERIFY(!f.Field(W::kVoltageField)->isEnabled());
        QCOMPARE(f.Field(W::kVoltageField)->text(), QStringLiteral("12"));
        QCOMPARE(f.window->findChild<StandardSizeBox*>(W::kSize.ToString())->currentText(),
                 QStringLiteral("ETD 29/16/10"));
        // The materials with a loss set only, narrowed by maker.
        QComboBox* material = f.Box(W::kMaterial);
        QVERIFY(material->findText(QStringLiteral("TDK N87")) >= 0);
        QCOMPARE(material->findText(QStringLiteral("TDK N22")), -1);  // a loss factor only
        f.Box(W::kMakerFilter)->setCurrentIndex(f.Box(W::kMakerFilter)->findData(QStringLiteral("Ferroxcube")));
        QCOMPARE(material->findText(QStringLiteral("TDK N87")), -1);
        QVERIFY(material->findText(QStringLiteral("Ferroxcube 3C95")) >= 0);
    }

    // Each drive through the window, against the core functions on the same inputs.
    void eachDriveAgainstTheCoreFunctions() {
        const standard_cores::StandardCore& etd = *Size("ETD 29/16/10");
        const CoreSection section = SectionOf(etd);
        const materials::Material& n87 = **materials::MaterialNamed("N87");
        LossFixture f(&etd);
        f.Box(W::kMaterial)->setEditText(QStringLiteral("n87"));
        f.Type(W::kTemperatureField, "100");
        f.Type(W::kFrequencyField, "100");
        f.Type(W::kBpkField, "200");
        f.window->Calculate();
        QCOMPARE(f.complaints, QStringList());
        const auto sine = *CoreLossOf(n87, {materials::FluxShape::Sine, 100e3, 0.2, 0.5}, 100, section);
        QCOMPARE(f.Value(W::kBpkValue), QStringLiteral("200"));
        QCOMPARE(f.Value(W::kPvValue), Plain(sine.density.pv_W_m3 / 1000));
        QCOMPARE(f.Value(W::kLossValue), Plain(*sine.p_W));
        const Saturation s = SaturationOf(n87, 200, section, 100);
        QCOMPARE(f.Value(W::kBsatValue), Plain(*s.bsat_mT));
        QCOMPARE(f.Value(W::kMarginValue), Plain(*s.margin));
        QVERIFY(f.Value(W::kRangeValue).startsWith(QStringLiteral("[100, 300) kHz")));
        const auto printed = PrintedNearest(n87, etd, 100, 200, 100);
        QVERIFY(f.Value(W::kPrintedValue).startsWith(Plain(printed->printed->watts) + QStringLiteral(" W")));
        QCOMPARE(f.Value(W::kRatioValue), Plain(*printed->ratio));
        QVERIFY(f.Value(W::kRiseValue).contains(QStringLiteral("(estimated area)")));
        QCOMPARE(f.Value(W::kAlNeededValue), QString());

        // A rectangular voltage of 25 % duty on 20 turns.
        f.Option(W::kDriveVoltage)->click();
        f.Box(W::kWaveform)->setCurrentIndex(1);
        f.Type(W::kVoltageField, "48");
        f.Type(W::kTurnsField, "20");
        f.Type(W::kDutyField, "0.25");
        f.window->Calculate();
        QCOMPARE(f.complaints, QStringList());
        const Flux pulse =
            FluxOf({.shape = materials::FluxShape::Triangle, .f_kHz = 100, .duty = 0.25, .voltage_V = 48, .turns = 20},
                   section.ae_mm2);
        QCOMPARE(f.Value(W::kBpkValue), Plain(pulse.bpk_mT));
        QCOMPARE(f.Value(W::kPvValue), Plain(CoreLossOf(n87, pulse.wave, 100, section)->density.pv_W_m3 / 1000));

        // An inductor: 0.25 mH, 30 turns, 2 A with 0.6 A ripple.
        f.Option(W::kDriveInductor)->click();
        f.Type(W::kInductanceField, "0.25");
        f.Type(W::kTurnsField, "30");
        f.Type(W::kCurrentField, "2");
        f.Type(W::kRippleField, "0.6");
        f.Type(W::kDutyField, "0.5");
        f.window->Calculate();
        QCOMPARE(f.complaints, QStringList());
        const Flux ripple =
            FluxOf({.f_kHz = 100, .duty = 0.5, .turns = 30, .inductance_mH = 0.25, .current_A = 2, .ripple_A = 0.6},
                   section.ae_mm2);
        QCOMPARE(f.Value(W::kBpkValue), Plain(ripple.bpk_mT));
        QCOMPARE(f.Value(W::kAlNeededValue), Plain(0.25 * 1e6 / 900));
        QVERIFY(!f.Value(W::kGapNeededValue).isEmpty());
        // Without a ripple: no loss, and the line says why.
        f.Field(W::kRippleField)->clear();
        f.window->Calculate();
        QCOMPARE(f.Value(W::kPvValue), QStringLiteral("0"));
        QVERIFY(f.Value(W::kRangeValue).contains(QStringLiteral("DC bias")));
    }

    // Every figure of each drive equals corecalc-cli's for the same inputs.
    void eachDriveAsTheCommandLine() {
        LossFixture f(Size("ETD 29/16/10"));
        f.Box(W::kMaterial)->setEditText(QStringLiteral("N87"));
        f.Type(W::kTemperatureField, "100");
        f.Type(W::kFrequencyField, "100");
        f.Type(W::kBpkField, "200");
        f.window->Calculate();
        cli::Json r = CliResults({"loss", "--bpk", "200"});
        QCOMPARE(f.Value(W::kBpkValue), Cli(r, "bpk_mT"));
        QCOMPARE(f.Value(W::kBsatValue), Cli(r, "bsat_mT"));
        QCOMPARE(f.Value(W::kMarginValue), Cli(r, "margin"));
        QCOMPARE(f.Value(W::kPvValue), Cli(r, "pv_kW_m3"));
        QCOMPARE(f.Value(W::kLossValue), Cli(r, "p_W"));
        QCOMPARE(f.Value(W::kRatioValue), Cli(r, "ratio"));
        QVERIFY(f.Value(W::kRiseValue).startsWith(Cli(r, "temperature_rise_K")));
        QVERIFY(f.Value(W::kPrintedValue).startsWith(Cli(r["printed"], "p_W") + QStringLiteral(" W")));

        f.Option(W::kDriveVoltage)->click();
        f.Box(W::kWaveform)->setCurrentIndex(1);
        f.Type(W::kVoltageField, "48");
        f.Type(W::kTurnsField, "20");
        f.Type(W::kDutyField, "0.25");
        f.window->Calculate();
        r = CliResults({"loss", "--voltage", "48", "--turns", "20", "--waveform", "triangle", "--duty", "0.25"});
        QCOMPARE(f.Value(W::kBpkValue), Cli(r, "bpk_mT"));
        QCOMPARE(f.Value(W::kPvValue), Cli(r, "pv_kW_m3"));
        QCOMPARE(f.Value(W::kLossValue), Cli(r, "p_W"));
        QCOMPARE(f.Value(W::kMarginValue), Cli(r, "margin"));

        f.Option(W::kDriveInductor)->click();
        f.Type(W::kInductanceField, "0.25");
        f.Type(W::kTurnsField, "30");
        f.Type(W::kCurrentField, "2");
        f.Type(W::kRippleField, "0.6");
        f.Type(W::kDutyField, "0.5");
        f.window->Calculate();
        r = CliResults({"inductor", "--inductance", "0.25", "--turns", "30", "--current", "2", "--ripple", "0.6"});
        for (const auto& [label, key] :
             std::initializer_list<std::pair<ControlName, const char*>>{{W::kBpkValue, "bpk_mT"},
                                                                        {W::kBsatValue, "bsat_mT"},
                                                                        {W::kMarginValue, "margin"},
                                                                        {W::kPvValue, "pv_kW_m3"},
                                                                        {W::kLossValue, "p_W"},
                                                                        {W::kAlNeededValue, "al_needed_nH"},
                                                                        {W::kGapNeededValue, "gap_mm"}})
            QCOMPARE(f.Value(label), Cli(r, key));

        // What the window refuses, the command line refuses too.
        for (const std::vector<std::string>& bad :
             {std::vector<std::string>{"loss", "--bpk", "200", "--waveform", "triangle", "--duty", "1.5"},
              std::vector<std::string>{"loss", "--bpk", "200", "--material", "N22"}}) {
            std::vector<std::string> words = bad;
            words.insert(words.end(), {"--core", "ETD 29/16/10", "--temperature", "100", "--frequency", "100"});
            if (std::find(bad.begin(), bad.end(), "--material") == bad.end())
                words.insert(words.end(), {"--material", "N87"});
            QCOMPARE(RunCli(words).status, 2);
        }
    }

    void badInputIsNamedAndLeavesNoResult() {
        LossFixture f(Size("ETD 29/16/10"));
        f.Box(W::kMaterial)->setEditText(QStringLiteral("N87"));
        f.Type(W::kTemperatureField, "100");
        f.Type(W::kFrequencyField, "100");
        f.Type(W::kBpkField, "200");
        f.window->Calculate();
        QVERIFY(!f.Value(W::kPvValue).isEmpty());
        struct Case {
            std::function<void()> spoil;
            QString named;
        };
        const Case cases[] = {
            {[&] { f.Type(W::kFrequencyField, ""); }, QStringLiteral("频率(Frequency)：不是数字(is not a number)")},
            {[&] { f.Type(W::kBpkField, "-5"); }, QStringLiteral("B̂(mT)：必须大于0(must be above 0)")},
            {[&] { f.Box(W::kMaterial)->setEditText(QStringLiteral("N8")); },
             QStringLiteral("材料(Material)：no material")},
            {[&] { f.Box(W::kMaterial)->setEditText(QStringLiteral("N22")); },
             QStringLiteral("材料(Material)：the material has no Steinmetz")},
            {[&] {
                 f.Box(W::kWaveform)->setCurrentIndex(1);
                 f.Type(W::kDutyField, "1.5");
             },
             QStringLiteral("占空比(Duty)：必须在0与1之间(must lie between 0 and 1)")},
        };
        for (const Case& c : cases) {
            const QString temperature = f.Field(W::kTemperatureField)->text();
            c.spoil();
            f.complaints.clear();
            f.window->Calculate();
            QCOMPARE(f.complaints.size(), 1);
            QVERIFY2(f.complaints.front().startsWith(c.named), qPrintable(f.complaints.front()));
            for (const QString& result : f.Results()) QCOMPARE(result, QString());
            QCOMPARE(f.Field(W::kTemperatureField)->text(), temperature);
            // Mended, it calculates again.
            f.Box(W::kMaterial)->setEditText(QStringLiteral("N87"));
            f.Box(W::kWaveform)->setCurrentIndex(0);
            f.Type(W::kFrequencyField, "100");
            f.Type(W::kBpkField, "200");
            f.window->Calculate();
            QVERIFY(!f.Value(W::kPvValue).isEmpty());
        }
        // Another material or size empties what the last press showed.
        f.Box(W::kMaterial)->setEditText(QStringLiteral("N97"));
        for (const QString& result : f.Results()) QCOMPARE(result, QString());
        f.Box(W::kMaterial)->setEditText(QStringLiteral("N87"));
        f.window->Calculate();
        QVERIFY(!f.Value(W::kPvValue).isEmpty());
        f.window->findChild<StandardSizeBox*>(W::kSize.ToString())->ShowSize(*Size("RM 8/I"));
        for (const QString& result : f.Results()) QCOMPARE(result, QString());
        LossFixture none;
        none.window->Calculate();
        QCOMPARE(none.complaints, QStringList({QStringLiteral("请选择标准尺寸(choose a standard size)")}));
    }

    void theButtonCoversNothingOnTheMainWindow() {
        Program p;
        QWidget* main = Window("Form1");
        auto* button = Control<QPushButton>("Form1", Form1::kCoreLoss);
        QCOMPARE(button->geometry(), QRect(Px(9900), Px(7920), Px(1320), Px(615)));
        QCOMPARE(button->text(), QStringLiteral("磁芯损耗\n(Core loss)"));
        QVERIFY(main->rect().contains(button->geometry()));
        for (QWidget* other : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == button || !other->isVisible()) continue;
            QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
        }
        auto* gap = new AirGapWindow;
        auto* gap_button = gap->findChild<QPushButton*>(AirGapWindow::kCoreLoss.ToString());
        QVERIFY(gap->rect().contains(gap_button->geometry()));
        for (QWidget* other : gap->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == gap_button) continue;
            QVERIFY2(!other->geometry().intersects(gap_button->geometry()), qPrintable(other->objectName()));
        }
        delete gap;
    }

    // From the main window, a library row and the air-gap window, and back to each as it was.
    void handsOverFromEachWindow() {
        Program p;
        CheckOpensFromMainAndLibrary(
            {"CoreLoss", Form1::kCoreLoss, "CoreLossButton", "CoreLossAction", W::kSize, W::kReturn});

        // From the air-gap window, with its size and the μi typed there.
        Click("Form1", Form1::kAirGap);
        Control<StandardSizeBox>("AirGap", AirGapWindow::kSize)->ShowSize(*Size("ETD 29/16/10"));
        Control<QRadioButton>("AirGap", AirGapWindow::kKnowMui)->click();
        Control<QLineEdit>("AirGap", AirGapWindow::kMuiField)->setText(QStringLiteral("1800"));
        Click("AirGap", AirGapWindow::kCoreLoss);
        QCOMPARE(VisibleWindows(), QStringList({"CoreLoss"}));
        QCOMPARE(Control<StandardSizeBox>("CoreLoss", W::kSize)->currentText(), QStringLiteral("ETD 29/16/10"));
        Window("CoreLoss")->close();
        Settle();
        QCOMPARE(VisibleWindows(), QStringList({"AirGap"}));
        QCOMPARE(Control<QLineEdit>("AirGap", AirGapWindow::kMuiField)->text(), QStringLiteral("1800"));
        Window("AirGap")->close();
        Settle();
        QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
    }

    void returnCalculatesAndEscapeCloses() {
        LossFixture f(Size("ETD 29/16/10"));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        f.Box(W::kMaterial)->setEditText(QStringLiteral("N87"));
        f.Type(W::kTemperatureField, "100");
        f.Type(W::kFrequencyField, "100");
        f.Type(W::kBpkField, "100");
        f.Field(W::kBpkField)->setFocus();
        QTest::keyClick(f.Field(W::kBpkField), Qt::Key_Return);
        QVERIFY(!f.Value(W::kPvValue).isEmpty());
        QSignalSpy closed(f.window, &ProgramWindow::Closed);
        QTest::keyClick(f.window, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
    }
};

CORECALC_TEST_MAIN(CoreLossWindowTest)
#include "core_loss_window_test.moc"
