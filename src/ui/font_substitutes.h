#pragma once

// The window names the fonts "宋体", "MS Sans Serif" and "Arial", which a Linux desktop rarely
// has. Each one missing is mapped to installed families that have its glyphs (the Chinese
// captions need a CJK font), so no caption shows missing-glyph boxes. Call once, after the
// application object exists and before the window is created.
void InstallFontSubstitutes();
