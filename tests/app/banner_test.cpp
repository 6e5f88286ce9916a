// The only test that starts the browser engine. The banner is shown from a
// local page that tries everything a guest in the strip must not do.
#include <QDir>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include "app/banner.hpp"

using namespace corecalc;

namespace {

// The test page, served at http://127.0.0.1:PORT/cn/softwaread.htm. The
// controls sit in a row, 60 px apart, to be clicked by position.
const char kPage[] = R"page(<!DOCTYPE html><html><head><style>
  body { margin: 0 }
  .c { position: absolute; top: 5px; width: 50px; height: 30px; display: block; padding: 0; margin: 0 }
</style></head><body>
<a class="c" id="self" style="left:5px" href="https://links.invalid/self">self</a>
<a class="c" id="blank" style="left:65px" href="https://links.invalid/blank" target="_blank">blank</a>
<button class="c" id="popup" style="left:125px" onclick="window.open('https://links.invalid/popup')">popup</button>
<button class="c" id="full" style="left:185px"
  onclick="report('full', 'asked');
           document.documentElement.requestFullscreen().then(() => report('full', 'yes'), () => report('full', 'no'))"
  >full</button>
<input class="c" id="file" style="left:245px" type="file" onchange="window.chosen = this.files.length">
<a class="c" id="download" style="left:305px" href="/file.bin" download="file.bin">download</a>
<img src="/same-origin.png"><img src="http://localhost:PORT/plain-http.png">
<script>
  // What the page gets back, as JSON in its title, for the test to read.
  const results = {};
  function report(key, value) { results[key] = value; document.title = JSON.stringify(results); }
  window.addEventListener('load', () => {
    alert('a');
    report('dialogs', JSON.stringify([confirm('c'), prompt('p')]));
    report('unasked', String(window.open('https://links.invalid/unasked')));
    Notification.requestPermission().then(r => report('notify', r));
    navigator.geolocation.getCurrentPosition(() => report('where', 'given'), e => report('where', 'refused'));
    navigator.mediaDevices.getUserMedia({video: true})
      .then(() => report('camera', 'given'), e => report('camera', 'refused'));
    setTimeout(() => {
      location.href = 'https://away.invalid/';
      history.back();
      report('left', 'tried');
    }, 300);
  });
</script>
</body></html>)page";

// A minimal HTTP server that records every path asked for.
class PageServer : public QTcpServer {
public:
    PageServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    QStringList requested;

private:
    void Answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        const QList<QByteArray> words = request.left(request.indexOf('\n')).split(' ');
        if (words.size() < 2) return;
        const QString path = QString::fromLatin1(words[1]);
        requested << path;
        QByteArray body, type = "text/html; charset=utf-8";
        if (path == QLatin1String("/cn/softwaread.htm")) {
            body = QByteArray(kPage).replace("PORT", QByteArray::number(serverPort()));
        } else {
            type = "application/octet-stream";
            body = "0123456789";
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
};

}  // namespace

class BannerTest : public QObject {
    Q_OBJECT

public:
    explicit BannerTest(const QString& home) : home_(home) {}

private:
    QString home_;
    PageServer server_;
    QWidget strip_;
    QWidget* view_ = nullptr;
    QList<QUrl> opened_;

    // The page's results so far (its title).
    QJsonObject Results() const {
        return QJsonDocument::fromJson(view_->property("title").toString().toUtf8()).object();
    }
    QString Result(const char* key) const { return Results().value(QLatin1String(key)).toString(); }

    // Clicks a control of the test page's row by its position.
    void Click(int column) {
        QWidget* target = view_->focusProxy() != nullptr ? view_->focusProxy() : view_;
        const QPoint at(30 + 60 * column, 20);
        QTest::mouseMove(target, at);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    QUrl PageUrl() const { return server_.Base() + QStringLiteral("/cn/softwaread.htm"); }
    QUrl CurrentUrl() const { return view_->property("url").toUrl(); }

    static bool DialogShown() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && (qobject_cast<QDialog*>(w) != nullptr)) return true;
        }
        return false;
    }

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

    void theLocalPageLoads() {
        QVERIFY(server_.isListening());
        new QVBoxLayout(&strip_);
        strip_.layout()->setContentsMargins(0, 0, 0, 0);
        strip_.resize(801, 121);
        strip_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip_));
        view_ = StartBanner(&strip_, PageUrl().toString(), QStringLiteral(CORECALC_MODULE_DIR),
                            [this](const QUrl& url) { opened_ << url; });
        QVERIFY(view_ != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(Result("left"), QStringLiteral("tried"), 30000);
        QVERIFY(!view_->property("quiet").toBool());
    }

    void scriptsGetNoDialogsWindowsOrPermissions() {
        // alert, confirm and prompt return at once, as if dismissed.
        QCOMPARE(Result("dialogs"), QStringLiteral("[false,null]"));
        QCOMPARE(Result("unasked"), QStringLiteral("null"));
        QTRY_COMPARE_WITH_TIMEOUT(Result("notify"), QStringLiteral("denied"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Result("where"), QStringLiteral("refused"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Result("camera"), QStringLiteral("refused"), 10000);
        QVERIFY(!DialogShown());
    }

    void scriptsCannotLeaveThePage() {
        QTest::qWait(500);
        QCOMPARE(CurrentUrl(), PageUrl());
        QCOMPARE(Result("left"), QStringLiteral("tried"));
        QVERIFY2(opened_.isEmpty(), qPrintable(opened_.value(0).toString()));
    }

    void linksAndNewWindowsOpenInTheDesktopBrowser() {
        const int windows = QApplication::topLevelWidgets().size();
        for (int column = 0; column < 3; ++column) {
            Click(column);
            QTRY_COMPARE_WITH_TIMEOUT(opened_.size(), column + 1, 10000);
        }
        QCOMPARE(opened_, (QList<QUrl>{QUrl(QStringLiteral("https://links.invalid/self")),
                                       QUrl(QStringLiteral("https://links.invalid/blank")),
                                       QUrl(QStringLiteral("https://links.invalid/popup"))}));
        QTest::qWait(300);
        QCOMPARE(CurrentUrl(), PageUrl());
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    void noFullScreenFileChooserOrDownload() {
        Click(3);
        QTRY_VERIFY_WITH_TIMEOUT(!Result("full").isEmpty(), 10000);
        QTest::qWait(500);
        QVERIFY(Result("full") != QLatin1String("yes"));
        QVERIFY(!strip_.isFullScreen());
        Click(4);
        QTest::qWait(500);
        QVERIFY(!DialogShown());
        Click(5);
        QTest::qWait(1500);
        QCOMPARE(CurrentUrl(), PageUrl());
        QCOMPARE(opened_.size(), 3);
        QVERIFY(!DialogShown());
    }

    void everyRequestOfThePageIsHttpsOrItsOwn() {
        QVERIFY(server_.requested.contains(QStringLiteral("/same-origin.png")));
        QVERIFY2(!server_.requested.contains(QStringLiteral("/plain-http.png")),
                 qPrintable(server_.requested.join(QLatin1Char(' '))));
    }

    void nothingIsWrittenUnderHome() {
        delete view_;
        view_ = nullptr;
        QTest::qWait(200);
        QCOMPARE(QDir(home_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

// Qt Test's main without the wait for other threads at exit: the browser
// engine's threads run until the process ends, and the sanitizer suite
// does not check this test for leaks (see tests/CMakeLists.txt).
int main(int argc, char* argv[]) {
    // An empty home of its own: the banner must leave it empty.
    QTemporaryDir home;
    QTemporaryDir runtime;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) qunsetenv(name);
    QApplication app(argc, argv);
    BannerTest test(home.path());
    return QTest::qExec(&test, argc, argv);
}
#include "banner_test.moc"
