#include "app/banner.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QLibrary>
#include <QWidget>

namespace corecalc {

QWidget* StartBanner(QWidget* strip, const QString& url, const QString& module_dir) {
    // The browser engine is large: it is loaded only after the main window
    // is on screen, and only when its module is there.
    const QString program_dir = QCoreApplication::applicationDirPath();
    const QStringList dirs = module_dir.isEmpty()
                                 ? QStringList{program_dir, QDir(program_dir).filePath(QStringLiteral(CORECALC_MODULE_FROM_BIN))}
                                 : QStringList{module_dir};
    QLibrary module;
    for (const QString& dir : dirs) {
        module.setFileName(QDir(dir).filePath(QStringLiteral("corecalc_banner")));
        if (module.load()) break;
    }
    if (!module.isLoaded()) return nullptr;
    using Create = QWidget* (*)(QWidget*, const char*);
    const auto create = reinterpret_cast<Create>(module.resolve("corecalc_create_banner"));
    if (create == nullptr) return nullptr;
    QWidget* view = create(strip, url.toUtf8().constData());
    if (view != nullptr && strip->layout() != nullptr) strip->layout()->addWidget(view);
    return view;
}

}  // namespace corecalc
