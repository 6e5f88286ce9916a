// The materials window, reached from the library: its table against the
// material data, its filters, copy, the details of the selected material,
// and the way back.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "app/form1.hpp"
#include "materials/lookup.hpp"
#include "windows/library/materials_window.hpp"
#include "tests/windows/program_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

class MaterialsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void fromTheLibraryAndBack() {
        Program p;
        Click("Form1", Form1::kLibrary);
        Click("CoreLibrary", "MaterialsButton");
        QCOMPARE(VisibleWindows(), QStringList({"Materials"}));
        QCOMPARE(Window("Materials")->windowTitle(), QStringLiteral("材料(Materials)"));
        auto* table = Control<QTableView>("Materials", "MaterialTable");
        QCOMPARE(table->model()->rowCount(), static_cast<int>(materials::Materials().size()));

        // Filters by maker and composition.
        auto* maker = Control<QComboBox>("Materials", "MakerFilter");
        maker->setCurrentIndex(maker->findData(QStringLiteral("Fair-Rite")));
        QCOMPARE(table->model()->rowCount(), 22);
        auto* composition = Control<QComboBox>("Materials", "CompositionFilter");
        composition->setCurrentIndex(composition->findData(QStringLiteral("MgZn")));
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(table->model()->index(0, MaterialsWindow::kName).data().toString(), QStringLiteral("46"));
        maker->setCurrentIndex(0);
        composition->setCurrentIndex(0);

        // The selected material's details: its curves and its faults, as the data has them.
        int n87 = -1;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, MaterialsWindow::kName).data().toString() == QStringLiteral("N87")) n87 = r;
        QVERIFY(n87 >= 0);
        table->selectRow(n87);
        QVERIFY(Control<QLabel>("Materials", "MaterialTitle")->text().startsWith(QStringLiteral("TDK N87")));
        const materials::Material& m = **materials::MaterialNamed("N87");
        QCOMPARE(Control<QTableWidget>("Materials", "MuITable")->rowCount(), static_cast<int>(m.mu_i.size()));
        QCOMPARE(Control<QTableWidget>("Materials", "LossTable")->rowCount(), static_cast<int>(m.steinmetz.size()));
        QVERIFY(Control<QTableWidget>("Materials", "PrintedTable")->rowCount() > 0);

        // Copy: the header and the selected row, tab-separated.
        auto* window = static_cast<MaterialsWindow*>(Window("Materials"));
        const QStringList lines = window->SelectedRowsText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1].split(QLatin1Char('\t')).value(MaterialsWindow::kName), QStringLiteral("N87"));
        QCOMPARE(lines[0].count(QLatin1Char('\t')), lines[1].count(QLatin1Char('\t')));

        Click("Materials", "Return");
        Settle();
        QCOMPARE(VisibleWindows(), QStringList({"CoreLibrary"}));
        Click("CoreLibrary", "Return");
        Settle();
        QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
    }
};

CORECALC_TEST_MAIN(MaterialsWindowTest)
#include "materials_window_test.moc"
