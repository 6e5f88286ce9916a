#include "windows/library/field_figures_panel.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "calculators/standard_core_figures.hpp"
#include "windows/library/figure_notes.hpp"
#include "windows/base/twips_layout.hpp"
#include "windows/base/value_label.hpp"
#include "windows/base/utf8_text.hpp"
#include "numbers/number_text.hpp"

namespace corecalc {

namespace {

// A figure the layout places: selectable and copyable like a result label,
// its width the layout's.
QLabel* ShownValue(QWidget* parent, const char* id, const QString& text) {
    auto* label = new ValueLabel(parent);
    label->setText(text);
    label->setObjectName(QString::fromLatin1(id));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QString FloatText(float value) { return QString::fromStdString(ResultText(value)); }

}  // namespace

FieldFiguresPanel::FieldFiguresPanel(const CalculatorFields& from, QWidget* parent)
    : QGroupBox(QStringLiteral("输入尺寸的参数(Figures of the typed dimensions)"), parent) {
    setObjectName(QStringLiteral("FieldFigures"));
    setFont(UiFont());
    const std::span<const std::string> texts = from.texts;
    const std::span<const BasisResult> results = from.results;
    const ShapeEntry& entry = CatalogueEntry(from.shape);
    // With a size shown in the calculator, the IEC figures are the size's,
    // as on the calculator's IEC basis.
    const FrameFigures figures = FrameOf({.shape = from.shape, .texts = texts, .size = from.size, .iec = true});
    const FiguresOf iec_of = from.size != nullptr ? FiguresOf::StandardSize : FiguresOf::TypedFields;

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(Px(360));

    auto* shape_caption = new QLabel(QStringLiteral("型号(Shape)："), this);
    auto* shape_name = ShownValue(this, "FieldShape", Utf8Text(entry.english_name));
    shape_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* field_texts = ShownValue(this, "FieldTexts", QStringLiteral("mm: ") + FieldTextsText(entry, texts));
    field_texts->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(shape_caption, 0, 0);
    grid->addWidget(shape_name, 0, 1);
    grid->addWidget(field_texts, 0, 2, 1, 5);

    const char* const heads[] = {"Ae(mm2)", "Le(mm)", "Ve(mm3)", "C1(1/mm)", "Amin(mm2)"};
    for (int i = 0; i < 5; ++i) {
        auto* head = new QLabel(QString::fromLatin1(heads[i]), this);
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(head, 1, 1 + i);
    }
    grid->addWidget(new QLabel(QStringLiteral("经典(Classic)："), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("IEC 60205："), this), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("偏差(Deviation) %："), this), 4, 0);

    const char* const classic_ids[] = {"ClassicAe", "ClassicLe", "ClassicVe", "ClassicC1"};
    const char* const iec_ids[] = {"IecAe", "IecLe", "IecVe", "IecC1", "IecAmin"};
    const char* const deviation_ids[] = {"DeviationAe", "DeviationLe", "DeviationVe", "DeviationC1"};
    float classic[4] = {};
    double iec[5] = {};
    if (figures.classic) {
        const EffectiveParameters& p = *figures.classic;
        classic[0] = p.ae, classic[1] = p.le, classic[2] = p.ve, classic[3] = p.c1;
    }
    if (figures.iec) {
        const iec60205::Figures& q = *figures.iec;
        iec[0] = q.ae, iec[1] = q.le, iec[2] = q.ve, iec[3] = q.c1, iec[4] = q.amin;
    }
    for (int i = 0; i < 5; ++i) {
        if (i < 4) {
            grid->addWidget(ShownValue(this, classic_ids[i], figures.classic ? FloatText(classic[i]) : QString()), 2,
                            1 + i);
            const bool both = figures.classic && figures.iec;
            grid->addWidget(ShownValue(this, deviation_ids[i],
                                       both ? DeviationText(DeviationPercent(classic[i], iec[i])) : QString()),
                            4, 1 + i);
        }
        grid->addWidget(ShownValue(this, iec_ids[i], figures.iec ? PlainFigureText(iec[i]) : QString()), 3, 1 + i);
    }

    // The maker's own figures of the size shown, where the library holds a
    // sheet of it: the calculator's data-sheet basis.
    int row = 5;
    const std::optional<DatasheetBasis> sheet =
        from.size != nullptr ? std::optional<DatasheetBasis>(DatasheetBasisOf(*from.size)) : std::nullopt;
    const bool on_sheet = sheet && sheet->parameters.has_value();
    if (on_sheet) {
        grid->addWidget(new QLabel(QStringLiteral("手册(Data sheet)："), this), row, 0);
        const EffectiveParameters& p = *sheet->parameters;
        const float values[] = {p.ae, p.le, p.ve, p.c1};
        const char* const ids[] = {"SheetAe", "SheetLe", "SheetVe", "SheetC1"};
        for (int i = 0; i < 4; ++i) grid->addWidget(ShownValue(this, ids[i], FloatText(values[i])), row, 1 + i);
        ++row;
    }

    // The calculator's own results on both bases (and on the sheet).
    if (!results.empty()) {
        // The IEC column names the size whose figures it took, if any.
        const QString iec_head = from.size == nullptr ? QStringLiteral("IEC 60205")
                                                      : QStringLiteral("IEC 60205 (%1)").arg(Utf8Text(from.size->name));
        const QString heads[] = {QStringLiteral("经典(Classic)"), iec_head, QStringLiteral("偏差(Deviation) %"),
                                 QStringLiteral("手册(Data sheet)")};
        for (int i = 0; i < (on_sheet ? 4 : 3); ++i) {
            auto* head = new QLabel(heads[i], this);
            head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(head, row, 1 + i);
        }
        ++row;
        int n = 0;
        for (const BasisResult& result : results) {
            const QByteArray k = QByteArray::number(++n);
            auto* name = new QLabel(result.name + QStringLiteral("："), this);
            name->setObjectName(QStringLiteral("OwnName") + QString::fromLatin1(k));
            grid->addWidget(name, row, 0);
            grid->addWidget(ShownValue(this, ("OwnClassic" + k).constData(),
                                       result.classic ? FloatText(*result.classic) : QString()),
                            row, 1);
            grid->addWidget(
                ShownValue(this, ("OwnIec" + k).constData(), result.iec ? FloatText(*result.iec) : QString()), row, 2);
            const bool both = result.classic && result.iec;
            grid->addWidget(
                ShownValue(this, ("OwnDeviation" + k).constData(),
                           both ? DeviationText(DeviationPercent(*result.classic, *result.iec)) : QString()),
                row, 3);
            if (on_sheet) {
                grid->addWidget(ShownValue(this, ("OwnSheet" + k).constData(),
                                           result.datasheet ? FloatText(*result.datasheet) : QString()),
                                row, 4);
            }
            ++row;
        }
    }

    QStringList notes;
    if (figures.unreadable_field >= 0) {
        const auto letter = entry.FieldLetters()[static_cast<size_t>(figures.unreadable_field)];
        notes << QStringLiteral("%1 不是数字(%1 is not a number)").arg(Utf8Text(letter));
    } else {
        for (const QString& line :
             {ClassicNote(figures.classic_status), IecNote(figures.iec_status, iec_of, figures.iec_not_fixed)})
            if (!line.isEmpty()) notes << line;
        if (figures.iec && from.size != nullptr)
            notes << QStringLiteral("IEC 60205：标准尺寸%1的参数(the figures of the standard size %1)")
                         .arg(Utf8Text(from.size->name));
        if (figures.iec && !figures.iec_confirmed) notes << UnconfirmedNote(iec_of);
        if (figures.iec && figures.iec_on_limit) notes << LoneLimitNote();
        if (on_sheet) notes << QStringLiteral("手册(Data sheet)：") + Utf8Text(sheet->sheet->source);
    }
    auto* note = new QLabel(notes.join(QLatin1Char('\n')), this);
    note->setObjectName(QStringLiteral("FiguresNote"));
    note->setVisible(!notes.isEmpty());
    grid->addWidget(note, row, 0, 1, 6);
    grid->setColumnStretch(6, 1);
}

}  // namespace corecalc
