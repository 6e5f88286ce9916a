#pragma once

#include <QByteArray>
#include <QSortFilterProxyModel>

#include "windows/library/core_roles.hpp"

namespace corecalc {

// Narrows a list of standard sizes to those whose name or alias contains what
// the user typed, forgiving case and spaces ("etd29" and "ETD 29/16" both
// find "ETD 29/16/10"). The source model gives each row's folded names
// (FoldedNames) in kFoldedNamesRole of its first column, so a keystroke
// compares bytes and folds nothing but the query.
class CoreNameFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetQuery(const QString& typed);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    QByteArray query_;
};

}  // namespace corecalc
