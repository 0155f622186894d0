#include "ui/artwork/artwork.h"

#include <QFontDatabase>
#include <QImage>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <span>

#include "calc/uvalue_engine.h"
#include "ui/artwork/artwork_style.h"
#include "ui/artwork/quoted_units.h"

// The pictures are looked at by people (tavrilo-artwork-preview writes them out); these tests
// pin what a person would not notice at a glance: sizes the window's layout relies on, a
// picture left blank or repeated, fonts missing on the machine, and figures on a banner that
// the program's own engine would not give.

namespace {

// Fewer colours than this means a picture drew (almost) nothing but its background.
constexpr int kFewestColours = 64;
// Quoted values carry two decimals.
constexpr double kQuotedTolerance = 0.005 + 1e-9;
// A picture drawn at a higher pixel ratio has at least this much more edge than the same picture
// scaled up, and scaled back down it differs from the picture at ratio 1 by less than this
// many grey levels on average.
constexpr double kSharperBy = 1.2;
constexpr double kSamePictureGreyLevels = 10.0;

QImage Picture(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) colours.insert(line[x]);
    }
    return static_cast<int>(colours.size());
}

// How much the picture changes from pixel to pixel along its rows: sharp edges give much, the
// soft edges of a picture scaled up give little.
double EdgeEnergy(const QImage& image) {
    double energy = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 1; x < image.width(); ++x) {
            energy += std::abs(qGray(line[x]) - qGray(line[x - 1]));
        }
    }
    return energy / image.width();  // per pixel of width, so that sizes compare
}

// The mean difference of grey levels between two images of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    double total = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) total += std::abs(qGray(lineA[x]) - qGray(lineB[x]));
    }
    return total / (static_cast<double>(a.width()) * a.height());
}

enum class Artwork { Start, Banner, ConditionsTable };

QPixmap Draw(Artwork artwork, qreal ratio) {
    switch (artwork) {
        case Artwork::Start:
            return StartPicture(ratio);
        case Artwork::Banner:
            return BannerPicture(3, ratio);
        case Artwork::ConditionsTable:
            return ConditionsTablePicture(ratio);
    }
    return {};
}

// Rebuilds the quoted unit: the same glass and gas everywhere, and each coating on the
// room-side face of the pane in front of its gas space (surface 2 of a double unit).
double EngineUValue(const QuotedUnit& quoted) {
    UValueEngine engine;
    engine.LoadDefaults();
    GlazingUnit& unit = engine.Unit;
    unit.PaneCount = quoted.paneCount;
    for (double& thickness : unit.GlassThickness) thickness = quoted.glassMm;
    for (int gap = 0; gap < kMaxGasSpaces; ++gap) {
        unit.GapWidth[gap] = quoted.gapMm;
        unit.GasType[gap] = quoted.argonPercent > 0 ? Argon : Air;
        unit.GasFraction[gap] = quoted.argonPercent > 0 ? quoted.argonPercent : 100.0;
    }
    for (double& emissivity : unit.SurfaceEmissivity) emissivity = unit.ClearGlassEmissivity;
    for (int gap = 0; gap < quoted.lowECoatings; ++gap) {
        unit.SurfaceEmissivity[2 * gap + 1] = kQuotedCoatingEmissivity;
    }
    engine.Calculate(quoted.standard);
    return engine.Unit.UValue;
}

void AddQuotedRows(const char* banner, std::span<const QuotedUnit> units) {
    for (const QuotedUnit& unit : units) {
        QTest::addRow("%s %d/%g/%g mm Ar %g%% coatings %d std %d", banner, unit.paneCount,
                      unit.glassMm, unit.gapMm, unit.argonPercent, unit.lowECoatings,
                      static_cast<int>(unit.standard))
            << unit;
    }
}

}  // namespace

Q_DECLARE_METATYPE(QuotedUnit)

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizeAndContent_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("start") << StartPicture() << QSize(544, 655);
        for (int number = 1; number <= kBannerCount; ++number) {
            QTest::addRow("banner %d", number) << BannerPicture(number) << QSize(540, 240);
        }
        QTest::newRow("conditions table") << ConditionsTablePicture() << QSize(540, 238);
    }

    void picturesHaveTheirSizeAndContent() {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
        QVERIFY2(DistinctColours(Picture(picture)) >= kFewestColours, "picture is nearly blank");
    }

    void drawnForThePixelRatio_data() {
        QTest::addColumn<int>("artwork");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("size");
        for (const double ratio : {1.5, 2.0}) {
            QTest::addRow("start at %g", ratio) << int(Artwork::Start) << ratio << QSize(544, 655);
            QTest::addRow("banner at %g", ratio)
                << int(Artwork::Banner) << ratio << QSize(540, 240);
            QTest::addRow("conditions table at %g", ratio)
                << int(Artwork::ConditionsTable) << ratio << QSize(540, 238);
        }
    }

    // A picture for a screen of ratio 2 has twice the pixels each way, takes the same room in
    // the window, shows the same picture and is drawn sharp, not scaled up from ratio 1.
    void drawnForThePixelRatio() {
        QFETCH(int, artwork);
        QFETCH(double, ratio);
        QFETCH(QSize, size);
        const QPixmap single = Draw(Artwork(artwork), 1.0);
        const QPixmap picture = Draw(Artwork(artwork), ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // At 1.5 an odd size has no whole number of pixels; the room taken rounds to the size.
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        QCOMPARE(picture.size(), size * ratio);

        const QImage sharp = Picture(picture);
        const QImage scaledUp =
            Picture(single).scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage scaledDown =
            sharp.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(EdgeEnergy(sharp) > kSharperBy * EdgeEnergy(scaledUp));
        QVERIFY(MeanDifference(scaledDown, Picture(single)) < kSamePictureGreyLevels);
    }

    void everyBannerIsDifferent() {
        for (int first = 1; first <= kBannerCount; ++first) {
            for (int second = first + 1; second <= kBannerCount; ++second) {
                QVERIFY2(Picture(BannerPicture(first)) != Picture(BannerPicture(second)),
                         qPrintable(QString("banners %1 and %2 are alike").arg(first).arg(second)));
            }
        }
    }

    // Every figure is written with the regional decimal separator: the pictures with decimal
    // figures change with it, those without stay the same.
    void figuresInTheRegionalDecimals_data() {
        QTest::addColumn<QPixmap>("fullStop");
        QTest::addColumn<QPixmap>("comma");
        QTest::addColumn<bool>("hasDecimals");
        const bool banners[kBannerCount] = {true, true, true, true, false, true};
        for (int number = 1; number <= kBannerCount; ++number) {
            QTest::addRow("banner %d", number)
                << BannerPicture(number, 1.0, ".") << BannerPicture(number, 1.0, ",")
                << banners[number - 1];
        }
        QTest::newRow("conditions table")
            << ConditionsTablePicture(1.0, ".") << ConditionsTablePicture(1.0, ",") << true;
    }

    void figuresInTheRegionalDecimals() {
        QFETCH(QPixmap, fullStop);
        QFETCH(QPixmap, comma);
        QFETCH(bool, hasDecimals);
        QCOMPARE(Picture(fullStop) != Picture(comma), hasDecimals);
    }

    void bannerNumberOutsideTheSetGivesNothing_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("zero") << 0;
        QTest::newRow("one past the last") << kBannerCount + 1;
        QTest::newRow("negative") << -1;
    }

    void bannerNumberOutsideTheSetGivesNothing() {
        QFETCH(int, number);
        QVERIFY(BannerPicture(number).isNull());
    }

    // Without a font that has them, Chinese captions would come out as boxes.
    void fontStackIsInstalledAndCoversChinese() {
        const QStringList installed = QFontDatabase::families();
        const QStringList stack = ArtFont(13).families();
        for (const QString& family : stack) {
            QVERIFY2(installed.contains(family), qPrintable(family + " is not installed"));
        }
        const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        const bool covered = std::any_of(stack.begin(), stack.end(), [&](const QString& family) {
            return chinese.contains(family);
        });
        QVERIFY2(covered, "no font of the stack has Chinese glyphs");
    }

    void quotedFiguresAreTheEnginesResults_data() {
        QTest::addColumn<QuotedUnit>("unit");
        AddQuotedRows("low-e", kLowEUnits);
        AddQuotedRows("argon", kArgonUnits);
        AddQuotedRows("triple", kTripleUnits);
        AddQuotedRows("standards", kStandardUnits);
        AddQuotedRows("gap width", kGapWidthCurve);
    }

    void quotedFiguresAreTheEnginesResults() {
        QFETCH(QuotedUnit, unit);
        const double computed = EngineUValue(unit);
        QVERIFY2(std::abs(computed - unit.uValue) <= kQuotedTolerance,
                 qPrintable(QString("engine gives %1, banner shows %2")
                                .arg(computed, 0, 'f', 4)
                                .arg(unit.uValue, 0, 'f', 2)));
    }

    // The banner texts round these figures in words ("about 40 %"); a figure changed without
    // its text would leave the text claiming something else.
    void textsAgreeWithTheirFigures_data() {
        QTest::addColumn<double>("figure");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        const auto [clear, coated] = kLowEUnits;
        const auto [air, argon] = kArgonUnits;
        const auto [twoPanes, threePanes] = kTripleUnits;
        const QuotedUnit& bestGap = *std::min_element(
            kGapWidthCurve.begin(), kGapWidthCurve.end(),
            [](const QuotedUnit& a, const QuotedUnit& b) { return a.uValue < b.uValue; });
        QTest::newRow("low-e cuts U by about 40 %")
            << (clear.uValue - coated.uValue) / clear.uValue << 0.35 << 0.45;
        QTest::newRow("argon lowers U by about 0.25") << air.uValue - argon.uValue << 0.2 << 0.3;
        QTest::newRow("double about 1.1") << twoPanes.uValue << 1.05 << 1.15;
        QTest::newRow("triple about 0.6") << threePanes.uValue << 0.55 << 0.65;
        QTest::newRow("triple halves the loss")
            << threePanes.uValue / twoPanes.uValue << 0.45 << 0.55;
        QTest::newRow("best argon gap about 15 mm") << bestGap.gapMm << 14.0 << 16.0;
    }

    void textsAgreeWithTheirFigures() {
        QFETCH(double, figure);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QVERIFY2(figure >= lowest && figure <= highest, qPrintable(QString::number(figure)));
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
