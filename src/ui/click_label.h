#pragma once

#include <QLabel>

// A label, panel or picture that reports a click: a left-button press and release inside it.
// The window's clickable texts, bars and pictures are this class, promoted in the .ui files.
// One that takes the keyboard focus (a focus policy in the .ui) shows a focus frame while it has
// it, and Enter or Space on it counts as a click.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
