// Run with QT_SCALE_FACTOR=2: the window keeps its size in device-independent pixels, and the
// start picture, the banners and the conditions table are drawn for the screen's pixel ratio.
#include <QScreen>

#include "window_test_support.h"

class PictureRatioTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreDrawnForTheScreen_data() {
        QTest::addColumn<QString>("picture");
        for (const char* name : {"Image1", "Image11", "Image12", "Image13", "Image14", "Image15",
                                 "Image16", "Image3"}) {
            QTest::newRow(name) << name;
        }
    }

    void picturesAreDrawnForTheScreen() {
        QFETCH(QString, picture);
        // A machine without the scale factor would prove nothing: fail rather than skip.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        TMainForm form(QLocale::c());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        QCOMPARE(form.size(), QSize(544, 655));
        const QLabel* label = Control<QLabel>(form, picture);
        QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(label->pixmap().deviceIndependentSize().toSize(), label->size());
    }
};

QTEST_MAIN(PictureRatioTest)
#include "picture_ratio_test.moc"
