#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "windows/calculators/form3.hpp"
#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"
#include "windows/base/data_error_box.hpp"
#include "tests/windows/shape_window_fixture.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

using Fixture = ShapeWindowFixture<Form3>;

class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void opensSetUpForTheChosenShape() {
        Fixture f(1);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("EE,EF型磁芯等效参数(EE,EF core equivalent parameter)"));
        for (int n = 1; n <= 11; ++n) {
            QCOMPARE(f.Text(Form3::DimensionField(n))->isVisibleTo(f.window), n <= 6);
            QCOMPARE(f.Label(Form3::DimensionCaption(n))->isVisibleTo(f.window), n <= 6);
            QVERIFY(f.Text(Form3::DimensionField(n))->text().isEmpty());
        }
        QVERIFY(f.FrameValues().join(QString()).isEmpty());
    }

    void calculateShowsTheFourValues() {
        Fixture f(1);
        f.Dimensions({"40", "28", "12", "20", "10", "17"});
        f.Command(Form3::kCalculate)->click();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.FrameValues(), QStringList({"240", "74", "20800", "0.3083333"}));
        // Pressing again with the same fields gives the same texts.
        f.Command(Form3::kCalculate)->click();
        QCOMPARE(f.FrameValues(), QStringList({"240", "74", "20800", "0.3083333"}));
    }

    void negativeResultsAreShown() {
        Fixture f(1);
        f.Dimensions({"40", "28", "-12", "20", "10", "17"});
        f.Command(Form3::kCalculate)->click();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.Label(Form3::kAeValue)->text(), QStringLiteral("-240"));
    }

    void aFailureEmptiesTheValuesAndKeepsTheFields() {
        Fixture f(1);
        f.Dimensions({"40", "28", "12", "20", "10", "17"});
        f.Command(Form3::kCalculate)->click();
        const QStringList before = f.FrameValues();

        const QStringList bad[] = {
            {"40", "28", "12", "20", "10", ""},        // empty field
            {"40", "28", "12", "20", "10", "1,7"},     // not a number
            {"0", "0", "0", "0", "0", "0"},            // Ae = 0 fails at C1
            {"40", "28", "1e20", "1e20", "10", "17"},  // Ae overflows
        };
        int expected_errors = 0;
        for (const QStringList& texts : bad) {
            f.Dimensions(texts);
            f.Command(Form3::kCalculate)->click();
            QCOMPARE(f.errors, ++expected_errors);
            QCOMPARE(f.FrameValues(), QStringList({"", "", "", ""}));
            for (int i = 0; i < texts.size(); ++i) QCOMPARE(f.Text(Form3::DimensionField(i + 1))->text(), texts[i]);
        }
        // Corrected, the same window calculates again.
        f.Dimensions({"40", "28", "12", "20", "10", "17"});
        f.Command(Form3::kCalculate)->click();
        QCOMPARE(f.errors, expected_errors);
        QCOMPARE(f.FrameValues(), before);
    }

    void aLongNumberStaysWholeAndIsCutVisibly() {
        Fixture f(3);
        f.Dimensions({"1e12", "1", "1e12"});  // Ve about 7.85e35 mm3: 36 digits
        f.Command(Form3::kCalculate)->click();
        auto* ve = qobject_cast<ValueLabel*>(f.Label(Form3::kVeValue));
        QVERIFY(ve);
        // The whole number is the label's text and tooltip; the label grows
        // into the free space up to the window's edge and, there being too
        // little, draws the number cut in the middle with a mark.
        QCOMPARE(ve->text().size(), 36);
        QVERIFY(ve->width() > 96);
        QCOMPARE(ve->geometry().right() < f.window->width(), true);
        QCOMPARE(ve->toolTip(), ve->text());
        QVERIFY(ve->IsCut());
        QVERIFY(ve->ShownText().contains(QChar(0x2026)));
        // A short result gives the label back its own width.
        f.Dimensions({"10", "5", "3"});
        f.Command(Form3::kCalculate)->click();
        QCOMPARE(ve->width(), 96);
        QCOMPARE(ve->ShownText(), ve->text());
    }

    void hiddenFieldsAreNeverRead() {
        Fixture f(3);  // O: three fields
        f.Dimensions({"10", "5", "3", "x", "", "?"});
        f.Command(Form3::kCalculate)->click();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.FrameValues(), QStringList({"7.5", "23.55", "176.625", "3.14"}));
    }

    void noShapeChosenShowsZeros() {
        Fixture f(0);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("EE型磁芯等效参数(EE core equivalent parameter)"));
        for (int n = 1; n <= 11; ++n) QVERIFY(f.Text(Form3::DimensionField(n))->isVisibleTo(f.window));
        f.Command(Form3::kCalculate)->click();
        QCOMPARE(f.errors, 0);
        QCOMPARE(f.FrameValues(), QStringList({"0", "0", "0", "0"}));
    }

    void enterInAFieldCalculates() {
        Fixture f(1);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        f.Dimensions({"40", "28", "12", "20", "10", "17"});
        f.Text(Form3::DimensionField(3))->setFocus();
        QTest::keyClick(f.Text(Form3::DimensionField(3)), Qt::Key_Return);
        QCOMPARE(f.Label(Form3::kAeValue)->text(), QStringLiteral("240"));
    }
    void theErrorBoxIsARealMessageBox() {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        DataErrorBox(nullptr);
        QCOMPARE(text, QStringLiteral("数据输入错误！请重新输入！(Data Error! Plesae input again!)"));
        QCOMPARE(title, ApplicationTitle());
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
    }
};

CORECALC_TEST_MAIN(Form3Test)
#include "form3_test.moc"
