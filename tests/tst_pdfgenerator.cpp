#include "mesh.h"
#include "pdfgenerator.h"
#include "pdfpage.h"

#include <QDir>
#include <QPixmap>
#include <QProcess>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
// Device units of the page's text sizes: "Times" at 6, 8, 10, 11, 15 and 16 points.
const double Size6 = 100;
const double Size8 = 133;
const double Size10 = 167;
const double Size11 = 183;
const double Size15 = 250;
const double Size16 = 267;

const QColor Black = QColor::fromRgbF(0, 0, 0);
const QColor Blue = QColor::fromRgbF(0, 0, 1);

const QString DiametersLine = QStringLiteral("Średnica prętów: 6 x 6    Oczko: 150 x 150");

// Direction -1 stands for the diagonal arrowhead.
struct Tip
{
    int direction;
    QPoint point;
};

struct DimensionText
{
    QString text;
    QPoint start;
};

// The expected drawing of one mesh, worked out by hand from its values.
struct Drawing
{
    double length;
    double width;
    int scale;
    QVector<QLine> rods;
    QVector<QLine> dimensionLines;
    QVector<Tip> tips;
    QVector<DimensionText> texts;
};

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

bool sameRect(const QRectF &a, const QRectF &b)
{
    return samePolygon(QPolygonF(a), QPolygonF(b));
}

QLine toLine(const QLineF &line)
{
    return line.toLine();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

Q_DECLARE_METATYPE(Drawing)

class TestPdfGenerator : public QObject
{
    Q_OBJECT

private slots:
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

    void sameMeshSameSheet();
    void fileName_data();
    void fileName();
    void unwritablePlace();
    void fullDisk();

private:
    void addDrawings();
    bool write(const Mesh &mesh, PdfPage &page);
    static bool makeMesh(Mesh &mesh, double length, double width);

    QTemporaryDir dir;
    QScopedPointer<PdfGenerator> generator;
    int fileCount = 0;
};

void TestPdfGenerator::initTestCase()
{
    // The table exists before any generator and holds zeros until one is made.
    QCOMPARE(::point(7), QPoint(0, 0));
    QVERIFY(dir.isValid());
    generator.reset(new PdfGenerator);
}

bool TestPdfGenerator::makeMesh(Mesh &mesh, double length, double width)
{
    return mesh.setLength(length) && mesh.setWidth(width);
}

bool TestPdfGenerator::write(const Mesh &meshValue, PdfPage &page)
{
    Mesh mesh = meshValue;
    const QString fileName = dir.filePath(QString("sheet%1.pdf").arg(++fileCount));
    return generator->savePdf(&mesh, fileName) && page.load(fileName);
}

void TestPdfGenerator::point_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("expected");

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
    QVERIFY(near(sheet.pageMatrix.map(QPointF(0, 0)), QPointF(10.02, 584.98)));
    QVERIFY(near(sheet.pageMatrix.map(QPointF(1200, 0)), QPointF(82.02, 584.98)));
    QVERIFY(near(sheet.pageMatrix.map(QPointF(0, 1200)), QPointF(10.02, 512.98)));
    QVERIFY(near(sheet.pageMatrix.map(QPointF(13699, 9583)), QPointF(831.96, 10.0)));

    const QStringList fonts = run("pdffonts", { fileName }).split('\n', Qt::SkipEmptyParts);
    QVERIFY(fonts.size() >= 3);
    for (const QString &font : fonts.mid(2)) {
        // Every font of the sheet is upright and of normal weight.
        QVERIFY2(!font.section(' ', 0, 0).contains(
                         QRegularExpression("bold|italic|oblique|black|heavy",
                                            QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(font));
        const QRegularExpressionMatch m =
                QRegularExpression("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")
                        .match(font);
        QVERIFY2(m.hasMatch(), qPrintable(font));
        QVERIFY2(m.captured(1) == "yes", qPrintable("not embedded: " + font));
    }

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

    QTest::newRow("frame top") << QLine(0, 0, 13699, 0) << 20.0 << 0;
    QTest::newRow("frame right") << QLine(13699, 0, 13699, 9583) << 20.0 << 1;
    QTest::newRow("frame bottom") << QLine(13699, 9583, 0, 9583) << 20.0 << 2;
    QTest::newRow("frame left") << QLine(0, 9583, 0, 0) << 20.0 << 3;
    QTest::newRow("block top") << QLine(5628, 7508, 13699, 7508) << 20.0 << 4;
    QTest::newRow("under title") << QLine(8395, 8430, 13699, 8430) << 20.0 << 5;
    QTest::newRow("material over weight") << QLine(11622, 8891, 12775, 8891) << 20.0 << 6;
    QTest::newRow("under groups") << QLine(8395, 9122, 11622, 9122) << 20.0 << 7;
    QTest::newRow("credits top") << QLine(5628, 9399, 13699, 9399) << 20.0 << 8;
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
    QVERIFY(index < page.paths.size());
    const PdfPage::Path &path = page.paths.at(index);
    QVERIFY(!path.filled);
    QCOMPARE(path.points.size(), 2);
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
    QCOMPARE(page.texts.size(), 39);
    const PdfPage::Text &found = page.texts.at(index);
    QCOMPARE(found.text, text);
    QCOMPARE(found.start, QPointF(start));
    QCOMPARE(found.size, size);
    QCOMPARE(found.color, Black);
}

void TestPdfGenerator::titleBlockValuesFollowTheMesh()
{
    Mesh mesh;
    QVERIFY(makeMesh(mesh, 2450.5, 1000));
    mesh.setDiameterLong(2.4);
    mesh.setDiameterTrans(2.4);
    QVERIFY(mesh.setSpacingTrans(100));
    mesh.removeLastLong();

    PdfPage page;
    QVERIFY(write(mesh, page));
    const auto textAt = [&](int x, int y) {
        const PdfPage::Text *text = page.textAt(QPoint(x, y));
        return text ? text->text : QString("(none)");
    };
    QCOMPARE(textAt(9367, 8801), QString("2450.5"));
    QCOMPARE(textAt(9367, 9031), QString("1000"));
    QCOMPARE(textAt(10980, 8801), QString::number(mesh.rodsLong().size()));
    QCOMPARE(textAt(10980, 9031), QString::number(mesh.rodsTrans().size()));
    QCOMPARE(textAt(8445, 9302), QString("Średnica prętów: 2.4 x 2.4    Oczko: 150 x 100"));
    QCOMPARE(textAt(12072, 9271), QString::number(mesh.weight(), 'g', 6));
    QCOMPARE(textAt(12977, 8108), QString("1:20"));
}

void TestPdfGenerator::logos()
{
    const QPixmap wide(":/pictures/zelvraLogo2.jpg");
    const QPixmap upright(":/pictures/zelvraLogo3.jpg");
    if (wide.isNull() || upright.isNull())
        QSKIP("the logos are not compiled in");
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
    QTest::newRow("length on a bound") << 1800.0 << 800.0 << 20;
    QTest::newRow("length below a bound") << 1799.0 << 800.0 << 10;
    QTest::newRow("width on a bound") << 1000.0 << 1000.0 << 20;
    QTest::newRow("width below a bound") << 1000.0 << 999.0 << 10;
    QTest::newRow("width on the lowest bound it reaches") << 300.0 << 200.0 << 3;
    QTest::newRow("equal ratios take the length column") << 5400.0 << 2700.0 << 40;
    QTest::newRow("length below the last bound") << 12599.0 << 3000.0 << 70;
    QTest::newRow("length on the last bound") << 12600.0 << 3000.0 << 80;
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

    const double k = 48.42 / scale;
    const double x = (13699 - length * k) / 2;
    const double y = (7513 - width * k) / 2;
    const QVector<QLine> thick = [&] {
        QVector<QLine> lines;
        for (const QLineF &line : page.lines(20, Black))
            lines.append(toLine(line));
        return lines;
    }();
    QCOMPARE(thick.value(0), QLine(0, 0, 13699, 0));
    QCOMPARE(thick.value(3), QLine(0, 9583, 0, 0));
    QCOMPARE(thick.value(14), QLine(int(x), int(y), int(x), int(y + width * k)));
}

void TestPdfGenerator::addDrawings()
{
    QTest::addColumn<Drawing>("drawing");

    Drawing standard;
    standard.length = 2400;
    standard.width = 1200;
    standard.scale = 20;
    for (int x : { 3944, 4307, 4670, 5033, 5396, 5760, 6123, 6486, 6849, 7212, 7575, 7938, 8302,
                   8665, 9028 })
        standard.rods << QLine(x, 2303, x, 5209);
    for (int y : { 2424, 2788, 3151, 3514, 3877, 4240, 4603 })
        standard.rods << QLine(3823, y, 9633, y);
    standard.dimensionLines = {
        { 2873, 2303, 2873, 5209 }, { 2823, 2303, 3894, 2303 },   { 2823, 5209, 3894, 5209 },
        { 3823, 1453, 9633, 1453 }, { 3823, 2374, 3823, 1403 },   { 9633, 2374, 9633, 1403 },
        { 9983, 2003, 9983, 2724 }, { 9078, 2303, 10033, 2303 },  { 9683, 2424, 10033, 2424 },
        { 9983, 4303, 9983, 5509 }, { 9683, 4603, 10033, 4603 },  { 9078, 5209, 10033, 5209 },
        { 3523, 1953, 4244, 1953 }, { 3944, 2253, 3944, 1903 },   { 8728, 1953, 9933, 1953 },
        { 9028, 2253, 9028, 1903 }, { 3473, 3214, 3473, 4177 },   { 3773, 3514, 3423, 3514 },
        { 3773, 3877, 3423, 3877 }, { 6186, 1953, 7149, 1953 },   { 6486, 2253, 6486, 1903 },
        { 6849, 2253, 6849, 1903 }, { 6536, 5259, 6936, 5659 },   { 6936, 5659, 7336, 5659 },
        { 9683, 3564, 10083, 3964 }, { 10083, 3964, 10483, 3964 },
    };
    standard.tips = {
        { 2, { 2873, 2303 } }, { 3, { 2873, 5209 } }, { 0, { 3823, 1453 } }, { 1, { 9633, 1453 } },
        { 3, { 9983, 2303 } }, { 2, { 9983, 2424 } }, { 3, { 9983, 4603 } }, { 2, { 9983, 5209 } },
        { 1, { 3823, 1953 } }, { 0, { 3944, 1953 } }, { 1, { 9028, 1953 } }, { 0, { 9633, 1953 } },
        { 3, { 3473, 3514 } }, { 2, { 3473, 3877 } }, { 1, { 6486, 1953 } }, { 0, { 6849, 1953 } },
        { -1, { 6536, 5259 } }, { -1, { 9683, 3564 } },
    };
    standard.texts = {
        { "1200", { 2373, 3701 } }, { "2400", { 6478, 1403 } }, { "50", { 10113, 2419 } },
        { "250", { 10113, 4961 } }, { "50", { 3193, 2008 } },   { "250", { 10013, 2008 } },
        { "150", { 3093, 3750 } },  { "150", { 6502, 1793 } },  { "6", { 7416, 5714 } },
        { "6", { 10563, 4019 } },
    };
    QTest::newRow("default mesh") << standard;

    // Two rods each way: the spacings and leaders sit at rod 0; scale 1:3.
    Drawing twoRods;
    twoRods.length = 300;
    twoRods.width = 200;
    twoRods.scale = 3;
    twoRods.rods = { { 4428, 2142, 4428, 5370 },
                     { 6849, 2142, 6849, 5370 },
                     { 3621, 2949, 8463, 2949 },
                     { 3621, 5370, 8463, 5370 } };
    twoRods.dimensionLines = {
        { 2671, 2142, 2671, 5370 }, { 2621, 2142, 4378, 2142 }, { 2621, 5370, 4378, 5370 },
        { 3621, 1292, 8463, 1292 }, { 3621, 2899, 3621, 1242 }, { 8463, 2899, 8463, 1242 },
        { 8813, 1842, 8813, 3249 }, { 6899, 2142, 8863, 2142 }, { 8513, 2949, 8863, 2949 },
        { 8813, 5070, 8813, 5670 }, { 8513, 5370, 8863, 5370 }, { 6899, 5370, 8863, 5370 },
        { 3321, 1792, 4728, 1792 }, { 4428, 2092, 4428, 1742 }, { 6549, 1792, 8763, 1792 },
        { 6849, 2092, 6849, 1742 }, { 3271, 2649, 3271, 5670 }, { 3571, 2949, 3221, 2949 },
        { 3571, 5370, 3221, 5370 }, { 4128, 1792, 7149, 1792 }, { 4428, 2092, 4428, 1742 },
        { 6849, 2092, 6849, 1742 }, { 4478, 5420, 4878, 5820 }, { 4878, 5820, 5278, 5820 },
        { 8513, 2999, 8913, 3399 }, { 8913, 3399, 9313, 3399 },
    };
    twoRods.tips = {
        { 2, { 2671, 2142 } }, { 3, { 2671, 5370 } }, { 0, { 3621, 1292 } }, { 1, { 8463, 1292 } },
        { 3, { 8813, 2142 } }, { 2, { 8813, 2949 } }, { 3, { 8813, 5370 } }, { 2, { 8813, 5370 } },
        { 1, { 3621, 1792 } }, { 0, { 4428, 1792 } }, { 1, { 6849, 1792 } }, { 0, { 8463, 1792 } },
        { 3, { 3271, 2949 } }, { 2, { 3271, 5370 } }, { 1, { 4428, 1792 } }, { 0, { 6849, 1792 } },
        { -1, { 4478, 5420 } }, { -1, { 8513, 2999 } },
    };
    twoRods.texts = {
        { "200", { 2296, 3701 } }, { "300", { 5917, 1242 } }, { "50", { 8943, 2601 } },
        { "0", { 8943, 5425 } },   { "50", { 2991, 1847 } },  { "100", { 8843, 1847 } },
        { "150", { 2891, 4215 } }, { "150", { 5474, 1632 } }, { "6", { 5358, 5875 } },
        { "6", { 9393, 3454 } },
    };
    QTest::newRow("two rods each way") << twoRods;

    // A seven-character length text stands 3 x 125 left of the middle.
    Drawing longText = standard;
    longText.length = 2400.25;
    longText.rods.clear();
    for (int x : { 3943, 4307, 4670, 5033, 5396, 5759, 6122, 6486, 6849, 7212, 7575, 7938, 8301,
                   8664, 9028 })
        longText.rods << QLine(x, 2303, x, 5209);
    for (int y : { 2424, 2788, 3151, 3514, 3877, 4240, 4603 })
        longText.rods << QLine(3822, y, 9633, y);
    longText.dimensionLines[0] = { 2872, 2303, 2872, 5209 };
    longText.dimensionLines[1] = { 2822, 2303, 3893, 2303 };
    longText.dimensionLines[2] = { 2822, 5209, 3893, 5209 };
    longText.dimensionLines[3] = { 3822, 1453, 9633, 1453 };
    longText.dimensionLines[4] = { 3822, 2374, 3822, 1403 };
    longText.dimensionLines[12] = { 3522, 1953, 4243, 1953 };
    longText.dimensionLines[13] = { 3943, 2253, 3943, 1903 };
    longText.dimensionLines[16] = { 3472, 3214, 3472, 4177 };
    longText.dimensionLines[17] = { 3772, 3514, 3422, 3514 };
    longText.dimensionLines[18] = { 3772, 3877, 3422, 3877 };
    longText.tips[0].point = { 2872, 2303 };
    longText.tips[1].point = { 2872, 5209 };
    longText.tips[2].point = { 3822, 1453 };
    longText.tips[8].point = { 3822, 1953 };
    longText.tips[9].point = { 3943, 1953 };
    longText.tips[12].point = { 3472, 3514 };
    longText.tips[13].point = { 3472, 3877 };
    longText.texts = {
        { "1200", { 2372, 3701 } },   { "2400.25", { 6353, 1403 } }, { "50", { 10113, 2419 } },
        { "250", { 10113, 4961 } },   { "50", { 3192, 2008 } },      { "250.25", { 10013, 2008 } },
        { "150", { 3092, 3750 } },    { "150", { 6502, 1793 } },     { "6", { 7416, 5714 } },
        { "6", { 10563, 4019 } },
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

    QVector<int> filled;
    for (int i = 0; i < page.paths.size(); ++i) {
        if (page.paths.at(i).filled)
            filled.append(i);
    }
    QCOMPARE(filled.size(), drawing.tips.size());
    for (int n = 0; n < filled.size(); ++n) {
        const QPolygonF expected = arrowheadPolygon(drawing.tips.at(n));
        const PdfPage::Path &fill = page.paths.at(filled.at(n));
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
    QVERIFY(order.size() >= 7);

    const PdfPage::Item last = order.at(order.size() - 1);
    QCOMPARE(last.kind, PdfPage::Item::PathItem);
    QVERIFY(page.paths.at(last.index).filled);
    QCOMPARE(page.paths.at(last.index).points.first(), QPointF(9683, 3564));
    const PdfPage::Item longText = order.at(order.size() - 3);
    QCOMPARE(longText.kind, PdfPage::Item::TextItem);
    QCOMPARE(page.texts.at(longText.index).start, QPointF(10563, 4019));

    const PdfPage::Item transText = order.at(order.size() - 6);
    QCOMPARE(transText.kind, PdfPage::Item::TextItem);
    QCOMPARE(page.texts.at(transText.index).start, QPointF(7416, 5714));
    const PdfPage::Item transFill = order.at(order.size() - 7);
    QCOMPARE(transFill.kind, PdfPage::Item::PathItem);
    QCOMPARE(page.paths.at(transFill.index).points.first(), QPointF(6536, 5259));
}

// A sheet depends on its mesh only, not on the sheets written before it.
void TestPdfGenerator::sameMeshSameSheet()
{
    PdfPage first;
    QVERIFY(write(Mesh(), first));
    PdfPage second;
    QVERIFY(write(Mesh(), second));
    QCOMPARE(second.content, first.content);

    Mesh other;
    QVERIFY(makeMesh(other, 6000, 2400));
    PdfPage changed;
    QVERIFY(write(other, changed));
    QVERIFY(changed.content != first.content);

    PdfPage again;
    QVERIFY(write(Mesh(), again));
    QCOMPARE(again.content, first.content);
}

void TestPdfGenerator::fileName_data()
{
    QTest::addColumn<QString>("name");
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

    QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList(name));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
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
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!generator->savePdf(&mesh, fileName));
    QVERIFY(!QFile::exists(fileName));
    QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());

    // The generator still writes the next sheet.
    PdfPage page;
    QVERIFY(write(Mesh(), page));
}

// The PDF engine does not report write errors; the sheet must still not
// pass for written when it never reached the disk.
void TestPdfGenerator::fullDisk()
{
    if (!QFileInfo("/dev/full").isWritable())
        QSKIP("no /dev/full here");
    Mesh mesh;
    QVERIFY(!generator->savePdf(&mesh, "/dev/full"));

    PdfPage page;
    QVERIFY(write(Mesh(), page));
}

QTEST_MAIN(TestPdfGenerator)
#include "tst_pdfgenerator.moc"
