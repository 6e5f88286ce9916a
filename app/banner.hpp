#pragma once

#include <QString>

class QWidget;

namespace corecalc {

// Shows the banner page in the strip, through the web-view module that is
// built beside the program (or found in module_dir). Without the module the
// strip stays plain. Returns the view, or null.
QWidget* StartBanner(QWidget* strip, const QString& url, const QString& module_dir = {});

}  // namespace corecalc
