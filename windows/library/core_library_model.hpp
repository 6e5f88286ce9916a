#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "windows/library/core_name_filter.hpp"
#include "windows/library/core_roles.hpp"
#include "shapes/catalogue.hpp"
#include "standard_cores/standard_core.hpp"

namespace corecalc {

// The sizes of the standard-core library as a table: one row a size, its
// figures worked out once when the model is made.
class CoreLibraryModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kName,
        kFamily,
        kShape,
        kDimensions,
        kClassicAe,
        kClassicLe,
        kClassicVe,
        kClassicC1,
        kIecAe,
        kIecLe,
        kIecVe,
        kIecC1,
        kIecAmin,
        kSheetAe,
        kSheetLe,
        kSheetVe,
        kSheetC1,
        kSheetAmin,
        kDeviationAe,
        kDeviationLe,
        kDeviationVe,
        kDeviationC1,
        kNotes,
        kSource,
        kColumnCount
    };

    // Marks after a figure that rests on a lone tolerance limit, and after an
    // IEC figure of a family not confirmed against data sheets.
    static const QString kLimitMark;
    static const QString kUnconfirmedMark;

    explicit CoreLibraryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static bool IsFigure(int column) { return column >= kClassicAe && column <= kDeviationC1; }
    // A header on one line, for copied and exported text.
    static QString PlainHeader(int column);
    // The size a row shows.
    const standard_cores::StandardCore* CoreAt(int row) const { return rows_[static_cast<size_t>(row)].core; }
    // The families in the library, each once, in order of first appearance.
    const QStringList& Families() const { return families_; }

private:
    struct Cell {
        QString plain;
        QString marks;
        QString tip;
        double number = 0;  // figure columns only; NaN where there is none
    };
    struct Row {
        std::array<Cell, kColumnCount> cells;
        QByteArray folded_names;
        int shape = 0;
        const standard_cores::StandardCore* core = nullptr;
    };
    std::vector<Row> rows_;
    QStringList families_;
};

// The rows shown: the typed part of a name, a family, the sizes that fill
// one shape; figures sort as numbers, sizes without one last, names in
// natural order ("E 5" before "E 13").
class CoreLibraryFilter final : public CoreNameFilter {
    Q_OBJECT

public:
    explicit CoreLibraryFilter(QObject* parent = nullptr);

    void SetFamily(const QString& family);  // empty: every family
    void SetShape(std::optional<CoreShape> shape);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString family_;
    int shape_ = 0;
};

}  // namespace corecalc
