#include "app/form2.hpp"

#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "windows/base/twips_layout.hpp"
#include "windows/base/utf8_text.hpp"

namespace corecalc {

namespace {
constexpr int kColumnX[] = {480, 2400, 4320, 6000};
constexpr int kRowY[] = {720, 1440, 2160, 2880, 3600, 4320};
constexpr int kRows = 6;
}  // namespace

Form2::Form2(QWidget* parent) : ProgramWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFixedWindow(this, "Form2", QStringLiteral("磁芯型号选择(choose core type)"), 9075, 7050);

    std::vector<ControlRow> rows = {
        {kShapeFrame, ControlKind::Frame, QStringLiteral("请选择磁芯型号(Please choose core type)："), 720, 600, 7695,
         4935, Tint::WindowText, 14.25},
    };
    // Filled column by column, six to a column.
    for (const ShapeEntry& entry : Catalogue()) {
        const int k = static_cast<int>(entry.shape) - 1;
        rows.push_back({ShapeOption(entry.shape), ControlKind::Option, Utf8Text(entry.chooser_caption),
                        kColumnX[k / kRows], kRowY[k % kRows], 1335, 255, Tint::WindowText, 12, kShapeFrame});
    }
    rows.push_back({kOk, ControlKind::Button, QStringLiteral("确定(OK)"), 2040, 6120, 1935, 495});
    rows.push_back({kReturn, ControlKind::Button, QStringLiteral("返回(Return)"), 5280, 6120, 1935, 495});
    BuildControls(this, rows);

    for (const ShapeEntry& entry : Catalogue()) {
        options_[static_cast<size_t>(entry.shape) - 1] = Option(ShapeOption(entry.shape));
    }
    options_[0]->setChecked(true);
    options_[0]->setFocus();

    auto* ok = Command(kOk);
    auto* back = Command(kReturn);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    back->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &Form2::OkClicked);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
}

std::optional<CoreShape> Form2::Chosen() const {
    // The options are one exclusive group: at most one is checked.
    for (int k = 1; k <= kShapeCount; ++k) {
        if (options_[static_cast<size_t>(k - 1)]->isChecked()) return static_cast<CoreShape>(k);
    }
    return std::nullopt;
}

}  // namespace corecalc
