#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shapes/catalogue.hpp"
#include "standard_cores/standard_core.hpp"

namespace corecalc {

// The figures of a shape calculator's fields as typed: the shape, the texts,
// the classic Ae, Le, Ve and C1 (as the calculator would show them), the
// IEC 60205 Ae, le, Ve, C1 and Amin, and the classic figures' deviation from
// IEC in %. Values are selectable labels (ClassicAe, IecAe, DeviationAe, ...);
// what cannot be computed is said in one quiet line (FiguresNote), never in
// a message box.
// A result of the calculator the library was opened from that rests on the
// basis of its figures, on each basis: empty where that basis gives none
// (no IEC figures, or the window's own inputs do not read).
struct BasisResult {
    QString name;  // "磁导率Ue(Permeability)"
    std::optional<float> classic, iec;
    std::optional<float> datasheet = {};  // on the maker's sheet of the size shown, where there is one
};

// What the library shows of the shape calculator it is opened from.
struct CalculatorFields {
    CoreShape shape;
    std::vector<std::string> texts;  // the shown fields, in field order, as typed
    // The standard size the calculator's list shows (the fields hold it as
    // the library stores it), whose IEC 60205 figures the basis takes; null
    // when none.
    const standard_cores::StandardCore* size = nullptr;
    std::vector<BasisResult> results;  // the calculator's own results that rest on the basis
};

class FieldFiguresPanel final : public QGroupBox {
    Q_OBJECT

public:
    // The calculator's own basis-dependent results are shown below with
    // their deviation (OwnName1, OwnClassic1, OwnIec1, OwnDeviation1, ...).
    explicit FieldFiguresPanel(const CalculatorFields& from, QWidget* parent = nullptr);
};

}  // namespace corecalc
