// Writes the application icon into a folder for installation: a PNG for each of the usual
// icon-theme sizes and an SVG for the scalable one, all drawn by the same code.
//     tavrilo-icons folder
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>
#include <array>

#include "ui/artwork/artwork.h"

namespace {

constexpr std::array kPixelSizes = {16, 22, 24, 32, 48, 64, 128, 256};

bool WritePng(const QDir& folder, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(pixels / kApplicationIconDesignSize, pixels / kApplicationIconDesignSize);
    DrawApplicationIcon(painter);
    painter.end();
    return image.save(folder.filePath(QString("%1.png").arg(pixels)), "PNG");
}

bool WriteSvg(const QDir& folder) {
    constexpr int size = static_cast<int>(kApplicationIconDesignSize);
    QSvgGenerator svg;
    svg.setFileName(folder.filePath("scalable.svg"));
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle("Tavrilo");
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    DrawApplicationIcon(painter);
    return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: tavrilo-icons folder" << Qt::endl;
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = folder.mkpath(".");
    for (const int pixels : kPixelSizes) written = written && WritePng(folder, pixels);
    written = written && WriteSvg(folder);
    if (!written)
        QTextStream(stderr) << "could not write the icons into " << folder.path() << Qt::endl;
    return written ? 0 : 1;
}
