// The banner's web view, built as a module of its own so that the program
// starts without the browser engine and runs without it when it is left out.
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtGlobal>
#include <unistd.h>

// QtGui's setter of the context that all OpenGL contexts share with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The browser engine draws through OpenGL contexts that share with one
// global context. Qt makes it at start-up only when asked before the
// application exists, and that costs every start some 80 ms and 60 MB even
// when no banner is shown; so the module makes it when the banner loads.
void EnsureShareContext() {
    if (QOpenGLContext::globalShareContext() != nullptr) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

// Shown instead of the engine's error page when the banner cannot be reached.
const char kQuietPage[] =
    "<html><body style=\"margin:0;background:#ffffff\">"
    "<div style=\"height:100%;background:linear-gradient(#ffffff,#eef3f9)\"></div></body></html>";

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* corecalc_create_banner(QWidget* parent, const char* url) {
    // Chromium will not start its sandbox as root; for everyone else it stays on.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    EnsureShareContext();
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
