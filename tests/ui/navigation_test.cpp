// Moving between pages: the Main page's controls, Conditions and back, Cancel, the Enter key,
// the links to the maker's web address, and the window's frame.
#include <QDesktopServices>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "window_test_support.h"

namespace {

// Stands in for the desktop's browser while a test runs.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by slot name, so "open" must match a slot that takes a QUrl; a rename
    // would not fail to compile.
    UrlCatcher() { QDesktopServices::setUrlHandler("https", this, "open"); }
    // The registration is process-wide and points at this object, so it has to end before the
    // object does.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// A form shown on the screen after its start, as the user first sees it.
class ShownForm {
public:
    // The fixed C locale keeps the form from taking up the locale of the machine that runs the
    // test.
    ShownForm() : form(QLocale::c()) {
        FinishStart(form);
        form.show();
        // Kept as a flag because a failed QVERIFY here would leave only the constructor, not the
        // test. Each test therefore checks it first.
        exposed = QTest::qWaitForWindowExposed(&form);
    }
    TMainForm form;
    bool exposed = false;
};

void Click(const TMainForm& form, const QString& name) {
    QWidget* control = Control(form, name);
    // QVERIFY2 returns from Click alone: a missing control is recorded as a failure, but the
    // calling test runs on.
    QVERIFY2(control != nullptr, qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

}  // namespace

// QTest runs the private slots in order of declaration, and a slot ending in _data fills the rows
// for its namesake. Each test builds its own form, so only process-wide things such as the
// clipboard carry over.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void mainPageControlsOpenPages_data();
    void mainPageControlsOpenPages();
    void glassPanelsIgnoreClicks();
    void conditionsAndBackDoNotRecalculate();
    void cancelReturnsToMainUnchanged_data();
    void cancelReturnsToMainUnchanged();
    void enterPressesDefaultButton_data();
    void enterPressesDefaultButton();
    void enterPressesOkAfterItHadTheFocus();
    void linksOpenWebAddress_data();
    void linksOpenWebAddress();
    void label8ShowsTheAddressItOpens();
    void windowFrame();
};

void NavigationTest::mainPageControlsOpenPages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    for (const char* name : {"Label10", "Label16", "Label18", "Label11", "LabelU151", "LabelU673",
                             "LabelU15099", "LabelUNFRC", "Panel2"}) {
        // The name serves as both row label and first value; the values must follow the order and
        // types of the columns.
        QTest::newRow(name) << name << "Conditions";
    }
    QTest::newRow("PanelStructure") << "PanelStructure"
                                    << "Structure";
    QTest::newRow("LabelStructure") << "LabelStructure"
                                    << "Structure";
    QTest::newRow("LabelThickG1") << "LabelThickG1"
                                  << "ThicknessofGlass";
    QTest::newRow("LabelThickG2") << "LabelThickG2"
                                  << "ThicknessofGlass";
    QTest::newRow("LabelE1") << "LabelE1"
                             << "Emissivity";
    QTest::newRow("LabelE2") << "LabelE2"
                             << "Emissivity";
    QTest::newRow("LabelThickA1") << "LabelThickA1"
                                  << "ThicknessofGas";
    QTest::newRow("PanelA1") << "PanelA1"
                             << "TypeofGas";
}

void NavigationTest::mainPageControlsOpenPages() {
    QFETCH(QString, control);
    QFETCH(QString, page);
    ShownForm shown;
    QVERIFY(shown.exposed);
    // Checked before the click, while the control's own page is still showing.
    QCOMPARE(Control(shown.form, control)->cursor().shape(), Qt::PointingHandCursor);
    Click(shown.form, control);
    QCOMPARE(shown.form.CurrentPageName(), page);
}

void NavigationTest::glassPanelsIgnoreClicks() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    Click(shown.form, "PanelG1");
    Click(shown.form, "PanelG2");
    QCOMPARE(shown.form.CurrentPageName(), QString("Main"));
}

void NavigationTest::conditionsAndBackDoNotRecalculate() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    const QStringList results = ResultCaptions(form);
    // A calculation puts its results on the clipboard, so this marker survives only if none runs.
    SetClipboardText("not recalculated");
    form.Engine.Unit.GlassThickness[0] = 10.0;  // a change no page has made the window show

    Click(form, "LabelU673");
    QCOMPARE(form.CurrentPageName(), QString("Conditions"));
    // Keeps the two clicks from being taken as one double click.
    WaitOutDoubleClick();
    Click(form, "BitBtn11");
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(ResultCaptions(form), results);
    // The engine now holds 10.0, so a refreshed caption would read 10.0mm; 6.0mm shows that the
    // page change left it alone.
    QCOMPARE(Caption(form, "LabelThickG1"), QString("6.0mm"));
    QCOMPARE(ClipboardText(), QString("not recalculated"));
}

void NavigationTest::cancelReturnsToMainUnchanged_data() {
    QTest::addColumn<QString>("page");
    for (const char* page :
         {"Structure", "ThicknessofGlass", "Emissivity", "ThicknessofGas", "TypeofGas"}) {
        QTest::newRow(page) << page;
    }
}

void NavigationTest::cancelReturnsToMainUnchanged() {
    QFETCH(QString, page);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    const QStringList results = ResultCaptions(form);
    SetClipboardText("not recalculated");

    // The temporary byte array lives until the end of this statement, so the pointer is good only
    // during the call.
    form.ShowPage(page.toLatin1().constData());
    // The handler is called directly, without a sender, so one call serves all five pages.
    form.BitBtn2Click(nullptr);
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(ResultCaptions(form), results);
    QCOMPARE(form.Engine.Unit.PaneCount, 2);
    QCOMPARE(ClipboardText(), QString("not recalculated"));
}

void NavigationTest::enterPressesDefaultButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("page");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "Main";
    // Keypad Enter carries a modifier of its own, so a check for no modifiers at all would miss
    // it.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Main";
    // Where the expected page is Conditions, the key must have no effect, since the test starts
    // from there.
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "Conditions";
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "Conditions";
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << "Conditions";
    QTest::newRow("Escape acts as OK") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "Main";
    QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << "Conditions";
}

void NavigationTest::enterPressesDefaultButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, page);
    ShownForm shown;
    QVERIFY(shown.exposed);
    Click(shown.form, "Panel2");
    QCOMPARE(shown.form.CurrentPageName(), QString("Conditions"));
    // The key goes to the form, not to the button, so the button need not have the focus.
    QTest::keyClick(&shown.form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown.form.CurrentPageName(), page);
}

// A button that takes Enter itself when focused would give up being the default when the focus
// leaves it, and Enter would then do nothing on the page.
void NavigationTest::enterPressesOkAfterItHadTheFocus() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    Click(shown.form, "Panel2");
    auto* ok = shown.form.findChild<QPushButton*>("BitBtn11");
    QVERIFY(ok);
    ok->setFocus(Qt::TabFocusReason);
    ok->clearFocus();
    QTest::keyClick(&shown.form, Qt::Key_Return);
    QCOMPARE(shown.form.CurrentPageName(), QString("Main"));
}

void NavigationTest::linksOpenWebAddress_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("firings");  // further Timer1 firings, to show the banner clicked
    QTest::newRow("Label8") << "Label8" << 0;
    for (int banner = 1; banner <= 6; ++banner) {
        // For banner 3 this gives "Image13" with 2 further firings, because the start already
        // shows Image11.
        const QString name = QString("Image1%1").arg(banner);
        QTest::newRow(qPrintable(name)) << name << banner - 1;
    }
}

void NavigationTest::linksOpenWebAddress() {
    QFETCH(QString, control);
    QFETCH(int, firings);
    ShownForm shown;
    QVERIFY(shown.exposed);
    // Calling the handler directly turns the banners without the 10 s wait between firings.
    for (int firing = 0; firing < firings; ++firing) shown.form.Timer1Timer(Timer1(shown.form));
    QVERIFY(Control(shown.form, control)->isVisible());
    QCOMPARE(Control(shown.form, control)->cursor().shape(), Qt::PointingHandCursor);

    // Created just before the click, so the list holds only what the click opens.
    UrlCatcher browser;
    Click(shown.form, control);
    // Comparing the whole list also fails if one click opens the address twice.
    QCOMPARE(browser.opened, QList<QUrl>({QUrl(kMakerWebAddress)}));
    QCOMPARE(shown.form.CurrentPageName(), QString("Main"));
}

void NavigationTest::label8ShowsTheAddressItOpens() {
    TMainForm form(QLocale::c());
    // host() drops the scheme and any path, so the caption must be the bare host name.
    QCOMPARE(Caption(form, "Label8"), QUrl(kMakerWebAddress).host());
}

void NavigationTest::windowFrame() {
    TMainForm form(QLocale::c());
    QCOMPARE(form.windowTitle(), QString("Lumvara by Pellomar"));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), QSize(544, 655));
    QCOMPARE(form.maximumSize(), QSize(544, 655));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(544, 655));
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // The manhattan length is |dx| + |dy|, so one pixel of rounding each way passes (1 + 1 = 2),
    // while 2 and 1 fail.
    QVERIFY((form.geometry().center() - screenCentre).manhattanLength() <= 2);
}

// The .moc include below is needed because the Q_OBJECT classes are defined in this .cpp.
QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
