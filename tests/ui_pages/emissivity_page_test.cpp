// Page "Emissivity": no coating or one coating on the side Flip selects, what opening shows for a
// pane's two surfaces, and the two independent radio groups.
#include "page_test_support.h"

namespace {

// Group A chooses between Clear (25) and Low-E Film (26); group B chooses the coating.
// CheckedAmong results are compared as lists, so expected names must follow the order of the lists
// passed in.
const QStringList kGroupA = {"RadioButton25", "RadioButton26"};
const QStringList kGroupB = Names("RadioButton", 27, 31);
// 0.837, the value that stands for an uncoated surface in both the stored unit and the page.
constexpr double kClear = kClearGlassEmissivity;

}  // namespace

// The tests lean on the starting unit: pane 1 opens with 0.04 on its indoor side and pane 2 opens
// clear. A changed default would alter which buttons the rows have to press first.
class EmissivityPageTest : public QObject {
    Q_OBJECT

private slots:
    void okStoresCoating_data();
    void okStoresCoating();
    void openingShowsStoredCoating_data();
    void openingShowsStoredCoating();
    void flipMovesCoating();
    void lowEWithoutCoatingIsRefused();
    void surfaceIsNamed_data();
    void surfaceIsNamed();
    void groupsAreIndependent();
};

// The expected strip follows the coated side: a name ending in _1 is the pane's outdoor surface,
// _2 its indoor one, and a clear pane shows neither.
void EmissivityPageTest::okStoresCoating_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<double>("outdoor");
    QTest::addColumn<double>("indoor");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("strips");  // film strips of the pane shown afterwards

    QTest::newRow("pane 1 Clear") << "LabelE1" << QStringList{"RadioButton25"} << kClear << kClear
                                  << "Clear" << QStringList{};
    // Clear is chosen last, after a coating and Flip, and must win over both: the two surfaces are
    // stored as clear.
    QTest::newRow("pane 1 Clear, whatever group B shows")
        << "LabelE1" << QStringList{"RadioButton27", "CheckBox1", "RadioButton25"} << kClear
        << kClear << "Clear" << QStringList{};
    // Pane 1 opens with Low-E already chosen, so a coating can be picked directly. The pane 2 rows
    // below press RadioButton26 first, because group B is disabled while the pane is clear.
    QTest::newRow("pane 1 Triple Silver") << "LabelE1" << QStringList{"RadioButton30"} << kClear
                                          << 0.02 << "0.020" << QStringList{"PanelFilm1_2"};
    // With Flip the 0.09 goes to the outdoor surface, so the strip is PanelFilm2_1 and not
    // PanelFilm2_2.
    QTest::newRow("pane 2 Single Silver flipped")
        << "LabelE2" << QStringList{"RadioButton26", "RadioButton28", "CheckBox1"} << 0.09 << kClear
        << "0.090" << QStringList{"PanelFilm2_1"};
    QTest::newRow("pane 2 Online Low-E")
        << "LabelE2" << QStringList{"RadioButton26", "RadioButton27"} << kClear << 0.16 << "0.160"
        << QStringList{"PanelFilm2_2"};
    QTest::newRow("pane 2 Other 0.1")
        << "LabelE2" << QStringList{"RadioButton26", "RadioButton31", "Edit4=0.1"} << kClear << 0.1
        << "0.100" << QStringList{"PanelFilm2_2"};
    // Spaces around the number are accepted. The unit keeps 0.0625 in full while the caption
    // rounds it to three decimals, with the tie going up to 0.063.
    QTest::newRow("pane 1 Other 0.0625 flipped")
        << "LabelE1" << QStringList{"RadioButton31", "CheckBox1", "Edit4= 0.0625 "} << 0.0625
        << kClear << "0.063" << QStringList{"PanelFilm1_1"};
    QTest::newRow("pane 1 Other 1") << "LabelE1" << QStringList{"RadioButton31", "Edit4=1"}
                                    << kClear << 1.0 << "1.000" << QStringList{"PanelFilm1_2"};
    // Typing the clear value under Other gives a clear pane, with the caption "Clear" and no
    // strip: the value decides, not the button it came from.
    QTest::newRow("pane 1 Other 0.837 is clear")
        << "LabelE1" << QStringList{"RadioButton31", "Edit4=0.837"} << kClear << kClear << "Clear"
        << QStringList{};
}

void EmissivityPageTest::okStoresCoating() {
    QFETCH(QString, opener);
    QFETCH(QStringList, choice);
    QFETCH(double, outdoor);
    QFETCH(double, indoor);
    QFETCH(QString, caption);
    QFETCH(QStringList, strips);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // The label's Tag counts panes from 1, the arrays from 0.
    const int pane = Control(form, opener)->property("Tag").toInt() - 1;
    // Starts from the whole unit, so the comparison after OK also catches a change to any other
    // field that Describe reports.
    GlazingUnit expected = form.Engine.Unit;
    // Each pane has two neighbouring entries, outdoor side first. For pane 2, pane is 1 and the
    // entries are 2 and 3, which the page calls surfaces 3 and 4.
    expected.SurfaceEmissivity[2 * pane] = outdoor;
    expected.SurfaceEmissivity[2 * pane + 1] = indoor;
    SetClipboardText("before");

    QVERIFY(Perform(form, QStringList{opener} + choice + QStringList{"BitBtn9"}));
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(Describe(form.Engine.Unit), Describe(expected));
    QCOMPARE(Caption(form, opener), caption);
    const QString stripStem = QString("PanelFilm%1_").arg(pane + 1);
    QStringList shownStrips;
    // Both sides are looked at, so a strip left showing on the wrong surface fails the test just
    // as a missing one does.
    for (const QString& strip : {stripStem + "1", stripStem + "2"}) {
        if (Shown(form, strip)) shownStrips << strip;
    }
    QCOMPARE(shownStrips, strips);
    // The placeholder "before" has no line break, so three of them mean that OK recalculated and
    // replaced the clipboard text.
    QCOMPARE(ClipboardText().count('\n'), 3);
}

void EmissivityPageTest::openingShowsStoredCoating_data() {
    QTest::addColumn<double>("outdoor");  // of pane 1
    QTest::addColumn<double>("indoor");
    QTest::addColumn<QStringList>("checked");  // group A, group B and Flip
    QTest::addColumn<QString>("editText");
    QTest::addColumn<bool>("editShown");

    QTest::newRow("default, 0.04 indoors")
        << kClear << 0.04 << QStringList{"RadioButton26", "RadioButton29"} << "0.04" << false;
    QTest::newRow("0.09 outdoors")
        << 0.09 << kClear << QStringList{"RadioButton26", "RadioButton28", "CheckBox1"} << "0.09"
        << false;
    // 0.05 is none of the presets, so Other is checked and the edit field appears. In the preset
    // rows the field holds the value too but stays hidden.
    QTest::newRow("0.05 indoors") << kClear << 0.05 << QStringList{"RadioButton26", "RadioButton31"}
                                  << "0.05" << true;
    // Coated on both sides: the outdoor value is shown, the first preset equal to either checked.
    QTest::newRow("0.05 outdoors, 0.16 indoors")
        << 0.05 << 0.16 << QStringList{"RadioButton26", "RadioButton27", "CheckBox1"} << "0.05"
        << false;
    // Presets match on equality alone: a difference of 0.0000001 from 0.04 already selects Other,
    // and the field shows the digits in full.
    QTest::newRow("0.0400001, no tolerance")
        << kClear << 0.0400001 << QStringList{"RadioButton26", "RadioButton31"} << "0.0400001"
        << true;
    // A clear pane checks nothing in group B and leaves Flip off, although the hidden field still
    // receives 0.837.
    QTest::newRow("clear") << kClear << kClear << QStringList{"RadioButton25"} << "0.837" << false;
}

void EmissivityPageTest::openingShowsStoredCoating() {
    QFETCH(double, outdoor);
    QFETCH(double, indoor);
    QFETCH(QStringList, checked);
    QFETCH(QString, editText);
    QFETCH(bool, editShown);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    // Written straight into the unit without recalculating, which is enough because the page takes
    // its state from the unit when it opens.
    form.Engine.Unit.SurfaceEmissivity[0] = outdoor;
    form.Engine.Unit.SurfaceEmissivity[1] = indoor;

    QVERIFY(Perform(form, {"LabelE1"}));
    QCOMPARE(form.CurrentPageName(), QString("Emissivity"));
    QCOMPARE(CheckedAmong(form, kGroupA + kGroupB + QStringList{"CheckBox1"}), checked);
    QCOMPARE(EditText(form, "Edit4"), editText);
    QCOMPARE(Shown(form, "Edit4"), editShown);
    const bool lowE = IsChecked(form, "RadioButton26");
    // The coating controls must be enabled exactly when Low-E is chosen. Edit4 is included even
    // while hidden, since a widget's enabled state does not depend on its visibility.
    for (const QString& name : kGroupB + QStringList{"CheckBox1", "Edit4"}) {
        QVERIFY2(IsEnabled(form, name) == lowE, qPrintable(name));
    }
}

// Goes there and back: Flip moves the 0.04 from surface 2 to surface 1, and clearing it on a
// second visit returns it. The surface left behind must become clear each time, or the pane would
// end up coated on both sides.
void EmissivityPageTest::flipMovesCoating() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, {"LabelE1", "CheckBox1", "BitBtn9"}));
    // QCOMPARE tolerates small differences between plain doubles, so both sides go through Exact.
    QCOMPARE(Exact(form.Engine.Unit.SurfaceEmissivity[0]), Exact(0.04));
    QCOMPARE(Exact(form.Engine.Unit.SurfaceEmissivity[1]), Exact(kClear));
    QVERIFY(Shown(form, "PanelFilm1_1"));
    QVERIFY(!Shown(form, "PanelFilm1_2"));

    QVERIFY(Perform(form, {"LabelE1"}));
    // The page has to find the flipped side from the stored values on reopening; otherwise the
    // next step would have no check mark to remove.
    QVERIFY(IsChecked(form, "CheckBox1"));
    QVERIFY(Perform(form, {"-CheckBox1", "BitBtn9"}));
    QCOMPARE(Exact(form.Engine.Unit.SurfaceEmissivity[0]), Exact(kClear));
    QCOMPARE(Exact(form.Engine.Unit.SurfaceEmissivity[1]), Exact(0.04));
    QVERIFY(!Shown(form, "PanelFilm1_1"));
    QVERIFY(Shown(form, "PanelFilm1_2"));
}

void EmissivityPageTest::lowEWithoutCoatingIsRefused() {
    // No coating has been chosen or shown since the start, so group B has no checked button.
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    const QString unit = Describe(form.Engine.Unit);
    SetClipboardText("before");

    // Pane 2 is needed here. Opening pane 1 would check the button for its 0.04 coating, and OK
    // would then have something to store.
    QVERIFY(Perform(form, {"LabelE2", "RadioButton26"}));
    // Confirms the starting condition, so that a refusal below really comes from the missing
    // choice.
    QCOMPARE(CheckedAmong(form, kGroupB), QStringList{});
    const ErrorBoxSeen seen = Press(form, "BitBtn9");
    QVERIFY(seen.shown);
    // Flip is off, so the message names the indoor side of pane 2, surface 4.
    QCOMPARE(seen.text,
             QString::fromUtf8("Low-E Film: pick a coating for surface 4, or choose "
                               "Clear (低辐射镀膜：请为第 4 面选择一种镀膜，或选择未镀膜)"));
    // The page stays for the choice, and nothing is stored or recalculated.
    QCOMPARE(form.CurrentPageName(), QString("Emissivity"));
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(ClipboardText(), QString("before"));
}

// Surfaces are numbered from outdoors to indoors, so pane n has 2n - 1 and 2n, and Flip selects
// the lower one. In the starting unit of two panes, surfaces 2 and 3 face the gas space.
void EmissivityPageTest::surfaceIsNamed_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("named");  // the page's words for where the coating goes
    QTest::newRow("pane 1, as it opens")
        << QStringList{"LabelE1"} << "Coating on surface 2, facing the gas space";
    QTest::newRow("pane 1 flipped")
        << QStringList{"LabelE1", "CheckBox1"} << "Coating on surface 1, facing outdoors";
    QTest::newRow("pane 2") << QStringList{"LabelE2", "RadioButton26"}
                            << "Coating on surface 4, facing indoors";
    QTest::newRow("pane 2 flipped") << QStringList{"LabelE2", "RadioButton26", "CheckBox1"}
                                    << "Coating on surface 3, facing the gas space";
    // Low-E is not pressed here, so the page stays on Clear and names both surfaces instead of one
    // side.
    QTest::newRow("pane 2 clear") << QStringList{"LabelE2"}
                                  << "Surfaces 3 and 4 of pane 2 clear glass";
}

// Which surface Flip means is said on the page, the captions kept as they are.
void EmissivityPageTest::surfaceIsNamed() {
    QFETCH(QStringList, actions);
    QFETCH(QString, named);
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, actions));
    const QString text = Caption(form, "LabelSurface");
    // The added line break makes the first line match in full, while the text below it may change
    // freely.
    QVERIFY2(text.startsWith(named + "\n"), qPrintable(text));
    QVERIFY(Shown(form, "LabelSurface"));
    QCOMPARE(Control<QAbstractButton>(form, "CheckBox1")->text(), QString("Flip"));
    QCOMPARE(Control<QAbstractButton>(form, "RadioButton26")->text(), QString("Low-E Film"));
}

void EmissivityPageTest::groupsAreIndependent() {
    ShownForm shown;
    QVERIFY(shown.exposed);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, {"LabelE1", "RadioButton31"}));
    // The extra parentheses keep the macro from taking the comma inside the braces as one between
    // its own arguments.
    QCOMPARE(CheckedAmong(form, kGroupA + kGroupB),
             (QStringList{"RadioButton26", "RadioButton31"}));
    QVERIFY(Shown(form, "Edit4"));

    // Clear hides the field and disables the coating controls but leaves RadioButton31 checked, so
    // the choice is remembered.
    QVERIFY(Perform(form, {"RadioButton25"}));
    QCOMPARE(CheckedAmong(form, kGroupA + kGroupB),
             (QStringList{"RadioButton25", "RadioButton31"}));
    QVERIFY(!Shown(form, "Edit4"));
    QVERIFY(!IsEnabled(form, "RadioButton27"));
    QVERIFY(!IsEnabled(form, "CheckBox1"));

    // Going back to Low-E must bring the field back without pressing Other again; picking a preset
    // then hides it and leaves group A alone.
    QVERIFY(Perform(form, {"RadioButton26"}));
    QVERIFY(Shown(form, "Edit4"));
    QVERIFY(Perform(form, {"RadioButton30"}));
    QVERIFY(!Shown(form, "Edit4"));
    QCOMPARE(CheckedAmong(form, kGroupA + kGroupB),
             (QStringList{"RadioButton26", "RadioButton30"}));
}

// Also creates the application object, which has to exist before a test can build its window.
QTEST_MAIN(EmissivityPageTest)
#include "emissivity_page_test.moc"
