// The only test that starts the browser engine.
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include "app/banner.hpp"

using namespace corecalc;

class BannerTest : public QObject {
    Q_OBJECT

private slots:
    void withoutTheModuleTheStripStaysPlain() {
        QWidget strip;
        new QVBoxLayout(&strip);
        QVERIFY(StartBanner(&strip, QStringLiteral("https://banner.invalid/cn/softwaread.htm"),
                            QStringLiteral("/nonexistent")) == nullptr);
        QVERIFY(strip.findChildren<QWidget*>().isEmpty());
    }

    void anUnreachablePageGivesTheQuietPage() {
        QWidget strip;
        new QVBoxLayout(&strip);
        strip.resize(801, 121);
        strip.show();
        QWidget* view = StartBanner(&strip, QStringLiteral("https://banner.invalid/cn/softwaread.htm"),
                                    QStringLiteral(CORECALC_MODULE_DIR));
        QVERIFY(view != nullptr);
        QCOMPARE(view->parentWidget(), &strip);
        QTRY_VERIFY_WITH_TIMEOUT(view->property("quiet").toBool(), 30000);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BannerTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "banner_test.moc"
