/*
 * Checks PdfGenerator by saving meshes to PDF, parsing each sheet with PdfPage and comparing its
 * paths, texts, images and drawing order with values worked out by hand in device units of 1200
 * per inch. The write helper gives every save a fresh numbered file in one temporary directory,
 * and all cases share the generator made in initTestCase, so several cases also check that no
 * state carries from one sheet to the next. The Drawing rows built by addDrawings feed four
 * data-driven checks: rods, dimension lines, arrowheads and dimension texts. Other cases run
 * pdfinfo, pdffonts and pdftotext through QProcess to check the page size, the fonts and where
 * words land. The last group covers files: names used exactly as given, failure reasons that match
 * the system's error text, full devices and file systems, and replacing an older file while
 * keeping its permissions.
 */
#include "fulldisk.h"
#include "mesh.h"
#include "pdfgenerator.h"
#include "pdfpage.h"

#include <QDir>
#include <QPixmap>
#include <QProcess>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {
// Device units of the page's text sizes: "Times" at 6, 8, 10, 11, 15 and 16 points.
const double Size6 = 100;
const double Size8 = 133;
const double Size10 = 167;
const double Size11 = 183;
const double Size15 = 250;
const double Size16 = 267;

// Compared exactly with the colours parsed from the sheet, so these fractions must be the ones the
// page reports.
const QColor Black = QColor::fromRgbF(0, 0, 0);
const QColor Blue = QColor::fromRgbF(0, 0, 1);

// The default mesh's line; titleBlockValuesFollowTheMesh expects the same layout, with the four
// spaces, after the values change.
const QString DiametersLine = QStringLiteral("Średnica prętów: 6 x 6    Oczko: 150 x 150");

// Direction -1 stands for the diagonal arrowhead.
struct Tip
{
    // 0 and 1 point toward smaller and larger x, 2 and 3 toward smaller and larger y; see
    // arrowheadPolygon.
    int direction;
    QPoint point;
};

// Start is compared exactly after conversion to QPointF, so it must be the whole-unit point the
// page reports.
struct DimensionText
{
    QString text;
    QPoint start;
};

// The expected drawing of one mesh, worked out by hand from its values.
struct Drawing
{
    // Length and width go through makeMesh, and scale is the N expected in the printed "1:N".
    double length;
    double width;
    int scale;
    // Rods list the transverse rods (vertical, one per x) before the longitudinal ones, and tips
    // run parallel to the filled paths on the page.
    QVector<QLine> rods;
    QVector<QLine> dimensionLines;
    QVector<Tip> tips;
    QVector<DimensionText> texts;
};

// Builds the closed outline tip, corner, corner, tip. The corners sit 150 units back from the tip
// and 40 to either side. Direction 2 puts them at y + 150, so the arrow points toward smaller y,
// which is up the sheet. The diagonal turns that shape 45 degrees: a ≈ 106.07 and b ≈ 28.28 give
// corners near (x + 134.35, y + 77.78) and (x + 77.78, y + 134.35), so it points toward smaller x
// and y.
QPolygonF arrowheadPolygon(const Tip &tip)
{
    const double x = tip.point.x();
    const double y = tip.point.y();
    const double a = 150 / std::sqrt(2.0);
    const double b = 40 / std::sqrt(2.0);
    QPolygonF corners;
    switch (tip.direction) {
    case 0: corners << QPointF(x + 150, y - 40) << QPointF(x + 150, y + 40); break;
    case 1: corners << QPointF(x - 150, y - 40) << QPointF(x - 150, y + 40); break;
    case 2: corners << QPointF(x + 40, y + 150) << QPointF(x - 40, y + 150); break;
    case 3: corners << QPointF(x + 40, y - 150) << QPointF(x - 40, y - 150); break;
    default: corners << QPointF(x + a + b, y + a - b) << QPointF(x + a - b, y + a + b); break;
    }
    return QPolygonF() << QPointF(x, y) << corners << QPointF(x, y);
}

// Point order matters and each pair may be at most 0.01 units apart, which absorbs the rounding of
// coordinates written to the file.
bool samePolygon(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (QLineF(a.at(i), b.at(i)).length() > 0.01)
            return false;
    }
    return true;
}

// QPolygonF(QRectF) yields the five corners of a closed rectangle, so this compares all four
// corners with the same tolerance.
bool sameRect(const QRectF &a, const QRectF &b)
{
    return samePolygon(QPolygonF(a), QPolygonF(b));
}

// QLineF::toLine rounds each coordinate to the nearest integer, so expected lines hold rounded
// values, not truncated ones.
QLine toLine(const QLineF &line)
{
    return line.toLine();
}

// The system's words for an error number, as Qt reports it.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A tool that is missing, runs longer than 20 seconds or exits non-zero yields an empty string.
// The checks that follow then fail and print that empty output instead of crashing.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

// Lets QTest data columns and QFETCH carry a Drawing.
Q_DECLARE_METATYPE(Drawing)

class TestPdfGenerator : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before the other slots, and the rest in the order they are
    // declared.
    void initTestCase();

    void point_data();
    void point();

    void page();
    void strokes();
    void frameAndTitleBlockLines_data();
    void frameAndTitleBlockLines();
    void titleBlockTexts_data();
    void titleBlockTexts();
    void titleBlockValuesFollowTheMesh();
    void logos();

    void chooseScale_data();
    void chooseScale();
    void rods_data();
    void rods();
    void dimensionLines_data();
    void dimensionLines();
    void arrowheads_data();
    void arrowheads();
    void dimensionTexts_data();
    void dimensionTexts();
    void diameterTextsAndArrowheadsInOrder();
    void longOverhangInsideFrame();

    void sameMeshSameSheet();
    void fileName_data();
    void fileName();
    void unwritablePlace();
    void fullDisk();
    void fullFileSystem_data();
    void fullFileSystem();
    void replacesOlderFile();

private:
    // Defines the same Drawing rows for the rods, dimension lines, arrowheads and dimension texts
    // cases.
    void addDrawings();
    bool write(const Mesh &mesh, PdfPage &page);
    static bool makeMesh(Mesh &mesh, double length, double width);

    // Holds every file write() makes. It is removed, with its contents, when the test object is
    // destroyed.
    QTemporaryDir dir;
    QScopedPointer<PdfGenerator> generator;
    // Numbers write()'s files, so no case reads a sheet left by an earlier one.
    int fileCount = 0;
};

void TestPdfGenerator::initTestCase()
{
    // The table exists before any generator and holds zeros until one is made.
    QCOMPARE(::point(7), QPoint(0, 0));
    QVERIFY(dir.isValid());
    // The one generator serves every case that follows, which lets later cases catch state left by
    // earlier saves or failures.
    generator.reset(new PdfGenerator);
}

// The width is set only if the length was accepted; false means one of the setters refused its
// value.
bool TestPdfGenerator::makeMesh(Mesh &mesh, double length, double width)
{
    return mesh.setLength(length) && mesh.setWidth(width);
}

// savePdf takes a pointer to a modifiable mesh, so the const argument is copied; this also lets
// callers pass a temporary Mesh().
bool TestPdfGenerator::write(const Mesh &meshValue, PdfPage &page)
{
    Mesh mesh = meshValue;
    const QString fileName = dir.filePath(QString("sheet%1.pdf").arg(++fileCount));
    // The && skips load() when saving fails, so a false result covers both a failed save and an
    // unreadable sheet.
    return generator->savePdf(&mesh, fileName) && page.load(fileName);
}

void TestPdfGenerator::point_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("expected");

    // Expected device points for indexes 0 to 30, which are the corners the title block's lines
    // and texts are measured from.
    const QVector<QPoint> table = {
        { 5628, 7508 },  { 8395, 7508 },  { 12777, 7508 }, { 13699, 7508 }, { 8395, 8430 },
        { 10239, 8430 }, { 11622, 8430 }, { 12775, 8430 }, { 13699, 8430 }, { 8395, 8661 },
        { 9317, 8661 },  { 10239, 8661 }, { 10930, 8661 }, { 11622, 8661 }, { 8395, 8891 },
        { 9317, 8891 },  { 10239, 8891 }, { 10930, 8891 }, { 11622, 8891 }, { 12775, 8891 },
        { 8395, 9122 },  { 9317, 9122 },  { 10239, 9122 }, { 10930, 9122 }, { 11622, 9122 },
        { 5628, 9399 },  { 8395, 9399 },  { 11622, 9399 }, { 12777, 9399 }, { 13699, 9399 },
        { 5628, 9583 },
    };
    for (int i = 0; i < table.size(); ++i)
        QTest::addRow("%d", i) << i << table.at(i);
    // Indexes outside 0..30 on either side must give (0, 0) rather than reading past the table.
    QTest::newRow("below the table") << -1 << QPoint(0, 0);
    QTest::newRow("past the table") << 31 << QPoint(0, 0);
    QTest::newRow("far past the table") << 1000 << QPoint(0, 0);
}

// Points 7 and 19 add four offsets converted one by one, points 2 and 28
// their sum converted at once: they lie two units apart.
void TestPdfGenerator::point()
{
    QFETCH(int, index);
    QFETCH(QPoint, expected);
    QCOMPARE(::point(index), expected);
}

void TestPdfGenerator::page()
{
    const QString fileName = dir.filePath("page.pdf");
    Mesh mesh;
    QVERIFY(generator->savePdf(&mesh, fileName));

    // pdfinfo reports the page count and size; 842 x 595 points is A4 lying on its long side.
    const QString info = run("pdfinfo", { fileName });
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains("Page size:       842 x 595 pts (A4)"), qPrintable(info));

    // 1200 units to the inch, the origin at the printable area's corner 10 pt
    // inside the page: the frame fills that area exactly.
    PdfPage sheet;
    QVERIFY(sheet.load(fileName));
    const auto near = [](const QPointF &a, const QPointF &b) {
        return QLineF(a, b).length() < 0.01;
    };
    // 1200 units make 72 points, so one unit is 0.06 pt, and y is flipped because PDF y grows
    // upward. Worked: (13699, 9583) maps to 10.02 + 821.94 = 831.96 and 584.98 − 574.98 = 10.0.
    QVERIFY(near(sheet.pageMatrix.map(QPointF(0, 0)), QPointF(10.02, 584.98)));
    QVERIFY(near(sheet.pageMatrix.map(QPointF(1200, 0)), QPointF(82.02, 584.98)));
    QVERIFY(near(sheet.pageMatrix.map(QPointF(0, 1200)), QPointF(10.02, 512.98)));
    QVERIFY(near(sheet.pageMatrix.map(QPointF(13699, 9583)), QPointF(831.96, 10.0)));

    // pdffonts prints two header lines, a column title and a rule, before one line per font; hence
    // at least three lines and mid(2).
    const QStringList fonts = run("pdffonts", { fileName }).split('\n', Qt::SkipEmptyParts);
    QVERIFY(fonts.size() >= 3);
    for (const QString &font : fonts.mid(2)) {
        // Every font of the sheet is upright and of normal weight.
        QVERIFY2(!font.section(' ', 0, 0).contains(
                         QRegularExpression("bold|italic|oblique|black|heavy",
                                            QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(font));
        // Matches the last five columns (emb, sub, uni, object and generation numbers); the first
        // yes/no column says whether the font is embedded.
        const QRegularExpressionMatch m =
                QRegularExpression("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")
                        .match(font);
        QVERIFY2(m.hasMatch(), qPrintable(font));
        QVERIFY2(m.captured(1) == "yes", qPrintable("not embedded: " + font));
    }

    // With -layout the words of one text stay together on a line, so each phrase can be searched
    // as a whole.
    const QString text = run("pdftotext", { "-layout", fileName, "-" });
    for (const QString &expected :
         { QString("SIATKA DO ZBROJENIA BETONU"), QString("Wymiary [mm]"),
           QString("Ilość prętów"), QString("Masa [kg]±2%"), QString("Podziałka"), QString("1:20"),
           QString("Średnica prętów: 6 x 6"), QString("Oczko: 150 x 150"), QString("7.73") })
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
}

// All three pens stroke with square caps and bevel joins.
void TestPdfGenerator::strokes()
{
    PdfPage page;
    QVERIFY(write(Mesh(), page));
    // Only stroked paths count. For the default mesh, 22 rods are 15 transverse and 7
    // longitudinal, the counts its title block prints.
    int stroked = 0;
    for (const PdfPage::Path &path : page.paths) {
        if (path.filled)
            continue;
        ++stroked;
        QCOMPARE(path.cap, 2);
        QCOMPARE(path.join, 2);
    }
    // Frame, title block, rods, dimension lines and arrowhead outlines.
    QCOMPARE(stroked, 4 + 14 + 22 + 26 + 18);
}

void TestPdfGenerator::frameAndTitleBlockLines_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("index");

    // Each line's points are compared in drawing order, so the frame must be drawn clockwise: top,
    // right, bottom back to x = 0, then left up.
    QTest::newRow("frame top") << QLine(0, 0, 13699, 0) << 20.0 << 0;
    QTest::newRow("frame right") << QLine(13699, 0, 13699, 9583) << 20.0 << 1;
    QTest::newRow("frame bottom") << QLine(13699, 9583, 0, 9583) << 20.0 << 2;
    QTest::newRow("frame left") << QLine(0, 9583, 0, 0) << 20.0 << 3;
    QTest::newRow("block top") << QLine(5628, 7508, 13699, 7508) << 20.0 << 4;
    QTest::newRow("under title") << QLine(8395, 8430, 13699, 8430) << 20.0 << 5;
    QTest::newRow("material over weight") << QLine(11622, 8891, 12775, 8891) << 20.0 << 6;
    QTest::newRow("under groups") << QLine(8395, 9122, 11622, 9122) << 20.0 << 7;
    QTest::newRow("credits top") << QLine(5628, 9399, 13699, 9399) << 20.0 << 8;
    // The four thin lines inside the dimension and count cells are 10 wide; every other title
    // block line is 20.
    QTest::newRow("under headings") << QLine(8395, 8661, 11622, 8661) << 10.0 << 9;
    QTest::newRow("between rows") << QLine(8395, 8891, 11622, 8891) << 10.0 << 10;
    QTest::newRow("block left") << QLine(5628, 7508, 5628, 9583) << 20.0 << 11;
    QTest::newRow("left cell right") << QLine(8395, 7508, 8395, 9399) << 20.0 << 12;
    QTest::newRow("between groups") << QLine(10239, 8430, 10239, 9122) << 20.0 << 13;
    QTest::newRow("material left") << QLine(11622, 8430, 11622, 9399) << 20.0 << 14;
    QTest::newRow("scale left") << QLine(12777, 7508, 12777, 9399) << 20.0 << 15;
    QTest::newRow("dimension labels") << QLine(9317, 8661, 9317, 9122) << 10.0 << 16;
    QTest::newRow("count labels") << QLine(10930, 8661, 10930, 9122) << 10.0 << 17;
}

// The sheet begins with the frame and the title block's lines, in this order.
void TestPdfGenerator::frameAndTitleBlockLines()
{
    QFETCH(QLine, line);
    QFETCH(double, width);

    QFETCH(int, index);

    PdfPage page;
    QVERIFY(write(Mesh(), page));
    // Fails cleanly when the page holds fewer paths than expected instead of reading out of range.
    QVERIFY(index < page.paths.size());
    const PdfPage::Path &path = page.paths.at(index);
    QVERIFY(!path.filled);
    QCOMPARE(path.points.size(), 2);
    // The rounded line must equal the expected one, direction included.
    QCOMPARE(toLine(QLineF(path.points.at(0), path.points.at(1))), line);
    QCOMPARE(path.width, width);
    QCOMPARE(path.color, Black);
}

void TestPdfGenerator::titleBlockTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("index");

    int index = 0;
    // The row index is taken from the counter, so the order of these calls is the order the texts
    // must have on the page.
    const auto row = [&index](const char *tag, const QString &text, int x, int y, double size) {
        QTest::newRow(tag) << text << QPoint(x, y) << size << index++;
    };
    row("length label", "długość", 8445, 8801, Size6);
    row("width label", "szerokość", 8445, 9031, Size6);
    row("longitudinal label", "wzdłużnych", 10289, 8801, Size6);
    row("transverse label", "poprzecznych", 10289, 9031, Size6);
    row("credits",
        "Program Kravelo opracował Zespół Kravelo dla Zelvra Sp. z o.o., "
        "do pobrania: https://kravelo.zelvra.example",
        6328, 9514, Size6);
    row("dimensions heading", "Wymiary [mm]", 8775, 8590, Size10);
    row("counts heading", "Ilość prętów", 10489, 8590, Size10);
    row("material label", "Materiał", 11922, 8620, Size10);
    row("material", "Zelvra B500A", 11812, 8810, Size10);
    row("weight label", "Masa [kg]±2%", 11652, 9081, Size10);
    row("department 1", "Dział Produkcji Siatek", 6728, 8858, Size10);
    row("department 2", "Zbrojeniowych", 6728, 9008, Size10);
    row("telephone 1", "tel. +48 00 000 00 00", 6728, 9158, Size10);
    row("telephone 2", "+48 00 000 00 01", 6993, 9308, Size10);
    row("scale label", "Podziałka", 12877, 7708, Size10);
    row("sheet label", "Arkusz", 12975, 8630, Size10);
    row("group", "Grupa", 7228, 7758, Size11);
    row("company", "Zelvra Sp. z o.o.", 6828, 8008, Size11);
    row("street", "ul. Wzorowa 1", 7078, 8258, Size11);
    row("town", "00-000 Przykładowo", 6728, 8508, Size11);
    row("title", "SIATKA DO ZBROJENIA BETONU", 8545, 8008, Size15);
    row("sheet size", "A4", 13075, 9030, Size16);
    // The values from here on come from the default mesh, 2400 x 1200 with 7 and 15 rods; the
    // credits row above is fixed text.
    row("length", "2400", 9367, 8801, Size6);
    row("width", "1200", 9367, 9031, Size6);
    row("longitudinal count", "7", 10980, 8801, Size6);
    row("transverse count", "15", 10980, 9031, Size6);
    row("diameters and spacings", DiametersLine, 8445, 9302, Size8);
    row("weight", "7.73", 12072, 9271, Size10);
    row("scale", "1:20", 12977, 8108, Size16);
}

// The title block's texts come first on the page, in the order of the rows,
// every one black.
void TestPdfGenerator::titleBlockTexts()
{
    QFETCH(QString, text);
    QFETCH(QPoint, start);
    QFETCH(double, size);
    QFETCH(int, index);

    PdfPage page;
    QVERIFY(write(Mesh(), page));
    // 29 title block texts plus the 10 dimension texts that follow them.
    QCOMPARE(page.texts.size(), 39);
    const PdfPage::Text &found = page.texts.at(index);
    QCOMPARE(found.text, text);
    QCOMPARE(found.start, QPointF(start));
    // Sizes are compared exactly against the device-unit constants, so Size6 = 100 is 6 points at
    // 1200 units per inch.
    QCOMPARE(found.size, size);
    QCOMPARE(found.color, Black);
}

void TestPdfGenerator::titleBlockValuesFollowTheMesh()
{
    Mesh mesh;
    // Fractional length, changed diameters and transverse spacing, and one longitudinal rod fewer,
    // so every value the title block prints differs from the default sheet.
    QVERIFY(makeMesh(mesh, 2450.5, 1000));
    mesh.setDiameterLong(2.4);
    mesh.setDiameterTrans(2.4);
    QVERIFY(mesh.setSpacingTrans(100));
    mesh.removeLastLong();

    PdfPage page;
    QVERIFY(write(mesh, page));
    // Texts are found by their exact start point. A missing one shows as "(none)", so the failure
    // message names the gap.
    const auto textAt = [&](int x, int y) {
        const PdfPage::Text *text = page.textAt(QPoint(x, y));
        return text ? text->text : QString("(none)");
    };
    QCOMPARE(textAt(9367, 8801), QString("2450.5"));
    QCOMPARE(textAt(9367, 9031), QString("1000"));
    QCOMPARE(textAt(10980, 8801), QString::number(mesh.rodsLong().size()));
    QCOMPARE(textAt(10980, 9031), QString::number(mesh.rodsTrans().size()));
    QCOMPARE(textAt(8445, 9302), QString("Średnica prętów: 2.4 x 2.4    Oczko: 150 x 100"));
    // The weight is printed with up to six significant digits, the form QString::number uses with
    // 'g' and 6.
    QCOMPARE(textAt(12072, 9271), QString::number(mesh.weight(), 'g', 6));
    QCOMPARE(textAt(12977, 8108), QString("1:20"));
}

void TestPdfGenerator::logos()
{
    const QPixmap wide(":/pictures/zelvraLogo2.jpg");
    const QPixmap upright(":/pictures/zelvraLogo3.jpg");
    // The logos come from Qt resources. When they are absent the case is skipped instead of
    // failing.
    if (wide.isNull() || upright.isNull())
        QSKIP("the logos are not compiled in");
    // Different pixel sizes are what tell the two images apart in the order checks below.
    QVERIFY(wide.size() != upright.size());

    PdfPage page;
    QVERIFY(write(Mesh(), page));
    QCOMPARE(page.images.size(), 2);
    // The pale wide logo first, then the upright one, each whole.
    QCOMPARE(page.images.at(0).pixels, wide.size());
    QCOMPARE(page.images.at(1).pixels, upright.size());
    // The engine writes the image matrix with a few digits only.
    QVERIFY(sameRect(page.images.at(0).rect, QRectF(1000, 1200, 11000, 5000)));
    QVERIFY(sameRect(page.images.at(1).rect, QRectF(5678, 7558, 1000, 1650)));

    // After the title block and before the mesh, which lies over the pale logo.
    int lastText = -1;
    int firstImage = -1;
    int lastImage = -1;
    int firstRod = -1;
    for (int i = 0; i < page.order.size(); ++i) {
        const PdfPage::Item &item = page.order.at(i);
        // Text 28 is the last title block text, the scale; path 18 follows the 4 frame and 14
        // title block lines and is the first rod.
        if (item.kind == PdfPage::Item::TextItem && item.index == 28)
            lastText = i;
        if (item.kind == PdfPage::Item::ImageItem) {
            if (firstImage < 0)
                firstImage = i;
            lastImage = i;
        }
        if (item.kind == PdfPage::Item::PathItem && item.index == 18)
            firstRod = i;
    }
    QVERIFY(lastText >= 0 && firstRod >= 0);
    // Every image comes after the last title block text and before the first rod.
    QVERIFY(lastText < firstImage);
    QVERIFY(lastImage < firstRod);
}

void TestPdfGenerator::chooseScale_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("scale");

    QTest::newRow("default mesh") << 2400.0 << 1200.0 << 20;
    QTest::newRow("long mesh, length column") << 6000.0 << 2400.0 << 40;
    QTest::newRow("wide mesh, width column") << 1000.0 << 1200.0 << 20;
    QTest::newRow("narrow mesh, length column") << 1000.0 << 400.0 << 10;
    // A length that reaches a bound exactly already takes the larger scale: 1800 gives 1:20, one
    // less gives 1:10. The width rows show the same for 1000 and 999.
    QTest::newRow("length on a bound") << 1800.0 << 800.0 << 20;
    QTest::newRow("length below a bound") << 1799.0 << 800.0 << 10;
    QTest::newRow("width on a bound") << 1000.0 << 1000.0 << 20;
    QTest::newRow("width below a bound") << 1000.0 << 999.0 << 10;
    QTest::newRow("width on the lowest bound it reaches") << 300.0 << 200.0 << 3;
    // Both sides give the same ratio here, and the length decides the scale.
    QTest::newRow("equal ratios take the length column") << 5400.0 << 2700.0 << 40;
    QTest::newRow("length below the last bound") << 12599.0 << 3000.0 << 70;
    QTest::newRow("length on the last bound") << 12600.0 << 3000.0 << 80;
    // A width beyond every bound keeps the largest scale, 1:80.
    QTest::newRow("width past every bound") << 7000.0 << 7000.0 << 80;
}

// The scale decides the printed 1:N and where the first transverse rod lies;
// one generator serves all rows, so each sheet is independent of the last.
void TestPdfGenerator::chooseScale()
{
    QFETCH(double, length);
    QFETCH(double, width);
    QFETCH(int, scale);

    Mesh mesh;
    QVERIFY(makeMesh(mesh, length, width));
    PdfPage page;
    QVERIFY(write(mesh, page));

    const PdfPage::Text *text = page.textAt(QPoint(12977, 8108));
    QVERIFY(text);
    QCOMPARE(text->text, "1:" + QString::number(scale));

    // The longitudinal rods are centred; the first transverse rod lies the
    // first overhang to the right of their left ends.
    const double k = 48.42 / scale;
    const double x = (13699 - length * k) / 2 + mesh.overhangLong1() * k;
    const double y = (7513 - width * k) / 2;
    // Thick black lines in drawing order: the 4 frame lines, the 10 thick title block lines, then
    // the rods.
    const QVector<QLine> thick = [&] {
        QVector<QLine> lines;
        for (const QLineF &line : page.lines(20, Black))
            lines.append(toLine(line));
        return lines;
    }();
    QCOMPARE(thick.value(0), QLine(0, 0, 13699, 0));
    QCOMPARE(thick.value(3), QLine(0, 9583, 0, 0));
    // Index 14 is the first rod drawn, the first transverse rod.
    QCOMPARE(thick.value(14), QLine(int(x), int(y), int(x), int(y + width * k)));
}

void TestPdfGenerator::addDrawings()
{
    QTest::addColumn<Drawing>("drawing");

    Drawing standard;
    standard.length = 2400;
    standard.width = 1200;
    standard.scale = 20;
    // 15 transverse rods about 363 units apart, since 150 · 2.421 ≈ 363.15. Each position is
    // rounded on its own, so the gaps alternate between 363 and 364.
    for (int x : { 4065, 4428, 4791, 5154, 5517, 5881, 6244, 6607, 6970, 7333, 7696, 8059, 8423,
                   8786, 9149 })
        standard.rods << QLine(x, 2303, x, 5209);
    // 7 longitudinal rods running 3944 to 9754, the 5810 units the 2400 length takes at 1:20.
    for (int y : { 2424, 2788, 3151, 3514, 3877, 4240, 4603 })
        standard.rods << QLine(3944, y, 9754, y);
    // Expected order: the width dimension, the length dimension, the transverse overhangs, the
    // longitudinal overhangs, both spacings, then the two diagonal diameter leaders.
    standard.dimensionLines = {
        { 2994, 2303, 2994, 5209 }, { 2944, 2303, 4015, 2303 }, { 2944, 5209, 4015, 5209 },
        { 3944, 1453, 9754, 1453 }, { 3944, 2374, 3944, 1403 }, { 9754, 2374, 9754, 1403 },
        { 10104, 2003, 10104, 2724 }, { 9199, 2303, 10154, 2303 }, { 9804, 2424, 10154, 2424 },
        { 10104, 4303, 10104, 5509 }, { 9804, 4603, 10154, 4603 }, { 9199, 5209, 10154, 5209 },
        { 3644, 1953, 4365, 1953 }, { 4065, 2253, 4065, 1903 }, { 8849, 1953, 10054, 1953 },
        { 9149, 2253, 9149, 1903 }, { 3594, 3214, 3594, 4177 }, { 3894, 3514, 3544, 3514 },
        { 3894, 3877, 3544, 3877 }, { 6307, 1953, 7270, 1953 }, { 6607, 2253, 6607, 1903 },
        { 6970, 2253, 6970, 1903 }, { 6657, 5259, 7057, 5659 }, { 7057, 5659, 7457, 5659 },
        { 9804, 3564, 10204, 3964 }, { 10204, 3964, 10604, 3964 },
    };
    // The 16 straight tips close the dimension lines at each end; the two diagonal tips start the
    // diameter leaders.
    standard.tips = {
        { 2, { 2994, 2303 } }, { 3, { 2994, 5209 } }, { 0, { 3944, 1453 } }, { 1, { 9754, 1453 } },
        { 3, { 10104, 2303 } }, { 2, { 10104, 2424 } }, { 3, { 10104, 4603 } }, { 2, { 10104, 5209 } },
        { 1, { 3944, 1953 } }, { 0, { 4065, 1953 } }, { 1, { 9149, 1953 } }, { 0, { 9754, 1953 } },
        { 3, { 3594, 3514 } }, { 2, { 3594, 3877 } }, { 1, { 6607, 1953 } }, { 0, { 6970, 1953 } },
        { -1, { 6657, 5259 } }, { -1, { 9804, 3564 } },
    };
    // Width, length, the two transverse overhangs, the two longitudinal overhangs, the two
    // spacings, then the transverse and longitudinal diameters.
    standard.texts = {
        { "1200", { 2494, 3701 } }, { "2400", { 6599, 1403 } }, { "50", { 10234, 2419 } },
        { "250", { 10234, 4961 } }, { "50", { 3314, 2008 } }, { "250", { 10134, 2008 } },
        { "150", { 3214, 3750 } }, { "150", { 6623, 1793 } }, { "6", { 7537, 5714 } },
        { "6", { 10684, 4019 } },
    };
    QTest::newRow("default mesh") << standard;

    // Two rods each way: the spacings and leaders sit at rod 0; scale 1:3.
    Drawing twoRods;
    twoRods.length = 300;
    twoRods.width = 200;
    twoRods.scale = 3;
    // At 1:3, k = 16.14, so the 300 length spans 4842 units, from 4428 to 9270.
    twoRods.rods = { { 5235, 2142, 5235, 5370 },
                     { 7656, 2142, 7656, 5370 },
                     { 4428, 2949, 9270, 2949 },
                     { 4428, 5370, 9270, 5370 } };
    // The second transverse overhang is 0, so its extension line falls on the other overhang's
    // line and both appear in full.
    twoRods.dimensionLines = {
        { 3478, 2142, 3478, 5370 }, { 3428, 2142, 5185, 2142 }, { 3428, 5370, 5185, 5370 },
        { 4428, 1292, 9270, 1292 }, { 4428, 2899, 4428, 1242 }, { 9270, 2899, 9270, 1242 },
        { 9620, 1842, 9620, 3249 }, { 7706, 2142, 9670, 2142 }, { 9320, 2949, 9670, 2949 },
        { 9620, 5070, 9620, 5670 }, { 9320, 5370, 9670, 5370 }, { 7706, 5370, 9670, 5370 },
        { 4128, 1792, 5535, 1792 }, { 5235, 2092, 5235, 1742 }, { 7356, 1792, 9570, 1792 },
        { 7656, 2092, 7656, 1742 }, { 4078, 2649, 4078, 5670 }, { 4378, 2949, 4028, 2949 },
        { 4378, 5370, 4028, 5370 }, { 4935, 1792, 7956, 1792 }, { 5235, 2092, 5235, 1742 },
        { 7656, 2092, 7656, 1742 }, { 5285, 5420, 5685, 5820 }, { 5685, 5820, 6085, 5820 },
        { 9320, 2999, 9720, 3399 }, { 9720, 3399, 10120, 3399 },
    };
    // The zero overhang puts both of its tips on the same point, (9620, 5370).
    twoRods.tips = {
        { 2, { 3478, 2142 } }, { 3, { 3478, 5370 } }, { 0, { 4428, 1292 } }, { 1, { 9270, 1292 } },
        { 3, { 9620, 2142 } }, { 2, { 9620, 2949 } }, { 3, { 9620, 5370 } }, { 2, { 9620, 5370 } },
        { 1, { 4428, 1792 } }, { 0, { 5235, 1792 } }, { 1, { 7656, 1792 } }, { 0, { 9270, 1792 } },
        { 3, { 4078, 2949 } }, { 2, { 4078, 5370 } }, { 1, { 5235, 1792 } }, { 0, { 7656, 1792 } },
        { -1, { 5285, 5420 } }, { -1, { 9320, 2999 } },
    };
    // The zero overhang is still printed, as "0".
    twoRods.texts = {
        { "200", { 3103, 3701 } }, { "300", { 6724, 1242 } }, { "50", { 9750, 2601 } },
        { "0", { 9750, 5425 } }, { "50", { 3798, 1847 } }, { "100", { 9650, 1847 } },
        { "150", { 3698, 4215 } }, { "150", { 6281, 1632 } }, { "6", { 6165, 5875 } },
        { "6", { 10200, 3454 } },
    };
    QTest::newRow("two rods each way") << twoRods;

    // A seven-character length text stands 3 x 125 left of the middle.
    Drawing longText = standard;
    longText.length = 2400.25;
    longText.rods.clear();
    for (int x : { 4065, 4428, 4791, 5154, 5517, 5880, 6243, 6607, 6970, 7333, 7696, 8059, 8422,
                   8785, 9149 })
        longText.rods << QLine(x, 2303, x, 5209);
    for (int y : { 2424, 2788, 3151, 3514, 3877, 4240, 4603 })
        longText.rods << QLine(3943, y, 9755, y);
    longText.dimensionLines = {
        { 2993, 2303, 2993, 5209 }, { 2943, 2303, 4015, 2303 }, { 2943, 5209, 4015, 5209 },
        { 3943, 1453, 9755, 1453 }, { 3943, 2374, 3943, 1403 }, { 9755, 2374, 9755, 1403 },
        { 10105, 2003, 10105, 2724 }, { 9199, 2303, 10155, 2303 }, { 9805, 2424, 10155, 2424 },
        { 10105, 4303, 10105, 5509 }, { 9805, 4603, 10155, 4603 }, { 9199, 5209, 10155, 5209 },
        { 3643, 1953, 4365, 1953 }, { 4065, 2253, 4065, 1903 }, { 8849, 1953, 10055, 1953 },
        { 9149, 2253, 9149, 1903 }, { 3593, 3214, 3593, 4177 }, { 3893, 3514, 3543, 3514 },
        { 3893, 3877, 3543, 3877 }, { 6307, 1953, 7270, 1953 }, { 6607, 2253, 6607, 1903 },
        { 6970, 2253, 6970, 1903 }, { 6657, 5259, 7057, 5659 }, { 7057, 5659, 7457, 5659 },
        { 9805, 3564, 10205, 3964 }, { 10205, 3964, 10605, 3964 },
    };
    longText.tips = {
        { 2, { 2993, 2303 } }, { 3, { 2993, 5209 } }, { 0, { 3943, 1453 } }, { 1, { 9755, 1453 } },
        { 3, { 10105, 2303 } }, { 2, { 10105, 2424 } }, { 3, { 10105, 4603 } }, { 2, { 10105, 5209 } },
        { 1, { 3943, 1953 } }, { 0, { 4065, 1953 } }, { 1, { 9149, 1953 } }, { 0, { 9755, 1953 } },
        { 3, { 3593, 3514 } }, { 2, { 3593, 3877 } }, { 1, { 6607, 1953 } }, { 0, { 6970, 1953 } },
        { -1, { 6657, 5259 } }, { -1, { 9805, 3564 } },
    };
    // Only the length and the second longitudinal overhang pick up the fraction; both print it as
    // given.
    longText.texts = {
        { "1200", { 2493, 3701 } }, { "2400.25", { 6474, 1403 } }, { "50", { 10235, 2419 } },
        { "250", { 10235, 4961 } }, { "50", { 3313, 2008 } }, { "250.25", { 10135, 2008 } },
        { "150", { 3213, 3750 } }, { "150", { 6623, 1793 } }, { "6", { 7537, 5714 } },
        { "6", { 10685, 4019 } },
    };
    QTest::newRow("seven-character length") << longText;
}

void TestPdfGenerator::rods_data()
{
    addDrawings();
}

// The rods are the thick black lines after the frame and the title block.
void TestPdfGenerator::rods()
{
    QFETCH(Drawing, drawing);
    Mesh mesh;
    QVERIFY(makeMesh(mesh, drawing.length, drawing.width));
    PdfPage page;
    QVERIFY(write(mesh, page));

    QVector<QLine> rods;
    // Skips the 14 thick frame and title block lines, so what remains is exactly the rods.
    for (const QLineF &line : page.lines(20, Black).mid(14))
        rods.append(toLine(line));
    QCOMPARE(rods, drawing.rods);
    const PdfPage::Text *scale = page.textAt(QPoint(12977, 8108));
    QVERIFY(scale);
    QCOMPARE(scale->text, "1:" + QString::number(drawing.scale));
}

void TestPdfGenerator::dimensionLines_data()
{
    addDrawings();
}

// Dimension, extension and leader lines, blue and 15 wide, in drawing order.
void TestPdfGenerator::dimensionLines()
{
    QFETCH(Drawing, drawing);
    Mesh mesh;
    QVERIFY(makeMesh(mesh, drawing.length, drawing.width));
    PdfPage page;
    QVERIFY(write(mesh, page));

    QVector<QLine> lines;
    // Only paths of width 15 and pure blue are taken, which leaves out the thick rods and the
    // black title block lines.
    for (const QLineF &line : page.lines(15, Blue))
        lines.append(toLine(line));
    QCOMPARE(lines, drawing.dimensionLines);
}

void TestPdfGenerator::arrowheads_data()
{
    addDrawings();
}

// Each arrowhead is outlined with the dimension pen, then filled blue.
void TestPdfGenerator::arrowheads()
{
    QFETCH(Drawing, drawing);
    Mesh mesh;
    QVERIFY(makeMesh(mesh, drawing.length, drawing.width));
    PdfPage page;
    QVERIFY(write(mesh, page));

    // Filled paths occur only for arrowheads, so their order gives the tips in drawing order.
    QVector<int> filled;
    for (int i = 0; i < page.paths.size(); ++i) {
        if (page.paths.at(i).filled)
            filled.append(i);
    }
    QCOMPARE(filled.size(), drawing.tips.size());
    for (int n = 0; n < filled.size(); ++n) {
        const QPolygonF expected = arrowheadPolygon(drawing.tips.at(n));
        const PdfPage::Path &fill = page.paths.at(filled.at(n));
        // Each fill must be preceded directly by its own outline, with the same points.
        const PdfPage::Path &outline = page.paths.at(filled.at(n) - 1);
        QVERIFY2(samePolygon(fill.points, expected), qPrintable(QString("arrowhead %1").arg(n)));
        QCOMPARE(fill.color, Blue);
        QVERIFY(!outline.filled);
        QVERIFY(samePolygon(outline.points, expected));
        QCOMPARE(outline.color, Blue);
        QCOMPARE(outline.width, 15.0);
    }
}

void TestPdfGenerator::dimensionTexts_data()
{
    addDrawings();
}

// The ten dimension texts follow the title block's, black, "Times" 11 points.
void TestPdfGenerator::dimensionTexts()
{
    QFETCH(Drawing, drawing);
    Mesh mesh;
    QVERIFY(makeMesh(mesh, drawing.length, drawing.width));
    PdfPage page;
    QVERIFY(write(mesh, page));

    // The dimension texts must be the last texts on the page, right after the 29 title block
    // texts.
    QCOMPARE(page.texts.size(), 29 + drawing.texts.size());
    for (int n = 0; n < drawing.texts.size(); ++n) {
        const PdfPage::Text &text = page.texts.at(29 + n);
        QCOMPARE(text.text, drawing.texts.at(n).text);
        QCOMPARE(text.start, QPointF(drawing.texts.at(n).start));
        QCOMPARE(text.size, Size11);
        QCOMPARE(text.color, Black);
    }
}

// The transverse diameter draws its arrowhead before its text, the
// longitudinal one its text before its arrowhead, which ends the sheet.
void TestPdfGenerator::diameterTextsAndArrowheadsInOrder()
{
    PdfPage page;
    QVERIFY(write(Mesh(), page));
    const QVector<PdfPage::Item> &order = page.order;
    // The checks below reach seven items back from the end.
    QVERIFY(order.size() >= 7);

    // The sheet ends with the longitudinal diameter's arrowhead fill, whose first point is its tip
    // at (9804, 3564).
    const PdfPage::Item last = order.at(order.size() - 1);
    QCOMPARE(last.kind, PdfPage::Item::PathItem);
    QVERIFY(page.paths.at(last.index).filled);
    QCOMPARE(page.paths.at(last.index).points.first(), QPointF(9804, 3564));
    const PdfPage::Item longText = order.at(order.size() - 3);
    QCOMPARE(longText.kind, PdfPage::Item::TextItem);
    QCOMPARE(page.texts.at(longText.index).start, QPointF(10684, 4019));

    // The transverse diameter's fill comes one item before its own text, at (6657, 5259) and
    // (7537, 5714).
    const PdfPage::Item transText = order.at(order.size() - 6);
    QCOMPARE(transText.kind, PdfPage::Item::TextItem);
    QCOMPARE(page.texts.at(transText.index).start, QPointF(7537, 5714));
    const PdfPage::Item transFill = order.at(order.size() - 7);
    QCOMPARE(transFill.kind, PdfPage::Item::PathItem);
    QCOMPARE(page.paths.at(transFill.index).points.first(), QPointF(6657, 5259));
}

// From the default mesh, two transverse rods and a first longitudinal
// overhang of 2250 (the second becomes 0): the rods span the same length, and
// the whole dimensioned drawing stays within the frame.
void TestPdfGenerator::longOverhangInsideFrame()
{
    Mesh mesh;
    // Keeps only the first two transverse rods, so the full length rests on the overhangs and a
    // single spacing.
    while (mesh.rodsTrans().size() > 2)
        mesh.removeLastTrans();
    // Setting the first overhang to 2250 leaves 0 for the second, as the next check confirms, so
    // the drawing's left side reaches far from the rods.
    QVERIFY(mesh.setOverhangLong1(2250));
    QCOMPARE(mesh.overhangLong2(), 0.0);
    const QString fileName = dir.filePath("long-overhang.pdf");
    QVERIFY(generator->savePdf(&mesh, fileName));
    PdfPage page;
    QVERIFY(page.load(fileName));

    const QRectF frame(0, 0, 13699, 9583);
    // Frame, title block, rods, dimension lines, arrowheads outlined and filled.
    QCOMPARE(page.paths.size(), 4 + 14 + 9 + 26 + 2 * 18);
    // Every vertex of every path, rods, leaders and arrowheads included, must lie in the frame.
    for (const PdfPage::Path &path : qAsConst(page.paths)) {
        for (const QPointF &point : path.points)
            QVERIFY2(frame.contains(point), qPrintable(QString("path through (%1, %2)")
                                                       .arg(point.x()).arg(point.y())));
    }
    QCOMPARE(page.texts.size(), 39);
    // The fifth dimension text is the first longitudinal overhang.
    QCOMPARE(page.texts.at(29 + 4).text, QString("2250"));
    for (const PdfPage::Text &text : qAsConst(page.texts))
        QVERIFY2(frame.contains(text.start), qPrintable(text.text));
    // The first longitudinal rod still spans 3944 to 9754, as on the default sheet, so the scale
    // and centring are unchanged.
    QCOMPARE(toLine(page.lines(20, Black).value(14 + 2)), QLine(3944, 2424, 9754, 2424));

    // Each word as poppler lays it out, in points from the top left corner.
    const QString words = run("pdftotext", { "-bbox", fileName, "-" });
    // pdftotext -bbox writes the page size and a box for each word, in points from the top left
    // corner.
    const QRegularExpression pageSize("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"");
    const double pageHeight = pageSize.match(words).captured(2).toDouble();
    QVERIFY(pageHeight > 0);
    const QRectF mapped = page.pageMatrix.mapRect(frame);
    // The frame is mapped to points and flipped to a top-left origin, with 0.01 pt of slack on
    // each side for rounding.
    const QRectF framePoints(mapped.left() - 0.01, pageHeight - mapped.bottom() - 0.01,
                             mapped.width() + 0.02, mapped.height() + 0.02);
    const QRegularExpression word("<word xMin=\"(-?[\\d.]+)\" yMin=\"(-?[\\d.]+)\" "
                                  "xMax=\"(-?[\\d.]+)\" yMax=\"(-?[\\d.]+)\">([^<]*)</word>");
    int count = 0;
    // count grows by one for each word box found; the loop stops when the matches run out.
    for (auto it = word.globalMatch(words); it.hasNext(); ++count) {
        const QRegularExpressionMatch m = it.next();
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        QVERIFY2(framePoints.contains(box), qPrintable(m.captured(5)));
    }
    QVERIFY2(words.contains(">2250</word>"), qPrintable(words));
    // Multi-word texts such as the title split into several words, so a complete sheet yields more
    // than the 39 texts.
    QVERIFY(count > 39);
}

// A sheet depends on its mesh only, not on the sheets written before it.
void TestPdfGenerator::sameMeshSameSheet()
{
    PdfPage first;
    QVERIFY(write(Mesh(), first));
    PdfPage second;
    QVERIFY(write(Mesh(), second));
    // Two saves of equal meshes must give identical content.
    QCOMPARE(second.content, first.content);

    Mesh other;
    QVERIFY(makeMesh(other, 6000, 2400));
    PdfPage changed;
    QVERIFY(write(other, changed));
    // Writing a different mesh in between must neither give the same content nor leave state that
    // changes the next default sheet.
    QVERIFY(changed.content != first.content);

    PdfPage again;
    QVERIFY(write(Mesh(), again));
    QCOMPARE(again.content, first.content);
}

void TestPdfGenerator::fileName_data()
{
    QTest::addColumn<QString>("name");
    // Names without ".pdf", with another extension, with spaces and non-ASCII letters, and with an
    // upper-case extension.
    QTest::newRow("no extension") << "sheet";
    QTest::newRow("other extension") << "sheet.txt";
    QTest::newRow("blank and Polish letters") << "siatka ∅6 łąka";
    QTest::newRow("upper-case extension") << "sheet.PDF";
}

// Whatever the name, the file is a PDF under exactly that name.
void TestPdfGenerator::fileName()
{
    QFETCH(QString, name);
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString fileName = here.filePath(name);
    Mesh mesh;
    QVERIFY(generator->savePdf(&mesh, fileName));

    // Exactly one file under the given name: no ".pdf" added and no other file left in the
    // directory.
    QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList(name));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every PDF file starts with "%PDF-".
    QVERIFY(file.read(5) == "%PDF-");
    file.close();
    PdfPage page;
    QVERIFY(page.load(fileName));
    QCOMPARE(page.texts.size(), 39);
}

// Tests run as root, so a folder that does not exist stands for an
// unwritable place.
void TestPdfGenerator::unwritablePlace()
{
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString fileName = here.filePath("missing/sheet.pdf");
    Mesh mesh;
    QString reason;
    // The reason argument receives the system's text for the error; the missing folder gives
    // ENOENT.
    QVERIFY(!generator->savePdf(&mesh, fileName, &reason));
    QCOMPARE(reason, systemError(ENOENT));
    QVERIFY(!QFile::exists(fileName));
    // A failed save must create nothing, neither the folder nor a partial or temporary file.
    QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());

    // The generator still writes the next sheet.
    PdfPage page;
    QVERIFY(write(Mesh(), page));
}

// The PDF engine does not report write errors; the sheet must still not
// pass for written when it never reached the disk. A device is written in
// place, never replaced by a file.
void TestPdfGenerator::fullDisk()
{
    // Linux's /dev/full fails every write with ENOSPC; systems without it skip the case.
    if (!QFileInfo("/dev/full").isWritable())
        QSKIP("no /dev/full here");
    Mesh mesh;
    QString reason;
    // The save must report failure even though the device accepted the open.
    QVERIFY(!generator->savePdf(&mesh, "/dev/full", &reason));
    QCOMPARE(reason, systemError(ENOSPC));
    QVERIFY(QFileInfo("/dev/full").exists());
    // The device must still be there and must not have been replaced by a regular file.
    QVERIFY(!QFileInfo("/dev/full").isFile());

    PdfPage page;
    QVERIFY(write(Mesh(), page));
}

void TestPdfGenerator::fullFileSystem_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<QString>("name");

    // Zero room makes the first write fail; 16384 bytes let part of the sheet be written before
    // the disk runs out.
    QTest::newRow("full, older file") << qint64(0) << "old.pdf";
    QTest::newRow("full, new name") << qint64(0) << "new.pdf";
    // The sheet is cut short by the disk, part of it written.
    QTest::newRow("nearly full, older file") << qint64(16384) << "old.pdf";
    QTest::newRow("nearly full, new name") << qint64(16384) << "new.pdf";
}

// A save that the disk cannot hold leaves the older file as it was and no
// file of its own.
void TestPdfGenerator::fullFileSystem()
{
    QFETCH(qint64, room);
    QFETCH(QString, name);

    // FullDisk is given the room to leave free. A non-empty why() means it could not be set up
    // here, and the case is skipped.
    FullDisk disk(room);
    if (!disk.why().isEmpty())
        QSKIP(qPrintable(disk.why()));
    // The prepared directory holds only the filler file and the older sheet.
    QCOMPARE(disk.entries(), QStringList({"filler", "old.pdf"}));

    Mesh mesh;
    QString reason;
    // Each row saves either over the older sheet or under a new name.
    QVERIFY(!generator->savePdf(&mesh, disk.filePath(name), &reason));
    QCOMPARE(reason, systemError(ENOSPC));

    // No new, partial or temporary file may remain.
    QCOMPARE(disk.entries(), QStringList({"filler", "old.pdf"}));
    QFile old(disk.filePath("old.pdf"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The older sheet must keep exactly its original bytes.
    QCOMPARE(old.readAll(), disk.oldPdf());
}

// The new sheet takes the older file's place, with its permissions, and
// leaves nothing else behind.
void TestPdfGenerator::replacesOlderFile()
{
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString fileName = here.filePath("sheet.pdf");
    // A small non-PDF file takes the target name first, so the check below shows the sheet
    // replaced it.
    QFile old(fileName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    // Permissions that differ from a new file's usual default, so keeping them can be seen.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(old.setPermissions(permissions));

    Mesh mesh;
    QString reason;
    // On success the reason stays empty.
    QVERIFY(generator->savePdf(&mesh, fileName, &reason));
    QCOMPARE(reason, QString());
    // Hidden entries are listed too, so a hidden temporary file left next to the sheet would fail
    // the check.
    QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList("sheet.pdf"));
    // Owner, group and others; the "user" bits are those of whoever runs the test.
    QCOMPARE(QFileInfo(fileName).permissions() & 0x7077, permissions);
    PdfPage page;
    // The replaced file must parse as a complete sheet with all 39 texts.
    QVERIFY(page.load(fileName));
    QCOMPARE(page.texts.size(), 39);
}

// Builds the application object that QPixmap and QProcess need, then runs the slots in order.
QTEST_MAIN(TestPdfGenerator)
#include "tst_pdfgenerator.moc"
