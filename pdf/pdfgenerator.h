/*
 * Declares the generator that paints one mesh onto a sheet with QPainter and saves it as a PDF.
 * savePdf prints to a temporary file and then copies the bytes into the target. The private
 * drawing steps share the frame, origin and scale fields, so chooseScale must run before
 * placeDrawing, and placeDrawing before the rods and dimensions are drawn. The title block is
 * placed through a free table of points, which fillPointTable fills from the constructor.
 */
#ifndef PDFGENERATOR_H
#define PDFGENERATOR_H

#include <QFont>
#include <QObject>
#include <QPen>

class Mesh;
class QPainter;
class QPoint;
class QString;

// The title block is laid out on this table of 31 points.
void fillPointTable();
// Returns (0, 0) for an index outside the table instead of failing.
QPoint point(int index);

// Writes the A4 landscape drawing sheet of a mesh as a PDF file. All
// positions are the printer's device units at high resolution.
class PdfGenerator : public QObject
{
    Q_OBJECT

public:
    PdfGenerator();
    ~PdfGenerator() override;

    // When reason is not null, it receives the cause of a failure; it is set to an empty string
    // when the printing step itself fails.
    bool savePdf(Mesh *mesh, const QString &fileName, QString *reason = nullptr);

private:
    bool printSheet(Mesh *mesh, const QString &fileName);
    void drawFrame(QPainter *painter);

    void drawPointLine(QPainter *painter, int i, int j);
    void drawPointText(QPainter *painter, int i, int dx, int dy, const QString &text);
    void drawTitleBlockLines(QPainter *painter);
    void drawTitleBlockTexts(QPainter *painter);
    void drawTitleBlockValues(QPainter *painter, const Mesh *mesh);
    void drawLogos(QPainter *painter);

    void chooseScale(const Mesh *mesh);
    void placeDrawing(const Mesh *mesh);
    void drawMesh(QPainter *painter, const Mesh *mesh);
    void drawTransRods(QPainter *painter, const Mesh *mesh);
    void drawLongRods(QPainter *painter, const Mesh *mesh);
    void arrowhead(int direction, QPainter *painter, int x, int y);
    void diagonalArrowhead(QPainter *painter, int x, int y);
    void drawDimensionText(QPainter *painter, int x, int y, const QString &text);

    void drawWidthDimension(QPainter *painter, const Mesh *mesh);
    void drawLengthDimension(QPainter *painter, const Mesh *mesh);
    void drawOverhangTrans1Dimension(QPainter *painter, const Mesh *mesh);
    void drawOverhangTrans2Dimension(QPainter *painter, const Mesh *mesh);
    void drawOverhangLong1Dimension(QPainter *painter, const Mesh *mesh);
    void drawOverhangLong2Dimension(QPainter *painter, const Mesh *mesh);
    void drawSpacingLongDimension(QPainter *painter, const Mesh *mesh);
    void drawSpacingTransDimension(QPainter *painter, const Mesh *mesh);
    void drawDiameterTransDimension(QPainter *painter, const Mesh *mesh);
    void drawDiameterLongDimension(QPainter *painter, const Mesh *mesh);
    void drawTransOverhang(QPainter *painter, double u, double top, double topX, double bottom,
                           double bottomX, const QString &text);
    void drawLongOverhang(QPainter *painter, double y0, double left, double right, double rod,
                          double textX, const QString &text);

    double frameLeft;
    double frameRight;
    double frameTop;
    double frameBottom;
    // charWidth is the assumed width of one character, used to place texts by their character
    // count.
    int charWidth;
    int textHeight;
    int textGap;
    // originX and originY are the sheet position of the mesh's own zero point, set by
    // placeDrawing. Mesh millimetres become device units when multiplied by unitsPerMm, which
    // chooseScale sets to 48.42 / scaleDenominator.
    double originX;
    double originY;
    double unitsPerMm;
    int scaleDenominator;
    // The gap in device units kept between the drawing and each extension line, and between a
    // dimension line and the ends of its extension lines.
    int extGap;
    QPen thinPen;
    QPen thickPen;
    QPen dimensionPen;
    QFont font6;
    QFont font8;
    QFont font10;
    QFont font11;
    QFont font15;
    QFont font16;
};

#endif // PDFGENERATOR_H
