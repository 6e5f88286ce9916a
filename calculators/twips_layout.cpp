#include "calculators/twips_layout.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace corecalc {

QFont UiFont(int points) {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(points);
    return font;
}

namespace {

QPalette::ColorRole RoleOf(Tint tint) {
    switch (tint) {
        case Tint::Highlight:
            return QPalette::Highlight;
        case Tint::ActiveTitle:
            // Qt has no role for the title bar of the active window; the
            // highlight colour is its closest system colour.
            return QPalette::Highlight;
        case Tint::WindowText:
            break;
    }
    return QPalette::WindowText;
}

}  // namespace

QWidget* BuildControl(QWidget* parent, const ControlSpec& spec) {
    QWidget* widget = nullptr;
    switch (spec.kind) {
        case ControlKind::Caption:
        case ControlKind::Value: {
            auto* label = new QLabel(spec.text, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (spec.kind == ControlKind::Value) {
                label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
                label->setCursor(Qt::IBeamCursor);
            }
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Active, RoleOf(spec.tint)));
            label->setPalette(palette);
            widget = label;
            break;
        }
        case ControlKind::TextBox:
            widget = new QLineEdit(parent);
            break;
        case ControlKind::Button:
            widget = new QPushButton(spec.text, parent);
            break;
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = picture;
            break;
        }
    }
    widget->setObjectName(QString::fromLatin1(spec.id));
    widget->setFont(UiFont(spec.points));
    int width = Px(spec.w);
    int height = Px(spec.h);
    if (spec.kind == ControlKind::Caption || spec.kind == ControlKind::Value) {
        // The drawn sizes suit a font whose line is 16 pixels; CJK fonts on
        // other systems have taller lines and wider glyphs, so a label grows
        // to fit its text rather than clip it.
        const QFontMetrics metrics(widget->font());
        const int lines = static_cast<int>(spec.text.count(QLatin1Char('\n'))) + 1;
        height = std::max(height, lines * metrics.lineSpacing());
        if (spec.kind == ControlKind::Caption) {
            width = std::max(width, metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, spec.text).width());
        }
    }
    widget->setGeometry(Px(spec.x), Px(spec.y), width, height);
    return widget;
}

void BuildControls(QWidget* parent, std::span<const ControlSpec> specs) {
    for (const ControlSpec& spec : specs) BuildControl(parent, spec);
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
