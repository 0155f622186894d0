/*
 * Breaks each line of a text greedily at blanks, measuring every candidate line in the given font,
 * and joins the pieces with newlines.
 */
#include "ui/wrapped_text.h"

#include <QStringList>

namespace {

constexpr char16_t kContinuationIndent[] = u"    ";

QStringList WrappedLine(const QString& line, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString current;
    for (const QString& word : line.split(u' ')) {
        const QString longer = current.isEmpty() ? word : current + u' ' + word;
        // Without the isEmpty test, a first word wider than the width would put an empty line
        // before itself.
        if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << current;
            // The indent becomes part of `current`, so it counts towards the width of the new
            // line.
            current = QString::fromUtf16(kContinuationIndent) + word;
        } else {
            current = longer;
        }
    }
    lines << current;
    return lines;
}

}  // namespace

QString WrappedToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) lines << WrappedLine(line, metrics, width);
    return lines.join(u'\n');
}
