#include "windows/base/twips_layout.hpp"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "windows/base/frame_box.hpp"
#include "windows/base/option_button.hpp"
#include "windows/base/value_label.hpp"

namespace corecalc {

QFont UiFont(double points) {
    QFont font;
    // AR PL UMing has the metrics the layout was drawn for (16-pixel lines,
    // half-width Latin letters); Noto Serif CJK is a Song face with taller lines.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    return font;
}

namespace {

QPalette::ColorRole RoleOf(Tint tint) {
    switch (tint) {
        case Tint::Highlight: return QPalette::Highlight;
        case Tint::ActiveTitle:
            // Qt has no role for the title bar of the active window; the
            // highlight colour is its closest system colour.
            return QPalette::Highlight;
        case Tint::WindowText: break;
    }
    return QPalette::WindowText;
}

}  // namespace

QWidget* BuildControl(QWidget* parent, const ControlRow& row) {
    QWidget* widget = nullptr;
    switch (row.kind) {
        case ControlKind::Caption:
        case ControlKind::WrappedCaption:
        case ControlKind::Value: {
            auto* label = row.kind == ControlKind::Value ? new ValueLabel(parent) : new QLabel(parent);
            label->setText(row.text);
            label->setAlignment(row.align);
            label->setWordWrap(row.kind == ControlKind::WrappedCaption);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Active, RoleOf(row.tint)));
            label->setPalette(palette);
            widget = label;
            break;
        }
        case ControlKind::TextBox: widget = new QLineEdit(parent); break;
        case ControlKind::Button: widget = new QPushButton(row.text, parent); break;
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = picture;
            break;
        }
        case ControlKind::Frame: widget = new FrameBox(row.text, parent); break;
        case ControlKind::Option: widget = new OptionButton(row.text, parent); break;
        case ControlKind::CheckBox: widget = new QCheckBox(row.text, parent); break;
        case ControlKind::Line: {
            auto* line = new QFrame(parent);
            line->setFrameShape(row.h == 0 ? QFrame::HLine : QFrame::VLine);
            line->setFrameShadow(QFrame::Plain);
            line->setLineWidth(1);
            widget = line;
            break;
        }
    }
    widget->setObjectName(row.id.ToString());
    widget->setFont(UiFont(row.points));
    int width = Px(row.w);
    int height = Px(row.h);
    if (row.kind == ControlKind::Caption || row.kind == ControlKind::Value) {
        // A label grows to fit its text rather than clip it, should the font
        // found have taller lines or wider glyphs than the layout assumes.
        const QFontMetrics metrics(widget->font());
        const int lines = static_cast<int>(row.text.count(QLatin1Char('\n'))) + 1;
        height = std::max(height, lines * metrics.lineSpacing());
        if (row.kind == ControlKind::Caption && !(row.align & Qt::AlignHCenter)) {
            width = std::max(width, metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, row.text).width());
        }
    }
    if (row.kind == ControlKind::WrappedCaption) {
        // The lead of the text, up to its first space (the Chinese part with
        // its unit), stays on one line; the label then grows down to hold
        // every wrapped line.
        const QFontMetrics metrics(widget->font());
        const qsizetype space = row.text.indexOf(QLatin1Char(' '));
        width = std::max(width, metrics.horizontalAdvance(space < 0 ? row.text : row.text.left(space)));
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, row.text);
        width = std::max(width, wrapped.width());
        height = std::max(height, wrapped.height());
    }
    if (row.kind == ControlKind::Line) {
        // A line is one pixel thick across its extent.
        if (row.h == 0) height = 1;
        if (row.w == 0) width = 1;
    }
    widget->setGeometry(Px(row.x), Px(row.y), width, height);
    return widget;
}

void BuildControls(QWidget* parent, std::span<const ControlRow> rows) {
    std::vector<QWidget*> text_boxes;
    for (const ControlRow& row : rows) {
        QWidget* holder = parent;
        if (!row.in.IsNone()) holder = parent->findChild<QWidget*>(row.in.ToString());
        Q_ASSERT(holder != nullptr);
        QWidget* control = BuildControl(holder, row);
        if (row.kind == ControlKind::TextBox) text_boxes.push_back(control);
    }
    // Text boxes stay above any caption that had to grow into their margin.
    for (QWidget* box : text_boxes) box->raise();
}

void SetUpFixedWindow(QWidget* window, const char* id, const QString& caption, int width_twips, int height_twips) {
    window->setObjectName(QString::fromLatin1(id));
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFont(UiFont());
    window->setFixedSize(Px(width_twips), Px(height_twips));
}

}  // namespace corecalc
