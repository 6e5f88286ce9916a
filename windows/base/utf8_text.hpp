#pragma once

#include <QString>
#include <string_view>

namespace corecalc {

// A UTF-8 text of the calculating core (a shape's name, a field letter, a
// caption) as a QString.
inline QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace corecalc
