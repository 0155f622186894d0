#pragma once

#include <QLabel>

// A label, panel or picture that reports a click: a left-button press and release inside it.
// The window's clickable texts, bars and pictures are this class, promoted in the .ui files.
// One that takes the keyboard focus (a focus policy in the .ui) shows a focus frame while it has
// it, and Enter or Space on it counts as a click; Shift+F1 or the context-menu key shows its
// tooltip. A text wider than the label (a thickness of 1000 mm or more in its fixed 80 pixels)
// keeps the label's font and loses its middle: such a value is far outside the usual range, and
// the plausibility note beside the results names it in full.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The text as drawn, in the label's own font.
    QString DrawnText() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
