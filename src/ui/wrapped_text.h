#pragma once

#include <QFontMetrics>
#include <QString>

// `text` with every line wider than `width` pixels in `metrics` broken at blanks, so that a
// tooltip stays within the window. A word wider than `width` keeps a line of its own; the
// following lines of a broken line are indented, so they read as its continuation.
QString WrappedToWidth(const QString& text, const QFontMetrics& metrics, int width);
