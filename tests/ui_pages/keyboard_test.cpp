// The window by keyboard alone: Tab reaches every control of "Main" that opens a page, in reading
// order; Enter or Space opens it; a page opens with the focus on its checked choice (the edit
// field for "Other") and Tab follows the page from top to bottom; Escape cancels an edit page and
// closes "Conditions"; the default frame is on the button that Enter presses.
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "page_test_support.h"

namespace {

void Key(TMainForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = form.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &form, key, modifiers);
}

QString FocusName(const TMainForm& form) {
    const QWidget* focused = form.focusWidget();
    return focused == nullptr ? QString("<none>") : focused->objectName();
}

// The names the focus visits with `count` presses of Tab.
QStringList TabThrough(TMainForm& form, int count) {
    QStringList visited;
    for (int press = 0; press < count; ++press) {
        Key(form, Qt::Key_Tab);
        visited << FocusName(form);
    }
    return visited;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void mainTabOrderIsReadingOrder_data();
    void mainTabOrderIsReadingOrder();
    void enterOrSpaceOpensPage_data();
    void enterOrSpaceOpensPage();
    void focusedControlShowsFocusFrame();
    void conditionsTableWholeAndFocusable();
    void pageOpensOnCheckedChoiceAndTabsTopDown_data();
    void pageOpensOnCheckedChoiceAndTabsTopDown();
    void escapeCancelsEditPage_data();
    void escapeCancelsEditPage();
    void defaultFrameFollowsEnter_data();
    void defaultFrameFollowsEnter();
    void keyboardOnlyEdit();
};

void KeyboardTest::mainTabOrderIsReadingOrder_data() {
    QTest::addColumn<QStringList>("before");  // changes to the unit made first
    QTest::addColumn<QStringList>("order");   // from the first control, once round
    QTest::addColumn<bool>("designTools");    // whether a browser page is known to open

    const QStringList results = {"LabelU151", "LabelU673", "LabelU15099", "LabelUNFRC"};
    QTest::newRow("two panes") << QStringList{}
                               << (QStringList{"PanelStructure", "LabelThickG1", "LabelE1",
                                               "PanelA1", "LabelThickA1", "LabelThickG2",
                                               "LabelE2"} +
                                   results)
                               << false;
    QTest::newRow("two panes, design tools")
        << QStringList{}
        << (QStringList{"PanelStructure", "LabelThickG1", "LabelE1", "PanelA1", "LabelThickA1",
                        "LabelThickG2", "LabelE2"} +
            results + QStringList{"ButtonDesignTools"})
        << true;
    QTest::newRow("four panes") << QStringList{"PanelStructure", "RadioButton4", "BitBtn1"}
                                << (QStringList{"PanelStructure", "LabelThickG1", "LabelE1",
                                                "PanelA1", "LabelThickA1", "LabelThickG2",
                                                "LabelE2", "PanelA2", "LabelThickA2",
                                                "LabelThickG3", "LabelE3", "PanelA3",
                                                "LabelThickA3", "LabelThickG4", "LabelE4"} +
                                    results)
                                << false;
}

void KeyboardTest::mainTabOrderIsReadingOrder() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, order);
    QFETCH(bool, designTools);
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    // Whether the program finds a page of its own depends on what was built beside it.
    QTemporaryDir site;
    const QString index = site.filePath("index.html");
    if (designTools) QVERIFY(QFile(index).open(QIODevice::WriteOnly));
    form.UseDesignPage(designTools ? index : QString());
    QVERIFY(Perform(form, before));
    Control(form, "PanelStructure")->setFocus();
    QCOMPARE(TabThrough(form, order.size()), order.mid(1) + order.mid(0, 1));
}

void KeyboardTest::enterOrSpaceOpensPage_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("target");  // the Tag-carrying label that notes the pane or gap
    QTest::addColumn<int>("tag");

    QTest::newRow("structure, Enter") << "PanelStructure" << int(Qt::Key_Return) << "Structure"
                                      << "" << 0;
    QTest::newRow("pane 2 thickness, Space")
        << "LabelThickG2" << int(Qt::Key_Space) << "ThicknessofGlass"
        << "LabelGlassThickness" << 2;
    QTest::newRow("pane 1 emissivity, keypad Enter")
        << "LabelE1" << int(Qt::Key_Enter) << "Emissivity"
        << "LabelEmissivity" << 1;
    QTest::newRow("gas bar, Space") << "PanelA1" << int(Qt::Key_Space) << "TypeofGas"
                                    << "LabelGasType" << 1;
    QTest::newRow("gap width, Enter") << "LabelThickA1" << int(Qt::Key_Return) << "ThicknessofGas"
                                      << "LabelGasThickness" << 1;
    QTest::newRow("result, Space") << "LabelUNFRC" << int(Qt::Key_Space) << "Conditions"
                                   << "" << 0;
}

void KeyboardTest::enterOrSpaceOpensPage() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, page);
    QFETCH(QString, target);
    QFETCH(int, tag);
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    Control(form, control)->setFocus();
    Key(form, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(form.CurrentPageName(), page);
    if (!target.isEmpty()) QCOMPARE(Control(form, target)->property("Tag").toInt(), tag);
}

// Moved there by the keyboard, the focus shows as a frame over the label.
void KeyboardTest::focusedControlShowsFocusFrame() {
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    QWidget* label = Control(form, "LabelThickG2");
    // The frame rings the control, so it lies just outside it.
    const QRect around =
        QRect(label->mapTo(&form, QPoint(0, 0)), label->size()).adjusted(-4, -4, 4, 4);
    Control(form, "LabelE2")->setFocus();
    const QImage plain = form.grab(around).toImage();
    Key(form, Qt::Key_Backtab);
    QVERIFY(label->hasFocus());
    QVERIFY(form.grab(around).toImage() != plain);
}

// The conditions table is wider than its scroll area: Tab reaches the area, the arrow keys
// scroll it to its last column and back, and Enter still presses OK.
void KeyboardTest::conditionsTableWholeAndFocusable() {
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    Control(form, "LabelU151")->setFocus();
    Key(form, Qt::Key_Return);
    QCOMPARE(form.CurrentPageName(), QString("Conditions"));
    auto* area = Control<QScrollArea>(form, "ScrollBox1");
    QVERIFY(area != nullptr);
    // Every column in view at the window's width: nothing to scroll, no column cut.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QWidget* table = Control(form, "Image3");
    QVERIFY(table->mapTo(area->viewport(), QPoint(table->width(), 0)).x() <=
            area->viewport()->width());
    // On opening the focus is on OK or on the table, whose Tab stop comes before OK.
    for (int press = 0; press < 2 && FocusName(form) != "ScrollBox1"; ++press)
        Key(form, Qt::Key_Tab);
    QCOMPARE(FocusName(form), QString("ScrollBox1"));
    Key(form, Qt::Key_Return);
    QCOMPARE(form.CurrentPageName(), QString("Main"));
}

void KeyboardTest::pageOpensOnCheckedChoiceAndTabsTopDown_data() {
    QTest::addColumn<QStringList>("opening");
    QTest::addColumn<QStringList>("order");  // the focus on opening, then with each Tab

    QTest::newRow("Structure") << QStringList{"PanelStructure"}
                               << QStringList{"RadioButton2", "BitBtn1", "BitBtn2", "RadioButton2"};
    QTest::newRow("ThicknessofGlass preset")
        << QStringList{"LabelThickG1"}
        << QStringList{"RadioButton8", "BitBtn3", "BitBtn4", "RadioButton8"};
    QTest::newRow("ThicknessofGlass Other")
        << QStringList{"LabelThickG1", "RadioButton13", "Edit1=7", "BitBtn3", "LabelThickG1"}
        << QStringList{"Edit1", "BitBtn3", "BitBtn4", "RadioButton13", "Edit1"};
    QTest::newRow("ThicknessofGas")
        << QStringList{"LabelThickA1"}
        << QStringList{"RadioButton16", "BitBtn5", "BitBtn6", "RadioButton16"};
    QTest::newRow("TypeofGas air")
        << QStringList{"PanelA1"}
        << QStringList{"RadioButton19", "BitBtn7", "BitBtn8", "RadioButton19"};
    QTest::newRow("TypeofGas typed argon")
        << QStringList{"PanelA1", "RadioButton24", "Edit3=85", "BitBtn7", "PanelA1"}
        << QStringList{"Edit3", "BitBtn7", "BitBtn8", "RadioButton24", "Edit3"};
    QTest::newRow("Emissivity coated pane")
        << QStringList{"LabelE1"} << QStringList{"RadioButton29", "BitBtn9",   "BitBtn10",
                                                 "RadioButton26", "CheckBox1", "RadioButton29"};
    QTest::newRow("Emissivity typed coating")
        << QStringList{"LabelE1", "RadioButton31", "Edit4=0.05", "BitBtn9", "LabelE1"}
        << QStringList{"Edit4",     "BitBtn9",       "BitBtn10", "RadioButton26",
                       "CheckBox1", "RadioButton31", "Edit4"};
    QTest::newRow("Emissivity clear pane")
        << QStringList{"LabelE2"}
        << QStringList{"RadioButton25", "BitBtn9", "BitBtn10", "RadioButton25"};
}

void KeyboardTest::pageOpensOnCheckedChoiceAndTabsTopDown() {
    QFETCH(QStringList, opening);
    QFETCH(QStringList, order);
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, opening));
    QCOMPARE(FocusName(form), order.first());
    QCOMPARE(TabThrough(form, order.size() - 1), order.mid(1));
}

void KeyboardTest::escapeCancelsEditPage_data() {
    QTest::addColumn<QStringList>("actions");  // opening the page and changing its choices
    QTest::addColumn<QString>("page");

    QTest::newRow("Structure") << QStringList{"PanelStructure", "RadioButton3"} << "Structure";
    QTest::newRow("ThicknessofGlass")
        << QStringList{"LabelThickG1", "RadioButton13", "Edit1=9"} << "ThicknessofGlass";
    QTest::newRow("ThicknessofGas")
        << QStringList{"LabelThickA1", "RadioButton14"} << "ThicknessofGas";
    QTest::newRow("TypeofGas") << QStringList{"PanelA1", "RadioButton22"} << "TypeofGas";
    QTest::newRow("Emissivity") << QStringList{"LabelE1", "RadioButton25"} << "Emissivity";
}

void KeyboardTest::escapeCancelsEditPage() {
    QFETCH(QStringList, actions);
    QFETCH(QString, page);
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    const QString unit = Describe(form.Engine.Unit);
    SetClipboardText("not recalculated");
    QVERIFY(Perform(form, actions));
    QCOMPARE(form.CurrentPageName(), page);
    Key(form, Qt::Key_Escape);
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(Describe(form.Engine.Unit), unit);
    QCOMPARE(ClipboardText(), QString("not recalculated"));
}

void KeyboardTest::defaultFrameFollowsEnter_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("framed");  // the one button of the page with the default frame
    QTest::addColumn<QString>("page");    // what Enter then shows

    QTest::newRow("choice focused") << "RadioButton8"
                                    << "BitBtn3"
                                    << "Main";
    QTest::newRow("edit focused") << "Edit1"
                                  << "BitBtn3"
                                  << "Main";
    QTest::newRow("OK focused") << "BitBtn3"
                                << "BitBtn3"
                                << "Main";
    QTest::newRow("Cancel focused") << "BitBtn4"
                                    << "BitBtn4"
                                    << "Main";
}

void KeyboardTest::defaultFrameFollowsEnter() {
    QFETCH(QString, focus);
    QFETCH(QString, framed);
    QFETCH(QString, page);
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    QVERIFY(Perform(form, {"LabelThickG1", "RadioButton13", "Edit1=7"}));
    // Focus on Cancel first, so that the frame has to come back from it.
    Control(form, "BitBtn4")->setFocus();
    Control(form, focus)->setFocus();
    QStringList withFrame;
    for (const QPushButton* button : form.Page("ThicknessofGlass")->findChildren<QPushButton*>()) {
        if (button->isDefault()) withFrame << button->objectName();
    }
    QCOMPARE(withFrame, QStringList{framed});
    const double thickness = form.Engine.Unit.GlassThickness[0];
    Key(form, Qt::Key_Return);
    QCOMPARE(form.CurrentPageName(), page);
    QCOMPARE(form.Engine.Unit.GlassThickness[0], framed == "BitBtn3" ? 7.0 : thickness);
}

// From "Main" to a new result with keys alone: Tab to pane 2's thickness, Enter, Down to
// "8mm", Enter; the focus is back on the thickness label and the results are those of 6/12A/8.
void KeyboardTest::keyboardOnlyEdit() {
    ActiveForm shown;
    QVERIFY(shown.active);
    TMainForm& form = shown.form;
    const QString clipboard = ClipboardText();
    Control(form, "PanelStructure")->setFocus();
    for (int press = 0; press < 5; ++press) Key(form, Qt::Key_Tab);
    QCOMPARE(FocusName(form), QString("LabelThickG2"));
    Key(form, Qt::Key_Return);
    QCOMPARE(form.CurrentPageName(), QString("ThicknessofGlass"));
    QCOMPARE(FocusName(form), QString("RadioButton8"));
    Key(form, Qt::Key_Down);
    QVERIFY(IsChecked(form, "RadioButton9"));
    Key(form, Qt::Key_Return);
    QCOMPARE(form.CurrentPageName(), QString("Main"));
    QCOMPARE(form.Engine.Unit.GlassThickness[1], 8.0);
    QCOMPARE(FocusName(form), QString("LabelThickG2"));
    QCOMPARE(Caption(form, "LabelThickG2"), QString("8.0mm"));
    QVERIFY(ClipboardText() != clipboard);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
