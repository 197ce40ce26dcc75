#include "pdfgenerator.h"

#include <QFile>
#include <QLine>
#include <QPainter>
#include <QPrinter>

namespace {
QPen sheetPen(Qt::GlobalColor color, qreal width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

// The PDF engine ignores write errors: a sheet cut short, on a full disk for
// one, shows only as a file without its closing trailer.
bool endsWithTrailer(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8 || !file.seek(file.size() - 8))
        return false;
    return file.read(8).contains("%%EOF");
}
}

PdfGenerator::PdfGenerator()
    : frameLeft(0),
      frameRight(13699),
      frameTop(0),
      frameBottom(9583),
      charWidth(125),
      textHeight(110),
      textGap(80),
      originX(0),
      originY(0),
      unitsPerMm(1.0),
      scaleDenominator(1),
      extGap(50),
      thinPen(sheetPen(Qt::black, 10.0)),
      thickPen(sheetPen(Qt::black, 20.0)),
      dimensionPen(sheetPen(Qt::blue, 15.0)),
      font6("Times", 6),
      font8("Times", 8),
      font10("Times", 10),
      font11("Times", 11),
      font15("Times", 15),
      font16("Times", 16)
{
    fillPointTable();
}

PdfGenerator::~PdfGenerator() = default;

// Answers whether the file was written: painting began on the printer and
// the whole sheet reached the file.
bool PdfGenerator::savePdf(Mesh *mesh, const QString &fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(false);
    printer.setOutputFileName(fileName);
    // After the file name, so that any name gives a PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);

    QPainter painter(&printer);
    if (!painter.isActive())
        return false;

    chooseScale(mesh);
    drawFrame(&painter);
    drawTitleBlockLines(&painter);
    drawTitleBlockTexts(&painter);
    drawTitleBlockValues(&painter, mesh);
    drawLogos(&painter);
    placeDrawing(mesh);
    drawMesh(&painter, mesh);
    return painter.end() && endsWithTrailer(fileName);
}

void PdfGenerator::drawFrame(QPainter *painter)
{
    const int left = int(frameLeft);
    const int right = int(frameRight);
    const int top = int(frameTop);
    const int bottom = int(frameBottom);

    painter->setPen(thickPen);
    painter->drawLine(QLine(left, top, right, top));
    painter->drawLine(QLine(right, top, right, bottom));
    painter->drawLine(QLine(right, bottom, left, bottom));
    painter->drawLine(QLine(left, bottom, left, top));
}
