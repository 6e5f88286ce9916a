// The basis of the shape windows' figures: classic, or IEC 60205 (a chosen
// standard size's figures, or the typed fields' construction).
#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include "calculators/core_loss_voltage.hpp"
#include "calculators/effective_parameters.hpp"
#include "calculators/permeability.hpp"
#include "calculators/standard_core_figures.hpp"
#include "calculators/weight_density.hpp"
#include "windows/calculators/form3.hpp"
#include "windows/calculators/form4.hpp"
#include "windows/calculators/form5.hpp"
#include "windows/calculators/form6.hpp"
#include "windows/calculators/form7.hpp"
#include "windows/calculators/form8.hpp"
#include "windows/calculators/form9.hpp"
#include "numbers/number_text.hpp"
#include "windows/base/twips_layout.hpp"
#include "standard_cores/library.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

namespace {

QString Shown(float value) { return QString::fromStdString(ResultText(value)); }

QStringList Frame(const EffectiveParameters& p) { return {Shown(p.ae), Shown(p.le), Shown(p.ve), Shown(p.c1)}; }

const standard_cores::StandardCore& Size(std::string_view name) {
    const auto found = standard_cores::FindCores(name);
    if (found.size() != 1) qFatal("no single size %s", std::string(name).c_str());
    return *found.front();
}

// The IEC basis of a size: its library figures, once rounded to float.
EffectiveParameters OfSize(std::string_view name) { return IecEffectiveParameters(*FiguresOfSize(Size(name)).iec); }

template <typename Window>
struct Basis : ShapeWindowFixture<Window> {
    using ShapeWindowFixture<Window>::ShapeWindowFixture;
    QCheckBox* Box() const { return this->template Child<QCheckBox>(ShapeCalculator::kBasis); }
    QComboBox* Sizes() const { return this->template Child<QComboBox>(ShapeCalculator::kStandardSize); }
    // As a user chooses a size from the open list.
    void Choose(std::string_view name) const {
        const int index = Sizes()->findText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        QVERIFY(index >= 0);
        Sizes()->setCurrentIndex(index);
        emit Sizes()->activated(index);
    }
    void Check(bool on) const {
        if (Box()->isChecked() != on) Box()->click();
    }
};

}  // namespace

class BasisTest : public QObject {
    Q_OBJECT

private slots:
    // The box under the picture, unchecked: the classic figures as ever.
    void startsClassicUnderThePicture() {
        Basis<Form3> f(CoreShape::EeEf);
        QCheckBox* box = f.Box();
        QCOMPARE(box->text(), QStringLiteral("IEC 60205"));
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(box->pos(), QPoint(Px(120), Px(3330)));
        const QStringList dimensions = WorkedDimensions(CoreShape::EeEf);
        f.Dimensions(dimensions);
        f.Calculate();
        QCOMPARE(f.FrameValues(), FrameTexts(CoreShape::EeEf, dimensions));
    }

    // A chosen size stands on its library figures; editing a field leaves no
    // size shown, and the typed fields' construction takes over.
    void aChosenSizeThenTheTypedFields() {
        Basis<Form4> f(CoreShape::EeEf);
        f.Choose("E 42/21/15");
        f.Type({{Form4::kTurnsField, "10"}, {Form4::kInductanceField, "2.5"}});
        f.Check(true);
        f.Calculate();
        QCOMPARE(f.errors, 0);
        const EffectiveParameters size = OfSize("E 42/21/15");
        QCOMPARE(f.FrameValues(), Frame(size));
        QCOMPARE(f.Texts({Form4::kUeValue, Form4::kAlValue}),
                 QStringList({Shown(EffectivePermeability(size, 10, 2.5)), Shown(InductanceFactor(10, 2.5))}));
        QVERIFY(f.FrameValues() != FrameTexts(CoreShape::EeEf, WorkedDimensions(CoreShape::EeEf)));

        QLineEdit* a = f.Text(Form4::DimensionField(1));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_End);
        QTest::keyClick(a, Qt::Key_Backspace);  // 42.15 -> 42.1
        f.Calculate();
        std::vector<std::string> texts;
        for (int k = 1; k <= 6; ++k) texts.push_back(f.Text(Form4::DimensionField(k))->text().toStdString());
        const EffectiveParameters typed =
            IecEffectiveParameters(*FrameOf({.shape = CoreShape::EeEf, .texts = texts, .iec = true}).iec);
        QCOMPARE(f.FrameValues(), Frame(typed));
        QVERIFY(f.FrameValues() != Frame(size));

        f.Check(false);  // back to the classic figures, bit for bit
        f.Calculate();
        std::vector<float> values;
        for (const std::string& t : texts) values.push_back(ParseSingle(t));
        QCOMPARE(f.FrameValues(), Frame(ShapeEffectiveParameters(CoreShape::EeEf, values)));
    }

    // L and N from the IEC figures by the windows' own steps; weight and
    // density on the classic volume on both bases, and AL from L and N alone.
    void theOwnResultsOfEachWindow() {
        const EffectiveParameters iec = OfSize("RM 8/I");
        const std::vector<std::string> texts = FiguresOfSize(Size("RM 8/I")).fill->texts;
        std::vector<float> values;
        for (const std::string& t : texts) values.push_back(ParseSingle(t));
        const EffectiveParameters classic = ShapeEffectiveParameters(CoreShape::Rm2, values);
        {
            Basis<Form5> f(CoreShape::Rm2);
            f.Choose("RM 8/I");
            f.Check(true);
            f.Type({{Form5::kTurnsField, "10"}, {Form5::kFactorField, "2000"}});
            f.Calculate();
            QCOMPARE(f.FrameValues(), Frame(iec));
            QCOMPARE(f.Label(Form5::kInductanceValue)->text(),
                     Shown(InductanceForTurns(iec, KnownFactor::Permeability, {"10", "2000"})));
        }
        {
            Basis<Form8> f(CoreShape::Rm2);
            f.Choose("RM 8/I");
            f.Check(true);
            f.Type({{Form8::kInductanceField, "2.5"}, {Form8::kFactorField, "2000"}});
            f.Calculate();
            QCOMPARE(f.Label(Form8::kTurnsValue)->text(),
                     Shown(TurnsForInductance(iec, KnownFactor::Permeability, {"2.5", "2000"})));
        }
        {
            Basis<Form6> f(CoreShape::Rm2);
            f.Choose("RM 8/I");
            f.Check(true);
            f.Type({{Form6::kDensityField, "4.8"}});
            f.Calculate();
            QCOMPARE(f.FrameValues(), Frame(iec));
            QCOMPARE(f.Label(Form6::kWeightValue)->text(), Shown(CoreWeight(classic, "4.8")));
            QVERIFY(Shown(CoreWeight(classic, "4.8")) != Shown(CoreWeight(iec, "4.8")));
        }
        {
            Basis<Form7> f(CoreShape::Rm2);
            f.Choose("RM 8/I");
            f.Check(true);
            f.Type({{Form7::kWeightField, "12"}});
            f.Calculate();
            QCOMPARE(f.Label(Form7::kDensityValue)->text(), Shown(CoreDensity(classic, "12")));
        }
        {
            Basis<Form9> f(CoreShape::Rm2);
            f.Choose("RM 8/I");
            f.Check(true);
            const CoreLossFields in{"10", "1", "0.1", "100", "12"};
            f.Type({{Form9::kTurnsField, "10"},
                    {Form9::kInductanceField, "1"},
                    {Form9::kFluxDensityField, "0.1"},
                    {Form9::kFrequencyField, "100"},
                    {Form9::kWeightField, "12"}});
            f.Calculate();
            const CoreLossResults r = CoreLossMeasurement(iec, in, classic.ve);
            QCOMPARE(f.Texts({Form9::kUeValue, Form9::kAlValue, Form9::kVoltageValue, Form9::kDensityValue}),
                     QStringList({Shown(r.ue), Shown(r.al), Shown(r.voltage), Shown(CoreDensity(classic, "12"))}));
            QVERIFY(Shown(r.voltage) != Shown(CoreLossMeasurement(classic, in).voltage));
        }
    }

    // Without figures to stand on the box is unchecked and disabled, saying
    // why; the wish is kept for when there are.
    void noFiguresNoBasis() {
        {
            Basis<Form3> f(CoreShape::UfUu);
            f.window->SetIecBasisWanted(true);
            QVERIFY(!f.Box()->isEnabled());
            QVERIFY(!f.Box()->isChecked());
            QVERIFY2(f.Box()->toolTip().contains(QStringLiteral("(IEC 60205 gives no method for this shape)")),
                     qPrintable(f.Box()->toolTip()));
            f.Dimensions(WorkedDimensions(CoreShape::UfUu));
            f.Calculate();
            QCOMPARE(f.FrameValues(), FrameTexts(CoreShape::UfUu, WorkedDimensions(CoreShape::UfUu)));
        }
        {
            // RM cores have their figures through their standard sizes.
            Basis<Form3> f(CoreShape::Rm2);
            f.window->SetIecBasisWanted(true);
            QVERIFY(!f.Box()->isEnabled());
            QVERIFY(f.Box()->toolTip().contains(QStringLiteral("(a chosen standard size has IEC 60205 figures)")));
            f.Choose("RM 8/I");
            QVERIFY(f.Box()->isEnabled());
            QVERIFY(f.Box()->isChecked());
            f.Calculate();
            QCOMPARE(f.FrameValues(), Frame(OfSize("RM 8/I")));
            f.Text(Form3::DimensionField(1))->setFocus();
            QTest::keyClicks(f.Text(Form3::DimensionField(1)), QStringLiteral("1"));
            QVERIFY(!f.Box()->isEnabled());
            QVERIFY(f.window->IecBasisWanted());
        }
    }

    // A size whose sections lack a dimension has no IEC basis either.
    void aSizeWithoutItsSectionsHasNoBasis() {
        Basis<Form3> f(CoreShape::Pq);
        f.window->SetIecBasisWanted(true);
        f.Choose("PQ 27/15");
        QVERIFY(!f.Box()->isEnabled());
        QVERIFY(!f.Box()->isChecked());
        QVERIFY2(f.Box()->toolTip().contains(QStringLiteral("dimension J")), qPrintable(f.Box()->toolTip()));
    }

    // A typed geometry without a valid IEC section fails as any calculation
    // does, where the classic formulas still give figures.
    void noValidSectionIsTheErrorBox() {
        const std::vector<std::string> texts = {"40", "10", "12",
                                                "12", "10", "17"};  // the window narrower than the leg
        const FrameFigures figures = FrameOf({.shape = CoreShape::EeEf, .texts = texts, .iec = true});
        QCOMPARE(figures.iec_status, IecStatus::Fails);
        QCOMPARE(figures.classic_status, ClassicStatus::Computed);
        Basis<Form3> f(CoreShape::EeEf);
        f.Dimensions(WorkedDimensions(CoreShape::EeEf));
        f.Check(true);
        f.Calculate();
        const QStringList before = f.FrameValues();
        QStringList typed;
        for (const std::string& t : texts) typed << QString::fromStdString(t);
        f.Dimensions(typed);
        f.Calculate();
        QCOMPARE(f.errors, 1);
        QVERIFY(before != QStringList({"", "", "", ""}));
        QCOMPARE(f.FrameValues(), QStringList({"", "", "", ""}));
    }
};

CORECALC_TEST_MAIN(BasisTest)
#include "basis_test.moc"
