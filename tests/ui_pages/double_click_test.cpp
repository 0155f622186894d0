// A double-click on a control of "Main" opens its page once: the second click (and a third, quick
// after it) lands on the page just opened and must change nothing there, not even the focus.
// Once the double-click interval has passed with no press, clicks on the page act again. The
// clicks go through the window's system window, as a user's do, where Qt moves the focus on a
// press before any control sees it.
#include "page_test_support.h"

namespace {

// Every radio button, check box and edit field of a page, with its state.
QString DescribePage(const QWidget* page) {
    QStringList states;
    for (const QAbstractButton* choice : page->findChildren<QAbstractButton*>()) {
        states << choice->objectName() + (choice->isChecked() ? " checked" : " unchecked");
    }
    for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        states << edit->objectName() + ": " + edit->text();
    }
    return states.join(", ");
}

// A click at `at` (the window's coordinates) as the system delivers it to the window.
void ClickAt(TMainForm& form, QPoint at) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// The further clicks of a sequence at the same place, each `gapMs` after the one before.
void FurtherClicks(TMainForm& form, QPoint at, int count, int gapMs) {
    for (int click = 0; click < count; ++click) {
        if (gapMs > 0) QTest::qWait(gapMs);
        ClickAt(form, at);
    }
}

QString FocusName(const TMainForm& form) {
    const QWidget* focused = form.focusWidget();
    return focused == nullptr ? QString("<none>") : focused->objectName();
}

// Long enough for a triple click's gaps on a busy machine, each well inside it and the two
// together well beyond it.
constexpr int kTestDoubleClickMs = 2000;
constexpr int kTripleClickGapMs = 1300;

}  // namespace

class DoubleClickTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void secondClickChangesNothing_data();
    void secondClickChangesNothing();
    void doubleClickOnGasBarThenOkKeepsUnit();
    void clicksActAfterTheInterval();
};

void DoubleClickTest::initTestCase() {
    QApplication::setDoubleClickInterval(kTestDoubleClickMs);
}

void DoubleClickTest::secondClickChangesNothing_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("further");  // clicks after the one that opened the page
    QTest::addColumn<int>("gapMs");    // between them
    for (const auto& [opener, page] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PanelStructure", "Structure"},
             {"LabelStructure", "Structure"},
             {"LabelThickG1", "ThicknessofGlass"},
             {"LabelThickG2", "ThicknessofGlass"},
             {"LabelE1", "Emissivity"},
             {"LabelE2", "Emissivity"},
             {"LabelThickA1", "ThicknessofGas"},
             {"PanelA1", "TypeofGas"},
             {"LabelU151", "Conditions"},
             {"Label18", "Conditions"},
             {"Panel2", "Conditions"},
         }) {
        QTest::newRow(qPrintable(QString(opener) + ", double")) << opener << page << 1 << 0;
    }
    // The third click comes after more than the interval since the first, but within it since
    // the second: the sequence is still going on.
    for (const auto& [opener, page] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PanelA1", "TypeofGas"},
             {"LabelE1", "Emissivity"},
             {"LabelThickG2", "ThicknessofGlass"},
         }) {
        QTest::newRow(qPrintable(QString(opener) + ", triple"))
            << opener << page << 2 << kTripleClickGapMs;
    }
}

void DoubleClickTest::secondClickChangesNothing() {
    QFETCH(QString, opener);
    QFETCH(QString, page);
    QFETCH(int, further);
    QFETCH(int, gapMs);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QWidget* control = Control(form, opener);
    QVERIFY(control != nullptr);
    const QPoint at = control->mapTo(&form, control->rect().center());

    ClickAt(form, at);
    QCOMPARE(form.CurrentPageName(), page);
    const QString opened = DescribePage(form.Page(page.toLatin1().constData()));
    const QString focus = FocusName(form);
    FurtherClicks(form, at, further, gapMs);
    QCOMPARE(form.CurrentPageName(), page);
    QCOMPARE(DescribePage(form.Page(page.toLatin1().constData())), opened);
    QCOMPARE(FocusName(form), focus);
}

// The second click of a double-click on the first gas bar lies on "Ar100%"; OK must then keep air.
void DoubleClickTest::doubleClickOnGasBarThenOkKeepsUnit() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    const QString unit = Describe(form.Engine.Unit);
    const QString results = ResultCaptions(form).join('|');
    QWidget* bar = Control(form, "PanelA1");
    const QPoint at = bar->mapTo(&form, bar->rect().center());
    ClickAt(form, at);
    QCOMPARE(form.childAt(at)->objectName(), QString("RadioButton20"));
    FurtherClicks(form, at, 1, 0);
    QVERIFY(Perform(form, {"BitBtn7"}));
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(ResultCaptions(form).join('|'), results);
}

void DoubleClickTest::clicksActAfterTheInterval() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QWidget* bar = Control(form, "PanelA1");
    const QPoint at = bar->mapTo(&form, bar->rect().center());
    ClickAt(form, at);
    QCOMPARE(form.CurrentPageName(), QString("TypeofGas"));
    WaitOutDoubleClick();
    ClickAt(form, at);
    QVERIFY(IsChecked(form, "RadioButton20"));
    QCOMPARE(FocusName(form), QString("RadioButton20"));
}

QTEST_MAIN(DoubleClickTest)
#include "double_click_test.moc"
