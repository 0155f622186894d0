// Writes the program's pictures as PNG files into a folder (default: the current one, created
// when missing), so that they can be looked at without starting the window:
//     tavrilo-artwork-preview [folder]
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QTextStream>

#include "ui/artwork/artwork.h"

namespace {

bool Save(const QPixmap& picture, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    const bool saved = picture.save(path, "PNG");
    QTextStream(saved ? stdout : stderr)
        << (saved ? "wrote " : "could not write ") << path << Qt::endl;
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QDir::currentPath());
    if (!folder.mkpath(".")) {
        QTextStream(stderr) << "could not create " << folder.path() << Qt::endl;
        return 1;
    }
    bool saved = Save(StartPicture(), folder, "start.png");
    for (int number = 1; number <= kBannerCount; ++number) {
        saved &= Save(BannerPicture(number), folder, QString("banner%1.png").arg(number));
    }
    saved &= Save(ConditionsTablePicture(), folder, "conditions.png");
    return saved ? 0 : 1;
}
