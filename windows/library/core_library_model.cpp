/*
 * Turns the figures of the standard cores into a table of prepared texts, numbers, marks and tips,
 * then filters and sorts it. The model's constructor fetches the figures once and fills the rows;
 * data() afterwards only picks from the stored cells by role, so painting and sorting compute no
 * figures. CoreLibraryFilter reads the model through those roles: it narrows the rows by family,
 * by shape and by the name filter of its base class, and orders figures as numbers and other
 * columns as natural text.
 */
#include "windows/library/core_library_model.hpp"

#include <cmath>
#include <limits>

#include "calculators/standard_core_figures.hpp"
#include "windows/library/figure_notes.hpp"
#include "windows/base/utf8_text.hpp"
#include "numbers/number_text.hpp"

namespace corecalc {

const QString CoreLibraryModel::kLimitMark = QStringLiteral("*");
const QString CoreLibraryModel::kUnconfirmedMark = QStringLiteral("?");

namespace {

// Stands for a figure the size does not have. Comparisons with NaN are false, so lessThan has to
// test for it before it compares.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Header texts: the figure, then its unit and where it comes from.
struct Header {
    const char* chinese;
    const char* english;
};
// Read by column number, so the entries must keep the order of the model's column constants. An
// entry too few would still compile and leave null pointers at the end.
constexpr Header kHeaders[CoreLibraryModel::kColumnCount] = {
    {"名称", "Name"},
    {"系列", "Family"},
    {"填入型号", "Shape filled"},
    {"标准尺寸 mm", "Dimensions, mm"},
    {"经典 Ae", "classic, mm2"},
    {"经典 Le", "classic, mm"},
    {"经典 Ve", "classic, mm3"},
    {"经典 C1", "classic, 1/mm"},
    {"IEC Ae", "IEC 60205, mm2"},
    {"IEC le", "IEC 60205, mm"},
    {"IEC Ve", "IEC 60205, mm3"},
    {"IEC C1", "IEC 60205, 1/mm"},
    {"IEC Amin", "IEC 60205, mm2"},
    {"手册 Ae", "data sheet, mm2"},
    {"手册 le", "data sheet, mm"},
    {"手册 Ve", "data sheet, mm3"},
    {"手册 C1", "data sheet, 1/mm"},
    {"手册 Amin", "data sheet, mm2"},
    {"偏差 Ae %", "classic vs IEC"},
    {"偏差 Le %", "classic vs IEC"},
    {"偏差 Ve %", "classic vs IEC"},
    {"偏差 C1 %", "classic vs IEC"},
    {"备注", "Notes"},
    {"手册来源", "Data-sheet source"},
};

// The end of the number that starts at i: digits, and a decimal part when a
// point is followed by a digit ("8.8" in "E 8.8/2").
qsizetype NumberEnd(const QString& s, qsizetype i) {
    while (i < s.size() && s[i].isDigit()) ++i;
    // A point without a digit after it ends the number, and only one decimal part is taken:
    // "1.2.3" ends behind "1.2".
    if (i + 1 < s.size() && s[i] == QLatin1Char('.') && s[i + 1].isDigit()) {
        ++i;
        while (i < s.size() && s[i].isDigit()) ++i;
    }
    return i;
}

// Compares two texts with their numbers as numbers ("E 8/2" < "E 8.8/2" <
// "E 10/5").
int NaturalCompare(const QString& a, const QString& b) {
    // In "E 8/2" and "E 8.8/2" the letter and the space are equal, then 8 is compared with 8.8 as
    // a number and the first text comes first.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype ie = NumberEnd(a, i), je = NumberEnd(b, j);
            const double x = a.mid(i, ie - i).toDouble(), y = b.mid(j, je - j).toDouble();
            if (x != y) return x < y ? -1 : 1;
            // Equal numbers may differ in length, as "8" and "8.0" do, so each side moves past its
            // own digits.
            i = ie;
            j = je;
            continue;
        }
        // Outside numbers, upper and lower case count as the same.
        const QChar x = a[i].toLower(), y = b[j].toLower();
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is used up here, and the one with characters left is the greater: "E 8" against "E
    // 8/2" gives 0 - 1 = -1. Two used-up texts give 0.
    return (a.size() - i > 0) - (b.size() - j > 0);
}

}  // namespace

CoreLibraryModel::CoreLibraryModel(QObject* parent) : QAbstractTableModel(parent) {
    const std::vector<StandardCoreFigures> figures = LibraryFigures();
    rows_.reserve(figures.size());
    const QString limit_tip = LoneLimitNote();
    const QString unconfirmed_tip = UnconfirmedNote(FiguresOf::StandardSize);
    for (const StandardCoreFigures& f : figures) {
        Row row;
        auto& c = row.cells;
        // A figure cell that no step below fills keeps NaN and sorts as missing. The loop relies
        // on the figure columns lying side by side from kClassicAe to kDeviationC1.
        for (int col = kClassicAe; col <= kDeviationC1; ++col) c[col].number = kNone;
        row.folded_names = QByteArray::fromStdString(f.folded_names);
        // Only the pointer is kept, while the figures go away with the constructor, so the core it
        // points to must outlive the model.
        row.core = f.core;

        c[kName].plain = Utf8Text(f.core->name);
        QStringList aliases;
        for (std::string_view alias : f.core->aliases) aliases << Utf8Text(alias);
        if (!aliases.isEmpty()) c[kName].tip = aliases.join(QStringLiteral(", "));
        c[kFamily].plain = Utf8Text(f.core->family);
        // Collects each family once, in the order of first appearance.
        if (!families_.contains(c[kFamily].plain)) families_ << c[kFamily].plain;

        // A fill without texts does not count as filling a shape, but it is still handed to
        // ClassicNote below for the tip.
        const bool fills = f.fill && !f.fill->texts.empty();
        if (fills) {
            const ShapeEntry& entry = CatalogueEntry(f.fill->shape);
            row.shape = static_cast<int>(f.fill->shape);
            c[kShape].plain = Utf8Text(entry.english_name);
            c[kShape].tip = FieldTextsText(entry, f.fill->texts);
        } else {
            c[kShape].plain = QStringLiteral("—");
            c[kShape].tip = ClassicNote(f.classic_status, f.fill ? &*f.fill : nullptr);
        }

        // Joined as letter and value pairs, with the mark behind a lone limit: A of 8.8 and B of 4
        // on a lone limit read "A=8.8 B=4*".
        QStringList dimensions;
        for (const standard_cores::StandardDimension& d : f.core->dimensions)
            dimensions << Utf8Text(d.letter) + QLatin1Char('=') + Utf8Text(d.mm) +
                              (d.lone_limit ? kLimitMark : QString());
        c[kDimensions].plain = dimensions.join(QLatin1Char(' '));
        if (f.iec_on_limit) c[kDimensions].tip = kLimitMark + QLatin1Char(' ') + limit_tip;

        // Fills one figure cell. Marks are appended while number, text and tip are replaced, so a
        // second call for the same cell would double its marks. A figure with both conditions gets
        // "*?" and a tip of two lines.
        auto set = [&](int col, double value, QString text, bool on_limit, bool unconfirmed) {
            Cell& cell = c[col];
            cell.number = value;
            cell.plain = std::move(text);
            QStringList tips;
            if (on_limit) {
                cell.marks += kLimitMark;
                tips << limit_tip;
            }
            if (unconfirmed) {
                cell.marks += kUnconfirmedMark;
                tips << unconfirmed_tip;
            }
            cell.tip = tips.join(QLatin1Char('\n'));
        };
        const bool classic_limit = f.fill && f.fill->on_limit;
        const bool unconfirmed = !f.iec_confirmed;
        // Declared outside the block because the deviations need the values again. They are read
        // there only when f.classic is set, so the initial zeros never enter a percentage.
        std::array<float, 4> classic{};
        if (f.classic) {
            const EffectiveParameters& p = *f.classic;
            classic = {p.ae, p.le, p.ve, p.c1};
            for (int i = 0; i < 4; ++i)
                set(kClassicAe + i, classic[i], QString::fromStdString(ResultText(classic[i])), classic_limit, false);
        }
        if (f.iec) {
            const iec60205::Figures& q = *f.iec;
            // The order must be that of the columns from kIecAe on. Amin stands last because it
            // has no classic counterpart: the first four line up with classic for the deviations.
            const double values[] = {q.ae, q.le, q.ve, q.c1, q.amin};
            for (int i = 0; i < 5; ++i)
                set(kIecAe + i, values[i], PlainFigureText(values[i]), f.iec_on_limit, unconfirmed);
            if (f.classic) {
                for (int i = 0; i < 4; ++i) {
                    // A deviation rests on both figures, so a lone limit behind either of them
                    // marks it.
                    const double percent = DeviationPercent(classic[i], values[i]);
                    set(kDeviationAe + i, percent, DeviationText(percent), classic_limit || f.iec_on_limit,
                        unconfirmed);
                }
            }
        }
        // Only the first data sheet fills the figure columns; further ones appear just in the
        // count and tip of the source column.
        if (!f.datasheets.empty()) {
            const standard_cores::DatasheetValues& sheet = *f.datasheets.front();
            const std::optional<double> values[] = {sheet.ae, sheet.le, sheet.ve, sheet.c1, sheet.amin};
            for (int i = 0; i < 5; ++i)
                if (values[i]) set(kSheetAe + i, *values[i], PlainFigureText(*values[i]), false, false);
            // A half on its plate is held against the figures of that set,
            // not against the pair's in the IEC columns.
            if (sheet.set == standard_cores::DatasheetSet::Plate && f.iec_plate) {
                // This must follow the set calls above, which would overwrite the tip. f.plate is
                // dereferenced below, so it has to be present whenever iec_plate is.
                const iec60205::Figures& q = *f.iec_plate;
                const double set_values[] = {q.ae, q.le, q.ve, q.c1, q.amin};
                for (int i = 0; i < 5; ++i) {
                    if (!values[i]) continue;
                    c[kSheetAe + i].tip =
                        QStringLiteral("IEC 60205, %1 + %2: %3")
                            .arg(Utf8Text(f.core->name), Utf8Text(f.plate->name), PlainFigureText(set_values[i]));
                }
            }
            QStringList sources;
            // Each source with the set its figures belong to.
            for (const standard_cores::DatasheetValues* s : f.datasheets)
                sources << Utf8Text(s->source) + QStringLiteral(" (") +
                               QString::fromStdString(standard_cores::SetCaption(*s)) + QLatin1Char(')');
            c[kSource].plain = sources.front();
            if (sources.size() > 1) {
                // With three sources the cell shows the first one and the mark "(+2)", and the tip
                // lists all three.
                c[kSource].marks = QStringLiteral("(+%1)").arg(sources.size() - 1);
                c[kSource].tip = sources.join(QLatin1Char('\n'));
            }
        }

        QStringList notes;
        if (classic_limit || f.iec_on_limit) notes << kLimitMark + QStringLiteral(" 单侧限(lone limit)");
        if (f.iec && unconfirmed) notes << kUnconfirmedMark + QStringLiteral(" 未确认(unconfirmed)");
        // Given only for a size that fills a shape; for the others the tip of the shape column
        // already carries the classic note.
        if (!f.classic && fills) notes << ClassicNote(f.classic_status);
        if (!f.iec) notes << IecNote(f.iec_status, FiguresOf::StandardSize, f.iec_not_fixed);
        c[kNotes].plain = notes.join(QStringLiteral("; "));
        c[kNotes].tip = notes.join(QLatin1Char('\n'));
        rows_.push_back(std::move(row));
    }
}

// The table is flat: a valid parent is a cell, and cells have no children. columnCount follows the
// same rule.
int CoreLibraryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CoreLibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant CoreLibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    const Cell& cell = row.cells[static_cast<size_t>(index.column())];
    switch (role) {
        // A figure of 12.5 on a lone limit is displayed as "12.5 *", while kPlainTextRole gives
        // "12.5" and kMarksRole "*".
        case Qt::DisplayRole: return cell.marks.isEmpty() ? cell.plain : cell.plain + QLatin1Char(' ') + cell.marks;
        case kPlainTextRole: return cell.plain;
        case kMarksRole: return cell.marks;
        case Qt::ToolTipRole: return cell.tip.isEmpty() ? QVariant() : QVariant(cell.tip);
        case Qt::TextAlignmentRole:
            return IsFigure(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        // Figures are sorted by the stored number, not by their formatted text.
        case kSortRole: return IsFigure(index.column()) ? QVariant(cell.number) : QVariant(cell.plain);
        case kFoldedNamesRole: return row.folded_names;
        case kFamilyRole: return row.cells[kFamily].plain;
        case kShapeRole: return row.shape;
        default: return {};
    }
}

QVariant CoreLibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kHeaders[section].chinese) + QStringLiteral("\n(") +
               QString::fromUtf8(kHeaders[section].english) + QLatin1Char(')');
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    return {};
}

// The header on one line, such as "经典 Ae(classic, mm2)". Unlike headerData it does not check the
// column, which must lie below kColumnCount and not be negative.
QString CoreLibraryModel::PlainHeader(int column) {
    return QString::fromUtf8(kHeaders[column].chinese) + QLatin1Char('(') +
           QString::fromUtf8(kHeaders[column].english) + QLatin1Char(')');
}

CoreLibraryFilter::CoreLibraryFilter(QObject* parent) : CoreNameFilter(parent) { setSortRole(kSortRole); }

void CoreLibraryFilter::SetFamily(const QString& family) {
    if (family == family_) return;
    family_ = family;
    // The proxy keeps its earlier verdict on each row, so it has to be told to ask
    // filterAcceptsRow again.
    invalidateRowsFilter();
}

void CoreLibraryFilter::SetShape(std::optional<CoreShape> shape) {
    // 0 stands for no shape filter, so this relies on no CoreShape having the value 0.
    const int number = shape ? static_cast<int>(*shape) : 0;
    if (number == shape_) return;
    shape_ = number;
    invalidateRowsFilter();
}

bool CoreLibraryFilter::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    // Column 0 will do, because the model answers the family and shape roles from the row whatever
    // the column.
    const QModelIndex index = sourceModel()->index(source_row, 0, source_parent);
    if (!family_.isEmpty() && sourceModel()->data(index, kFamilyRole).toString() != family_) return false;
    if (shape_ != 0 && sourceModel()->data(index, kShapeRole).toInt() != shape_) return false;
    return CoreNameFilter::filterAcceptsRow(source_row, source_parent);
}

// With NaN on the left and a number on the right the result is false in ascending order and true
// in descending order. Qt reverses the order for descending, so the missing figure ends up last
// both times. Two NaNs give false and count as equal, which a sort needs from its comparison.
bool CoreLibraryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (CoreLibraryModel::IsFigure(left.column())) {
        const double a = sourceModel()->data(left, kSortRole).toDouble();
        const double b = sourceModel()->data(right, kSortRole).toDouble();
        // A size without the figure stays below the others in either order.
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) == std::isnan(b) ? false : std::isnan(a) == (sortOrder() == Qt::DescendingOrder);
        return a < b;
    }
    return NaturalCompare(sourceModel()->data(left, kSortRole).toString(),
                          sourceModel()->data(right, kSortRole).toString()) < 0;
}

}  // namespace corecalc
