#pragma once

#include "windows/base/program_window.hpp"
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculators/calculations.hpp"
#include "calculators/shape_choice.hpp"
#include "windows/calculators/shape_windows.hpp"
#include "windows/library/standard_size_box.hpp"
#include "numbers/calculation_error.hpp"
#include "windows/base/data_error_box.hpp"
#include "windows/library/field_figures_panel.hpp"
#include "calculators/standard_core_figures.hpp"
#include "shapes/effective_values.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corecalc {

struct ControlRow;

// The frame of the seven shape calculator windows: the picture of the shape,
// eleven dimension fields of which the chosen shape shows its leading ones,
// the four effective parameters, Calculate and Return; under the first
// column of fields, the standard sizes of the shape and the button of the
// library. The window asks the choice for the shape when it opens, on every
// Calculate and when the library is asked for.
class ShapeCalculator : public ProgramWindow {
    Q_OBJECT

public:
    // The window's row (its name, captions and frame layout) is handed over
    // by the window class.
    ShapeCalculator(const ShapeWindowRow& row, const ShapeChoice& choice, ErrorReporter report_error = DataErrorBox,
                    QWidget* parent = nullptr);

    // The frame's controls. Dimension field k (1-11) and its caption, "A："
    // ... "I：", "B1：", "B2：" until a shape relabels them.
    static constexpr TextId DimensionField(int k) { return {k}; }
    static constexpr LabelId DimensionCaption(int k) { return {k}; }
    static constexpr ControlName kPicture{"Image1"};
    static constexpr LabelId kAeCaption{14}, kLeCaption{15}, kVeCaption{16}, kC1Caption{17};
    static constexpr LabelId kAeValue{18}, kLeValue{19}, kVeValue{20}, kC1Value{21};
    static constexpr CommandId kCalculate{1}, kReturn{2};
    // The standard sizes that fill the shape (StandardSizeBox) and the
    // button that opens the library with the figures of the fields.
    static constexpr ControlName kStandardSize = StandardSizeBox::kId, kLibrary = StandardSizeRow::kLibraryId;
    // The basis of the figures: unchecked, the classic formulas; checked, the
    // IEC 60205 figures of the chosen standard size, or of the typed fields'
    // construction when no size is shown.
    static constexpr ControlName kBasis{"Basis"};

    // Command1: computes and shows Ae, Le, Ve and C1, then the window's own
    // results. A failure shows the error box and empties every result label
    // the press had not written yet; the fields keep their texts.
    void Calculate();

    // The basis the user last chose in a shape window, which this one opens
    // on. Where the IEC basis has no figures (a shape without a construction
    // and no size shown) the box stays unchecked and disabled, and the
    // choice is kept for when it has.
    void SetIecBasisWanted(bool iec);
    bool IecBasisWanted() const { return iec_wanted_; }
    // Whether Calculate stands on the IEC basis now.
    bool OnIecBasis() const;

    // The window's own results that rest on the basis, as the fields and
    // inputs stand, on each basis (what the library opened from the window
    // shows beside the figures of its fields). Nothing is shown and no error
    // box comes up: what does not compute on a basis is left empty there.
    std::vector<BasisResult> ResultsOnBothBases() const;
    // What the library opened from the window shows: the shape, its shown
    // fields as typed, the size the list shows and ResultsOnBothBases; none
    // without a shape.
    std::optional<CalculatorFields> LibraryRequest() const;

signals:
    // The library button, with what the library shows of the window.
    void LibraryClicked(const CalculatorFields& from);
    // The user checked or unchecked the basis box.
    void IecBasisChosen(bool iec);

protected:
    // The window's own calculation: its row of the calculations, the fields
    // that hold the row's inputs and the labels that show its results.
    struct OwnField {
        std::string_view input;  // the row's input name
        TextId field;
    };
    struct OwnValue {
        std::string_view result;  // the row's result name
        LabelId value;
        // Named where the result rests on the basis: the library opened from
        // the window shows it on both bases under this name.
        QString on_both_bases = {};
    };
    void SetOwnCalculation(CalcId id, std::vector<OwnField> fields, std::vector<OwnValue> values);

    // The texts of the window's own inputs under the row's names; a window
    // whose fields stand for different inputs by an option says which.
    virtual CalcTexts OwnTexts() const;
    // Whether the window's own results rest on the basis as its inputs
    // stand (with AL known, the core's figures play no part).
    virtual bool OwnResultsRestOnBasis() const { return true; }

    // Builds the window's own controls. Its text boxes and options join the
    // Tab order in row order, after the dimension fields and before Calculate.
    void AddOwnControls(std::span<const ControlRow> rows);

    // From a field, Return calculates.
    void ReturnPressed() override;

private:
    void BuildFrame(const ShapeWindowLayout& layout);
    void SetUpForChosenShape(ShapeWindow window);
    // The standard-size list and the library button in row 6 of the first
    // column, in the Tab order after the dimension fields.
    void AddStandardSizes(const ShapeWindowLayout& layout);
    std::optional<CoreShape> ChosenShape() const;
    QStringList ShownFieldTexts(CoreShape shape) const;
    void AddBasis();
    // Enables the basis box where the IEC basis has figures, and shows the
    // wanted basis in it.
    void UpdateBasis();
    // The figures of the fields' texts, on the basis shown or on both.
    FrameFigures Figures(const std::vector<std::string>& texts, bool iec_basis) const;
    std::vector<std::string> FieldTexts() const;
    // Calculate, with a failure reported to `report` (none: only the labels
    // are emptied).
    void Compute(const ErrorReporter& report);
    // Writes a result label of the press under way.
    void Show(QLabel* label, float value);
    // The results shown never stand on another basis than the box shows,
    // nor on a core other than the size the list names. After the box or
    // the size moved the basis, they are computed again where the window
    // still holds what they came from, and the results the basis moves are
    // emptied where it does not; after a size is chosen, all of them are.
    void ResultsMayBeStale(bool size_chosen);
    void EmptyResults(bool only_on_basis);
    // After the four values are shown: all of the window's own results
    // computed, then shown. They use the stored floats, not the shown texts.
    void CalculateOwn(const EffectiveParameters& shown);

    const ShapeChoice& choice_;
    ErrorReporter report_error_;
    std::array<QLineEdit*, 11> fields_{};
    std::array<QLabel*, 11> field_captions_{};
    QLabel* picture_ = nullptr;
    std::array<QLabel*, 4> values_{};  // Ae, Le, Ve, C1
    QPushButton* calculate_ = nullptr;
    StandardSizeBox* sizes_ = nullptr;
    QPushButton* library_ = nullptr;
    QCheckBox* basis_ = nullptr;
    bool iec_wanted_ = false;
    EffectiveParameters classic_;
    // What the shown Ae, Le, Ve and C1 were computed from; none before the
    // first calculation and after they are emptied.
    struct ShownInputs {
        std::vector<std::string> fields;
        CalcTexts own;
        const standard_cores::StandardCore* size;
        bool iec;
    };
    std::optional<ShownInputs> shown_from_;
    std::vector<QLabel*> unwritten_;  // the labels a press under way has still to write
    std::optional<CalcId> own_;
    std::vector<OwnField> own_fields_;
    std::vector<OwnValue> own_values_;
};

}  // namespace corecalc
