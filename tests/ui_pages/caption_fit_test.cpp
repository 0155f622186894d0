// Captions that show whole in the CJK families of Linux desktops: every caption of the window is
// as tall as its font's line (so descenders, and the tail that tells a decimal comma from a full
// stop under the picture, are not cut) and, unless its width is fixed, as wide as its text.
#include "ui/caption_fit.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "page_test_support.h"

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void captionsFitTheirFont_data();
    void captionsFitTheirFont();
};

namespace {

// The families the .ui files name, all drawn in `forced`, as when it is the desktop's only
// font for them.
void ForceFamily(const QString& forced) {
    for (const QString& family :
         {QStringLiteral("宋体"), QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitution(family, forced);
    }
}

void AddFontRows() {
    QTest::addColumn<QString>("family");
    for (const char* family : {"Noto Serif CJK SC", "Noto Sans CJK SC", "WenQuanYi Micro Hei"}) {
        QTest::newRow(family) << QString::fromUtf8(family);
    }
}

// Missing fonts would prove nothing: fail rather than skip (scripts/install-deps.sh installs
// fonts-noto-cjk and fonts-wqy-microhei).
bool Installed(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return true;
    QTest::qFail(qPrintable(family + " is not installed"), __FILE__, __LINE__);
    return false;
}

}  // namespace

void CaptionFitTest::init() {
    QFont::removeSubstitutions(QStringLiteral("宋体"));
}

void CaptionFitTest::captionsFitTheirFont_data() {
    AddFontRows();
}

void CaptionFitTest::captionsFitTheirFont() {
    QFETCH(QString, family);
    if (!Installed(family)) return;
    ForceFamily(family);
    ShownForm shown(LocaleNamed("de_DE.UTF-8"));
    QVERIFY(shown.exposed);
    QStringList cut;
    for (const char* page : {"Main", "Structure", "Emissivity", "Conditions", "ThicknessofGlass",
                             "ThicknessofGas", "TypeofGas"}) {
        for (const QWidget* control : shown.form.Page(page)->findChildren<QWidget*>()) {
            if (CaptionFits(control)) continue;
            const QFontMetrics metrics(control->font());
            cut << QStringLiteral("%1/%2 %3x%4 for a line of %5 px")
                       .arg(page, control->objectName())
                       .arg(control->width())
                       .arg(control->height())
                       .arg(metrics.height());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // The Conditions title shows its last character.
    const auto* title = Control<QLabel>(shown.form, "Label9");
    QVERIFY(title->width() >= QFontMetrics(title->font()).horizontalAdvance(title->text()));
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
