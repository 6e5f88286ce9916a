// Runs on a real X display (Xvfb): the title the window manager reads from
// the window must be exactly the caption, with no application name added.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "windows/calculators/form3.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"
#include "tests/windows/test_main.hpp"

using namespace corecalc;

class WindowTitleTest : public QObject {
    Q_OBJECT

private slots:
    void titleIsExactlyTheCaption() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X display");
        const FixedShapeChoice ee(1);
        Form3 window(ee, [](QWidget*) {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_NAME")});
        QVERIFY(xprop.waitForFinished(10000));
        const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
        const auto match = QRegularExpression(QStringLiteral("= \"(.*)\"")).match(out);
        QVERIFY2(match.hasMatch(), qPrintable(out));
        QCOMPARE(match.captured(1), QStringLiteral("EE,EF型磁芯等效参数(EE,EF core equivalent parameter)"));
    }
};

CORECALC_TEST_MAIN(WindowTitleTest)
#include "window_title_test.moc"
