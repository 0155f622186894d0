// The fonts the window names are replaced by installed ones that have every glyph it shows.
#include "ui/font_substitutes.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "window_test_support.h"

// Installs the font substitutes once and then checks them at two levels. The first test asks which
// installed family each named font resolves to and, where needed, whether that family covers
// simplified Chinese. The second opens the real window and looks up every character of its labels
// and buttons in the font of the widget that shows it.
class FontSubstitutesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others, so the substitutes are in place before a font is
    // resolved or the window is built.
    void initTestCase() { InstallFontSubstitutes(); }
    void namedFontsResolveToInstalledFamilies_data();
    void namedFontsResolveToInstalledFamilies();
    void everyCaptionHasItsGlyphs();
};

void FontSubstitutesTest::namedFontsResolveToInstalledFamilies_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("needsChinese");
    QTest::newRow("宋体") << QString::fromUtf8("宋体") << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
    QTest::newRow("Arial") << "Arial" << false;
}

void FontSubstitutesTest::namedFontsResolveToInstalledFamilies() {
    QFETCH(QString, family);
    QFETCH(bool, needsChinese);
    QFont font(family);
    font.setPixelSize(18);
    // QFont keeps the name that was asked for; QFontInfo tells which family is really used.
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(QFontDatabase::hasFamily(resolved), qPrintable(resolved));
    if (needsChinese) {
        QVERIFY2(QFontDatabase::writingSystems(resolved).contains(QFontDatabase::SimplifiedChinese),
                 qPrintable(resolved + " has no Chinese"));
    }
}

void FontSubstitutesTest::everyCaptionHasItsGlyphs() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int captions = 0;
    const auto check = [&](QWidget* widget, const QString& text) {
        widget->ensurePolished();  // style-sheet fonts arrive with polishing
        const QFontMetrics metrics(widget->font());
        // Whole code points, so a character stored as a surrogate pair is looked up once and not
        // as two halves.
        for (const char32_t character : text.toUcs4()) {
            if (character == ' ') continue;
            // A failure returns from the lambda only: that caption is not counted, and the loops
            // go on to the next widget.
            QVERIFY2(metrics.inFontUcs4(character),
                     qPrintable(QString("%1: no glyph for '%2' in %3")
                                    .arg(widget->objectName(), QString::fromUcs4(&character, 1),
                                         QFontInfo(widget->font()).family())));
        }
        ++captions;
    };
    for (QLabel* label : form.findChildren<QLabel*>()) check(label, label->text());
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        check(button, button->text());
    }
    // Guards against passing because hardly any widgets were found.
    QVERIFY(captions > 40);
}

QTEST_MAIN(FontSubstitutesTest)
#include "font_substitutes_test.moc"
