#include "windows/base/frame_box.hpp"

#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>
#include <algorithm>

namespace corecalc {

namespace {

// The border picture Fusion uses for a group box, read once as PNG.
QPixmap Border() {
    const QString key = QStringLiteral("corecalc-frame-border");
    QPixmap border;
    if (!QPixmapCache::find(key, &border)) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        border = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, border);
    }
    return border;
}

}  // namespace

void FrameBox::paintEvent(QPaintEvent* event) {
    // Another style, or a Qt whose Fusion no longer has that picture: the
    // style draws the frame itself.
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 || Border().isNull()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (option.subControls & QStyle::SC_GroupBoxFrame) {
        // The border starts below the caption line, as the style has it.
        const int caption_line = std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                                          option.fontMetrics.height());
        const int top = isCheckable() || !title().isEmpty() ? caption_line + 3 : 3;
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        qDrawBorderPixmap(&painter, frame.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), Border());
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace corecalc
