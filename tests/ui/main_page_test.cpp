// The "Main" page: the four results and the clipboard after Recalculate, in both decimal
// conventions, and the picture of the unit drawn by RefreshStructureView.
#include <QRegularExpression>

#include "calc/unit_evaluation.h"
#include "text/outputs/result_texts.h"
#include "text/outputs/result_tooltip.h"
#include "ui/click_label.h"
#include "window_test_support.h"

namespace {

// Applies settings such as "PaneCount=3; GasType[0]=1; GasFraction[0]=85.5" to the unit.
void Apply(GlazingUnit& unit, const QString& settings) {
    // Captures the field name, the optional index and the value. "GasFraction[0]=85.5" gives
    // "GasFraction", "0" and "85.5", while "PaneCount=3" leaves the index capture empty. Blanks
    // around the parts are allowed, which lets settings be written with a space after each
    // semicolon.
    static const QRegularExpression setting(R"(^\s*(\w+)(?:\[(\d+)\])?\s*=\s*(\S+)\s*$)");
    for (const QString& part : settings.split(';', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = setting.match(part);
        // A part that does not match marks the test as failed and returns from Apply only. The
        // calling test then goes on with the settings applied so far, so its later messages may be
        // consequences of this one.
        QVERIFY2(match.hasMatch(), qPrintable(part));
        const QString field = match.captured(1);
        // Indices count from 0, one less than the pane and gas space numbers in control names:
        // GlassThickness[1] belongs to LabelThickG2. An empty capture converts to 0, which
        // PaneCount ignores. The index is used as it stands, so a row must keep it inside the
        // field's array.
        const int index = match.captured(2).toInt();
        const double value = match.captured(3).toDouble();
        if (field == "GlassThickness") {
            unit.GlassThickness[index] = value;
        } else if (field == "GapWidth") {
            unit.GapWidth[index] = value;
        } else if (field == "SurfaceEmissivity") {
            unit.SurfaceEmissivity[index] = value;
        } else if (field == "GasType") {
            unit.GasType[index] = static_cast<std::int32_t>(value);
        } else if (field == "GasFraction") {
            unit.GasFraction[index] = value;
        } else if (field == "PaneCount") {
            unit.PaneCount = static_cast<std::int32_t>(value);
        } else {
            QFAIL(qPrintable("unknown field " + field));
        }
    }
}

// The order follows SurfaceEmissivity: the strip at position i belongs to surface i, counted from
// outdoors. Surface 6 is thus PanelFilm4_1, the outdoor side of pane 4, and surface 1 is
// PanelFilm1_2, the indoor side of pane 1.
const QStringList kStrips = {"PanelFilm1_1", "PanelFilm1_2", "PanelFilm2_1", "PanelFilm2_2",
                             "PanelFilm3_1", "PanelFilm3_2", "PanelFilm4_1", "PanelFilm4_2"};

}  // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table, and the slot
// without that ending then runs once per row. Each test builds its own TMainForm, so settings do
// not leak between rows. The clipboard is shared by them all, so a test that depends on its
// earlier content must set it first.
class MainPageTest : public QObject {
    Q_OBJECT

private slots:
    void defaultUnitResults_data();
    void defaultUnitResults();
    void unitThatCannotBeComputed();
    void sameResultsWhateverCameBefore_data();
    void sameResultsWhateverCameBefore();
    void plausibilityNote_data();
    void plausibilityNote();
    void rowsFollowPaneCount_data();
    void rowsFollowPaneCount();
    void fewerPanesKeepTheirValues();
    void captions_data();
    void captions();
    void filmStrips_data();
    void filmStrips();
    void longThicknessFitsItsLabel_data();
    void longThicknessFitsItsLabel();
    void screenReaderTexts_data();
    void screenReaderTexts();
    void focusableLabelsDrawLikePlainLabels_data();
    void focusableLabelsDrawLikePlainLabels();
};

void MainPageTest::defaultUnitResults_data() {
    QTest::addColumn<QLocale>("locale");
    // The expected separator has a column of its own, apart from the locale, so that the test can
    // check the locale itself before relying on it.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("clipboard");
    // Labels round to two decimals and the clipboard keeps three, for the same values in the same
    // order: 1.626 is shown as 1.63 and 1.614 as 1.61. The first result is labelled K, the other
    // three U.
    QTest::newRow("decimal point")
        << QLocale::c() << "." << QStringList{"K = 1.65", "U = 1.61", "U = 1.63", "U = 1.66"}
        << "1.654\n1.614\n1.626\n1.663";
    QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany) << ","
                                   << QStringList{"K = 1,65", "U = 1,61", "U = 1,63", "U = 1,66"}
                                   << "1,654\n1,614\n1,626\n1,663";
}

void MainPageTest::defaultUnitResults() {
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QFETCH(QStringList, labels);
    QFETCH(QString, clipboard);
    // A locale without the expected separator would prove nothing: fail rather than skip.
    QCOMPARE(locale.decimalPoint(), separator);

    // A known text that is no result, so that the comparison below cannot pass on what an earlier
    // row left in the clipboard.
    SetClipboardText("before");
    TMainForm form(locale);
    FinishStart(form);
    QCOMPARE(ResultCaptions(form), labels);
    QCOMPARE(ClipboardText(), clipboard);
    // The separator is spliced into the expected text, giving "6.0mm" or "6,0mm", so one line
    // serves both locales. Thickness has one decimal, emissivity three.
    QCOMPARE(Caption(form, "LabelThickG1"), "6" + separator + "0mm");
    QCOMPARE(Caption(form, "LabelE1"), "0" + separator + "040");

    // A second run without a change gives the same texts.
    form.Recalculate();
    QCOMPARE(ResultCaptions(form), labels);
    QCOMPARE(ClipboardText(), clipboard);
}

void MainPageTest::unitThatCannotBeComputed() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    // This has to follow FinishStart: starting already copies the default unit's results, which
    // would overwrite the marker.
    SetClipboardText("kept");
    // A gas space of zero width makes the evaluation fail. The tests write straight into the
    // form's unit; nothing on the page changes until Recalculate or RefreshStructureView is
    // called.
    form.Engine.Unit.GapWidth[0] = 0.0;
    form.Recalculate();
    for (const QString& caption : ResultCaptions(form)) {
        // Only the ending is compared, because the captions begin with either K or U.
        QVERIFY2(caption.endsWith(" = n/a"), qPrintable(caption));
    }
    // A failed evaluation must leave the user's clipboard alone, yet the picture still follows the
    // unit: the width label shows the zero that caused the failure. The tooltip is emptied so that
    // it does not explain an earlier result.
    QCOMPARE(ClipboardText(), QString("kept"));
    QCOMPARE(Caption(form, "LabelThickA1"), QString("0.0mm"));
    QCOMPARE(Control(form, "LabelU15099")->toolTip(), QString());

    // Once the unit is sound again, results and clipboard come back.
    form.Engine.Unit.GapWidth[0] = 12.0;
    // 12 mm is the default width, so the expected texts are those of the default unit.
    form.Recalculate();
    QCOMPARE(ClipboardText(), QString("1.654\n1.614\n1.626\n1.663"));
}

void MainPageTest::sameResultsWhateverCameBefore_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("unit");
    // Units whose detailed solves settle slowly, so that a start from another unit's radiosities
    // moves their last digits.
    const QString quadruple = "PaneCount=4";
    const QString triple =
        "PaneCount=3; GasType[0]=1; GasFraction[0]=90; GasType[1]=1; GasFraction[1]=90";
    // An empty first column means that only the default unit, evaluated at the start, came before.
    QTest::newRow("quadruple after the default unit") << QString() << quadruple;
    QTest::newRow("quadruple after a triple") << triple << quadruple;
    QTest::newRow("triple after a quadruple") << quadruple << triple;
    QTest::newRow("triple shown twice") << triple << triple;
}

void MainPageTest::sameResultsWhateverCameBefore() {
    // Each label, its tooltip and the clipboard are those of the core's evaluation of the unit
    // alone, as the command line computes it; the tooltips read in both decimal conventions.
    QFETCH(QString, before);
    QFETCH(QString, unit);
    const QLocale comma(QLocale::German, QLocale::Germany);
    QCOMPARE(comma.decimalPoint(), QString(","));
    // One form takes both units in turn, so anything it kept from the first evaluation would be at
    // hand for the second.
    TMainForm form(comma);
    FinishStart(form);
    if (!before.isEmpty()) {
        Apply(form.Engine.Unit, before);
        form.Recalculate();
    }
    // Apply changes only the fields it is given. After the triple, "PaneCount=4" raises the count
    // but leaves 90 % argon in the first two gas spaces.
    Apply(form.Engine.Unit, unit);
    form.Recalculate();

    // The reference is computed from the form's own unit, not from a fresh one with the row's
    // settings, because values from the first step may still be in it. Make-up detail is requested
    // since the tooltips are built from it.
    const UnitResults alone = EvaluateUnit(form.Engine.Unit, ResultDetail::WithMakeUp);
    QVERIFY(alone.ok());
    // Two functions share this name: without arguments it reads the clipboard, with results and a
    // separator it builds the text expected there.
    QCOMPARE(ClipboardText(), QString::fromStdString(ClipboardText(DisplayedValues(alone), ",")));
    // The order must match kDisplayedStandards, because the row number picks both the label and
    // the standard whose tooltip is expected.
    const QStringList names = {"LabelU151", "LabelU673", "LabelU15099", "LabelUNFRC"};
    for (int row = 0; row < names.size(); ++row) {
        const StandardId id = kDisplayedStandards[row].id;
        const QString expected = QString::fromStdString(ResultTooltip((*alone.makeUp)[id], ","));
        // Without this check, a tooltip missing on both sides would compare as equal.
        QVERIFY(!expected.isEmpty());
        // The window breaks long lines to its width; unbroken, the text is the same.
        QString shown = Control(form, names[row])->toolTip();
        // A break inserted by the window is a newline and four blanks, standing where the text had
        // one blank. Replacing it restores the unbroken line; the replacement alters the local
        // copy only.
        QCOMPARE(shown.replace("\n    ", " "), expected);
    }
    QVERIFY(Control(form, "LabelU151")->toolTip().contains(QString::fromUtf8("°C")));
}

void MainPageTest::plausibilityNote_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("settings");
    // Only the beginning of each line is compared, so a row may leave out the rest of the
    // sentence.
    QTest::addColumn<QStringList>("starts");  // of the note's lines; none: no note shows
    QTest::newRow("default unit") << QLocale::c() << QString() << QStringList{};
    QTest::newRow("gas space of 1000000 mm")
        << QLocale::c() << "GapWidth[0]=1000000"
        << QStringList{"Gas space 1 is 1000000 mm wide; gas spaces are usually 4 to 30 mm."};
    // The note numbers panes, gas spaces and surfaces from 1, while settings count from 0:
    // GlassThickness[1] is reported as pane 2. Lines are expected with panes first, then gas
    // spaces, then surfaces.
    QTest::newRow("two notes in decimal commas")
        << QLocale(QLocale::German, QLocale::Germany) << "GlassThickness[1]=0.5; GapWidth[0]=2.5"
        << QStringList{"Pane 2 is 0,5 mm thick;", "Gas space 1 is 2,5 mm wide;"};
    // The most a double unit can have, each line longer than the window is wide.
    QTest::newRow("four notes in decimal commas")
        << QLocale(QLocale::German, QLocale::Germany)
        << "GlassThickness[0]=1.5; GlassThickness[1]=0.5; GapWidth[0]=2.5; "
           "SurfaceEmissivity[1]=0.005"
        << QStringList{"Pane 1 is 1,5 mm thick;", "Pane 2 is 0,5 mm thick;",
                       "Gas space 1 is 2,5 mm wide;", "Surface 2 has an emissivity of 0,005;"};
}

void MainPageTest::plausibilityNote() {
    // Shown over the banners, wholly, and nothing refused: the results are there.
    QFETCH(QLocale, locale);
    QFETCH(QString, settings);
    QFETCH(QStringList, starts);
    TMainForm form(locale);
    FinishStart(form);
    // isVisible is true only when the parents are shown too, so the window has to be on screen
    // before the note's visibility means anything.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Apply(form.Engine.Unit, settings);
    form.Recalculate();
    auto* note = Control<QLabel>(form, "LabelPlausibility");
    QVERIFY(note != nullptr);
    QCOMPARE(note->isVisible(), !starts.isEmpty());
    const QStringList lines = note->text().split('\n', Qt::SkipEmptyParts);
    // Comparing the counts first catches surplus notes and keeps the indexing below within the
    // list, since a mismatch ends the test here.
    QCOMPARE(lines.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(lines[i].startsWith(starts[i]), qPrintable(lines[i]));
    // Without a note there is no text to fit, so size and place are checked only when one is
    // expected.
    if (!starts.isEmpty()) {
        // Every line readable, inside the window, and the banner wholly covered or wholly shown.
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        // The corner is mapped into the form's coordinates because the note's own position is
        // relative to its parent.
        QVERIFY(note->mapTo(&form, note->rect().bottomRight()).y() < form.height());
        const QRect banner = Control(form, "Image11")->geometry();
        QVERIFY2(note->geometry().contains(banner) || !note->geometry().intersects(banner),
                 qPrintable(QStringLiteral("note %1,%2 %3x%4 over banner %5,%6 %7x%8")
                                .arg(note->x())
                                .arg(note->y())
                                .arg(note->width())
                                .arg(note->height())
                                .arg(banner.x())
                                .arg(banner.y())
                                .arg(banner.width())
                                .arg(banner.height())));
    }
    // Three line breaks separate four values: an implausible unit is still computed and copied,
    // with no break after the last value.
    QCOMPARE(ClipboardText().count('\n'), 3);
}

void MainPageTest::rowsFollowPaneCount_data() {
    QTest::addColumn<int>("paneCount");
    QTest::addColumn<QString>("structure");
    // Each further pane moves the indoor label down by 58 pixels: the top is 40 + 58 * paneCount,
    // so two panes give 40 + 116 = 156.
    QTest::addColumn<int>("indoorTop");
    QTest::newRow("two panes") << 2 << QString::fromUtf8("DGU 两玻一腔") << 156;
    QTest::newRow("three panes") << 3 << QString::fromUtf8("TGU 三玻两腔") << 214;
    QTest::newRow("four panes") << 4 << QString::fromUtf8("QGU 四玻三腔") << 272;
    QTest::newRow("single pane") << 1 << QString::fromUtf8("Single 单片") << 98;
}

void MainPageTest::rowsFollowPaneCount() {
    QFETCH(int, paneCount);
    QFETCH(QString, structure);
    QFETCH(int, indoorTop);
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.Engine.Unit.PaneCount = paneCount;
    // The picture depends on the unit alone, so no evaluation is needed here.
    form.RefreshStructureView();

    QCOMPARE(Caption(form, "LabelStructure"), structure);
    QCOMPARE(Control(form, "Label5")->y(), indoorTop);
    // The loop covers all four panes, not just those in use, so that a pane left visible by
    // mistake fails as well.
    for (int pane = 1; pane <= 4; ++pane) {
        for (const QString name :
             {"PanelG%1", "LabelThickG%1", "LabelE%1", "BevelG%1_1", "BevelG%1_2"}) {
            QVERIFY2(Shown(form, name.arg(pane)) == (pane <= paneCount),
                     qPrintable(name.arg(pane)));
        }
    }
    for (int gap = 1; gap <= 3; ++gap) {
        for (const QString name : {"PanelA%1", "LabelThickA%1"}) {
            // There is one gas space fewer than panes. With three panes, gaps 1 and 2 are shown (2
            // < 3) and gap 3 is hidden.
            QVERIFY2(Shown(form, name.arg(gap)) == (gap < paneCount), qPrintable(name.arg(gap)));
        }
    }
}

void MainPageTest::fewerPanesKeepTheirValues() {
    TMainForm form(QLocale::c());
    FinishStart(form);
    // The settings touch what the two-pane unit hides: pane 4, gas space 3 and the outdoor surface
    // of pane 4.
    Apply(form.Engine.Unit,
          "PaneCount=4; GlassThickness[3]=10; GapWidth[2]=16; GasType[2]=1; "
          "GasFraction[2]=90; SurfaceEmissivity[6]=0.02");
    form.Recalculate();
    const QStringList fourPaneResults = ResultCaptions(form);

    // Reducing the count must hide the extra rows without resetting their fields. The two-pane run
    // in between is evaluated in full, so both the fields and the results are put to the test.
    form.Engine.Unit.PaneCount = 2;
    form.Recalculate();
    QCOMPARE(Control(form, "Label5")->y(), 156);
    QVERIFY(!Shown(form, "PanelG4"));
    QVERIFY(!Shown(form, "PanelA3"));

    form.Engine.Unit.PaneCount = 4;
    form.Recalculate();
    QCOMPARE(Control(form, "Label5")->y(), 272);
    QVERIFY(Shown(form, "PanelG4"));
    QCOMPARE(Caption(form, "LabelThickG4"), QString("10.0mm"));
    QCOMPARE(Caption(form, "LabelThickA3"), QString("16.0mm"));
    QCOMPARE(Caption(form, "PanelA3"), QString("Ar 90%"));
    QCOMPARE(Caption(form, "LabelE4"), QString("0.020"));
    QVERIFY(Shown(form, "PanelFilm4_1"));
    // The four-pane results can return only if every hidden value that enters them survived the
    // two-pane run.
    QCOMPARE(ResultCaptions(form), fourPaneResults);
}

void MainPageTest::captions_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("default pane") << ""
                                  << "LabelThickG2"
                                  << "6.0mm";
    QTest::newRow("default gas space") << ""
                                       << "LabelThickA1"
                                       << "12.0mm";
    QTest::newRow("default filling") << ""
                                     << "PanelA1"
                                     << "Air";
    QTest::newRow("default coated pane") << ""
                                         << "LabelE1"
                                         << "0.040";
    QTest::newRow("default clear pane") << ""
                                        << "LabelE2"
                                        << "Clear";
    QTest::newRow("width rounds half up") << "GapWidth[0]=15.75"
                                          << "LabelThickA1"
                                          << "15.8mm";
    QTest::newRow("argon rounds half up") << "GasType[0]=1; GasFraction[0]=85.5"
                                          << "PanelA1"
                                          << "Ar 86%";
    QTest::newRow("argon 90") << "GasType[0]=1; GasFraction[0]=90"
                              << "PanelA1"
                              << "Ar 90%";
    QTest::newRow("air hides its fraction") << "GasType[0]=0; GasFraction[0]=90"
                                            << "PanelA1"
                                            << "Air";
    QTest::newRow("krypton") << "GasType[1]=2; GasFraction[1]=95"
                             << "PanelA2"
                             << "Kr 95%";
    // The default unit has two panes, so gas space 3 is hidden here; its caption is written all
    // the same.
    QTest::newRow("xenon") << "GasType[2]=3; GasFraction[2]=100"
                           << "PanelA3"
                           << "Xe 100%";
    QTest::newRow("sulphur hexafluoride") << "GasType[0]=4; GasFraction[0]=50"
                                          << "PanelA1"
                                          << "SF6 50%";
    QTest::newRow("hidden pane is written") << "GlassThickness[3]=8"
                                            << "LabelThickG4"
                                            << "8.0mm";
    QTest::newRow("emissivity 0.1") << "SurfaceEmissivity[1]=0.1"
                                    << "LabelE1"
                                    << "0.100";
    // 0.0625 is exact in binary and therefore a true tie at three decimals. Rounding half to even
    // would give 0.062, so this row tells the two rules apart.
    QTest::newRow("emissivity rounds half up") << "SurfaceEmissivity[1]=0.0625"
                                               << "LabelE1"
                                               << "0.063";
    QTest::newRow("clear-glass value counts as clear") << "SurfaceEmissivity[1]=0.837"
                                                       << "LabelE1"
                                                       << "Clear";
    // Surfaces 2 and 3 are the two sides of pane 2. One label serves both, and the outdoor side
    // wins: 0.090, not 0.040.
    QTest::newRow("both sides show the outdoor one")
        << "SurfaceEmissivity[2]=0.09; SurfaceEmissivity[3]=0.04"
        << "LabelE2"
        << "0.090";
    QTest::newRow("indoor side only") << "SurfaceEmissivity[5]=0.16"
                                      << "LabelE3"
                                      << "0.160";
}

void MainPageTest::captions() {
    QFETCH(QString, settings);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    TMainForm form(QLocale::c());
    FinishStart(form);
    Apply(form.Engine.Unit, settings);
    form.RefreshStructureView();
    QCOMPARE(Caption(form, control), caption);
}

void MainPageTest::filmStrips_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("default unit") << "" << QStringList{"PanelFilm1_2"};
    QTest::newRow("clear-glass value is no coating")
        << "SurfaceEmissivity[1]=0.837" << QStringList{};
    // The default unit is coated on surface 1, so the row first sets that surface to the
    // clear-glass value; otherwise PanelFilm1_2 would be visible too.
    QTest::newRow("both sides of pane 2")
        << "SurfaceEmissivity[1]=0.837; SurfaceEmissivity[2]=0.09; SurfaceEmissivity[3]=0.04"
        << QStringList{"PanelFilm2_1", "PanelFilm2_2"};
    QTest::newRow("outdoor side of pane 4 in a four-pane unit")
        << "PaneCount=4; SurfaceEmissivity[6]=0.02" << QStringList{"PanelFilm1_2", "PanelFilm4_1"};
}

void MainPageTest::filmStrips() {
    QFETCH(QString, settings);
    QFETCH(QStringList, visible);
    TMainForm form(QLocale::c());
    FinishStart(form);
    Apply(form.Engine.Unit, settings);
    form.RefreshStructureView();
    // Every strip is compared, the hidden ones included, so a strip too many fails just like one
    // too few.
    for (const QString& strip : kStrips) {
        QVERIFY2(Shown(form, strip) == visible.contains(strip), qPrintable(strip));
    }
}

void MainPageTest::longThicknessFitsItsLabel_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");  // the value as set
    QTest::addColumn<bool>("whole");    // shown whole, else with its middle left out

    QTest::newRow("designed size") << "GapWidth[0]=12"
                                   << "LabelThickA1"
                                   << "12.0mm" << true;
    QTest::newRow("gas space of 1000 mm") << "GapWidth[0]=1000"
                                          << "LabelThickA1"
                                          << "1000.0mm" << false;
    QTest::newRow("gas space of 1,000,000 mm") << "GapWidth[0]=1000000"
                                               << "LabelThickA1"
                                               << "1000000.0mm" << false;
    QTest::newRow("pane of 1000 mm") << "GlassThickness[1]=1000"
                                     << "LabelThickG2"
                                     << "1000.0mm" << false;
    // Sets the same field twice. The test applies the settings one at a time and refreshes after
    // each, so the label really holds the long text before the short one.
    QTest::newRow("back to 6 mm after 1000 mm") << "GlassThickness[1]=1000; GlassThickness[1]=6"
                                                << "LabelThickG2"
                                                << "6.0mm" << true;
}

// A value too long for its label keeps the label's place and font and loses its middle: the
// plausibility note names every such value in full.
void MainPageTest::longThicknessFitsItsLabel() {
    QFETCH(QString, settings);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* shown = Control<ClickLabel>(form, label);
    // Place and font are noted before any setting is applied, as the reference for the comparisons
    // below.
    const QRect place = shown->geometry();
    const QFont font = shown->font();
    for (const QString& setting : settings.split(';')) {
        Apply(form.Engine.Unit, setting);
        form.RefreshStructureView();
    }
    // The label keeps the full text; only what it draws is shortened. Code that reads text()
    // therefore still gets the whole value.
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->geometry(), place);
    QCOMPARE(shown->font(), font);
    const QString drawn = shown->DrawnText();
    QCOMPARE(drawn == text, whole);
    // One pixel of tolerance is allowed between the measured text and the label's width.
    QVERIFY(shown->fontMetrics().horizontalAdvance(drawn) <= shown->contentsRect().width() + 1);
    if (!whole) {
        QVERIFY2(drawn.startsWith(text.left(1)) && drawn.endsWith("mm"), qPrintable(drawn));
        // Only RefreshStructureView has run since the start, so the note has to be updated by it
        // and not by Recalculate alone.
        QVERIFY2(!form.findChild<QLabel*>("LabelPlausibility")->text().isEmpty(),
                 "no note names the value");
    }
}

void MainPageTest::screenReaderTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QLocale point = QLocale::c();
    const QLocale comma(QLocale::German, QLocale::Germany);
    QTest::newRow("structure") << point << ""
                               << "PanelStructure" << QString::fromUtf8("Structure: DGU 两玻一腔")
                               << "Opens the page to change the number of panes";
    QTest::newRow("glass thickness") << point << "GlassThickness[1]=8"
                                     << "LabelThickG2"
                                     << "Glass thickness, pane 2: 8.0 mm"
                                     << "Opens the page to change the thickness of pane 2";
    // The spoken text puts a blank before the unit, "6,0 mm", where the label on the page reads
    // "6,0mm"; both use the form's decimal separator.
    QTest::newRow("glass thickness, decimal comma")
        << comma << ""
        << "LabelThickG2"
        << "Glass thickness, pane 2: 6,0 mm"
        << "Opens the page to change the thickness of pane 2";
    QTest::newRow("coated pane") << point << ""
                                 << "LabelE1"
                                 << "Emissivity, pane 1: 0.040"
                                 << "Opens the page to change the coating of pane 1";
    QTest::newRow("clear pane") << point << ""
                                << "LabelE2"
                                << "Emissivity, pane 2: clear glass"
                                << "Opens the page to change the coating of pane 2";
    QTest::newRow("gas space width") << point << "PaneCount=3; GapWidth[1]=16"
                                     << "LabelThickA2"
                                     << "Gas space width, gas space 2: 16.0 mm"
                                     << "Opens the page to change the width of gas space 2";
    QTest::newRow("gas filling") << point << "GasType[0]=1; GasFraction[0]=90"
                                 << "PanelA1"
                                 << "Gas filling, gas space 1: Ar 90%"
                                 << "Opens the page to change the gas filling of gas space 1";
    QTest::newRow("JGJ/T 151 result")
        << point << ""
        << "LabelU151" << QString::fromUtf8("JGJ/T 151: K = 1.65 W/(m²·K)")
        << "Opens the reference boundary conditions of the standards";
    QTest::newRow("ISO 15099 result, decimal comma")
        << comma << ""
        << "LabelU15099" << QString::fromUtf8("ISO 15099: U = 1,63 W/(m²·K)")
        << "Opens the reference boundary conditions of the standards";
}

void MainPageTest::screenReaderTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, settings);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TMainForm form(locale);
    FinishStart(form);
    Apply(form.Engine.Unit, settings);
    // Recalculate updates the results as well as the picture, so rows for either kind of label can
    // share this body.
    form.Recalculate();
    const QWidget* shown = Control(form, control);
    QCOMPARE(shown->accessibleName(), name);
    QCOMPARE(shown->accessibleDescription(), description);
}

void MainPageTest::focusableLabelsDrawLikePlainLabels_data() {
    QTest::addColumn<QString>("label");
    for (const char* name :
         {"PanelStructure", "LabelThickG1", "LabelE1", "PanelA1", "LabelThickA1", "LabelU151"}) {
        QTest::newRow(name) << name;
    }
}

// A label that takes the keyboard focus must look, without it, as the same label that does not:
// QLabel would lay out its text top-aligned and push 18 px text out of a 16 px label.
void MainPageTest::focusableLabelsDrawLikePlainLabels() {
    QFETCH(QString, label);
    TMainForm form(QLocale::c());
    FinishStart(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* focusable = Control<QLabel>(form, label);
    // If the label did not take the focus, it would be compared with its own kind and the test
    // would prove nothing.
    QVERIFY(focusable->focusPolicy() != Qt::NoFocus);
    focusable->clearFocus();

    // The label has a parent but lives on the stack. Being declared after the form, it is
    // destroyed first and detaches itself, so the form does not delete it again. It must stay
    // below the form in this function.
    QLabel plain(focusable->text(), focusable->parentWidget());
    plain.setGeometry(QRect(QPoint(0, 0), focusable->size()));
    // The results' style is scoped to ClickLabel, so that their tooltips keep the page's font.
    plain.setStyleSheet(QString(focusable->styleSheet()).replace("ClickLabel", "QLabel"));
    plain.setAlignment(focusable->alignment());
    plain.setFrameShape(focusable->frameShape());
    plain.setFrameShadow(focusable->frameShadow());
    plain.setLineWidth(focusable->lineWidth());
    plain.setFont(focusable->font());
    // A child added to a window already on screen stays hidden until shown.
    plain.show();
    // Both pictures are brought to one pixel format, so that the comparison is about the pixels
    // and not about how each was stored.
    QCOMPARE(focusable->grab().toImage().convertToFormat(QImage::Format_ARGB32),
             plain.grab().toImage().convertToFormat(QImage::Format_ARGB32));
}

// The macro supplies main with the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(MainPageTest)
#include "main_page_test.moc"
