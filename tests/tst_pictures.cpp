/*
 * Checks the pictures and application icons compiled into the resources against fixed
 * expectations. The ":/pictures" directory must list exactly the names in pictureNames, and each
 * picture must decode at a given size and pixel format, be stored uncompressed and carry no
 * modification time. The logos must also stay within lightness and saturation bounds. When
 * KRAVELO_SOURCE_DIR is set, resource bytes are compared with the files in the source tree;
 * otherwise those comparisons are skipped. The icon tests tie the ":/icons" files to
 * applicationIconSizes and to the icon that applicationIcon() returns.
 */
#include "applicationicon.h"

#include <QtTest>

#include <QImageReader>
#include <QPixmap>
#include <QResource>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void directoryHoldsTheNine();
    void picture_data();
    void picture();
    void storedUncompressedAsCommitted_data();
    void storedUncompressedAsCommitted();
    void registeredInFormatVersionOne();
    void logoShades_data();
    void logoShades();
    void applicationIconSize_data();
    void applicationIconSize();
    void applicationIconHasEverySize();
};

// Drives the directory, compression and modification-time checks. A picture added to the resources
// but not to this list fails directoryHoldsTheNine.
static const QStringList pictureNames = {
    QStringLiteral("up48.png"),        QStringLiteral("down48.png"),
    QStringLiteral("left48.png"),      QStringLiteral("right48.png"),
    QStringLiteral("pdf.png"),         QStringLiteral("zelvraLogo2.jpg"),
    QStringLiteral("zelvraLogo3.jpg"), QStringLiteral("zelvraLogo.jpg"),
    QStringLiteral("pdfPodklad.jpg"),
};

void TestPictures::directoryHoldsTheNine()
{
    // AllEntries also lists subdirectories, so a nested directory would fail the comparison. Both
    // lists are sorted so that listing order does not matter.
    QStringList entries = QDir(QStringLiteral(":/pictures")).entryList(QDir::AllEntries);
    QStringList expected = pictureNames;
    entries.sort();
    expected.sort();
    QCOMPARE(entries, expected);
}

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("imageFormat");

    // Formats are kept as int to match the column type; picture() casts image.format() to int
    // before comparing.
    const int rgba = QImage::Format_ARGB32;
    const int palette = QImage::Format_Indexed8;
    const int colour = QImage::Format_RGB32;
    QTest::newRow("up") << "up48.png" << QByteArray("png") << QSize(48, 48) << rgba;
    QTest::newRow("down") << "down48.png" << QByteArray("png") << QSize(48, 48) << rgba;
    QTest::newRow("left") << "left48.png" << QByteArray("png") << QSize(48, 48) << rgba;
    QTest::newRow("right") << "right48.png" << QByteArray("png") << QSize(48, 48) << rgba;
    QTest::newRow("pdf") << "pdf.png" << QByteArray("png") << QSize(32, 32) << palette;
    QTest::newRow("pale wide logo")
        << "zelvraLogo2.jpg" << QByteArray("jpeg") << QSize(2102, 467) << colour;
    QTest::newRow("upright logo")
        << "zelvraLogo3.jpg" << QByteArray("jpeg") << QSize(179, 282) << colour;
    QTest::newRow("paler wide logo, never loaded")
        << "zelvraLogo.jpg" << QByteArray("jpeg") << QSize(1896, 420) << colour;
    QTest::newRow("blank sheet, never loaded")
        << "pdfPodklad.jpg" << QByteArray("jpeg") << QSize(2092, 1175) << colour;
}

void TestPictures::picture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(int, imageFormat);

    const QString path = ":/pictures/" + name;
    // Checking existence first makes a missing resource fail here, not later as a null pixmap.
    QVERIFY(QFileInfo::exists(path));

    // The users load them this way.
    const QPixmap pixmap(path);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), size);

    // A separate reader exposes the detected format name ("png" or "jpeg") and the decoded QImage
    // format, which the pixmap does not.
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    QCOMPARE(int(image.format()), imageFormat);
    if (imageFormat == QImage::Format_Indexed8)
        QVERIFY(image.colorCount() <= 256);

    if (format == "jpeg") {
        // Baseline frames only, no progressive ones.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is read because the markers are searched for anywhere in it.
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("\xFF\xC0"));
        QVERIFY(!bytes.contains("\xFF\xC2"));
    }
}

void TestPictures::storedUncompressedAsCommitted_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : pictureNames)
        QTest::newRow(qPrintable(name)) << name;
}

void TestPictures::storedUncompressedAsCommitted()
{
    QFETCH(QString, name);

    const QResource resource(":/pictures/" + name);
    QVERIFY(resource.isValid());
    // The compression check comes before the skip, so it runs even without a source tree.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

    const QString sourceDir = qEnvironmentVariable("KRAVELO_SOURCE_DIR");
    if (sourceDir.isEmpty())
        QSKIP("KRAVELO_SOURCE_DIR not set");
    QFile committed(sourceDir + "/pictures/" + name);
    QVERIFY(committed.open(QIODevice::ReadOnly));
    const QByteArray bytes = committed.readAll();
    // Sizes are compared first so that a length mismatch gets its own message. fromRawData wraps
    // the resource bytes for the equality check.
    QCOMPARE(resource.size(), qint64(bytes.size()));
    QVERIFY(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                    int(resource.size())) == bytes);
}

// Format version 1 keeps no modification times; later versions keep the
// files' times.
void TestPictures::registeredInFormatVersionOne()
{
    for (const QString &name : pictureNames) {
        const QResource resource(":/pictures/" + name);
        QVERIFY(resource.isValid());
        // An invalid lastModified means no time was recorded. The failure message carries the
        // picture's name.
        QVERIFY2(!resource.lastModified().isValid(), qPrintable(name));
    }
}

void TestPictures::logoShades_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minLightness");
    QTest::addColumn<bool>("coloured");

    // The wide logos lie as watermarks behind drawings, so they stay pale.
    QTest::newRow("pale wide logo") << "zelvraLogo2.jpg" << 200 << true;
    QTest::newRow("paler wide logo") << "zelvraLogo.jpg" << 225 << false;
    // A minLightness of 0 puts no bound on lightness. "coloured" says whether any pixel's HSL
    // saturation exceeds 40.
    QTest::newRow("upright logo") << "zelvraLogo3.jpg" << 0 << true;
}

void TestPictures::logoShades()
{
    QFETCH(QString, name);
    QFETCH(int, minLightness);
    QFETCH(bool, coloured);

    const QImage image(":/pictures/" + name);
    QVERIFY(!image.isNull());
    // Starting at the extremes, 255 for darkness and 0 for saturation, lets the first pixel set
    // both values. Every pixel is visited: for the 2102 x 467 logo that is 981,634 pixelColor
    // calls.
    int darkest = 255;
    int mostSaturated = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            darkest = qMin(darkest, colour.lightness());
            mostSaturated = qMax(mostSaturated, colour.hslSaturation());
        }
    }
    QVERIFY2(darkest >= minLightness, qPrintable(QString::number(darkest)));
    // The boolean comparison fails both ways: a row marked uncoloured fails if any pixel exceeds
    // 40, and a coloured one fails if none does.
    QCOMPARE(mostSaturated > 40, coloured);
}

// Must stay in ascending order, because applicationIconHasEverySize compares it with a sorted list
// of the available sizes.
static const QList<int> applicationIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

void TestPictures::applicationIconSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : applicationIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Each size is compiled in as the icon theme's file of that size, which the
// desktop entry names.
void TestPictures::applicationIconSize()
{
    QFETCH(int, size);

    const QString path = QStringLiteral(":/icons/%1.png").arg(size);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The corner must be fully transparent and the centre fully opaque; for 16 the centre is pixel
    // (8, 8).
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);

    const QString sourceDir = qEnvironmentVariable("KRAVELO_SOURCE_DIR");
    if (sourceDir.isEmpty())
        QSKIP("KRAVELO_SOURCE_DIR not set");
    // %2 appears twice and takes the size both times, giving for example ".../hicolor/48x48/apps/"
    // followed by applicationId and ".png".
    QFile committed(QStringLiteral("%1/desktop/icons/hicolor/%2x%2/apps/%3.png")
                        .arg(sourceDir).arg(size).arg(QLatin1String(applicationId)));
    QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.fileName()));
    QFile resource(path);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // The resource is read through QFile so that raw bytes are compared, not decoded pixels.
    QVERIFY(resource.readAll() == committed.readAll());
}

void TestPictures::applicationIconHasEverySize()
{
    const QIcon icon = applicationIcon();
    QList<int> sizes;
    // Each available size must be square, and only its width is collected; a duplicate size would
    // make the lists differ.
    for (const QSize &size : icon.availableSizes()) {
        QCOMPARE(size.width(), size.height());
        sizes.append(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, applicationIconSizes);
    // 48 is one of the listed sizes, so the pixmap comes back exactly 48 x 48.
    QCOMPARE(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
