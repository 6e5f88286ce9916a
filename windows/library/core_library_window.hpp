#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "windows/base/program_window.hpp"
#include "shapes/catalogue.hpp"
#include "standard_cores/standard_core.hpp"
#include "windows/library/field_figures_panel.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace corecalc {

class CoreLibraryModel;
class CoreLibraryFilter;

// Asks where to save an export; an empty path means the user cancelled.
using SavePathPrompt = std::function<QString(QWidget* parent)>;

// The standard file dialog for a CSV file.
QString AskCsvSavePath(QWidget* parent);

// The library of standard cores: every size with its classic and IEC 60205
// figures and published values, narrowed by name and family, sortable,
// copied as tab-separated text and exported as CSV. Opened from a shape
// calculator it also shows the figures of that calculator's fields, and
// lists the sizes of its shape. The window figures everything out when it
// is made, not before; it closes by Return, Escape or its close box and is
// then deleted.
class CoreLibraryWindow final : public ProgramWindow {
    Q_OBJECT

public:
    // From the main menu.
    explicit CoreLibraryWindow(QWidget* parent = nullptr);
    // From a shape calculator: its shape, its shown fields' texts as typed,
    // the size it shows and its own results on both bases.
    explicit CoreLibraryWindow(const CalculatorFields& from, QWidget* parent = nullptr);
    ~CoreLibraryWindow() override;

    void SetSavePathPrompt(SavePathPrompt prompt) { prompt_ = std::move(prompt); }

    // The selected rows, in the order shown, as tab-separated text with a
    // header line; copied to the clipboard by Ctrl+C and the context menu.
    QString SelectedRowsText() const;
    void CopySelectedRows() const;
    // The rows shown, as CSV (RFC 4180) with a header line.
    QString ShownRowsCsv() const;
    // Asks for a path and writes ShownRowsCsv there; says in the status line
    // what happened.
    void ExportShownRows();

    // The size of the current row, if a row is current.
    const standard_cores::StandardCore* CurrentSize() const;

signals:
    // The air-gap window is asked for, with the current row's size (null
    // without one).
    void AirGapRequested(const standard_cores::StandardCore* size);
    // The materials button.
    void MaterialsRequested();
    // The core-loss button or the row's action, with the current row's size (null: none).
    void CoreLossRequested(const standard_cores::StandardCore* size);

private:
    // The window from the menu (null) or from a calculator.
    void Build(const CalculatorFields* from);
    void ShowCount();
    QStringList RowCells(int proxy_row) const;
    // The header line and the given rows (of the table as sorted and
    // filtered), each cell written by field, cells parted by separator, every
    // line ended by end.
    QString RowsText(const QList<int>& rows, QString (*field)(QString), QChar separator, const QString& end) const;

    SavePathPrompt prompt_ = AskCsvSavePath;
    CoreLibraryModel* model_ = nullptr;
    CoreLibraryFilter* filter_ = nullptr;
    QTableView* table_ = nullptr;
    QLineEdit* name_filter_ = nullptr;
    QComboBox* family_ = nullptr;
    QCheckBox* shape_only_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace corecalc
