/*
 * Keeps the caption of the factor field in step with the chosen option, and files the field's text
 * under the matching input name when a calculation asks for it.
 */
#include "windows/calculators/known_factor_options.hpp"

#include <QLabel>
#include <QRadioButton>

namespace corecalc {

void KnownFactorCalculator::SetUpKnownFactorOptions() {
    QLabel* caption = Label(kFactorCaption);
    // Arrow keys change the choice as clicks do.
    QObject::connect(Option(kKnowUe), &QRadioButton::toggled, caption, [caption](bool checked) {
        // Both options report a switch, one going off and one coming on; the test lets the second
        // alone write the caption.
        if (checked) caption->setText(QStringLiteral("Ue："));
    });
    QObject::connect(Option(kKnowAl), &QRadioButton::toggled, caption, [caption](bool checked) {
        if (checked) caption->setText(QStringLiteral("AL："));
    });
    Option(kKnowUe)->setChecked(true);
    // Set directly as well, since toggled is not emitted if the option was already checked.
    caption->setText(QStringLiteral("Ue："));
}

KnownFactor KnownFactorCalculator::ChosenFactor() const {
    // The two options are one group: exactly one of them is selected.
    return Option(kKnowUe)->isChecked() ? KnownFactor::Permeability : KnownFactor::InductanceFactor;
}

CalcTexts KnownFactorCalculator::OwnTexts() const {
    CalcTexts texts = ShapeCalculator::OwnTexts();
    // Just one of the two keys is present, which tells the calculation which factor it has.
    texts[ChosenFactor() == KnownFactor::Permeability ? "ue" : "al"] = Text(kFactorField);
    return texts;
}

bool KnownFactorCalculator::OwnResultsRestOnBasis() const { return ChosenFactor() == KnownFactor::Permeability; }

}  // namespace corecalc
