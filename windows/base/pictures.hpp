#pragma once

#include <QPixmap>
#include <QString>

namespace corecalc {

// Path of a shape drawing: the folder "image" under the working directory,
// else beside the program, else in the installed data folder. Empty when
// none has the file.
QString FindPicture(const QString& file_name);

// The drawing itself. A drawing that is missing or cannot be read gives an
// empty picture and says so in one line on the program's log (stderr).
QPixmap LoadPicture(const QString& file_name);

}  // namespace corecalc
