#include "app/banner.hpp"

#include <QCoreApplication>
#include <QLayout>
#include <QLibrary>
#include <QWidget>

namespace corecalc {

void StartBanner(QWidget* strip, const QString& url) {
    // The browser engine is large: it is loaded only after the main window
    // is on screen, and only when its module is there.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/corecalc_banner"));
    if (!module.load()) return;
    using Create = QWidget* (*)(QWidget*, const char*);
    const auto create = reinterpret_cast<Create>(module.resolve("corecalc_create_banner"));
    if (create == nullptr) return;
    QWidget* view = create(strip, url.toUtf8().constData());
    if (view != nullptr && strip->layout() != nullptr) strip->layout()->addWidget(view);
}

}  // namespace corecalc
