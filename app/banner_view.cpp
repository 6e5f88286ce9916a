// The banner's web view, built as a module of its own so that the program
// starts without the browser engine and runs without it when it is left out.
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtGlobal>
#include <unistd.h>

namespace {

// Shown instead of the engine's error page when the banner cannot be reached.
const char kQuietPage[] =
    "<html><body style=\"margin:0;background:#ffffff\">"
    "<div style=\"height:100%;background:linear-gradient(#ffffff,#eef3f9)\"></div></body></html>";

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* corecalc_create_banner(QWidget* parent, const char* url) {
    // Chromium will not start its sandbox as root; for everyone else it stays on.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto* view = new QWebEngineView(parent);
    view->setObjectName(QStringLiteral("BannerView"));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    QObject::connect(view, &QWebEngineView::loadFinished, view, [view](bool ok) {
        if (!ok && !view->property("quiet").toBool()) {
            view->setProperty("quiet", true);
            view->setHtml(QString::fromUtf8(kQuietPage));
        }
    });
    view->load(QUrl(QString::fromUtf8(url)));
    return view;
}
