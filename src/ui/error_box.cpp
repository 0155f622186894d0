#include "ui/error_box.h"

#include <QMessageBox>

#include "ui/application_title.h"

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.') return message;
    return message + u'.';
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    ErrorBoxText(message), QMessageBox::Ok, parent);
    box.exec();
}
