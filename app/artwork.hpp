#pragma once

#include <QPixmap>
#include <QSize>

namespace corecalc {

// The program's own artwork, painted rather than shipped: the logo, the
// picture strip under the main window's buttons, and the about window's
// background.
QPixmap LogoPicture(QSize size);
QPixmap StripPicture(QSize size);
QPixmap AboutBackground(QSize size);

}  // namespace corecalc
