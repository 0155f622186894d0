#pragma once

class QWidget;

// The .ui files place every control at a fixed size made for one font; a font with taller
// ascenders and descenders, or wider letters (the CJK families of a Linux desktop), would have
// its captions cut. Each single-line label and each radio button or check box under `root` is
// grown, about its centre, to what its font's metrics need for the text it has when the window
// is made; none is made smaller. The picture's labels (ClickLabel) whose texts change with the
// unit keep the width then found and leave out the middle of a longer text.
void FitCaptions(QWidget* root);

// True when `control`'s font, as its metrics say, fits its text: the whole line height, and the
// whole advance (for a ClickLabel: its text drawn whole).
bool CaptionFits(const QWidget* control);
