#include "ui/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <initializer_list>

namespace {

struct FontStandIn {
    const char* family;
    std::initializer_list<const char*> candidates;  // most alike first
};

const std::array<FontStandIn, 3> kStandIns = {{
    {"宋体",
     {"SimSun", "NSimSun", "Noto Serif CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei",
      "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback"}},
    {"MS Sans Serif",
     {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
}};

}  // namespace

void InstallFontSubstitutes() {
    const QStringList installed = QFontDatabase::families();
    // Any installed family that writes Simplified Chinese ends every list, so that the Chinese
    // half of a caption finds its glyphs even where none of the named candidates exists.
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const FontStandIn& standIn : kStandIns) {
        const QString family = QString::fromUtf8(standIn.family);
        if (installed.contains(family, Qt::CaseInsensitive)) continue;
        QStringList substitutes;
        for (const char* candidate : standIn.candidates) {
            const QString name = QString::fromUtf8(candidate);
            if (installed.contains(name, Qt::CaseInsensitive)) substitutes << name;
        }
        if (!chinese.isEmpty() && !substitutes.contains(chinese.front())) {
            substitutes << chinese.front();
        }
        QFont::insertSubstitutions(family, substitutes);
    }
}
