#include "windows/base/value_label.hpp"

#include <QChildEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "numbers/number_text.hpp"

namespace corecalc {

namespace {

// The text cut in the middle to fit width: its leading characters (at least
// the sign and the first digit), "…", its last characters, as many of each as
// fit, the lead taking the odd one.
QString CutInTheMiddle(const QString& text, const QFontMetrics& metrics, int width) {
    static const QString kMark = QStringLiteral("\u2026");
    const qsizetype lead_min = text.startsWith(QLatin1Char('-')) ? 2 : 1;
    for (qsizetype keep = text.size() - 1; keep > lead_min; --keep) {
        const qsizetype lead = std::max(lead_min, keep - keep / 2);
        const QString cut = text.left(lead) + kMark + text.right(keep - lead);
        if (metrics.horizontalAdvance(cut) <= width) return cut;
    }
    return text.left(lead_min) + kMark + text.right(1);
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCursor(Qt::IBeamCursor);
}

void ValueLabel::SetValue(const QString& text) {
    setText(text);
    if (!watching_) {
        watching_ = true;
        if (QWidget* parent = parentWidget()) {
            parent->installEventFilter(this);
            for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Watch(sibling);
        }
    }
    Fit();
}

void ValueLabel::Watch(QObject* sibling) {
    if (sibling != this) sibling->installEventFilter(this);
}

void ValueLabel::Fit() {
    if (own_width_ < 0) own_width_ = width();
    const QFontMetrics metrics = fontMetrics();
    const int needed = metrics.horizontalAdvance(text()) + 2;
    int width = own_width_;
    if (needed > own_width_) {
        // Free space to the right: up to the parent's edge or the nearest
        // visible control that starts to the right and shares the line.
        const QWidget* parent = parentWidget();
        int room = parent != nullptr ? parent->width() - x() : needed;
        if (parent != nullptr) {
            for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == this || other->isWindow() || !other->isVisibleTo(parent)) continue;
                const QRect g = other->geometry();
                if (g.left() <= x() || g.top() >= y() + height() || g.bottom() < y()) continue;
                room = std::min(room, g.left() - x());
            }
        }
        width = std::max(own_width_, std::min(needed, room));
    }
    cut_of_ = text();
    cut_ = needed > width ? CutInTheMiddle(text(), metrics, width - 2) : QString();
    setToolTip(needed > own_width_ ? text() : QString());
    resize(width, height());
    update();
}

bool ValueLabel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == parentWidget()) {
        if (type == QEvent::ChildAdded) {
            Watch(static_cast<QChildEvent*>(event)->child());
        } else if (type == QEvent::Resize) {
            Fit();
        }
    } else if (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::Move ||
               type == QEvent::Resize) {
        Fit();
    }
    return QLabel::eventFilter(watched, event);
}

void ValueLabel::paintEvent(QPaintEvent* event) {
    if (!IsCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const bool selected = hasSelectedText();
    if (selected) {
        painter.fillRect(style()->itemTextRect(fontMetrics(), area, int(alignment()), isEnabled(), cut_),
                         palette().brush(QPalette::Highlight));
    }
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), cut_,
                          selected ? QPalette::HighlightedText : foregroundRole());
}

void ValueLabel::SelectWholeIfCut() {
    if (IsCut() && hasSelectedText() && selectedText() != text()) setSelection(0, int(text().size()));
}

// A click on a cut number, or a drag over part of it, selects all of it,
// ready to copy.
void ValueLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (IsCut()) setSelection(0, int(text().size()));
}

void ValueLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    SelectWholeIfCut();
}

void ValueLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (IsCut()) setSelection(0, int(text().size()));
}

void ValueLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    SelectWholeIfCut();
}

void ValueLabel::keyPressEvent(QKeyEvent* event) {
    QLabel::keyPressEvent(event);
    SelectWholeIfCut();
}

void SetValueText(QLabel* label, const QString& text) {
    if (auto* value = qobject_cast<ValueLabel*>(label)) {
        value->SetValue(text);
    } else {
        label->setText(text);
    }
}

void ShowResultValue(QLabel* label, float value) { SetValueText(label, QString::fromStdString(ResultText(value))); }

}  // namespace corecalc
