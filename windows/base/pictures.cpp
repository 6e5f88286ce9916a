#include "windows/base/pictures.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtGlobal>

namespace corecalc {

QString FindPicture(const QString& file_name) {
    const QString relative = QStringLiteral("image/") + file_name;
    // The working directory first, then beside the program (a build folder),
    // then the installed data folder (a program started from a launcher).
    const QString program_dir = QCoreApplication::applicationDirPath();
    const QStringList roots = {QDir::currentPath(), program_dir,
                               QDir(program_dir).filePath(QStringLiteral(CORECALC_DATA_FROM_BIN))};
    for (const QString& root : roots) {
        const QString path = QDir(root).filePath(relative);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

QPixmap LoadPicture(const QString& file_name) {
    const QString path = FindPicture(file_name);
    if (path.isEmpty()) {
        qWarning("corecalc: the drawing image/%s is missing", qUtf8Printable(file_name));
        return {};
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("corecalc: the drawing %s cannot be read: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
                 qUtf8Printable(reader.errorString()));
        return {};
    }
    return QPixmap::fromImage(image);
}

}  // namespace corecalc
