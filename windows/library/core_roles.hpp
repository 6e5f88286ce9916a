#pragma once

// The item roles of the library's table beyond Qt's own, all in one list so
// that no two share a number: the model fills them, its proxies and the
// table's delegate read them.
#include <Qt>

namespace corecalc {

inline constexpr int kPlainTextRole = Qt::UserRole;        // a cell's text without its marks, as copied and exported
inline constexpr int kFoldedNamesRole = Qt::UserRole + 1;  // the size's FoldedNames, in the first column
inline constexpr int kSortRole = Qt::UserRole + 2;    // a number for the figure columns (NaN for none), else a text
inline constexpr int kFamilyRole = Qt::UserRole + 3;  // the size's family
inline constexpr int kShapeRole = Qt::UserRole + 4;   // number of the shape it fills, 0 for none
inline constexpr int kMarksRole = Qt::UserRole + 5;   // the marks after a cell's text

}  // namespace corecalc
