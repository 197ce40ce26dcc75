/*
 * Times saving the default mesh as a PDF into a temporary folder with QBENCHMARK, after one
 * untimed save.
 */
#include "mesh.h"
#include "pdfgenerator.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class BenchPdf : public QObject
{
    Q_OBJECT

private slots:
    void savePdfDefaultMesh();
};

// Warm: the first sheet of a process also loads the font database.
void BenchPdf::savePdfDefaultMesh()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("sheet.pdf");
    Mesh mesh;
    PdfGenerator generator;
    QVERIFY(generator.savePdf(&mesh, fileName));

    // Every timed save must succeed: written stays false once any iteration fails, and the file
    // must end up non-empty.
    bool written = true;
    QBENCHMARK {
        written = generator.savePdf(&mesh, fileName) && written;
    }
    QVERIFY(written);
    QVERIFY(QFileInfo(fileName).size() > 0);
}

QTEST_MAIN(BenchPdf)
#include "tst_bench_pdf.moc"
