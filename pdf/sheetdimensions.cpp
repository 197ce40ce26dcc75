#include "pdfgenerator.h"

#include "mesh.h"
#include "numbertext.h"

#include <QPainter>

// Every coordinate is worked out in doubles and truncated toward zero once;
// texts are placed by their character count, never measured.

namespace {
struct Layout
{
    double x0; // first transverse rod
    double y0; // top ends of the transverse rods
    double xs; // left ends of the longitudinal rods
    double xe; // their right ends
    double xl; // last transverse rod
    double yb; // bottom ends of the transverse rods
    double yf; // first longitudinal rod
    double yl; // last longitudinal rod
    double pL; // spacing of the longitudinal rods
    double pT; // spacing of the transverse rods
    int mL; // middle longitudinal rod
    int mT; // middle transverse rod
};

Layout layout(const Mesh *mesh, double originX, double originY, double k)
{
    Layout l;
    l.x0 = originX;
    l.y0 = originY;
    l.xs = originX + mesh->longStartX() * k;
    l.xe = originX + mesh->longEndX() * k;
    l.xl = originX + mesh->lastTransX() * k;
    l.yb = originY + mesh->transBottomY() * k;
    l.yf = originY + mesh->firstLongY() * k;
    l.yl = originY + mesh->lastLongY() * k;
    l.pL = mesh->spacingLong() * k;
    l.pT = mesh->spacingTrans() * k;
    l.mL = (mesh->rodsLong().size() - 1) / 2;
    l.mT = (mesh->rodsTrans().size() - 1) / 2;
    return l;
}

void line(QPainter *painter, double x1, double y1, double x2, double y2)
{
    painter->drawLine(int(x1), int(y1), int(x2), int(y2));
}
}

void PdfGenerator::drawWidthDimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    const QString text = numberText(mesh->rodsTrans().first().length());
    const double a = mesh->overhangLong1() * unitsPerMm + 1000;
    const double d = m.x0 - a + extGap;

    painter->setPen(dimensionPen);
    line(painter, d, m.y0, d, m.yb);
    line(painter, m.x0 - a, m.y0, m.x0 - extGap, m.y0);
    line(painter, m.x0 - a, m.yb, m.x0 - extGap, m.yb);
    arrowhead(2, painter, int(d), int(m.y0));
    arrowhead(3, painter, int(d), int(m.yb));
    drawDimensionText(painter, int(d - charWidth * text.size()),
                      int((m.y0 + m.yb) / 2 - textHeight / 2), text);
}

void PdfGenerator::drawLengthDimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    const QString text = numberText(mesh->rodsLong().first().length());
    const double y = m.y0 - 900 + extGap;

    painter->setPen(dimensionPen);
    line(painter, m.xs, y, m.xe, y);
    line(painter, m.xs, m.yf - extGap, m.xs, m.y0 - 900);
    line(painter, m.xe, m.yf - extGap, m.xe, m.y0 - 900);
    arrowhead(0, painter, int(m.xs), int(y));
    arrowhead(1, painter, int(m.xe), int(y));
    drawDimensionText(painter, int((m.xs + m.xe) / 2 - (text.size() / 2) * charWidth),
                      int(m.y0 - 900), text);
}

void PdfGenerator::drawOverhangTrans1Dimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    drawTransOverhang(painter, m.xe + 400, m.y0, m.xl, m.yf, m.xe,
                      numberText(mesh->overhangTrans1()));
}

void PdfGenerator::drawOverhangTrans2Dimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    drawTransOverhang(painter, m.xe + 400, m.yl, m.xe, m.yb, m.xl,
                      numberText(mesh->overhangTrans2()));
}

// Right of the mesh, between the rod ends or rods at y top and y bottom; each
// extension line starts a gap right of the x given with its y.
void PdfGenerator::drawTransOverhang(QPainter *painter, double u, double top, double topX,
                                     double bottom, double bottomX, const QString &text)
{
    const double x = u - extGap;
    painter->setPen(dimensionPen);
    line(painter, x, top - 300, x, bottom + 300);
    line(painter, topX + extGap, top, u, top);
    line(painter, bottomX + extGap, bottom, u, bottom);
    arrowhead(3, painter, int(x), int(top));
    arrowhead(2, painter, int(x), int(bottom));
    drawDimensionText(painter, int(u + textGap), int((top + bottom) / 2 + textHeight / 2), text);
}

void PdfGenerator::drawOverhangLong1Dimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    const QString text = numberText(mesh->overhangLong1());
    drawLongOverhang(painter, m.y0, m.xs, m.x0, m.x0,
                     m.xs - (charWidth * text.size() + textGap + 300), text);
}

void PdfGenerator::drawOverhangLong2Dimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    drawLongOverhang(painter, m.y0, m.xl, m.xe, m.xl, m.xe + 300 + textGap,
                     numberText(mesh->overhangLong2()));
}

// Above the mesh, from x left to x right; the one extension line rises from
// the transverse rod at x rod, the other end lies on the length's.
void PdfGenerator::drawLongOverhang(QPainter *painter, double y0, double left, double right,
                                    double rod, double textX, const QString &text)
{
    const double y = y0 - 400 + extGap;
    painter->setPen(dimensionPen);
    line(painter, left - 300, y, right + 300, y);
    line(painter, rod, y0 - extGap, rod, y0 - 400);
    arrowhead(1, painter, int(left), int(y));
    arrowhead(0, painter, int(right), int(y));
    drawDimensionText(painter, int(textX), int(y + textHeight / 2), text);
}

// The spacing texts take textHeight as the width of one character.
void PdfGenerator::drawSpacingLongDimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    const QString text = numberText(mesh->spacingLong());
    const double ty = m.yf + m.mL * m.pL;
    const double x = m.xs - 400 + extGap;

    painter->setPen(dimensionPen);
    line(painter, x, ty - 300, x, ty + m.pL + 300);
    line(painter, m.xs - extGap, ty, m.xs - 400, ty);
    line(painter, m.xs - extGap, ty + m.pL, m.xs - 400, ty + m.pL);
    arrowhead(3, painter, int(x), int(ty));
    arrowhead(2, painter, int(x), int(ty + m.pL));
    drawDimensionText(painter, int(m.xs - 400 - textHeight * text.size()),
                      int(ty + m.pL / 2 + textHeight / 2), text);
}

void PdfGenerator::drawSpacingTransDimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    const QString text = numberText(mesh->spacingTrans());
    const double tx = m.x0 + m.mT * m.pT;
    const double y = m.y0 - 400 + extGap;

    painter->setPen(dimensionPen);
    line(painter, tx - 300, y, tx + m.pT + 300, y);
    line(painter, tx, m.y0 - extGap, tx, m.y0 - 400);
    line(painter, tx + m.pT, m.y0 - extGap, tx + m.pT, m.y0 - 400);
    arrowhead(1, painter, int(tx), int(y));
    arrowhead(0, painter, int(tx + m.pT), int(y));
    drawDimensionText(painter, int(tx + m.pT / 2 - (textHeight * text.size()) / 2),
                      int(m.y0 - 400 - textHeight), text);
}

void PdfGenerator::drawDiameterTransDimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    const QString text = numberText(mesh->rodsTrans().first().diameter());
    const double v = m.x0 + m.mT * m.pT + extGap;
    const double w = m.yb + extGap;

    painter->setPen(dimensionPen);
    line(painter, v, w, v + 400, w + 400);
    line(painter, v + 400, w + 400, v + 800, w + 400);
    diagonalArrowhead(painter, int(v), int(w));
    drawDimensionText(painter, int(v + 800 + textGap), int(w + 400 + textHeight / 2), text);
}

// Unlike the others, this one writes its text before its arrowhead.
void PdfGenerator::drawDiameterLongDimension(QPainter *painter, const Mesh *mesh)
{
    const Layout m = layout(mesh, originX, originY, unitsPerMm);
    const QString text = numberText(mesh->rodsLong().first().diameter());
    const double v = m.xe + extGap;
    const double w = m.yf + m.mL * m.pL + extGap;

    painter->setPen(dimensionPen);
    line(painter, v, w, v + 400, w + 400);
    line(painter, v + 400, w + 400, v + 800, w + 400);
    drawDimensionText(painter, int(v + 800 + textGap), int(w + 400 + textHeight / 2), text);
    diagonalArrowhead(painter, int(v), int(w));
}
