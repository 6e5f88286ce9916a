#pragma once

#include <QRadioButton>

namespace corecalc {

// An option button whose caption wraps within its width, as a two-line
// caption of a narrow option needs; the whole button area takes the click.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace corecalc
