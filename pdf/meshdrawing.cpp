#include "pdfgenerator.h"

#include "mesh.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace {
QBrush arrowBrush()
{
    QColor color;
    color.setNamedColor("blue");
    return QBrush(color, Qt::SolidPattern);
}
}

// The scale is the first 1:N whose bound the mesh lies strictly below,
// taken along the length for a mesh at least twice as long as wide.
void PdfGenerator::chooseScale(const Mesh *mesh)
{
    static const int denominators[] = { 1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 60, 70 };
    const double length = mesh->rodsLong().first().length();
    const double width = mesh->rodsTrans().first().length();
    const bool alongLength = length / 2400 >= width / 1200;
    const double value = alongLength ? length : width;
    const int unit = alongLength ? 180 : 100;

    int n = 80;
    for (int d : denominators) {
        if (value < unit * d) {
            n = d;
            break;
        }
    }
    scaleDenominator = n;
    // Device units per millimetre at 1:1 on this sheet.
    unitsPerMm = 48.42 / n;
}

// The longitudinal rods, which span the whole length, are centred across
// the frame; the width in the band above the title block.
void PdfGenerator::placeDrawing(const Mesh *mesh)
{
    const double length = mesh->rodsLong().first().length();
    const double width = mesh->rodsTrans().first().length();
    originX = (frameRight - length * unitsPerMm) / 2 + mesh->overhangLong1() * unitsPerMm;
    originY = (7513 - width * unitsPerMm) / 2;
}

void PdfGenerator::drawMesh(QPainter *painter, const Mesh *mesh)
{
    painter->setPen(thickPen);
    drawTransRods(painter, mesh);
    drawLongRods(painter, mesh);

    drawWidthDimension(painter, mesh);
    drawLengthDimension(painter, mesh);
    drawOverhangTrans1Dimension(painter, mesh);
    drawOverhangTrans2Dimension(painter, mesh);
    drawOverhangLong1Dimension(painter, mesh);
    drawOverhangLong2Dimension(painter, mesh);
    drawSpacingLongDimension(painter, mesh);
    drawSpacingTransDimension(painter, mesh);
    drawDiameterTransDimension(painter, mesh);
    drawDiameterLongDimension(painter, mesh);
}

void PdfGenerator::drawTransRods(QPainter *painter, const Mesh *mesh)
{
    const int top = int(originY + mesh->transTopY() * unitsPerMm);
    const int bottom = int(originY + mesh->transBottomY() * unitsPerMm);
    double x = originX;
    for (int i = 0; i < mesh->rodsTrans().size(); ++i) {
        painter->drawLine(int(x), top, int(x), bottom);
        x += mesh->spacingTrans() * unitsPerMm;
    }
}

void PdfGenerator::drawLongRods(QPainter *painter, const Mesh *mesh)
{
    const int start = int(originX + mesh->longStartX() * unitsPerMm);
    const int end = int(originX + mesh->longEndX() * unitsPerMm);
    double y = originY + mesh->overhangTrans1() * unitsPerMm;
    for (int i = 0; i < mesh->rodsLong().size(); ++i) {
        painter->drawLine(start, int(y), end, int(y));
        y += mesh->spacingLong() * unitsPerMm;
    }
}

// Direction 0 points left, 1 right, 2 up, 3 down; any other draws nothing.
void PdfGenerator::arrowhead(int direction, QPainter *painter, int x, int y)
{
    painter->setPen(dimensionPen);
    QPainterPath path(QPointF(x, y));
    switch (direction) {
    case 0:
        path.lineTo(x + 150, y - 40);
        path.lineTo(x + 150, y + 40);
        path.lineTo(x, y);
        break;
    case 1:
        path.lineTo(x - 150, y - 40);
        path.lineTo(x - 150, y + 40);
        path.lineTo(x, y);
        break;
    case 2:
        path.lineTo(x + 40, y + 150);
        path.lineTo(x - 40, y + 150);
        path.lineTo(x, y);
        break;
    case 3:
        path.lineTo(x + 40, y - 150);
        path.lineTo(x - 40, y - 150);
        path.lineTo(x, y);
        break;
    default:
        break;
    }
    painter->drawPath(path);
    painter->fillPath(path, arrowBrush());
}

// The straight arrowhead turned by 45 degrees, tip up and to the left.
void PdfGenerator::diagonalArrowhead(QPainter *painter, int x, int y)
{
    const double a = 106.06601717798212; // 150 / sqrt(2)
    const double b = 28.2842712474619; // 40 / sqrt(2)
    painter->setPen(dimensionPen);
    QPainterPath path(QPointF(x, y));
    path.lineTo(x + a + b, y + a - b);
    path.lineTo(x + a - b, y + a + b);
    path.lineTo(x, y);
    painter->drawPath(path);
    painter->fillPath(path, arrowBrush());
}

// (x, y) is the left end of the baseline; callers estimate the width.
void PdfGenerator::drawDimensionText(QPainter *painter, int x, int y, const QString &text)
{
    painter->setPen(thinPen);
    painter->setFont(font11);
    painter->drawText(x, y, text);
}
