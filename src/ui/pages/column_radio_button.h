#pragma once

#include <QRadioButton>
#include <QStringList>
#include <vector>

// A radio button whose caption is a row of a table: the parts of its text that runs of two or
// more blanks separate are drawn in columns shared with the other such buttons beside it (the
// column radio buttons of the same parent), each part at the same x in every row, whatever the
// widths of the font's letters. The text itself stays as written, for screen readers and tests.
class ColumnRadioButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    // The parts of the caption, and where each starts, in pixels from the start of the text area.
    QStringList CaptionParts() const;
    std::vector<int> ColumnStarts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
