// Captions laid out as table rows: the Structure page's choices and the Emissivity presets keep
// their texts and places, and each part of a caption starts at the same x in every row, clear of
// the part before it and inside the button.
#include <QStyleOptionButton>

#include "page_test_support.h"
#include "ui/pages/column_radio_button.h"

// Each data row names a control to activate, the buttons to look up afterwards, their exact texts
// and the number of parts per caption. The test builds a new form for each data row, activates the
// opener, then measures every button with its own font and style. The first button's column starts
// become the reference for the rest.
class CaptionColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void partsStandInColumns_data();
    void partsStandInColumns();
};

void CaptionColumnsTest::partsStandInColumns_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("columns");

    // Texts are compared verbatim, so the runs of spaces between the parts count too. They must be
    // listed in the order of the button names, since both lists share one index.
    QTest::newRow("Structure")
        << "PanelStructure" << Names("RadioButton", 2, 4)
        << QStringList{QString::fromUtf8("Double Glazing Unit        两玻一腔"),
                       QString::fromUtf8("Triple Glazing Unit        三玻两腔"),
                       QString::fromUtf8("Quadruple Glazing Unit     四玻三腔")}
        << 2;
    QTest::newRow("Emissivity presets")
        << "LabelE1" << Names("RadioButton", 27, 30)
        << QStringList{QString::fromUtf8("Online Low-E   在线Low-E   0.16"),
                       QString::fromUtf8("Single Silver  单银Low-E   0.09"),
                       QString::fromUtf8("Double Silver  双银Low-E   0.04"),
                       QString::fromUtf8("Triple Silver  三银Low-E   0.02")}
        << 3;
}

void CaptionColumnsTest::partsStandInColumns() {
    QFETCH(QString, opener);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, texts);
    QFETCH(int, columns);
    ShownForm shown;
    QVERIFY(shown.exposed);
    QVERIFY(Perform(shown.form, {opener}));

    std::vector<int> firstStarts;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const auto* button = Control<ColumnRadioButton>(shown.form, rows[row]);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), texts[row]);
        const QStringList parts = button->CaptionParts();
        const std::vector<int> starts = button->ColumnStarts();
        // Both sizes are checked before the loop below indexes the lists by column.
        QCOMPARE(parts.size(), columns);
        QCOMPARE(starts.size(), std::size_t(columns));
        if (row == 0) firstStarts = starts;
        QCOMPARE(starts, firstStarts);

        // The style needs the button's rectangle and state to tell where the caption area begins,
        // to the right of the radio indicator.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect area =
            button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        for (int k = 0; k < columns; ++k) {
            // Starts count from the left of the caption area, so area.left() is added only when
            // comparing with the button's width. With three columns, parts 0 and 1 must end before
            // the next start; part 2 has only the button's edge to respect.
            const int end = starts[k] + button->fontMetrics().horizontalAdvance(parts[k]);
            if (k + 1 < columns) QVERIFY2(end < starts[k + 1], qPrintable(parts[k]));
            QVERIFY2(area.left() + end <= button->width(), qPrintable(parts[k]));
        }
    }
}

QTEST_MAIN(CaptionColumnsTest)
#include "caption_columns_test.moc"
