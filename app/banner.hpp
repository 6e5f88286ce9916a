#pragma once

#include <QString>

class QWidget;

namespace corecalc {

// Shows the banner page in the strip, through the web-view module that is
// built beside the program. Without the module the strip stays plain.
void StartBanner(QWidget* strip, const QString& url);

}  // namespace corecalc
