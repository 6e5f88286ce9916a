#pragma once

#include <QString>

namespace corecalc {

// Who makes the program and what it is called, in both languages.
inline QString ProductNameChinese() { return QStringLiteral("磁芯计算器"); }
inline QString ProductNameEnglish() { return QStringLiteral("Core Calculator"); }
inline QString MakerNameChinese() { return QStringLiteral("磁芯工坊"); }
inline QString MakerNameEnglish() { return QStringLiteral("Core Workshop"); }

// The main window's title: maker and product, Chinese first.
inline QString MainWindowTitle() {
    return MakerNameChinese() + ProductNameChinese() + QStringLiteral("(") + MakerNameEnglish() + QStringLiteral(" ") +
           ProductNameEnglish() + QStringLiteral(")");
}

}  // namespace corecalc
