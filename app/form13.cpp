#include "app/form13.hpp"

#include <QLabel>
#include <QPushButton>

#include "app/artwork.hpp"
#include "app/product.hpp"
#include "windows/base/twips_layout.hpp"

namespace corecalc {

namespace {

QString Notice() {
    return QStringLiteral(
               "    本软件是%1为大功率磁芯的有关计算而编写的。计算中采用了近似公式，结果难免有少许误差。"
               "如有疑问，欢迎到%1官方网站留言；本软件的最新版本也请到官方网站下载。\n"
               "    This software was written by %2 for calculations on high-power cores. It uses approximate "
               "formulas, so small errors in the results cannot be avoided. Questions are welcome as messages on "
               "the official %2 web site, where the newest version can also be downloaded.\n\n"
               "    本软件的版权归%1所有，未经许可，不得复制、修改或用于商业用途。\n"
               "    This software is the property of %2. It may not be copied, changed or used commercially "
               "without permission.")
        .arg(MakerNameChinese(), MakerNameEnglish());
}

}  // namespace

Form13::Form13(QWidget* parent) : ProgramWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFixedWindow(this, "Form13", QStringLiteral("关于软件(about)"), 9600, 6255);

    auto* background = new QLabel(this);
    background->setObjectName(kBackground.ToString());
    background->setGeometry(rect());
    background->setPixmap(AboutBackground(size()));

    const ControlRow rows[] = {
        {kNotice, ControlKind::Caption, Notice(), 720, 480, 8415, 4815, Tint::WindowText, 14.25},
        {kReturn, ControlKind::Button, QStringLiteral("返回(Return)"), 3600, 5520, 1935, 495, Tint::WindowText, 14.25},
    };
    BuildControls(this, rows);
    auto* notice = Label(kNotice);
    notice->setWordWrap(true);
    notice->setGeometry(Px(720), Px(480), Px(8415), Px(4815));
    notice->setAttribute(Qt::WA_TranslucentBackground);
    auto* back = Command(kReturn);
    back->setDefault(true);
    back->setAutoDefault(true);
    back->setFocus();
    connect(back, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace corecalc
