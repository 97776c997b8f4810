// Checks the program's drawn pictures: their sizes, grounds and palettes.
#include "pictures/HostPicture.h"
#include "pictures/LogoPicture.h"
#include "pictures/WindowIcon.h"

#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

// Lets one data column choose which picture a row tests.
enum class Picture { Logo, Host, Icon };

// Converting to ARGB32 gives every picture the same pixel format, so pixel() reads alpha and
// colour alike for all three; the icon is taken at 32 by 32.
QImage render(Picture which)
{
    QPixmap pixmap;
    switch (which) {
    case Picture::Logo:
        pixmap = LogoPicture();
        break;
    case Picture::Host:
        pixmap = HostPicture();
        break;
    case Picture::Icon:
        pixmap = WindowIcon().pixmap(32, 32);
        break;
    }
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Corners are checked because a ground that fills the picture shows there first.
QList<QPoint> cornersOf(const QImage& image)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)};
}

// Blue must lie between 70 and 200 and stand above red by more than 40 and above green by more
// than 30: (20, 40, 150) passes, while (120, 120, 150) fails.
bool isDeepBlue(QRgb pixel)
{
    return qBlue(pixel) >= 70 && qBlue(pixel) <= 200 && qBlue(pixel) > qRed(pixel) + 40
        && qBlue(pixel) > qGreen(pixel) + 30;
}

bool isLight(QRgb pixel)
{
    // qGray weights the channels, so pure white (255) passes and a mid grey of 128 does not.
    return qGray(pixel) > 200;
}

// Counts inclusively: QRect's right() and bottom() are the last pixel inside the area.
int countLight(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isLight(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

// QTest columns of a custom type need it declared to Qt's meta-type system.
Q_DECLARE_METATYPE(Picture)

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirExactSizes_data()
    {
        QTest::addColumn<Picture>("which");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << Picture::Logo << QSize(150, 154);
        QTest::newRow("host") << Picture::Host << QSize(200, 198);
        QTest::newRow("icon") << Picture::Icon << QSize(32, 32);
    }

    void picturesHaveTheirExactSizes()
    {
        QFETCH(Picture, which);
        QFETCH(QSize, size);
        QCOMPARE(render(which).size(), size);
    }

    // On a screen of several device pixels to a pixel the pictures are drawn
    // with that many, rounded up, and still show at their own size.
    void picturesAtAScreensDensity_data()
    {
        QTest::addColumn<Picture>("which");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        // Device pixels are the size times the ratio, rounded up: 154 times 1.1 is 169.4, giving
        // 170.
        QTest::newRow("logo, 2") << Picture::Logo << 2.0 << QSize(300, 308);
        QTest::newRow("logo, 1.5") << Picture::Logo << 1.5 << QSize(225, 231);
        QTest::newRow("logo, 1.1") << Picture::Logo << 1.1 << QSize(165, 170);
        // 198 times 1.25 is 247.5, giving 248.
        QTest::newRow("host, 1.25") << Picture::Host << 1.25 << QSize(250, 248);
        QTest::newRow("host, 3") << Picture::Host << 3.0 << QSize(600, 594);
    }

    void picturesAtAScreensDensity()
    {
        QFETCH(Picture, which);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        const bool logo = which == Picture::Logo;
        const QPixmap picture = logo ? LogoPicture(ratio) : HostPicture(ratio);
        const QSize size = logo ? LogoPictureSize() : HostPictureSize();
        QCOMPARE(picture.size(), pixels);
        // Keeping the ratio on the pixmap makes it show at its own size rather than at its pixel
        // size.
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // Covers the picture's place, and less than a pixel more.
        const QSizeF shown = picture.deviceIndependentSize();
        // The pixel size divided by the ratio, e.g. 170 / 1.1 ≈ 154.5, lies between 154 and 155.
        QVERIFY(shown.width() >= size.width() && shown.width() < size.width() + 1);
        QVERIFY(shown.height() >= size.height() && shown.height() < size.height() + 1);
        // Drawn all over: the corners are the picture's ground, not left empty.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        for (const QPoint& corner : cornersOf(image))
            QVERIFY(logo ? isDeepBlue(image.pixel(corner)) : QColor(image.pixel(corner)) == Qt::black);
    }

    // For the room's screens the logo and the host have no ground of their
    // own: nothing along the picture's edges (but the host's shoulders, cut
    // by the bottom edge), so no tile shows on the show's colours; the rings,
    // the lettering and the host are there as ever.
    void picturesOnAClearGround_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("logo") << true << 1.0;
        QTest::newRow("logo for a 4K page") << true << 4.5;
        QTest::newRow("host") << false << 1.0;
        QTest::newRow("host for a 4K page") << false << 3.5;
    }

    void picturesOnAClearGround()
    {
        QFETCH(bool, logo);
        QFETCH(qreal, ratio);
        const QImage image = (logo ? LogoOnClearGround(ratio) : HostOnClearGround(ratio))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        // Drawn with its ground only to compare sizes: the clear version must be the same size.
        const QImage grounded = (logo ? LogoPicture(ratio) : HostPicture(ratio)).toImage();
        QCOMPARE(image.size(), grounded.size());
        // The top row is clear on both pictures; the bottom row only on the logo, since the host's
        // shoulders reach it.
        for (int x = 0; x < image.width(); ++x)
            for (int y : logo ? QList<int>{0, image.height() - 1} : QList<int>{0})
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // Both side columns are clear from top to bottom.
        for (int y = 0; y < image.height(); ++y)
            for (int x : {0, image.width() - 1})
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) == 255;
        // Fully opaque pixels must exceed a twentieth of the logo or a quarter of the host: for
        // the logo at 1.0 that is 150 × 154 / 20 = 1155.
        QVERIFY2(drawn > image.width() * image.height() / (logo ? 20 : 4), qPrintable(QString::number(drawn)));
    }

    // Light rings above and light lettering below, on deep blue.
    void logoHasLightRingsAndLetteringOnDeepBlue()
    {
        const QImage logo = render(Picture::Logo);
        for (const QPoint& corner : cornersOf(logo))
            QVERIFY2(isDeepBlue(logo.pixel(corner)),
                     qPrintable(QStringLiteral("corner %1,%2 is %3")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(QColor(logo.pixel(corner)).name())));

        const int half = logo.height() / 2;
        const QRect upperHalf(0, 0, logo.width(), half);
        const QRect lowerHalf(0, half, logo.width(), logo.height() - half);
        // A few percent of each half, well above stray antialiasing.
        const int enough = logo.width() * half / 30;
        QVERIFY(countLight(logo, upperHalf) > enough);
        QVERIFY(countLight(logo, lowerHalf) > enough);
    }

    void hostStandsOnBlackWithRedHairAboveHerFace()
    {
        const QImage host = render(Picture::Host);
        for (const QPoint& corner : cornersOf(host))
            QCOMPARE(QColor(host.pixel(corner)), QColor(Qt::black));
        // The centre must be brighter than near black, so the figure covers the middle and not
        // only the ground.
        QVERIFY(qGray(host.pixel(host.rect().center())) > 40);

        int reddish = 0;
        // Only the top third is searched; red must exceed 120 and be more than twice both green
        // and blue.
        for (int y = 0; y < host.height() / 3; ++y)
            for (int x = 0; x < host.width(); ++x) {
                const QRgb pixel = host.pixel(x, y);
                reddish += qRed(pixel) > 120 && qRed(pixel) > 2 * qGreen(pixel)
                        && qRed(pixel) > 2 * qBlue(pixel);
            }
        QVERIFY2(reddish > 500, qPrintable(QString::number(reddish)));
    }

    // The 32-pixel drawing is the window's icon proper; the other sizes serve
    // menus, task bars and screens of double density.
    void iconIsASmallGreyPictureInSixteenColours()
    {
        const QIcon icon = WindowIcon();
        // Both the 32 and the 64 sizes must be present in the icon.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        QVERIFY(icon.availableSizes().contains(QSize(64, 64)));

        const QImage image = render(Picture::Icon);
        for (const QPoint& corner : cornersOf(image))
            QCOMPARE(qAlpha(image.pixel(corner)), 0);

        QSet<QRgb> colours;
        int midGreys = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Transparent pixels are not counted as colours.
                if (qAlpha(pixel) == 0)
                    continue;
                colours.insert(pixel);
                const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
                // Mid greys are opaque pixels with equal channels strictly between 32 and 224, so
                // neither black nor white counts.
                midGreys += qAlpha(pixel) == 255 && grey && qRed(pixel) > 32 && qRed(pixel) < 224;
            }
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        QVERIFY(midGreys > 50);
    }
};

QTEST_MAIN(ArtworkTest)
#include "test_artwork.moc"
