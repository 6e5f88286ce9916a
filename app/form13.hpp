#pragma once

#include <QWidget>

namespace corecalc {

// The about window: what the program is for, where to ask and where to get
// the newest version, and the maker's rights.
class Form13 final : public QWidget {
    Q_OBJECT

public:
    explicit Form13(QWidget* parent = nullptr);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corecalc
