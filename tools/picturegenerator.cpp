// Draws the nine compiled-in pictures of Kravelo into a folder, by default
// "pictures", and the application icon into an icon theme tree under a second
// folder, by default "desktop/icons":
//     kravelo-pictures [pictures-folder [icons-folder]]
// The drawing is deterministic, so running it again on the same fonts gives
// the same files.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

// Four colours of one logo scheme: body fills the rhombus, rods strokes the mesh inside it, accent
// fills the centre dot and the bar under the word, and word fills the lettering.
struct LogoColours
{
    QColor body;
    QColor rods;
    QColor accent;
    QColor word;
};

// The two pale schemes keep the full-colour layout but move every colour close to white; the
// lavender one gives the logo drawn under the frame of the sheet picture.
const LogoColours fullColours{QColor(29, 63, 143), Qt::white, QColor(242, 140, 30),
                              QColor(29, 63, 143)};
const LogoColours lavenderColours{QColor(228, 222, 244), Qt::white, QColor(236, 231, 248),
                                  QColor(228, 222, 244)};
const LogoColours nearWhiteColours{QColor(241, 241, 241), Qt::white, QColor(244, 244, 244),
                                   QColor(241, 241, 241)};

// Lays the word out at its natural size with its baseline at y = 0, so the glyphs lie mostly above
// the origin; callers use only its shape and bounding rectangle, never these raw coordinates.
QPainterPath wordPath()
{
    QFont font(QStringLiteral("URW Gothic"));
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(200);
    font.setLetterSpacing(QFont::PercentageSpacing, 112);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("ZELVRA"));
    return path;
}

// Scales the word to the given height with its top left at origin.
QPainterPath wordPath(const QPointF &origin, qreal height)
{
    // The transform acts last-added first: the path is shifted so its bounding box starts at 0,0,
    // then scaled, then moved to origin; with a box 150 high and height 75 the factor is 0.5 and
    // the top left lands exactly on origin.
    const QPainterPath path = wordPath();
    const QRectF bounds = path.boundingRect();
    const qreal factor = height / bounds.height();
    QTransform transform;
    transform.translate(origin.x(), origin.y());
    transform.scale(factor, factor);
    transform.translate(-bounds.left(), -bounds.top());
    return transform.map(path);
}

// The word's width-to-height ratio times the height, the same width the scaled path gets, without
// building it; wordWidth(1.0) is the width per unit of letter height.
qreal wordWidth(qreal height)
{
    const QRectF bounds = wordPath().boundingRect();
    return bounds.width() * height / bounds.height();
}

// The mark: a rhombus with a small rod mesh in it.
void drawMark(QPainter &painter, const QRectF &square, const LogoColours &colours)
{
    // The rhombus has its corners at the midpoints of the square's sides, so it fills half the
    // square.
    const QPointF c = square.center();
    const qreal r = square.width() / 2;
    QPainterPath rhombus;
    rhombus.moveTo(c.x(), c.y() - r);
    rhombus.lineTo(c.x() + r, c.y());
    rhombus.lineTo(c.x(), c.y() + r);
    rhombus.lineTo(c.x() - r, c.y());
    rhombus.closeSubpath();

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.body);
    painter.drawPath(rhombus);

    // Clipping to the rhombus lets the rods be drawn as full lines across the whole square and
    // still end on its edges.
    painter.setClipPath(rhombus);
    QPen rodPen(colours.rods, square.width() * 0.045, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(rodPen);
    // Five rods each way at offsets from -0.6r to 0.6r in steps of 0.3r; for r = 100 that is -60,
    // -30, 0, 30 and 60 around the centre.
    for (int i = -2; i <= 2; ++i) {
        const qreal offset = i * r * 0.3;
        painter.drawLine(QPointF(square.left(), c.y() + offset),
                         QPointF(square.right(), c.y() + offset));
        painter.drawLine(QPointF(c.x() + offset, square.top()),
                         QPointF(c.x() + offset, square.bottom()));
    }
    // Clipping is dropped before the dot; save and restore around the whole mark hand the caller
    // back its pen, brush and clip.
    painter.setClipping(false);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.accent);
    painter.drawEllipse(c, r * 0.12, r * 0.12);
    painter.restore();
}

void drawWord(QPainter &painter, const QPointF &origin, qreal height, const LogoColours &colours)
{
    painter.fillPath(wordPath(origin, height), colours.word);
    // The bar sits 0.22 letter heights below the word's bottom and is 0.12 high, so word and bar
    // span 1.34 heights, the figure uprightLayout centres; its width equals the word's.
    const QRectF bar(origin.x(), origin.y() + height * 1.22, wordWidth(height), height * 0.12);
    painter.fillRect(bar, colours.accent);
}

QImage newImage(int width, int height, QImage::Format format, const QColor &fill)
{
    // Filling is needed because a newly made QImage holds uninitialised pixels.
    QImage image(width, height, format);
    image.fill(fill);
    return image;
}

// Where logo() puts the mark square and the top left of the word, and the letter height used for
// both the word and its bar.
struct LogoLayout
{
    QRectF mark;
    QPointF word;
    qreal letters;
};

// Mark and word side by side, centred across the width. For the pale logo, 2102 x 467: side 373.6,
// gap 104.6, letters 209.2, top 46.7, and the word starts 52.3 lower, at 99.0; the left edge
// depends on the font's word width.
LogoLayout wideLayout(int width, int height)
{
    const qreal side = height * 0.8;
    const qreal gap = side * 0.28;
    const qreal letters = side * 0.56;
    const qreal left = (width - (side + gap + wordWidth(letters))) / 2;
    const qreal top = (height - side) / 2;
    return {QRectF(left, top, side, side), QPointF(left + side + gap, top + side * 0.14), letters};
}

LogoLayout uprightLayout(int width, int height)
{
    // Mark on top within a margin of 9 % of the width; the letter height is the smaller of 14 % of
    // the height and the height at which the word would be exactly as wide as the mark, so the
    // word never overhangs it.
    const qreal margin = width * 0.09;
    const qreal side = width - 2 * margin;
    const qreal letters = std::min(height * 0.14, side / wordWidth(1.0));
    // Centres the 1.34-height span of word and bar between the mark's bottom and the image's
    // bottom edge; for 179 x 282 the margin is 16.11 and the side 146.78, so the span is centred
    // in the 119.11 pixels below 162.89.
    const qreal wordTop = margin + side + (height - margin - side - letters * 1.34) / 2;
    return {QRectF(margin, margin, side, side),
            QPointF((width - wordWidth(letters)) / 2, wordTop), letters};
}

QImage logo(int width, int height, const LogoLayout &layout, const LogoColours &colours)
{
    // RGB32 on white, as the logos are saved as JPEG, which holds no alpha.
    QImage image = newImage(width, height, QImage::Format_RGB32, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMark(painter, layout.mark, colours);
    drawWord(painter, layout.word, layout.letters, colours);
    return image;
}

QImage wideLogo(int width, int height, const LogoColours &colours)
{
    return logo(width, height, wideLayout(width, height), colours);
}

QImage uprightLogo(int width, int height, const LogoColours &colours)
{
    return logo(width, height, uprightLayout(width, height), colours);
}

QImage arrowTile(int quarterTurns)
{
    // Transparent 48 x 48 tile; the rounded box starts at 1.5 so its 1-pixel border lies on pixel
    // centres.
    QImage image = newImage(48, 48, QImage::Format_ARGB32, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient shade(0, 2, 0, 46);
    shade.setColorAt(0, QColor(244, 244, 244));
    shade.setColorAt(1, QColor(218, 218, 218));
    painter.setPen(QPen(QColor(176, 176, 176), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 6, 6);

    // Rotation is about the tile centre; the chevron points up at zero turns and positive angles
    // turn clockwise on screen, so 1, 2 and 3 turns give right, down and left, matching the file
    // names in main.
    painter.translate(24, 24);
    painter.rotate(90 * quarterTurns);
    painter.setPen(QPen(QColor(104, 104, 104), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF chevron[] = {QPointF(-10, 5), QPointF(0, -5), QPointF(10, 5)};
    painter.drawPolyline(chevron, 3);
    return image;
}

// Palette PNG: the colours actually painted become the palette.
QImage toPalette(const QImage &image)
{
    // Collects each distinct pixel value in order of first appearance.
    QVector<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!colours.contains(line[x]))
                colours.append(line[x]);
        }
    }
    // With more than 256 colours no exact table exists, so Qt chooses one itself; otherwise the
    // collected ARGB values become the table.
    if (colours.size() > 256)
        return image.convertToFormat(QImage::Format_Indexed8);
    return image.convertToFormat(QImage::Format_Indexed8, colours);
}

QImage pdfIcon()
{
    // Coordinates ending in .5 put the 1-pixel outlines of the page and its fold on pixel centres.
    QImage image = newImage(32, 32, QImage::Format_ARGB32, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath page;
    page.moveTo(6.5, 1.5);
    page.lineTo(20.5, 1.5);
    page.lineTo(26.5, 7.5);
    page.lineTo(26.5, 30.5);
    page.lineTo(6.5, 30.5);
    page.closeSubpath();
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(page);

    QPainterPath fold;
    fold.moveTo(20.5, 1.5);
    fold.lineTo(20.5, 7.5);
    fold.lineTo(26.5, 7.5);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawPath(fold);

    // A red band wider than the page with the three white letters centred on it, then below it a
    // downward arrow of a stem and a triangular head.
    const QColor red(204, 24, 30);
    painter.fillRect(QRectF(3, 9, 26, 10), red);
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setBold(true);
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(3, 9, 26, 10), Qt::AlignCenter, QStringLiteral("PDF"));

    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawRect(QRectF(14.5, 20, 3, 4));
    const QPointF head[] = {QPointF(10.5, 23.5), QPointF(21.5, 23.5), QPointF(16, 29)};
    painter.drawPolygon(head, 3);
    // The painter is ended so all drawing is finished before toPalette reads the image.
    painter.end();
    return toPalette(image);
}

// The blank A4 landscape drawing sheet, in device units at 1200 dpi, seen
// on a grey desk.
class SheetPicture
{
public:
    // The whole picture is drawn in the constructor; image() only hands back the result.
    SheetPicture(int width, int height, const QImage &paleLogo, const QImage &uprightLogo);
    QImage image() const { return picture; }

private:
    // at and rect map sheet units, measured from the inner edge of the paper margin, to picture
    // pixels.
    QPointF at(qreal x, qreal y) const;
    QRectF rect(qreal x, qreal y, qreal w, qreal h) const;
    void text(int x, int y, int pointSize, const QString &value);
    void drawCentringArrows();
    void drawTitleBlock();

    // painter is active only inside the constructor; scale and paperOrigin are set before any
    // drawing.
    QImage picture;
    QPainter painter;
    qreal scale;
    QPointF paperOrigin;
};

// Sizes in device units; the frame's far corner is the paper less two margins, 14033 - 2 x 167 =
// 13699 and 9917 - 334 = 9583, so a frame from 0,0 ends one margin from each paper edge.
const int paperWidth = 14033;
const int paperHeight = 9917;
const int paperMargin = 167;
const int frameRight = 13699;
const int frameBottom = 9583;

SheetPicture::SheetPicture(int width, int height, const QImage &paleLogo, const QImage &uprightLogo)
    : picture(newImage(width, height, QImage::Format_RGB32, QColor(150, 150, 150)))
{
    // For the 2092 x 1175 picture: border 47, scale 1081 / 9917, about 0.109, paper about 1529.7
    // pixels wide, so it starts about 281.2 pixels from the left and 47 from the top.
    const qreal border = height * 0.04;
    scale = (height - 2 * border) / paperHeight;
    paperOrigin = QPointF((width - paperWidth * scale) / 2, border);

    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF paper(paperOrigin, QSizeF(paperWidth * scale, paperHeight * scale));
    // The grey shadow, 6 pixels down and right, is painted first so the white paper covers all but
    // its edge.
    painter.fillRect(paper.translated(6, 6), QColor(112, 112, 112));
    painter.fillRect(paper, Qt::white);

    // The pale logo goes first so the frame, arrows and title block are drawn over it.
    painter.drawImage(rect(1000, 1200, 11000, 5000), paleLogo);
    painter.setPen(QPen(Qt::black, 20 * scale, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(rect(0, 0, frameRight, frameBottom));
    drawCentringArrows();
    drawTitleBlock();
    // The upright logo goes into the title block's left cell, 50 units inside its corner at 5628,
    // 7508.
    painter.drawImage(rect(5678, 7558, 1000, 1650), uprightLogo);
    painter.end();
}

QPointF SheetPicture::at(qreal x, qreal y) const
{
    // The margin is added before scaling, so x = 0 is the frame's left edge, not the paper's.
    return paperOrigin + QPointF(paperMargin + x, paperMargin + y) * scale;
}

QRectF SheetPicture::rect(qreal x, qreal y, qreal w, qreal h) const
{
    return QRectF(at(x, y), at(x + w, y + h));
}

void SheetPicture::text(int x, int y, int pointSize, const QString &value)
{
    QFont font(QStringLiteral("Times"));
    // Points to device units at 1200 per 72 points, then to pixels: 10 points gives 166.7 units
    // and, at scale 0.109, 18 pixels.
    font.setPixelSize(qRound(pointSize * 1200 / 72.0 * scale));
    painter.setFont(font);
    // drawText takes this point as the left end of the baseline, so each label's y is its
    // baseline.
    painter.drawText(at(x, y), value);
}

void SheetPicture::drawCentringArrows()
{
    // Each arrow stands in the margin with its tip on the middle of a frame
    // side, and a short mark goes on from the tip into the sheet.
    const qreal length = paperMargin * 0.9;
    const qreal half = length * 0.45;
    const qreal mark = 150;
    struct Arrow { qreal x, y, dx, dy; };
    const Arrow arrows[] = {
        {frameRight / 2.0, 0, 0, 1},
        {frameRight, frameBottom / 2.0, -1, 0},
        {frameRight / 2.0, frameBottom, 0, -1},
        {0, frameBottom / 2.0, 1, 0},
    };
    painter.save();
    painter.setBrush(Qt::black);
    for (const Arrow &arrow : arrows) {
        // The direction points into the sheet, so stepping back from the tip by length puts the
        // base in the margin; 0.9 of the margin keeps it on the paper.
        const qreal baseX = arrow.x - arrow.dx * length;
        const qreal baseY = arrow.y - arrow.dy * length;
        // The base corners lie half each side, perpendicular to the direction: for direction 0,1
        // the offsets are minus and plus half in x.
        const QPointF triangle[] = {
            at(arrow.x, arrow.y),
            at(baseX - arrow.dy * half, baseY - arrow.dx * half),
            at(baseX + arrow.dy * half, baseY + arrow.dx * half),
        };
        // No pen on the triangle, so its tip stays exactly on the frame; the 150-unit mark then
        // runs inward from the same tip.
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(triangle, 3);
        painter.setPen(QPen(Qt::black, 20 * scale));
        painter.drawLine(at(arrow.x, arrow.y),
                         at(arrow.x + arrow.dx * mark, arrow.y + arrow.dy * mark));
    }
    painter.restore();
}

void SheetPicture::drawTitleBlock()
{
    struct Line { int x1, y1, x2, y2; bool thick; };
    const Line lines[] = {
        {5628, 7508, 13699, 7508, true},   {8395, 8430, 13699, 8430, true},
        {11622, 8891, 12775, 8891, true},  {8395, 9122, 11622, 9122, true},
        {5628, 9399, 13699, 9399, true},   {8395, 8661, 11622, 8661, false},
        {8395, 8891, 11622, 8891, false},  {5628, 7508, 5628, 9583, true},
        {8395, 7508, 8395, 9399, true},    {10239, 8430, 10239, 9122, true},
        {11622, 8430, 11622, 9399, true},  {12777, 7508, 12777, 9399, true},
        {9317, 8661, 9317, 9122, false},   {10930, 8661, 10930, 9122, false},
    };
    // Thick lines are 20 units wide like the frame, thin ones 10, both scaled; square caps close
    // the corners where lines meet.
    for (const Line &line : lines) {
        painter.setPen(QPen(Qt::black, (line.thick ? 20 : 10) * scale, Qt::SolidLine,
                            Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(at(line.x1, line.y1), at(line.x2, line.y2));
    }

    struct Label { int x, y, pointSize; const char *text; };
    const Label labels[] = {
        {8445, 8801, 6, "długość"},        {8445, 9031, 6, "szerokość"},
        {10289, 8801, 6, "wzdłużnych"},    {10289, 9031, 6, "poprzecznych"},
        {8775, 8590, 10, "Wymiary [mm]"},  {10489, 8590, 10, "Ilość prętów"},
        {11922, 8620, 10, "Materiał"},     {11812, 8810, 10, "Zelvra B500A"},
        {11652, 9081, 10, "Masa [kg]±2%"}, {12877, 7708, 10, "Podziałka"},
        {12975, 8630, 10, "Arkusz"},       {8545, 8008, 15, "SIATKA DO ZBROJENIA BETONU"},
        {13075, 9030, 16, "A4"},
    };
    // One pen for all labels; text() sets each label's font size from its point size.
    painter.setPen(Qt::black);
    for (const Label &label : labels)
        text(label.x, label.y, label.pointSize, QString::fromUtf8(label.text));
}

// The application icon: a small mesh sheet of three longitudinal rods over
// four transverse rods on a steel-blue tile, on a 256 x 256 grid. The PNG
// sizes and the SVG are drawn from the same figures.
namespace appicon {

// The file base name of every PNG and of the SVG.
const char id[] = "example.kravelo.Kravelo";
// All figures below are 256-grid coordinates; png() scales them to each size and svg() writes them
// unchanged.
const int grid = 256;
const QRectF tile(18, 18, 220, 220);
const qreal tileRadius = 36;
const qreal tileBorder = 4;
const QColor tileFill(43, 76, 111);
const QColor tileEdge(27, 50, 74);
const qreal rodWidth = 12;
const QColor transColour(201, 211, 221);
const QColor longColour(255, 255, 255);
const qreal transX[] = {68, 108, 148, 188};
// Round caps add half the rod width at each end, so the transverse rods reach from 50 to 206 and
// the longitudinal ones from 34 to 222, inside the tile's 18 to 238.
const qreal transTop = 56, transBottom = 200;
const qreal longY[] = {88, 128, 168};
const qreal longLeft = 40, longRight = 216;
const int pngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage png(int size)
{
    QImage image = newImage(size, size, QImage::Format_ARGB32, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.0625, so a 12-unit rod comes out 0.75 pixels wide, antialiased.
    painter.scale(qreal(size) / grid, qreal(size) / grid);
    painter.setPen(QPen(tileEdge, tileBorder));
    painter.setBrush(tileFill);
    painter.drawRoundedRect(tile, tileRadius, tileRadius);
    painter.setPen(QPen(transColour, rodWidth, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : transX)
        painter.drawLine(QPointF(x, transTop), QPointF(x, transBottom));
    painter.setPen(QPen(longColour, rodWidth, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : longY)
        painter.drawLine(QPointF(longLeft, y), QPointF(longRight, y));
    return image;
}

QString svg()
{
    QString text;
    QTextStream out(&text);
    // Writes one line element; the rod groups set stroke, width and caps for all their lines.
    const auto line = [&out](qreal x1, qreal y1, qreal x2, qreal y2) {
        out << "    <line x1=\"" << x1 << "\" y1=\"" << y1 << "\" x2=\"" << x2 << "\" y2=\"" << y2
            << "\"/>\n";
    };
    // Only rx is written; SVG then uses it for ry as well, matching the equal radii in png().
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << grid << "\" height=\"" << grid
        << "\" viewBox=\"0 0 " << grid << ' ' << grid << "\">\n"
        << "  <rect x=\"" << tile.x() << "\" y=\"" << tile.y() << "\" width=\"" << tile.width()
        << "\" height=\"" << tile.height() << "\" rx=\"" << tileRadius << "\" fill=\""
        << tileFill.name() << "\" stroke=\"" << tileEdge.name() << "\" stroke-width=\""
        << tileBorder << "\"/>\n";
    // Transverse rods come before the longitudinal ones in both outputs, so the white rods lie on
    // top.
    out << "  <g stroke=\"" << transColour.name() << "\" stroke-width=\"" << rodWidth
        << "\" stroke-linecap=\"round\">\n";
    for (qreal x : transX)
        line(x, transTop, x, transBottom);
    out << "  </g>\n";
    out << "  <g stroke=\"" << longColour.name() << "\" stroke-width=\"" << rodWidth
        << "\" stroke-linecap=\"round\">\n";
    for (qreal y : longY)
        line(longLeft, y, longRight, y);
    out << "  </g>\n</svg>\n";
    return text;
}

} // namespace appicon

bool makeFolder(const QDir &folder)
{
    // mkpath makes any missing parents too; on failure the path goes to stderr and false lets
    // callers fold it into their result.
    if (folder.exists() || QDir().mkpath(folder.path()))
        return true;
    QTextStream(stderr) << "cannot create " << folder.path() << '\n';
    return false;
}

// Writes the icon as the hicolor theme lays it out: <size>x<size>/apps and
// scalable/apps under <folder>/hicolor.
bool saveApplicationIcon(const QDir &folder)
{
    bool ok = true;
    // A failure at one size is printed and remembered, and the loop goes on to write the other
    // sizes and the SVG.
    for (int size : appicon::pngSizes) {
        const QDir apps(folder.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size)));
        ok &= makeFolder(apps);
        const QString path = apps.filePath(QLatin1String(appicon::id) + ".png");
        if (!appicon::png(size).save(path, "PNG")) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            ok = false;
        }
    }
    const QDir scalable(folder.filePath(QStringLiteral("hicolor/scalable/apps")));
    ok &= makeFolder(scalable);
    QFile file(scalable.filePath(QLatin1String(appicon::id) + ".svg"));
    // Failing to open, a negative byte count or a failed flush each count as a failed write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(appicon::svg().toUtf8()) < 0 || !file.flush()) {
        QTextStream(stderr) << "cannot write " << file.fileName() << '\n';
        ok = false;
    }
    return ok;
}

bool save(const QImage &image, const QDir &folder, const QString &name)
{
    // Only a ".jpg" suffix selects JPEG at quality 90; any other name is written as PNG with the
    // default quality, -1.
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    const QString path = folder.filePath(name);
    if (image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 90 : -1))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a platform, but no display is wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist, with the platform already chosen, before any font or text
    // drawing below.
    QGuiApplication application(argc, argv);

    const QStringList arguments = application.arguments();
    // Missing arguments fall back to the default folders; only the picture folder is made here, as
    // saveApplicationIcon makes its own subfolders under the icon folder.
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("pictures"));
    const QDir iconFolder(arguments.size() > 2 ? arguments.at(2) : QStringLiteral("desktop/icons"));
    // Without the picture folder nothing is drawn and the exit status is 1.
    if (!makeFolder(folder))
        return 1;

    // Both logos are drawn once and used twice: saved as files and drawn into the sheet picture.
    const QImage paleLogo = wideLogo(2102, 467, lavenderColours);
    const QImage upright = uprightLogo(179, 282, fullColours);

    const QVector<QPair<QString, QImage>> pictures = {
        {QStringLiteral("up48.png"), arrowTile(0)},
        {QStringLiteral("right48.png"), arrowTile(1)},
        {QStringLiteral("down48.png"), arrowTile(2)},
        {QStringLiteral("left48.png"), arrowTile(3)},
        {QStringLiteral("pdf.png"), pdfIcon()},
        {QStringLiteral("zelvraLogo2.jpg"), paleLogo},
        {QStringLiteral("zelvraLogo3.jpg"), upright},
        {QStringLiteral("zelvraLogo.jpg"), wideLogo(1896, 420, nearWhiteColours)},
        {QStringLiteral("pdfPodklad.jpg"), SheetPicture(2092, 1175, paleLogo, upright).image()},
    };
    // Every picture and the icon are attempted even after a failure; the status is 1 if any write
    // failed.
    bool ok = true;
    for (const auto &picture : pictures)
        ok &= save(picture.second, folder, picture.first);
    ok &= saveApplicationIcon(iconFolder);
    return ok ? 0 : 1;
}
