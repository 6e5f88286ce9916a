// The plot widget's axes on fixed cases, its copied data, and each window's
// plot held to the core functions at its points.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "calculators/air_gap.hpp"
#include "windows/calculators/air_gap_window.hpp"
#include "windows/calculators/core_loss_window.hpp"
#include "materials/lookup.hpp"
#include "materials/material_figures.hpp"
#include "windows/library/materials_window.hpp"
#include "standard_cores/library.hpp"
#include "tests/windows/test_main.hpp"
#include "windows/base/plot_widget.hpp"

using namespace corecalc;

class PlotWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void axesTicks() {
        using V = std::vector<double>;
        QCOMPARE(PlotWidget::LogTicks(1e3, 1e5), V({1e3, 2e3, 5e3, 1e4, 2e4, 5e4, 1e5}));
        QCOMPARE(PlotWidget::LogTicks(0.01, 0.1), V({0.01, 0.02, 0.05, 0.1}));
        QCOMPARE(PlotWidget::LogTicks(30, 400), V({50, 100, 200}));
        QVERIFY(PlotWidget::LogTicks(0, 10).empty());
        QCOMPARE(PlotWidget::LinearTicks(0, 100), V({0, 20, 40, 60, 80, 100}));
        QCOMPARE(PlotWidget::LinearTicks(-40, 150), V({0, 50, 100, 150}));  // steps of 50 within the span
        QCOMPARE(PlotWidget::LinearTicks(-50, 150), V({-50, 0, 50, 100, 150}));
        QCOMPARE(PlotWidget::LinearTicks(0, 0.5).size(), 6u);  // steps of 0.1
    }

    void copiesItsSeries() {
        PlotWidget plot;
        plot.SetPlot(QStringLiteral("t"), {QStringLiteral("x"), false}, {QStringLiteral("y"), false},
                     {{QStringLiteral("a"), {{1, 10}, {2, 20}}}, {QStringLiteral("b"), {{2, 5}}}});
        QCOMPARE(plot.DataText(), QStringLiteral("x\ta\tb\n1\t10\t\n2\t20\t5\n"));
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setFocus();
        QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), plot.DataText());
    }

    void coreLossPlotIsTheMaterialsLoss() {
        const standard_cores::StandardCore& etd = *standard_cores::FindCores("ETD 29/16/10").front();
        CoreLossWindow window(&etd, {}, [](QWidget*, const QString&) {});
        window.findChild<QComboBox*>(CoreLossWindow::kMaterial.ToString())->setEditText(QStringLiteral("N87"));
        window.findChild<QLineEdit*>(CoreLossWindow::kTemperatureField.ToString())->setText(QStringLiteral("100"));
        window.findChild<QLineEdit*>(CoreLossWindow::kFrequencyField.ToString())->setText(QStringLiteral("100"));
        window.findChild<QLineEdit*>(CoreLossWindow::kBpkField.ToString())->setText(QStringLiteral("200"));
        window.Calculate();
        auto* chart = window.findChild<PlotWidget*>(CoreLossWindow::kChart.ToString());
        const materials::Material& n87 = **materials::MaterialNamed("N87");
        QCOMPARE(chart->SeriesShown().size(), 3u);
        const double b[] = {0.1, 0.2, 0.4};
        for (std::size_t i = 0; i < 3; ++i) {
            for (const QPointF& p : chart->SeriesShown()[i].points) {
                const auto loss =
                    materials::LossDensityOf(n87, {materials::FluxShape::Sine, p.x() * 1000, b[i], 0.5}, 100);
                QCOMPARE(p.y(), loss->pv_W_m3 / 1000);
            }
        }
        QCOMPARE(chart->Marker()->x(), 100.0);
        // Bsat against temperature: the material's points.
        window.findChild<QComboBox*>(CoreLossWindow::kChartKind.ToString())->setCurrentIndex(2);
        QCOMPARE(chart->SeriesShown().front().points.size(), n87.bsat.size());
        QCOMPARE(chart->SeriesShown().front().points.front().y(), n87.bsat.front().b_T * 1000);
    }

    void gapPlotIsTheGapModel() {
        const standard_cores::StandardCore& rm = *standard_cores::FindCores("RM 8/I").front();
        AirGapWindow window(&rm, [](QWidget*, const QString&) {});
        window.findChild<QLineEdit*>(AirGapWindow::kAl0Field.ToString())->setText(QStringLiteral("3300"));
        window.findChild<QLineEdit*>(AirGapWindow::kGapField.ToString())->setText(QStringLiteral("0.3"));
        window.Calculate();
        auto* chart = window.findChild<PlotWidget*>(AirGapWindow::kChart.ToString());
        const GapCore core = *GapCoreOf(rm);
        QVERIFY(!chart->SeriesShown().empty());
        for (const QPointF& p : chart->SeriesShown().front().points)
            QCOMPARE(p.y(), GapAl(core, 3300, GapKind::Centre, p.x()).al_nh);
        QCOMPARE(chart->Marker()->x(), 0.3);
        QCOMPARE(chart->Marker()->y(), GapAl(core, 3300, GapKind::Centre, 0.3).al_nh);
    }

    void materialPlotIsTheData() {
        MaterialsWindow window;
        auto* table = window.findChild<QTableView*>(QStringLiteral("MaterialTable"));
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, MaterialsWindow::kName).data().toString() == QStringLiteral("3C95"))
                table->selectRow(r);
        auto* chart = window.findChild<PlotWidget*>(QStringLiteral("MaterialChart"));
        QVERIFY(chart);
        const materials::Material& m = **materials::MaterialNamed("3C95");
        window.findChild<QComboBox*>(QStringLiteral("MaterialChartKind"))->setCurrentIndex(0);
        chart = window.findChild<PlotWidget*>(QStringLiteral("MaterialChart"));
        QCOMPARE(chart->SeriesShown().front().points.size(), m.mu_i.size());
        QCOMPARE(chart->SeriesShown().front().points.back().y(), m.mu_i.back().y);
    }
};

CORECALC_TEST_MAIN(PlotWidgetTest)
#include "plot_widget_test.moc"
