// The start page, its end by Timer1 or a click on the start picture, and the banner rotation.
#include "ui/artwork/artwork.h"
#include "window_test_support.h"

namespace {

const QStringList kBanners = {"Image11", "Image12", "Image13", "Image14", "Image15", "Image16"};

QStringList VisibleBanners(const TMainForm& form) {
    QStringList visible;
    for (const QString& banner : kBanners) {
        if (Shown(form, banner)) visible << banner;
    }
    return visible;
}

}  // namespace

class StartSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnStartPageWithThreeSecondWait();
    void clickOnStartPictureShortensWait();
    void firstFiringShowsMainWithResults();
    void clickAfterStartChangesNothing();
    void bannersCycleOneAtATime();
    void bannersTurnOnOtherPages();
    void clickedStartEndsWithinMoments();
    void picturesInPlace();
};

void StartSequenceTest::startsOnStartPageWithThreeSecondWait() {
    TMainForm form(QLocale::c());
    QCOMPARE(form.CurrentPageName(), QString("Start"));
    QVERIFY(form.Engine.Unit.StartPending);
    QVERIFY(Timer1(form)->isActive());
    QCOMPARE(Timer1(form)->interval(), 3000);
    // Nothing is loaded or computed before the first firing.
    QCOMPARE(form.Engine.Unit.PaneCount, 0);
}

void StartSequenceTest::clickOnStartPictureShortensWait() {
    TMainForm form(QLocale::c());
    form.Image1Click(Control(form, "Image1"));
    QVERIFY(Timer1(form)->isActive());
    QCOMPARE(Timer1(form)->interval(), 50);
    // A second click restarts the same short wait; the start step still happens once.
    form.Image1Click(Control(form, "Image1"));
    QCOMPARE(Timer1(form)->interval(), 50);
    QVERIFY(form.Engine.Unit.StartPending);
    QCOMPARE(form.CurrentPageName(), QString("Start"));
}

void StartSequenceTest::firstFiringShowsMainWithResults() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QVERIFY(!form.Engine.Unit.StartPending);
    QCOMPARE(form.Engine.Unit.PaneCount, 2);
    QCOMPARE(ResultCaptions(form), QStringList({"K = 1.65", "U = 1.61", "U = 1.63", "U = 1.66"}));
    QCOMPARE(Timer1(form)->property("Tag").toInt(), 1);
    QCOMPARE(VisibleBanners(form), QStringList({"Image11"}));
    QVERIFY(Timer1(form)->isActive());
    QCOMPARE(Timer1(form)->interval(), 10000);
}

void StartSequenceTest::clickAfterStartChangesNothing() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.Image1Click(Control(form, "Image1"));
    QCOMPARE(Timer1(form)->interval(), 10000);
    QCOMPARE(form.CurrentPageName(), QString("Main"));
}

void StartSequenceTest::bannersCycleOneAtATime() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    // Two full cycles of six, 10 s apart: always exactly the next banner, back to Image11.
    for (int firing = 1; firing <= 12; ++firing) {
        const QString expected = kBanners[(firing - 1) % kBanners.size()];
        QCOMPARE(VisibleBanners(form), QStringList({expected}));
        QCOMPARE(Timer1(form)->property("Tag").toInt(), (firing - 1) % 6 + 1);
        form.Timer1Timer(Timer1(form));
        QCOMPARE(Timer1(form)->interval(), 10000);
    }
    QCOMPARE(VisibleBanners(form), QStringList({"Image11"}));
}

void StartSequenceTest::bannersTurnOnOtherPages() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.ShowPage("Conditions");
    const QString clipboard = ClipboardText();
    form.Timer1Timer(Timer1(form));
    QCOMPARE(form.CurrentPageName(), QString("Conditions"));
    QCOMPARE(VisibleBanners(form), QStringList({"Image12"}));
    QCOMPARE(ClipboardText(), clipboard);  // later firings do not recalculate
}

void StartSequenceTest::clickedStartEndsWithinMoments() {
    // The real timer: a click on the start picture brings "Main" about 50 ms later.
    SetClipboardText("before");
    TMainForm form(QLocale::c());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(Control(form, "Image1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form.CurrentPageName(), QString("Main"), 2000);
    QCOMPARE(ClipboardText(), QString("1.654\n1.614\n1.626\n1.663"));
}

void StartSequenceTest::picturesInPlace() {
    TMainForm form(QLocale::c());
    const auto image = [&](const QString& name) {
        return Control<QLabel>(form, name)->pixmap().toImage();
    };
    QCOMPARE(image("Image1"), StartPicture().toImage());
    QCOMPARE(image("Image3"), ConditionsTablePicture().toImage());
    // Banner n is the control whose Tag is n, and shows picture n.
    for (int number = 1; number <= 6; ++number) {
        const QString name = kBanners[number - 1];
        QCOMPARE(Control(form, name)->property("Tag").toInt(), number);
        QVERIFY2(image(name) == BannerPicture(number).toImage(), qPrintable(name));
    }
}

QTEST_MAIN(StartSequenceTest)
#include "start_sequence_test.moc"
