#pragma once

class QWidget;

// The .ui files place every control at a fixed size made for one font; a font with taller
// ascenders and descenders, or wider letters (the CJK families of a Linux desktop), would have
// its captions cut. Each single-line label and each radio button or check box under `root` is
// grown, about its centre, to what its font's metrics need for its text; none is made smaller.
// Labels that take the keyboard focus on "Main" (ClickLabel) keep their designed width, since
// their texts change with the unit; they are grown in height only.
void FitCaptions(QWidget* root);

// True when `control`'s font, as its metrics say, fits its text: the whole line height, and the
// whole advance unless its width is fixed as above.
bool CaptionFits(const QWidget* control);
