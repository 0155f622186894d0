/*
 * Supplies the font and the blank image that the pictures are drawn with.
 */
#include "ui/artwork/artwork_style.h"

#include <QStringList>

QFont ArtFont(int pixelSize, QFont::Weight weight) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QImage BlankCanvas(QSize size, qreal devicePixelRatio) {
    // The image is allocated in real pixels: 540 x 240 at a ratio of 2 gives 1080 x 480. Setting
    // the ratio next keeps painter coordinates at 540 x 240.
    QImage canvas(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(kPaper);
    return canvas;
}
