// One focus frame for every control that takes the focus: the same ring of the same colour and
// width around the control, drawn from the start without a key pressed first. The test runs at
// the scales 1, 1.5 and 2 (QT_SCALE_FACTOR, set by CMake), where the ring must stay whole and
// sharp: every device pixel down the middle of each of its four sides has the ring's colour.
#include "ui/focus_frame.h"

#include <QPushButton>
#include <cmath>

#include "page_test_support.h"

namespace {

const FocusFrame* RingOf(const TMainForm& form) {
    return form.findChild<FocusFrame*>("FocusFrame");
}

// The ring's sides that are not at the window's edge, each as the logical line down the middle
// of its strip; every device pixel on such a line must have the ring's colour.
QStringList SidesNotInColour(const QImage& window, const QRect& ring) {
    const qreal ratio = window.devicePixelRatio();
    const qreal half = FocusFrame::kWidth / 2.0;
    const struct {
        const char* name;
        QPointF from;
        QPointF to;
    } sides[] = {
        {"top",
         {ring.left() + half, ring.top() + half},
         {ring.right() + 1 - half, ring.top() + half}},
        {"bottom",
         {ring.left() + half, ring.bottom() + 1 - half},
         {ring.right() + 1 - half, ring.bottom() + 1 - half}},
        {"left",
         {ring.left() + half, ring.top() + half},
         {ring.left() + half, ring.bottom() + 1 - half}},
        {"right",
         {ring.right() + 1 - half, ring.top() + half},
         {ring.right() + 1 - half, ring.bottom() + 1 - half}},
    };
    QStringList wrong;
    for (const auto& side : sides) {
        const QPoint from = (side.from * ratio).toPoint();
        const QPoint to = (side.to * ratio).toPoint();
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int step = 0; step <= steps; ++step) {
            const QPoint device(from.x() + (to.x() - from.x()) * step / std::max(steps, 1),
                                from.y() + (to.y() - from.y()) * step / std::max(steps, 1));
            if (window.pixelColor(device) != FocusFrame::kColour) {
                wrong << QString("%1 at %2,%3 is %4")
                             .arg(side.name)
                             .arg(device.x())
                             .arg(device.y())
                             .arg(window.pixelColor(device).name());
                break;
            }
        }
    }
    return wrong;
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Whatever lies around the ring, the ring stands out: at the middle of each side not at the
// window's edge, the device pixels just outside and just inside it differ from its colour by
// 3:1 at least.
QStringList SidesWithoutContrast(const QImage& window, const QRect& ring) {
    const qreal ratio = window.devicePixelRatio();
    const QPointF centre = QRectF(ring).center();
    const struct {
        const char* name;
        QPointF outside;
        QPointF inside;
    } sides[] = {
        {"top",
         {centre.x(), ring.top() - 0.5},
         {centre.x(), ring.top() + FocusFrame::kWidth + 0.5}},
        {"bottom",
         {centre.x(), ring.bottom() + 1.5},
         {centre.x(), ring.bottom() + 0.5 - FocusFrame::kWidth}},
        {"left",
         {ring.left() - 0.5, centre.y()},
         {ring.left() + FocusFrame::kWidth + 0.5, centre.y()}},
        {"right",
         {ring.right() + 1.5, centre.y()},
         {ring.right() + 0.5 - FocusFrame::kWidth, centre.y()}},
    };
    QStringList wrong;
    for (const auto& side : sides) {
        for (const QPointF& logical : {side.outside, side.inside}) {
            // The device pixel whose area holds the point, at fractional scales too.
            const QPoint device(static_cast<int>(std::floor(logical.x() * ratio)),
                                static_cast<int>(std::floor(logical.y() * ratio)));
            if (!window.rect().contains(device)) continue;
            const double contrast = Contrast(window.pixelColor(device), FocusFrame::kColour);
            if (contrast < 3.0) {
                wrong << QString("%1 at %2,%3: %4 is %5:1")
                             .arg(side.name)
                             .arg(device.x())
                             .arg(device.y())
                             .arg(window.pixelColor(device).name())
                             .arg(contrast, 0, 'f', 2);
            }
        }
    }
    return wrong;
}

}  // namespace

class FocusFrameTest : public QObject {
    Q_OBJECT

private slots:
    void ringsTheFocusedControl_data();
    void ringsTheFocusedControl();
    void noRingWithoutFocus();
};

void FocusFrameTest::ringsTheFocusedControl_data() {
    QTest::addColumn<QStringList>("opening");  // the user's actions before
    QTest::addColumn<QString>("control");      // given the focus; empty: where the start puts it
    QTest::addColumn<QString>("focused");

    QTest::newRow("at the start, no key pressed") << QStringList{} << ""
                                                  << "PanelStructure";
    for (const char* label : {"LabelThickG1", "LabelE1", "PanelA1", "LabelThickA1", "LabelThickG2",
                              "LabelU151", "LabelUNFRC"}) {
        QTest::newRow(label) << QStringList{} << label << label;
    }
    const QStringList structure = {"PanelStructure"};
    QTest::newRow("Structure choice") << structure << ""
                                      << "RadioButton2";
    QTest::newRow("Structure OK") << structure << "BitBtn1"
                                  << "BitBtn1";
    QTest::newRow("Structure Cancel") << structure << "BitBtn2"
                                      << "BitBtn2";
    QTest::newRow("glass Other field") << QStringList{"LabelThickG2", "RadioButton13"} << "Edit1"
                                       << "Edit1";
    QTest::newRow("gas space choice") << QStringList{"LabelThickA1"} << ""
                                      << "RadioButton16";
    QTest::newRow("argon field") << QStringList{"PanelA1", "RadioButton24"} << "Edit3"
                                 << "Edit3";
    QTest::newRow("emissivity Flip") << QStringList{"LabelE1"} << "CheckBox1"
                                     << "CheckBox1";
    QTest::newRow("emissivity coating") << QStringList{"LabelE1"} << ""
                                        << "RadioButton29";
    QTest::newRow("conditions table") << QStringList{"LabelU151"} << "ScrollBox1"
                                      << "ScrollBox1";
    QTest::newRow("conditions OK") << QStringList{"LabelU151"} << "BitBtn11"
                                   << "BitBtn11";
}

void FocusFrameTest::ringsTheFocusedControl() {
    QFETCH(QStringList, opening);
    QFETCH(QString, control);
    QFETCH(QString, focused);
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, opening));
    if (!control.isEmpty()) Control(form, control)->setFocus();
    QWidget* target = Control(form, focused);
    QVERIFY(target != nullptr);
    QCOMPARE(form.focusWidget(), target);

    const FocusFrame* ring = RingOf(form);
    QVERIFY(ring != nullptr);
    const int margin = FocusFrame::kGap + FocusFrame::kWidth;
    const QRect around(target->mapTo(&form, QPoint(0, 0)), target->size());
    QCOMPARE(ring->FrameRect(),
             around.adjusted(-margin, -margin, margin, margin).intersected(form.rect()));
    const QImage window = form.grab().toImage();
    QCOMPARE(SidesNotInColour(window, ring->FrameRect()), QStringList());
    QCOMPARE(SidesWithoutContrast(window, ring->FrameRect()), QStringList());
}

// A window whose focus is nowhere on screen shows no ring at all.
void FocusFrameTest::noRingWithoutFocus() {
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    QWidget* focused = form.focusWidget();
    QVERIFY(focused != nullptr);
    focused->clearFocus();
    QCOMPARE(RingOf(form)->FrameRect(), QRect());
    const QImage window = form.grab().toImage();
    bool coloured = false;
    for (int y = 0; y < window.height() && !coloured; y += 2) {
        for (int x = 0; x < window.width() && !coloured; x += 2) {
            coloured = window.pixelColor(x, y) == FocusFrame::kColour;
        }
    }
    QVERIFY(!coloured);
}

QTEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
