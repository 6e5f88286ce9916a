#include "windows/base/data_error_box.hpp"

#include <QMessageBox>

namespace corecalc {

QString ApplicationTitle() { return QStringLiteral(CORECALC_TITLE); }

QString DataErrorText() { return QStringLiteral("数据输入错误！请重新输入！(Data Error! Plesae input again!)"); }

void DataErrorBox(QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), DataErrorText(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("DataErrorBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace corecalc
