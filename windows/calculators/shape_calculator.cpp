/*
 * Builds the frame shared by the shape windows and runs their calculations. A press of Calculate
 * reads the fields, gets the core's figures on the chosen basis, shows them, and then runs the
 * window's own calculation if one was set. The inputs behind the shown results are kept in
 * shown_from_, so that a change of size or basis can be met by computing again, by emptying labels
 * or by leaving them alone. The constructor builds the frame, the size list and the basis box in
 * that order, and a derived window adds its own controls after them.
 */
#include "windows/calculators/shape_calculator.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "calculators/effective_parameters.hpp"
#include "calculators/standard_core_figures.hpp"
#include "numbers/calculation_error.hpp"
#include "windows/library/figure_notes.hpp"
#include "windows/base/pictures.hpp"
#include "windows/library/standard_size_box.hpp"
#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"
#include "windows/base/utf8_text.hpp"

namespace corecalc {

namespace {

constexpr int kCaptionWidth = 495;
constexpr int kButtonWidth = 2055, kButtonHeight = 495;
constexpr int kFirstColumnLabelX = 5520, kSecondColumnLabelX = 7680, kFieldOffsetX = 480;
// Row i starts at 240 + 480 * i: E, with i = 4, at 2160, and the standard sizes, with i = 5, at
// 2640.
constexpr int kRowTop = 240, kRowStep = 480;
// The standard sizes stand in the sixth row of the first column: below E,
// the one place no shape and no window uses.
constexpr int kStandardSizeRow = 5;
// A little short of the second column, so the library button keeps clear of
// the caption beside it.
constexpr int kStandardSizeWidth = 2040;
// The box ends at 120 + 3150 = 3270, which leaves 60 above the basis check box at 3330.
constexpr int kPictureX = 120, kPictureY = 120, kPictureWidth = 4800, kPictureHeight = 3150;
// Under the picture's left edge: free in all seven windows (Form5's N
// caption, the nearest, starts at y 3720).
constexpr int kBasisX = 120, kBasisY = 3330, kBasisWidth = 1575, kBasisHeight = 300;

}  // namespace

// The steps depend on each other: the shape's set-up needs the fields and picture of BuildFrame,
// and AddBasis needs the size list and library button of AddStandardSizes.
ShapeCalculator::ShapeCalculator(const ShapeWindowRow& row, const ShapeChoice& choice, ErrorReporter report_error,
                                 QWidget* parent)
    : ProgramWindow(parent), choice_(choice), report_error_(std::move(report_error)) {
    // Closing the window deletes it, so it must be created with new, and no plain pointer to it
    // may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    const ShapeWindowLayout& layout = row.layout;
    SetUpFixedWindow(this, row.id, Utf8Text(row.initial_caption), layout.client_width, layout.client_height);
    BuildFrame(layout);
    SetUpForChosenShape(row.window);
    AddStandardSizes(layout);
    AddBasis();
}

void ShapeCalculator::BuildFrame(const ShapeWindowLayout& layout) {
    std::vector<ControlRow> rows;
    rows.push_back({kPicture, ControlKind::Picture, {}, kPictureX, kPictureY, kPictureWidth, kPictureHeight});

    // Dimension block: A-E in the first column, F-I, B1, B2 in the second.
    for (int i = 0; i < kDimensionFieldCount; ++i) {
        const bool first_column = i < 5;
        const int x = (first_column ? kFirstColumnLabelX + layout.first_column_shift
                                    : kSecondColumnLabelX + layout.second_column_shift);
        // The second column starts again at the top: i = 7 is its third row, at 240 + 480 * 2 =
        // 1200.
        const int y = kRowTop + kRowStep * (first_column ? i : i - 5);
        // A and B are captioned in the active title bar's colour. Qt has no
        // role for it, so on screen they take the highlight colour of the
        // other captions (RoleOf in windows/base/twips_layout.cpp).
        const Tint tint = i < 2 ? Tint::ActiveTitle : Tint::Highlight;
        rows.push_back({DimensionCaption(i + 1), ControlKind::Caption,
                        Utf8Text(FieldCaption(kDefaultFieldLetters[static_cast<size_t>(i)])), x, y, kCaptionWidth,
                        kLineH, tint});
        rows.push_back({DimensionField(i + 1), ControlKind::TextBox, {}, x + kFieldOffsetX, y, kFieldW, kFieldH});
    }

    // Result block.
    const int left_x = 120, left_value_x = 4080;
    rows.push_back({kAeCaption, ControlKind::Caption, QStringLiteral("Ae(mm2)：\n(Effective cross-sectional area)"),
                    left_x, layout.ae_row_caption_y, 3855, 495, Tint::Highlight});
    rows.push_back({kLeCaption, ControlKind::Caption, QStringLiteral("Le(mm)：\n(Effective magnetic length)"), left_x,
                    layout.le_caption_y, 3255, 495, Tint::Highlight});
    rows.push_back({kVeCaption, ControlKind::Caption, QStringLiteral("Ve(mm3)：\n(Effective volume)"),
                    layout.right_caption_x, layout.ae_row_caption_y, 2175, 495, Tint::Highlight});
    rows.push_back({kC1Caption, ControlKind::Caption, QStringLiteral("C1："), layout.right_caption_x,
                    layout.le_row_value_y, 495, kLineH, Tint::Highlight});
    rows.push_back({kAeValue, ControlKind::Value, {}, left_value_x, layout.ae_row_value_y, kValueW, kLineH});
    rows.push_back({kLeValue, ControlKind::Value, {}, left_value_x, layout.le_row_value_y, kValueW, kLineH});
    rows.push_back({kVeValue, ControlKind::Value, {}, layout.right_value_x, layout.ae_row_value_y, kValueW, kLineH});
    rows.push_back({kC1Value, ControlKind::Value, {}, layout.right_value_x, layout.le_row_value_y, kValueW, kLineH});

    rows.push_back({kCalculate, ControlKind::Button, QStringLiteral("计算(Calculate)"), layout.calculate_x,
                    layout.calculate_y, kButtonWidth, kButtonHeight});
    rows.push_back({kReturn, ControlKind::Button, QStringLiteral("返回(Return)"), layout.return_x, layout.return_y,
                    kButtonWidth, kButtonHeight});

    // The lookups by id below find nothing until the rows have become controls.
    BuildControls(this, rows);

    picture_ = Control<QLabel>(kPicture);
    // Control ids count from 1 and the arrays from 0, hence i + 1.
    for (int i = 0; i < kDimensionFieldCount; ++i) {
        fields_[static_cast<size_t>(i)] = Field(DimensionField(i + 1));
        field_captions_[static_cast<size_t>(i)] = Label(DimensionCaption(i + 1));
    }
    // Compute writes Ae, Le, Ve and C1 by position, so this order must match it.
    values_ = {Label(kAeValue), Label(kLeValue), Label(kVeValue), Label(kC1Value)};

    calculate_ = Command(kCalculate);
    auto* return_button = Command(kReturn);
    calculate_->setDefault(true);
    calculate_->setAutoDefault(true);
    return_button->setAutoDefault(true);
    connect(calculate_, &QPushButton::clicked, this, &ShapeCalculator::Calculate);
    connect(return_button, &QPushButton::clicked, this, &QWidget::close);
    fields_[0]->setFocus();
}

// Fits the frame to the chosen shape: title, drawing, captions and the number of fields. Without a
// shape the initial title stays and every dimension field remains visible.
void ShapeCalculator::SetUpForChosenShape(ShapeWindow window) {
    const std::optional<CoreShape> shape = ChosenShape();
    if (!shape) {
        // Without a shape the window shows the EE drawing; with one, only
        // that shape's drawing is read.
        const QString path = FindPicture(QStringLiteral("ee.jpg"));
        if (!path.isEmpty()) {
            picture_->setPixmap(QPixmap(path));
            picture_->adjustSize();
        }
        return;
    }
    const ShapeEntry& entry = CatalogueEntry(*shape);
    setWindowTitle(Utf8Text(WindowCaption(window, entry.shape)));
    // A missing or unreadable drawing leaves the picture box empty, and
    // the log says which.
    const QPixmap pixmap = LoadPicture(Utf8Text(entry.picture));
    picture_->setPixmap(pixmap);
    // With no drawing the label keeps the size from its row instead of shrinking to nothing.
    if (!pixmap.isNull()) picture_->adjustSize();
    const auto letters = entry.FieldLetters();
    for (int i = 0; i < kDimensionFieldCount; ++i) {
        // A shape uses the first fields in order. With four letters, fields 0 to 3 are relabelled
        // and shown, and fields 4 and up are hidden.
        const bool shown = i < static_cast<int>(letters.size());
        if (shown)
            field_captions_[static_cast<size_t>(i)]->setText(Utf8Text(FieldCaption(letters[static_cast<size_t>(i)])));
        fields_[static_cast<size_t>(i)]->setVisible(shown);
        field_captions_[static_cast<size_t>(i)]->setVisible(shown);
    }
}

std::optional<CoreShape> ShapeCalculator::ChosenShape() const { return choice_.Chosen(); }

// Leaves out the hidden fields, unlike FieldTexts, which hands over a text for each field.
QStringList ShapeCalculator::ShownFieldTexts(CoreShape shape) const {
    QStringList texts;
    const size_t shown = CatalogueEntry(shape).FieldLetters().size();
    for (size_t i = 0; i < shown && i < fields_.size(); ++i) texts << fields_[i]->text();
    return texts;
}

void ShapeCalculator::AddStandardSizes(const ShapeWindowLayout& layout) {
    const std::optional<CoreShape> shape = ChosenShape();
    const StandardSizeRow row = AddStandardSizeRow(this, shape, kFirstColumnLabelX + layout.first_column_shift,
                                                   kRowTop + kRowStep * kStandardSizeRow, kStandardSizeWidth);
    sizes_ = row.box;
    library_ = row.library;
    library_->setAutoDefault(true);
    // A library request needs a shape, see LibraryRequest, so the button is dead without one.
    library_->setEnabled(shape.has_value());

    // A size writes the shown fields and nothing else; editing a field
    // afterwards leaves no size shown.
    connect(sizes_, &StandardSizeBox::SizeChosen, this, [this](const QStringList& texts) {
        for (qsizetype i = 0; i < texts.size() && i < static_cast<qsizetype>(fields_.size()); ++i)
            fields_[static_cast<size_t>(i)]->setText(texts[i]);
    });
    // textEdited is emitted for typing but not for setText, so filling the fields from a size does
    // not blank that same size.
    for (QLineEdit* field : fields_) connect(field, &QLineEdit::textEdited, sizes_, &StandardSizeBox::Blank);
    connect(library_, &QPushButton::clicked, this, [this] {
        if (const std::optional<CalculatorFields> request = LibraryRequest()) emit LibraryClicked(*request);
    });

    // The chain is spliced twice later: AddBasis puts the check box before Calculate, and
    // AddOwnControls puts a window's own inputs after the check box.
    setTabOrder(fields_.back(), sizes_);
    setTabOrder(sizes_, library_);
    setTabOrder(library_, calculate_);
    setTabOrder(calculate_, Command(kReturn));
}

// Hidden fields are included, so the position of a text always tells which field it came from.
std::vector<std::string> ShapeCalculator::FieldTexts() const {
    std::vector<std::string> texts;
    texts.reserve(kDimensionFieldCount);
    for (QLineEdit* field : fields_) texts.push_back(field->text().toStdString());
    return texts;
}

FrameFigures ShapeCalculator::Figures(const std::vector<std::string>& texts, bool iec_basis) const {
    const std::optional<CoreShape> shape = ChosenShape();
    if (!shape) {
        // No shape chosen: the figures stay 0, and there is no IEC basis.
        FrameFigures none;
        none.classic = CalculateEffectiveParameters(choice_, texts);
        // On the IEC basis shown is left without a value, which Compute treats as a failure.
        if (!iec_basis) none.shown = none.classic;
        return none;
    }
    return FrameOf({.shape = *shape, .texts = texts, .size = sizes_->ShownSize(), .iec_basis = iec_basis});
}

void ShapeCalculator::Calculate() { Compute(report_error_); }

// Does the work of a press, and also of a silent recalculation when report is empty. A failure in
// the core's figures empties all result labels; a failure in the window's own calculation leaves
// the four core figures standing.
void ShapeCalculator::Compute(const ErrorReporter& report) {
    // Every label this press writes; what a failure leaves unwritten is
    // emptied, so that no result of an earlier press stands beside this
    // one's.
    unwritten_.assign(values_.begin(), values_.end());
    for (const OwnValue& v : own_values_) unwritten_.push_back(Label(v.value));
    // Cleared first, so that after a failure in the core's figures ResultsMayBeStale finds nothing
    // to bring up to date.
    shown_from_.reset();
    try {
        const std::vector<std::string> texts = FieldTexts();
        const bool iec = OnIecBasis();
        const FrameFigures figures = Figures(texts, iec);
        // Classic figures are required even on the IEC basis, because CalculateOwn passes them
        // along with the shown ones.
        if (!figures.classic || !figures.shown) throw CalculationError();
        classic_ = *figures.classic;
        const EffectiveParameters& parameters = *figures.shown;
        Show(values_[0], parameters.ae);
        Show(values_[1], parameters.le);
        Show(values_[2], parameters.ve);
        Show(values_[3], parameters.c1);
        // Recorded before the own calculation runs: if that throws, the four figures are still on
        // screen and a later change of basis must still reach them.
        shown_from_ = ShownInputs{texts, OwnTexts(), sizes_->ShownSize(), iec};
        CalculateOwn(parameters);
    } catch (const CalculationError&) {
        for (QLabel* label : unwritten_) label->clear();
        unwritten_.clear();
        // ResultsMayBeStale passes an empty reporter, so a change of basis never brings up an
        // error box.
        if (report) report(this);
    }
    unwritten_.clear();
}

void ShapeCalculator::Show(QLabel* label, float value) {
    ShowResultValue(label, value);
    // Struck off after the write, so the catch in Compute empties just the labels that got no new
    // value.
    std::erase(unwritten_, label);
}

// Called when the basis or the shown size may have changed; size_chosen is true when the user
// picked a size. Typing on the classic basis leaves the old results in place: the basis is the
// same, the inputs differ and no size was chosen, so no branch applies.
void ShapeCalculator::ResultsMayBeStale(bool size_chosen) {
    if (!shown_from_) return;
    const bool iec = OnIecBasis();
    const bool same_inputs = shown_from_->fields == FieldTexts() && shown_from_->own == OwnTexts();
    // The size counts on the IEC basis alone. Blanking it by an edit there makes the basis differ,
    // while on the classic basis the same edit does not.
    const bool same_basis = shown_from_->iec == iec && (!iec || shown_from_->size == sizes_->ShownSize());
    if (same_basis && same_inputs) return;
    if (same_inputs) {
        // Only the basis moved, and the shown results came from what the
        // window holds now: they are computed again on the basis shown,
        // without a box where it gives none (the labels are emptied).
        Compute({});
        return;
    }
    if (size_chosen) {
        EmptyResults(false);  // nothing of the previous core beside the size now named
    } else if (!same_basis) {
        // Inputs and basis both moved, so a recalculation would show results for inputs nobody has
        // pressed Calculate on. What rests on the basis goes, the rest stays.
        EmptyResults(true);
    }
}

// With only_on_basis false every result label is emptied. With true, an own result survives if it
// has no display name for the bases, as AL in Form4, or if the window says its results do not rest
// on the basis, as Form5 with a known AL.
void ShapeCalculator::EmptyResults(bool only_on_basis) {
    for (QLabel* label : values_) label->clear();
    const bool own_on_basis = OwnResultsRestOnBasis();
    for (const OwnValue& v : own_values_) {
        if (!only_on_basis || (own_on_basis && !v.on_both_bases.isEmpty())) Label(v.value)->clear();
    }
    // Labels that survive are no longer tracked; they stay until the next calculation.
    shown_from_.reset();
}

// Stores ids and names without looking up a control. The controls need to exist by the first
// calculation or change of basis.
void ShapeCalculator::SetOwnCalculation(CalcId id, std::vector<OwnField> fields, std::vector<OwnValue> values) {
    own_ = id;
    own_fields_ = std::move(fields);
    own_values_ = std::move(values);
}

// Reads the fields afresh at each call. Overrides extend the map, as KnownFactorCalculator does
// with the factor, and Compute and ResultsMayBeStale both see the extended one.
CalcTexts ShapeCalculator::OwnTexts() const {
    CalcTexts texts;
    for (const OwnField& f : own_fields_) texts[std::string(f.input)] = Text(f.field);
    return texts;
}

namespace {

// A result's value by its name in a calculation's row.
std::optional<double> ResultNamed(const Calculation& calculation, const CalcValues& values, std::string_view name) {
    // Names and values run in parallel: the value at index r belongs to the result at index r.
    for (std::size_t r = 0; r < calculation.results.size(); ++r) {
        if (calculation.results[r].name == name) return values[r];
    }
    return std::nullopt;
}

}  // namespace

void ShapeCalculator::CalculateOwn(const EffectiveParameters& shown) {
    // A window that never called SetOwnCalculation, such as Form3, ends here with the four core
    // figures.
    if (!own_) return;
    const Calculation& calculation = CalculationOf(*own_);
    // Everything is computed before the first label is written, so an exception here leaves no
    // partly new set of own results.
    const CalcValues values = calculation.compute(OwnTexts(), {.shown = &shown, .classic = &classic_});
    for (const OwnValue& v : own_values_) {
        if (const std::optional<double> value = ResultNamed(calculation, values, v.result)) {
            Show(Label(v.value), static_cast<float>(*value));
        }
    }
}

// Collects the window's own results for the library on up to three bases: classic, IEC and data
// sheet. The list is empty if there is no own calculation or it does not rest on the basis.
std::vector<BasisResult> ShapeCalculator::ResultsOnBothBases() const {
    const std::vector<std::string> texts = FieldTexts();
    // Each basis on its own: one may have figures where the other fails.
    const FrameFigures classic = Figures(texts, false);
    std::optional<EffectiveParameters> iec, sheet;
    // Asks whether the box is enabled, not whether it is ticked: IEC results are offered while the
    // window itself shows classic ones.
    if (basis_->isEnabled()) iec = Figures(texts, true).shown;
    if (const standard_cores::StandardCore* size = sizes_->ShownSize())
        sheet = DatasheetBasisOf(*size).parameters.optional();
    std::vector<BasisResult> results;
    if (own_ && OwnResultsRestOnBasis()) {
        const Calculation& calculation = CalculationOf(*own_);
        const CalcTexts inputs = OwnTexts();
        // The results of one basis, every figure of the core from it.
        const auto on = [&](const std::optional<EffectiveParameters>& p) -> std::optional<CalcValues> {
            if (!p) return std::nullopt;
            try {
                // The same figures serve as shown and as classic, so no column mixes two bases.
                return calculation.compute(inputs, {.shown = &*p, .classic = &*p});
            } catch (const CalculationError&) {
                // A failure blanks this basis and leaves the other two columns intact.
                return std::nullopt;
            }
        };
        const std::optional<CalcValues> on_classic = on(classic.classic), on_iec = on(iec), on_sheet = on(sheet);
        const auto value = [&](const std::optional<CalcValues>& values, std::string_view name) -> std::optional<float> {
            if (!values) return std::nullopt;
            const std::optional<double> v = ResultNamed(calculation, *values, name);
            return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
        };
        for (const OwnValue& v : own_values_) {
            if (!v.on_both_bases.isEmpty()) {
                results.push_back(
                    {v.on_both_bases, value(on_classic, v.result), value(on_iec, v.result), value(on_sheet, v.result)});
            }
        }
    }
    return results;
}

std::optional<CalculatorFields> ShapeCalculator::LibraryRequest() const {
    const std::optional<CoreShape> shape = ChosenShape();
    if (!shape) return std::nullopt;
    CalculatorFields request{*shape, {}, sizes_->ShownSize(), ResultsOnBothBases()};
    // Just the texts of the visible fields go out, in field order.
    for (const QString& text : ShownFieldTexts(*shape)) request.texts.push_back(text.toStdString());
    return request;
}

void ShapeCalculator::AddBasis() {
    BuildControls(this, std::vector<ControlRow>{{kBasis, ControlKind::CheckBox, QStringLiteral("IEC 60205"), kBasisX,
                                                 kBasisY, kBasisWidth, kBasisHeight}});
    basis_ = Control<QCheckBox>(kBasis);
    // clicked is emitted for the user's clicks but not for setChecked, so UpdateBasis can untick
    // the box without overwriting iec_wanted_ or announcing a choice.
    connect(basis_, &QCheckBox::clicked, this, [this](bool checked) {
        iec_wanted_ = checked;
        emit IecBasisChosen(checked);
        ResultsMayBeStale(false);
    });
    connect(sizes_, &StandardSizeBox::ShownSizeChanged, this, [this] {
        // Must come before the stale check, which reads the state of the box through OnIecBasis.
        UpdateBasis();
        ResultsMayBeStale(false);
    });
    // A size picked by the user gets the stricter treatment: if its texts differ from those behind
    // the results, all results are emptied.
    connect(sizes_, &StandardSizeBox::SizeChoiceMade, this, [this] { ResultsMayBeStale(true); });
    setTabOrder(library_, basis_);
    setTabOrder(basis_, calculate_);
    UpdateBasis();
}

// Sets the wish from outside by the same steps as a click, but without emitting IecBasisChosen, so
// the caller gets no echo.
void ShapeCalculator::SetIecBasisWanted(bool iec) {
    iec_wanted_ = iec;
    UpdateBasis();
    ResultsMayBeStale(false);
}

bool ShapeCalculator::OnIecBasis() const { return basis_->isEnabled() && basis_->isChecked(); }

// Enables or disables the box for the current shape and size. The user's wish is kept apart in
// iec_wanted_: if a size without IEC figures unticks the box, the next size that has them ticks it
// again.
void ShapeCalculator::UpdateBasis() {
    QString why;  // why there are no IEC figures to stand on
    std::string not_fixed;
    switch (IecBasisOf(ChosenShape(), sizes_->ShownSize(), &not_fixed)) {
        case IecBasis::Available: break;
        case IecBasis::NotFixedForSize: why = IecNote(IecStatus::NotFixed, FiguresOf::StandardSize, not_fixed); break;
        case IecBasis::NoShape: why = QStringLiteral("未选择磁芯型号(no shape chosen)"); break;
        case IecBasis::NoMethodForSize: why = IecNote(IecStatus::NoMethod, FiguresOf::StandardSize); break;
        case IecBasis::NoMethodForShape:
            why = IecNote(IecStatus::NoMethod, FiguresOf::TypedFields);
            if (sizes_->SizeCount() > 0)
                why += QStringLiteral("\n选择标准尺寸即可(a chosen standard size has IEC 60205 figures)");
            break;
    }
    // An empty reason stands for available, so each other case has to supply a text.
    basis_->setEnabled(why.isEmpty());
    basis_->setChecked(why.isEmpty() && iec_wanted_);
    basis_->setToolTip(why.isEmpty() ? QStringLiteral("按IEC 60205计算Ae、Le、Ve(Ae, Le and Ve by IEC 60205)") : why);
}

// Builds a derived window's controls and threads its inputs into the tab order between the basis
// box and Calculate. For Form5 that gives basis, turns, the two options, factor, Calculate,
// Return.
void ShapeCalculator::AddOwnControls(std::span<const ControlRow> rows) {
    BuildControls(this, rows);
    QWidget* previous = basis_;
    for (const ControlRow& row : rows) {
        // Captions, frames and values take no input, so they get no place in the chain.
        if (row.kind != ControlKind::TextBox && row.kind != ControlKind::Option) continue;
        auto* control = Control<QWidget>(row.id);
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, calculate_);
    setTabOrder(calculate_, Command(kReturn));
}

// Takes the same path as a mouse click on Calculate; the button labelled Return is not involved.
void ShapeCalculator::ReturnPressed() { calculate_->click(); }

}  // namespace corecalc
