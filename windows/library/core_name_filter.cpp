#include "windows/library/core_name_filter.hpp"

#include "numbers/folded_name.hpp"

namespace corecalc {

void CoreNameFilter::SetQuery(const QString& typed) {
    const QByteArray query = QByteArray::fromStdString(FoldedName(typed.toStdString()));
    if (query == query_) return;
    query_ = query;
    invalidateRowsFilter();
}

bool CoreNameFilter::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    if (query_.isEmpty()) return true;
    const QModelIndex index = sourceModel()->index(source_row, 0, source_parent);
    return sourceModel()->data(index, kFoldedNamesRole).toByteArray().contains(query_);
}

}  // namespace corecalc
