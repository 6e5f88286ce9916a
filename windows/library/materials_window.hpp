#pragma once

#include <QString>

#include "windows/base/program_window.hpp"

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace corecalc {

// The makers' ferrite materials (objectName "Materials"): a row a material
// with its constants and the verdict of its loss data against the maker's
// printed losses, narrowed by maker and composition, sortable and copied as
// tab-separated text; below, the curves and loss sets of the selected
// material as tables, the maker's printed figures beside what the data
// gives, and what the import found in its record. It closes by Return,
// Escape or its close box and is then deleted.
class MaterialsWindow final : public ProgramWindow {
    Q_OBJECT

public:
    explicit MaterialsWindow(QWidget* parent = nullptr);

    // The columns of the table.
    enum Column { kName, kMaker, kComposition, kMuI, kBsat25, kBsat100, kCurie, kDensity, kVerdict, kWorst, kColumns };

    // The selected rows as copied: tab-separated, a header line first.
    QString SelectedRowsText() const;

private:
    void ShowMaterial();
    // The curve chosen in the curves tab, of the material shown.
    void DrawChart();
    void Filter();

    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* maker_ = nullptr;
    QComboBox* composition_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* title_ = nullptr;
    QTabWidget* details_ = nullptr;
    int chart_kind_ = 0;  // kept from one material to the next
};

}  // namespace corecalc
