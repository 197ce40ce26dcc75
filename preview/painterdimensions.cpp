/*
 * Draws the dimension annotations of the mesh preview and places an editor for each measured
 * value. Each draw method builds a fresh Frame from the mesh and the current scale, so the mesh,
 * the scale and the scene must all be set first. Lines go to the scene in dimPen, and arrowheads
 * reach addArrowPath as filled triangles. Each dimension ends in placeEditor with the value's text
 * and range: 0 to 9999 for the four overhangs, 1 to 9999 for the others.
 */
#include "painter.h"
#include "mesh.h"
#include "numbertext.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainterPath>

namespace {

// The mesh's drawing coordinates in scene units.
struct Frame
{
    // Every mesh value is divided by the scale to turn mesh units into scene units. With scale 2,
    // a value of 600 lands at 300.
    Frame(const Mesh &mesh, double s)
        : xL(mesh.longStartX() / s),
          xR(mesh.longEndX() / s),
          xT(mesh.lastTransX() / s),
          W(mesh.transBottomY() / s),
          fy(mesh.firstLongY() / s),
          ly(mesh.lastLongY() / s),
          sL(mesh.spacingLong() / s),
          sT(mesh.spacingTrans() / s),
          top(mesh.transTopY() / s),
          left(mesh.firstTransX() / s),
          kL((mesh.rodsLong().size() - 1) / 2),
          kT((mesh.rodsTrans().size() - 1) / 2),
          yk(kL * sL + fy),
          xk(kT * sT + left)
    {
    }

    double xL, xR, xT, W, fy, ly, sL, sT, top, left;
    // These are the middle index of each rod list, by integer division: 5 rods give 2, and 4 rods
    // give 1.
    int kL, kT;
    // yk steps kL spacings down from firstLongY, and xk steps kT spacings right from firstTransX.
    // With fy 10, sL 50 and kL 2, yk is 110. The spacing dimensions and the diameter leaders start
    // from these points.
    double yk, xk;
};

} // namespace

void Painter::addArrowPath(double x, double y, double x1, double y1, double x2, double y2)
{
    QPainterPath path(QPointF(x, y));
    path.lineTo(x1, y1);
    path.lineTo(x2, y2);
    path.lineTo(x, y);
    scene->addPath(path, dimPen, QBrush(Qt::blue, Qt::SolidPattern));
}

// The direction picks where the base lies, 15 units from the tip and 8 units wide. 0 puts it to
// the right so the tip points left, 1 to the left so it points right, 2 below so it points up, and
// 3 above so it points down.
void Painter::arrowhead(int direction, double x, double y)
{
    switch (direction) {
    case 0:
        addArrowPath(x, y, x + 15, y - 4, x + 15, y + 4);
        break;
    case 1:
        addArrowPath(x, y, x - 15, y - 4, x - 15, y + 4);
        break;
    case 2:
        addArrowPath(x, y, x + 4, y + 15, x - 4, y + 15);
        break;
    case 3:
        addArrowPath(x, y, x + 4, y - 15, x - 4, y - 15);
        break;
    default: {
        QPainterPath path(QPointF(x, y));
        scene->addPath(path, dimPen, QBrush(Qt::blue, Qt::SolidPattern));
        break;
    }
    }
}

void Painter::diagonalArrowhead(double x, double y)
{
    // 15 / sqrt(2) and 4 / sqrt(2): the straight arrowhead turned by 45 degrees.
    const double a = 10.606601717798211;
    const double b = 2.82842712474619;
    // The base centre lies at (x + a, y + a), so the tip points up and left, back along the
    // 45-degree leaders drawn from (x, y).
    addArrowPath(x, y, x + a + b, y + a - b, x + a - b, y + a + b);
}

void Painter::drawWeight()
{
    const Frame f(*mesh, scale);
    const QString text = "Waga: " + numberText(mesh->weight()) + " [kg]";
    QGraphicsTextItem *item = scene->addText(text, QFont("Times", 10, QFont::DemiBold, false));
    // Black on the white canvas; by default it would take the palette's text colour.
    item->setDefaultTextColor(QColor(Qt::black));
    item->setPos(f.xR, f.W + 40);
}

void Painter::drawWidthDimension()
{
    const Frame f(*mesh, scale);
    // This lies left of scene x 0 by the first longitudinal overhang in scene units plus 130. With
    // overhangLong1 200 and scale 2, wx is -230.
    const double wx = -(mesh->overhangLong1() / scale + 130);
    const double wl = wx + widthDimInset;

    scene->addLine(wl, f.top, wl, f.W, dimPen);
    scene->addLine(wx, f.top, f.left - extGap, f.top, dimPen);
    scene->addLine(wx, f.W, f.left - extGap, f.W, dimPen);
    arrowhead(2, wl, f.top);
    arrowhead(3, wl, f.W);

    // The editor sits editorGap left of the dimension line and is centred on W / 2, so with W 300
    // and editorHeight 20 its top is at 140. The width it shows is the first transverse rod's
    // length.
    placeEditor(IdWidth, wl - (editorWidth + editorGap), f.W / 2 - editorHeight / 2,
                editorText(mesh->rodsTrans().first().length()), 1, 9999);
}

void Painter::drawLengthDimension()
{
    const Frame f(*mesh, scale);
    // The dimension line lies extGap below the upper ends of the extension lines, which stop at
    // -120.
    const double y = extGap - 120;

    scene->addLine(f.xL, y, f.xR, y, dimPen);
    scene->addLine(f.xL, f.fy - extGap, f.xL, -120, dimPen);
    scene->addLine(f.xR, f.fy - extGap, f.xR, -120, dimPen);
    arrowhead(0, f.xL, y);
    arrowhead(1, f.xR, y);

    placeEditor(IdLength, (f.xL + f.xR) / 2 - editorWidth / 2, -120 - (editorHeight + editorGap),
                editorText(mesh->rodsLong().first().length()), 1, 9999);
}

void Painter::drawOverhangTrans1Dimension()
{
    const Frame f(*mesh, scale);
    drawTransOverhang(IdOverhangTrans1, f.top, f.xT, f.fy, f.xR, mesh->overhangTrans1());
}

void Painter::drawOverhangTrans2Dimension()
{
    const Frame f(*mesh, scale);
    drawTransOverhang(IdOverhangTrans2, f.ly, f.xR, f.W, f.xT, mesh->overhangTrans2());
}

// Right of the mesh, from level top to level bottom; each extension line
// starts a gap right of the x given with its level.
void Painter::drawTransOverhang(int id, double top, double topX, double bottom, double bottomX,
                                double value)
{
    const Frame f(*mesh, scale);
    const double X = f.xR + 50;

    // The line stands extGap left of X and runs 30 past both levels. The arrowheads below sit
    // outside the span and point onto the levels.
    scene->addLine(X - extGap, top - 30, X - extGap, bottom + 30, dimPen);
    scene->addLine(topX + extGap, top, X, top, dimPen);
    scene->addLine(bottomX + extGap, bottom, X, bottom, dimPen);
    arrowhead(3, X - extGap, top);
    arrowhead(2, X - extGap, bottom);

    placeEditor(id, X + editorGap, (top + bottom) / 2 - editorHeight / 2, editorText(value),
                0, 9999);
}

void Painter::drawOverhangLong1Dimension()
{
    const Frame f(*mesh, scale);
    // The arrows meet at xL and the first transverse rod. The editor's right edge ends editorGap
    // left of the line's overrun at xL - 30.
    drawLongOverhang(IdOverhangLong1, f.xL, f.left, f.left,
                     f.xL - (30 + editorWidth + editorGap), mesh->overhangLong1());
}

void Painter::drawOverhangLong2Dimension()
{
    const Frame f(*mesh, scale);
    drawLongOverhang(IdOverhangLong2, f.xT, f.xR, f.xT, f.xR + (30 + editorGap),
                     mesh->overhangLong2());
}

// Above the mesh, pointing in at left and right; the one extension line rises
// from the transverse rod at rodX, the other end lies on the length's.
void Painter::drawLongOverhang(int id, double left, double right, double rodX, double editorX,
                               double value)
{
    const Frame f(*mesh, scale);
    // This shares its row with the transverse spacing dimension, extGap below the top of the
    // extension line at -50.
    const double y = extGap - 50;

    scene->addLine(left - 30, y, right + 30, y, dimPen);
    scene->addLine(rodX, f.top - extGap, rodX, -50, dimPen);
    arrowhead(1, left, y);
    arrowhead(0, right, y);

    placeEditor(id, editorX, y - editorHeight / 2, editorText(value), 0, 9999);
}

void Painter::drawSpacingTransDimension()
{
    const Frame f(*mesh, scale);
    const double y = extGap - 50;
    // The span runs from the middle transverse rod at xk to the next one. With 5 rods kT is 2, so
    // it covers the third and fourth rods.
    const double x2 = f.xk + f.sT;

    scene->addLine(f.xk - 30, y, x2 + 30, y, dimPen);
    scene->addLine(f.xk, f.top - extGap, f.xk, -50, dimPen);
    scene->addLine(x2, f.top - extGap, x2, -50, dimPen);
    arrowhead(1, f.xk, y);
    arrowhead(0, x2, y);

    placeEditor(IdSpacingTrans, f.xk + f.sT / 2 - editorWidth / 2, -50 - (editorHeight + editorGap),
                editorText(mesh->spacingTrans()), 1, 9999);
}

void Painter::drawSpacingLongDimension()
{
    const Frame f(*mesh, scale);
    // This equals xL - 50 + extGap, which is extGap inside where the extension lines end at xL -
    // 50.
    const double x = f.xL - (50 - extGap);
    const double y2 = f.yk + f.sL;

    scene->addLine(x, f.yk - 30, x, y2 + 30, dimPen);
    scene->addLine(f.xL - extGap, f.yk, f.xL - 50, f.yk, dimPen);
    scene->addLine(f.xL - extGap, y2, f.xL - 50, y2, dimPen);
    arrowhead(3, x, f.yk);
    arrowhead(2, x, y2);

    placeEditor(IdSpacingLong, f.xL - (50 + editorWidth + editorGap), f.yk + f.sL / 2 - editorHeight / 2,
                editorText(mesh->spacingLong()), 1, 9999);
}

void Painter::drawDiameterTransDimension()
{
    const Frame f(*mesh, scale);
    // The leader starts extGap right of and below the point (xk, W). It runs 50 down and right,
    // then 100 to the right, and the editor follows, centred on that shelf.
    const QPointF p(f.xk + extGap, f.W + extGap);

    scene->addLine(p.x(), p.y(), p.x() + 50, p.y() + 50, dimPen);
    scene->addLine(p.x() + 50, p.y() + 50, p.x() + 100, p.y() + 50, dimPen);
    diagonalArrowhead(p.x(), p.y());

    placeEditor(IdDiameterTrans, p.x() + (100 + editorGap), p.y() + (50 - editorHeight / 2),
                editorText(mesh->rodsTrans().first().diameter()), 1, 9999);
}

void Painter::drawDiameterLongDimension()
{
    const Frame f(*mesh, scale);
    const QPointF q(f.xR + extGap, f.yk + extGap);

    scene->addLine(q.x(), q.y(), q.x() + 50, q.y() + 50, dimPen);
    scene->addLine(q.x() + 50, q.y() + 50, q.x() + 100, q.y() + 50, dimPen);

    placeEditor(IdDiameterLong, q.x() + (100 + editorGap), q.y() + (50 - editorHeight / 2),
                editorText(mesh->rodsLong().first().diameter()), 1, 9999);
    diagonalArrowhead(q.x(), q.y());
}
