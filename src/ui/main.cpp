// Program entry of the window: application title, fonts, the form, the event loop.
#include <QApplication>
#include <exception>

#include "ui/application_title.h"
#include "ui/error_box.h"
#include "ui/font_substitutes.h"
#include "ui/main_form.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // The installed desktop entry's name, by which a desktop finds the window's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tavrilo.Tavrilo"));
    InstallFontSubstitutes();
    try {
        TMainForm form;
        form.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        // Only start-up can get here; handlers show their own errors and go on.
        ShowErrorBox(nullptr, QString::fromUtf8(error.what()));
    }
    return 0;
}
