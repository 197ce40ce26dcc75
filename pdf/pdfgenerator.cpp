#include "pdfgenerator.h"

#include <QFile>
#include <QFileInfo>
#include <QLine>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>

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

bool failed(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// A write that the disk cuts short reports no error, so the rest is written
// again: that write fails, with the system's reason.
bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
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
// the whole sheet reached the file. Where the cause of a failure is known,
// it goes to *reason.
//
// The printer writes into the target as it paints, so it gets a file of its
// own; the target is replaced only once the whole sheet is in hand, and a
// save that fails leaves it as it was.
bool PdfGenerator::savePdf(Mesh *mesh, const QString &fileName, QString *reason)
{
    const QFileInfo target(fileName);
    // A device or a pipe holds nothing to keep, and no rename may put a file
    // in its place.
    const bool special = target.exists() && !target.isFile() && !target.isDir();
    QSaveFile saveFile(fileName);
    QFile specialFile(fileName);
    QFileDevice &out = special ? static_cast<QFileDevice &>(specialFile) : saveFile;
    // Unbuffered, so that the write that fails is the one that tells why.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(reason, out.errorString());

    QTemporaryDir printDir;
    if (!printDir.isValid())
        return failed(reason, printDir.errorString());
    const QString printed = printDir.filePath("sheet.pdf");
    if (!printSheet(mesh, printed))
        return failed(reason, QString());

    QFile sheet(printed);
    if (!sheet.open(QIODevice::ReadOnly))
        return failed(reason, sheet.errorString());
    const QByteArray bytes = sheet.readAll();
    if (!writeAll(out, bytes))
        return failed(reason, out.errorString());
    if (special) {
        specialFile.close();
        return true;
    }
    if (!saveFile.commit())
        return failed(reason, saveFile.errorString());
    return true;
}

bool PdfGenerator::printSheet(Mesh *mesh, const QString &fileName)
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
