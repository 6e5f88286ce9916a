#include "calculators/pictures.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corecalc {

QString FindPicture(const QString& file_name) {
    const QString relative = QStringLiteral("image/") + file_name;
    const QStringList roots = {QDir::currentPath(), QCoreApplication::applicationDirPath()};
    for (const QString& root : roots) {
        const QString path = QDir(root).filePath(relative);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

}  // namespace corecalc
