/*
 * Fills a file-level table of 31 points and uses it to place the title block's lines, fixed labels
 * and mesh values; it also draws the two logo pictures. fillPointTable must run before any
 * drawing, because point reads the table as it stands; the constructor calls it. Lines are drawn
 * from point to point, switching between the thick and thin pens. Each text is positioned as an
 * offset from one point, with a font set for each group.
 */
#include "pdfgenerator.h"

#include "mesh.h"
#include "numbertext.h"

#include <QLine>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QVector>

// Sized to 31 from the start so that fillPointTable can assign by index. The entries stay (0, 0)
// until it runs.
QVector<QPoint> titleBlockPoints(31);

namespace {
// Whole millimetres of the sheet in device units, truncated.
int mm(int millimetres)
{
    // Multiplies before dividing, so only the final result is truncated: mm(20) = 273980 / 297 =
    // 922.
    return millimetres * 13699 / 297;
}
}

// Each offset is converted by itself, so points built through several
// offsets may lie a unit or two from one built through their sum.
void fillPointTable()
{
    QVector<QPoint> &p = titleBlockPoints;
    // Point 0 is the title block's top-left corner. Every other point is built from it or from
    // earlier points, so the order of the assignments matters.
    p[0] = QPoint(5628, 7508);
    const int x0 = p[0].x();
    const int y0 = p[0].y();
    // The rows lie 20, 25, 30, 35 and 41 mm below the top line. With mm(20) = 922, the first row
    // is at 8430.
    const int row1 = y0 + mm(20);
    const int row2 = y0 + mm(25);
    const int row3 = y0 + mm(30);
    const int row4 = y0 + mm(35);
    const int row5 = y0 + mm(41);

    p[1] = QPoint(x0 + mm(60), y0);
    p[2] = QPoint(x0 + mm(155), y0);
    // Points on the right frame edge take the frame's x directly, not a converted offset.
    p[3] = QPoint(13699, y0);
    p[4] = QPoint(p[1].x(), row1);
    p[5] = QPoint(p[4].x() + mm(40), row1);
    p[6] = QPoint(p[5].x() + mm(30), row1);
    p[7] = QPoint(p[6].x() + mm(25), row1);
    p[8] = QPoint(13699, row1);
    p[9] = QPoint(p[4].x(), row2);
    p[10] = QPoint(p[9].x() + mm(20), row2);
    p[11] = QPoint(p[5].x(), row2);
    p[12] = QPoint(p[11].x() + mm(15), row2);
    p[13] = QPoint(p[6].x(), row2);
    // Points 14 to 18 repeat the x of points 9 to 13 on the third row.
    for (int i = 14; i <= 18; ++i)
        p[i] = QPoint(p[i - 5].x(), row3);
    p[19] = QPoint(p[7].x(), row3);
    // Points 20 to 24 repeat the x of points 14 to 18 on the fourth row, so they share the columns
    // of points 9 to 13.
    for (int i = 20; i <= 24; ++i)
        p[i] = QPoint(p[i - 6].x(), row4);
    p[25] = QPoint(x0, row5);
    p[26] = QPoint(p[20].x(), row5);
    p[27] = QPoint(p[24].x(), row5);
    p[28] = QPoint(p[2].x(), row5);
    p[29] = QPoint(p[3].x(), row5);
    // Lies on the bottom frame line below point 0, closing the block's left edge.
    p[30] = QPoint(x0, 9583);
}

QPoint point(int index)
{
    // An index outside 0 to 30 draws at the sheet's corner rather than failing.
    if (index < 0 || index >= titleBlockPoints.size())
        return QPoint(0, 0);
    return titleBlockPoints.at(index);
}

void PdfGenerator::drawPointLine(QPainter *painter, int i, int j)
{
    painter->drawLine(QLine(point(i), point(j)));
}

void PdfGenerator::drawPointText(QPainter *painter, int i, int dx, int dy, const QString &text)
{
    const QPoint p = point(i);
    // QPainter takes this point as the start of the text's baseline.
    painter->drawText(QPointF(p.x() + dx, p.y() + dy), text);
}

void PdfGenerator::drawTitleBlockLines(QPainter *painter)
{
    // Lines joining points on one row are drawn first, then lines joining points that share a
    // column. The thin pen is used only for the rules at rows 2 and 3 and for the verticals from
    // points 10 and 12.
    painter->setPen(thickPen);
    drawPointLine(painter, 0, 3);
    drawPointLine(painter, 4, 8);
    drawPointLine(painter, 18, 19);
    drawPointLine(painter, 20, 24);
    drawPointLine(painter, 25, 29);
    painter->setPen(thinPen);
    drawPointLine(painter, 9, 13);
    drawPointLine(painter, 14, 18);
    painter->setPen(thickPen);
    drawPointLine(painter, 0, 30);
    drawPointLine(painter, 1, 26);
    drawPointLine(painter, 5, 22);
    drawPointLine(painter, 6, 27);
    drawPointLine(painter, 2, 28);
    painter->setPen(thinPen);
    drawPointLine(painter, 10, 21);
    drawPointLine(painter, 12, 23);
}

// The texts take the thin black pen that the lines left set.
void PdfGenerator::drawTitleBlockTexts(QPainter *painter)
{
    // Each small label starts 50 right and 140 below its point. drawTitleBlockValues uses the same
    // offsets one column over, at points 10, 15, 12 and 17, for the matching value.
    painter->setFont(font6);
    drawPointText(painter, 9, 50, 140, "długość");
    drawPointText(painter, 14, 50, 140, "szerokość");
    drawPointText(painter, 11, 50, 140, "wzdłużnych");
    drawPointText(painter, 16, 50, 140, "poprzecznych");
    drawPointText(painter, 25, 700, 115,
                  "Program Kravelo opracował Zespół Kravelo dla Zelvra Sp. z o.o., "
                  "do pobrania: https://kravelo.zelvra.example");

    painter->setFont(font10);
    drawPointText(painter, 4, 380, 160, "Wymiary [mm]");
    drawPointText(painter, 5, 250, 160, "Ilość prętów");
    drawPointText(painter, 6, 300, 190, "Materiał");
    drawPointText(painter, 6, 190, 380, "Zelvra B500A");
    drawPointText(painter, 18, 30, 190, "Masa [kg]±2%");
    drawPointText(painter, 0, 1100, 1350, "Dział Produkcji Siatek");
    drawPointText(painter, 0, 1100, 1500, "Zbrojeniowych");
    drawPointText(painter, 0, 1100, 1650, "tel. +48 00 000 00 00");
    drawPointText(painter, 0, 1365, 1800, "+48 00 000 00 01");
    drawPointText(painter, 2, 100, 200, "Podziałka");
    drawPointText(painter, 7, 200, 200, "Arkusz");

    painter->setFont(font11);
    drawPointText(painter, 0, 1600, 250, "Grupa");
    drawPointText(painter, 0, 1200, 500, "Zelvra Sp. z o.o.");
    drawPointText(painter, 0, 1450, 750, "ul. Wzorowa 1");
    drawPointText(painter, 0, 1100, 1000, "00-000 Przykładowo");

    painter->setFont(font15);
    drawPointText(painter, 1, 150, 500, "SIATKA DO ZBROJENIA BETONU");

    painter->setFont(font16);
    drawPointText(painter, 7, 300, 600, "A4");
}

void PdfGenerator::drawTitleBlockValues(QPainter *painter, const Mesh *mesh)
{
    // Only the first rod of each direction supplies the lengths and diameters, so the mesh must
    // hold at least one rod of each kind.
    const Rod &rodLong = mesh->rodsLong().first();
    const Rod &rodTrans = mesh->rodsTrans().first();

    painter->setFont(font6);
    drawPointText(painter, 10, 50, 140, numberText(rodLong.length()));
    drawPointText(painter, 15, 50, 140, numberText(rodTrans.length()));
    // The rod counts are written as plain integers, not through numberText.
    drawPointText(painter, 12, 50, 140, QString::number(mesh->rodsLong().size()));
    drawPointText(painter, 17, 50, 140, QString::number(mesh->rodsTrans().size()));

    painter->setFont(font8);
    drawPointText(painter, 20, 50, 180,
                  "Średnica prętów: " + numberText(rodLong.diameter()) + " x "
                          + numberText(rodTrans.diameter()) + "    Oczko: "
                          + numberText(mesh->spacingLong()) + " x " + numberText(mesh->spacingTrans()));

    painter->setFont(font10);
    drawPointText(painter, 18, 450, 380, numberText(mesh->weight()));

    painter->setFont(font16);
    // Shows whatever chooseScale last set, so chooseScale must run for this mesh first; printSheet
    // calls it before this.
    drawPointText(painter, 2, 200, 600, "1:" + QString::number(scaleDenominator));
}

// Loaded for every sheet; the pictures are stretched into their rectangles.
void PdfGenerator::drawLogos(QPainter *painter)
{
    const QPixmap wideLogo(":/pictures/zelvraLogo2.jpg");
    const QPixmap uprightLogo(":/pictures/zelvraLogo3.jpg");
    // An empty source rectangle draws the whole pixmap, scaled into the target rectangle.
    painter->drawPixmap(QRectF(1000, 1200, 11000, 5000), wideLogo, QRectF());
    const QPoint corner = point(0);
    // The upright logo sits 50 units inside the title block's top-left corner, in its leftmost
    // column.
    painter->drawPixmap(QRectF(corner.x() + 50, corner.y() + 50, 1000, 1650), uprightLogo,
                        QRectF());
}
