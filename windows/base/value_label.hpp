#pragma once

#include <QLabel>
#include <QString>

namespace corecalc {

// A result label. Its text() is always the whole number. A number too long
// for the label's own width (a huge or tiny value shown without exponent)
// widens the label to the right, but only over free space: up to the nearest
// visible control beside it that overlaps its line, or the edge of its
// parent. What still does not fit is drawn cut in the middle, visibly: the
// sign and leading digits, "…", the last digits ("0.000…0001"), so the label
// never shows a digit string that reads as another number. A long number is
// also the label's tooltip, and a selection is always the whole number, so
// copying gives every digit. The label fits itself again when a control
// beside it is shown, hidden or moved, or its parent is resized.
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    // Selectable by mouse and keyboard, with a text cursor over it.
    explicit ValueLabel(QWidget* parent);

    // Sets the text and fits the label to it.
    void SetValue(const QString& text);
    // Whether the text is drawn cut, and the text as drawn.
    bool IsCut() const { return !cut_.isEmpty() && cut_of_ == text(); }
    QString ShownText() const { return IsCut() ? cut_ : text(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fit();
    void Watch(QObject* sibling);
    // Of a cut text, only the whole text can be selected.
    void SelectWholeIfCut();

    int own_width_ = -1;
    bool watching_ = false;
    QString cut_;  // the cut form of cut_of_, or empty when it fits
    QString cut_of_;
};

// Writes a result into a value label (see ValueLabel).
void SetValueText(QLabel* label, const QString& text);
// Writes a calculated value into a value label as results are shown.
void ShowResultValue(QLabel* label, float value);

}  // namespace corecalc
