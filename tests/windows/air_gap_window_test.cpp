// The air-gap window: its figures equal corecalc-cli gap's, bad input is
// named and loses nothing, and it is reached from the main window and from
// a library row, handing the screen over and back.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "app/form1.hpp"
#include "windows/calculators/air_gap_window.hpp"
#include "standard_cores/library.hpp"
#include "windows/library/core_library_window.hpp"
#include "windows/library/standard_size_box.hpp"
#include "tests/cli/cli_runner.hpp"
#include "tests/windows/program_fixture.hpp"
#include "tests/windows/test_main.hpp"
#include "windows/base/twips_layout.hpp"

using namespace corecalc;
using W = AirGapWindow;

namespace {

const standard_cores::StandardCore* Size(std::string_view name) { return standard_cores::FindCores(name).front(); }

struct GapFixture {
    explicit GapFixture(const standard_cores::StandardCore* size = nullptr)
        : window(new W(size, [this](QWidget*, const QString& text) { complaints << text; })) {}
    ~GapFixture() { delete window; }
    QLineEdit* Field(const ControlName& name) const { return window->findChild<QLineEdit*>(name.ToString()); }
    QRadioButton* Option(const ControlName& name) const { return window->findChild<QRadioButton*>(name.ToString()); }
    QString Value(const ControlName& name) const { return window->findChild<QLabel*>(name.ToString())->text(); }
    QStringList Results() const {
        return {Value(W::kGapValue), Value(W::kAlValue), Value(W::kUeValue), Value(W::kFringingValue),
                Value(W::kAlNoFringingValue)};
    }
    W* window;
    QStringList complaints;
};

// The result cells of `corecalc-cli gap ... --format csv`: gap_mm, al_nh,
// ue, fringing_factor, al_no_fringing_nh.
QStringList CliResults(const std::vector<std::string>& words) {
    std::vector<std::string> all = words;
    all.insert(all.end(), {"--format", "csv"});
    const Outcome o = RunCli(all);
    const QString row = QString::fromStdString(o.out).split(QLatin1Char('\n')).value(1);
    QStringList cells = row.split(QLatin1Char(','));
    return cells.mid(cells.size() - 6, 5);
}

}  // namespace

class AirGapWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnAl0AndTheGap() {
        GapFixture f(Size("ETD 29/16/10"));
        QCOMPARE(f.window->objectName(), QStringLiteral("AirGap"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("气隙(Air gap)"));
        QVERIFY(f.window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(f.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.Option(W::kKnowAl0)->isChecked());
        QVERIFY(f.Option(W::kFindAl)->isChecked());
        QVERIFY(f.Option(W::kCentreGap)->isChecked());
        QVERIFY(f.Field(W::kAl0Field)->isEnabled() && !f.Field(W::kMuiField)->isEnabled());
        QVERIFY(f.Field(W::kGapField)->isEnabled() && !f.Field(W::kTargetAlField)->isEnabled());
        f.Option(W::kFindGap)->click();
        QVERIFY(!f.Field(W::kGapField)->isEnabled() && f.Field(W::kTargetAlField)->isEnabled());
        QCOMPARE(f.window->findChild<StandardSizeBox*>(W::kSize.ToString())->currentText(),
                 QStringLiteral("ETD 29/16/10"));
        QVERIFY(f.Value(W::kSizeFigures).contains(QStringLiteral("le 71.6712 mm")));
    }

    // The same inputs give the CLI's texts, both ways and both kinds.
    void theFiguresAreTheClis() {
        struct Case {
            const char* size;
            bool mui, target, spacer;
            QString known, wanted;
        };
        const Case cases[] = {
            {"ETD 29/16/10", false, false, false, "2200", "0.5"},
            {"RM 8/I", false, true, false, "3300", "250"},
            {"E 42/21/15", true, false, true, "2000", "1.2"},
            {"P 22/13", true, true, false, "2300", "160"},
        };
        for (const Case& c : cases) {
            GapFixture f(Size(c.size));
            if (c.mui) f.Option(W::kKnowMui)->click();
            if (c.target) f.Option(W::kFindGap)->click();
            if (c.spacer) f.Option(W::kSpacerGap)->click();
            f.Field(c.mui ? W::kMuiField : W::kAl0Field)->setText(c.known);
            f.Field(c.target ? W::kTargetAlField : W::kGapField)->setText(c.wanted);
            f.window->Calculate();
            QCOMPARE(f.complaints, QStringList());
            std::vector<std::string> words = {"gap",
                                              c.size,
                                              c.mui ? "--mui" : "--al0",
                                              c.known.toStdString(),
                                              c.target ? "--target-al" : "--gap-mm",
                                              c.wanted.toStdString()};
            if (c.spacer) words.push_back("--spacer");
            QCOMPARE(f.Results(), CliResults(words));
        }
    }

    // One message naming the field and why; nothing typed is lost, no
    // result changes.
    void badInputIsNamed() {
        GapFixture f(Size("ETD 29/16/10"));
        f.Field(W::kAl0Field)->setText(QStringLiteral("2200"));
        f.Field(W::kGapField)->setText(QStringLiteral("0.5"));
        f.window->Calculate();
        const QStringList shown = f.Results();
        struct Case {
            ControlName field;
            QString text;
            QString named;
        };
        const Case cases[] = {
            {W::kGapField, "", "气隙(mm)(Gap)：不是数字(is not a number)"},
            {W::kGapField, "-0.5", "气隙(mm)(Gap)：必须大于0(must be above 0)"},
            {W::kAl0Field, "22OO", "AL0(nH)：不是数字(is not a number)"},
        };
        for (const Case& c : cases) {
            const QString before = f.Field(c.field)->text();
            f.Field(c.field)->setText(c.text);
            f.complaints.clear();
            f.window->Calculate();
            QCOMPARE(f.complaints, QStringList({c.named}));
            QCOMPARE(f.Field(c.field)->text(), c.text);
            for (const QString& result : f.Results()) QCOMPARE(result, QString());  // nothing of the earlier press
            f.Field(c.field)->setText(before);
            f.window->Calculate();
            QCOMPARE(f.Results(), shown);
        }
        f.Option(W::kFindGap)->click();
        f.Field(W::kTargetAlField)->setText(QStringLiteral("5000"));
        f.complaints.clear();
        f.window->Calculate();
        QCOMPARE(f.complaints.size(), 1);
        QVERIFY2(f.complaints.front().contains(QStringLiteral("(no gap reaches it)")),
                 qPrintable(f.complaints.front()));
        for (const QString& result : f.Results()) QCOMPARE(result, QString());
        // Another size empties what the last press showed.
        f.Option(W::kFindAl)->click();
        f.window->Calculate();
        QVERIFY(!f.Value(W::kAlValue).isEmpty());
        f.window->findChild<StandardSizeBox*>(W::kSize.ToString())->ShowSize(*Size("RM 8/I"));
        for (const QString& result : f.Results()) QCOMPARE(result, QString());
        GapFixture none;
        none.window->Calculate();
        QCOMPARE(none.complaints, QStringList({QStringLiteral("请选择标准尺寸(choose a standard size)")}));
    }

    void returnCalculatesAndEscapeCloses() {
        GapFixture f(Size("ETD 29/16/10"));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        f.Field(W::kAl0Field)->setText(QStringLiteral("2200"));
        f.Field(W::kGapField)->setText(QStringLiteral("0.5"));
        f.Field(W::kGapField)->setFocus();
        QTest::keyClick(f.Field(W::kGapField), Qt::Key_Return);
        QVERIFY(!f.Value(W::kAlValue).isEmpty());
        QSignalSpy closed(f.window, &ProgramWindow::Closed);
        QTest::keyClick(f.window, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
    }

    // The main window's button stands where it covers nothing.
    void theButtonCoversNothingOnTheMainWindow() {
        Program p;
        QWidget* main = Window("Form1");
        auto* button = Control<QPushButton>("Form1", Form1::kAirGap);
        QCOMPARE(button->geometry(), QRect(Px(10230), Px(2580), Px(1320), Px(615)));
        QCOMPARE(button->text(), QStringLiteral("气隙\n(Air gap)"));
        QVERIFY(main->rect().contains(button->geometry()));
        for (QWidget* other : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == button || !other->isVisible()) continue;
            QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
        }
    }

    // From the main window and back; from a library row, with its size, and
    // back to the library as it was.
    void handsOverLikeTheLibrary() {
        Program p;
        CheckOpensFromMainAndLibrary({"AirGap", Form1::kAirGap, "AirGapButton", "AirGapAction", W::kSize, W::kReturn});
        QCOMPARE(VisibleWindows(), QStringList({"Form1"}));
    }
};

CORECALC_TEST_MAIN(AirGapWindowTest)
#include "air_gap_window_test.moc"
