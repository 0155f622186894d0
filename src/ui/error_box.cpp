#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/application_title.h"
#include "ui/focus_frame.h"

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.') return message;
    return message + u'.';
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    ErrorBoxText(message), QMessageBox::Ok, parent);
    // The same focus ring as in the window, on the box's focused button.
    auto* ring = new FocusFrame(&box);
    QObject::connect(qApp, &QApplication::focusChanged, ring, &FocusFrame::Refresh);
    box.exec();
}
