#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

// The shared look of every picture: one palette of glass blues on white with a single amber
// accent (which also stands for the low-e coating), and one font stack.

inline constexpr QColor kNavy{0x0B, 0x25, 0x45};        // headings, header and footer bands
inline constexpr QColor kNavyLight{0x16, 0x40, 0x70};   // lower end of the band gradients
inline constexpr QColor kGlassBlue{0x2E, 0x6F, 0xA7};   // outlines, bars, curves
inline constexpr QColor kGlassEdge{0x4F, 0x86, 0xB5};   // pane outlines
inline constexpr QColor kGlassFill{0xC4, 0xDC, 0xEE};   // pane body
inline constexpr QColor kGlassSheen{0xE4, 0xF0, 0xF8};  // lighter streak across a pane
inline constexpr QColor kGasFill{0xF0, 0xF6, 0xFB};     // gas space
inline constexpr QColor kPaper{0xFF, 0xFF, 0xFF};
inline constexpr QColor kMist{0xF2, 0xF6, 0xFA};       // panels behind diagrams
inline constexpr QColor kInk{0x1C, 0x27, 0x38};        // body text
inline constexpr QColor kMuted{0x5A, 0x69, 0x7C};      // secondary text, captions
inline constexpr QColor kOnNavy{0xC9, 0xDC, 0xEE};     // secondary text on the navy bands
inline constexpr QColor kRule{0xCF, 0xDB, 0xE7};       // thin rules and grid lines
inline constexpr QColor kAccent{0xE3, 0x8B, 0x17};     // low-e coating, highlighted values
inline constexpr QColor kSealant{0x3B, 0x41, 0x4A};    // secondary seal
inline constexpr QColor kButyl{0x14, 0x16, 0x1A};      // primary seal
inline constexpr QColor kAluminium{0xA7, 0xB1, 0xBC};  // metal spacer
inline constexpr QColor kWarmEdge{0x5C, 0x6B, 0x5E};   // plastic composite spacer
inline constexpr QColor kDesiccant{0xD8, 0xCF, 0xB4};  // desiccant granules

// Latin text in DejaVu Sans, every glyph it lacks (Chinese) from WenQuanYi Micro Hei; both
// come with the Debian packages the build installs. Sizes are in pixels because the pictures
// have fixed pixel sizes whatever the screen's resolution.
QFont ArtFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// A white canvas of the given device-independent size for a screen of the given device pixel
// ratio, ready to be painted on in device-independent pixels.
QImage BlankCanvas(QSize size, qreal devicePixelRatio);
