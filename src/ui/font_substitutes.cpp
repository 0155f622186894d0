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

// Families that write Simplified Chinese, serif (like 宋体) first.
constexpr std::initializer_list<const char*> kChineseCandidates = {"SimSun",
                                                                   "NSimSun",
                                                                   "Noto Serif CJK SC",
                                                                   "AR PL UMing CN",
                                                                   "WenQuanYi Zen Hei",
                                                                   "WenQuanYi Micro Hei",
                                                                   "Noto Sans CJK SC",
                                                                   "Droid Sans Fallback"};

const std::array<FontStandIn, 3> kStandIns = {{
    {"宋体", kChineseCandidates},
    {"MS Sans Serif",
     {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
}};

QStringList InstalledOf(std::initializer_list<const char*> candidates) {
    QStringList installed;
    for (const char* candidate : candidates) {
        const QString name = QString::fromUtf8(candidate);
        if (QFontDatabase::hasFamily(name)) installed << name;
    }
    return installed;
}

// The first installed family for Chinese: a named candidate, else any that has the script.
QString ChineseFamily() {
    const QStringList named = InstalledOf(kChineseCandidates);
    if (!named.isEmpty()) return named.front();
    const QStringList any = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    return any.isEmpty() ? QString() : any.front();
}

}  // namespace

void InstallFontSubstitutes() {
    // Every list ends in a Chinese family, so that the Chinese half of a caption finds its
    // glyphs in a font chosen here rather than in whatever the system falls back to.
    const QString chinese = ChineseFamily();
    for (const FontStandIn& standIn : kStandIns) {
        const QString family = QString::fromUtf8(standIn.family);
        if (QFontDatabase::hasFamily(family)) continue;
        QStringList substitutes = InstalledOf(standIn.candidates);
        if (!chinese.isEmpty() && !substitutes.contains(chinese)) substitutes << chinese;
        QFont::insertSubstitutions(family, substitutes);
    }
}
