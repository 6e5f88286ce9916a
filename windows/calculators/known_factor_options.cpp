#include "windows/calculators/known_factor_options.hpp"

#include <QLabel>
#include <QRadioButton>

namespace corecalc {

void SetUpKnownFactorOptions(QRadioButton* know_ue, QRadioButton* know_al, QLabel* caption) {
    // Arrow keys change the choice as clicks do.
    QObject::connect(know_ue, &QRadioButton::toggled, caption, [caption](bool checked) {
        if (checked) caption->setText(QStringLiteral("Ue："));
    });
    QObject::connect(know_al, &QRadioButton::toggled, caption, [caption](bool checked) {
        if (checked) caption->setText(QStringLiteral("AL："));
    });
    know_ue->setChecked(true);
    caption->setText(QStringLiteral("Ue："));
}

KnownFactor ChosenFactor(const QRadioButton* know_ue) {
    // The two options are one group: exactly one of them is selected.
    return know_ue->isChecked() ? KnownFactor::Permeability : KnownFactor::InductanceFactor;
}

}  // namespace corecalc
