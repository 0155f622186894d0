#pragma once

#include <QPixmap>
#include <string_view>

class QPainter;

// The program's own pictures, drawn at run time so that no image file has to be shipped or kept
// in step with the calculation. Each call draws afresh; callers keep the result. A gui
// application object must exist before any of them is called.
//
// Sizes are in device-independent pixels. Each picture is drawn for the given device pixel ratio
// (that of the screen it is shown on): a ratio of 2 gives twice the pixels each way, drawn at
// that resolution rather than scaled up, so the picture is as sharp as the text beside it.

inline constexpr int kBannerCount = 6;

// 544 x 655: the program's name above a cross-section of an insulating glass unit.
QPixmap StartPicture(qreal devicePixelRatio = 1.0);

// 540 x 240: banner number 1 to kBannerCount, each with one fact about insulating glass in
// English and Chinese, its figures written with the given decimal separator. A number outside
// that range gives a null pixmap.
QPixmap BannerPicture(int number, qreal devicePixelRatio = 1.0,
                      std::string_view decimalSeparator = ".");

// 540 x 238: the reference boundary conditions of the six standards as a table, each quantity
// with its unit, the values with the given decimal separator.
QPixmap ConditionsTablePicture(qreal devicePixelRatio = 1.0,
                               std::string_view decimalSeparator = ".");

// The application icon, drawn into a square of kApplicationIconDesignSize units from the origin;
// scale the painter for other sizes. It needs no gui application object.
inline constexpr double kApplicationIconDesignSize = 256.0;
void DrawApplicationIcon(QPainter& painter);
