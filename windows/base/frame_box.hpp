#pragma once

#include <QGroupBox>

namespace corecalc {

// A captioned frame. The Fusion style draws a group box's border from a PNG
// it asks for by file name, and a picture asked for that way makes Qt load
// every image-format plugin (and the libraries behind them) to learn whether
// one of them reads PNG: milliseconds before the first paint of any window
// with a frame. This frame draws the same border from the same picture, read
// as PNG directly; under other styles it is a plain group box.
class FrameBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corecalc
