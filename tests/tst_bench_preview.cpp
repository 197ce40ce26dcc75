/*
 * Benchmarks the preview's redraw for the default mesh and for one grown to 999 transverse rods,
 * timing the detach, clear and draw steps that make one redraw.
 */
#include "mesh.h"
#include "painter.h"

#include <QtTest>
#include <QGraphicsScene>
#include <QGraphicsView>

// One full redraw as the main window runs it.
class BenchPreview : public QObject
{
    Q_OBJECT

private slots:
    void redraw_data();
    void redraw();
};

void BenchPreview::redraw_data()
{
    QTest::addColumn<int>("transRods");
    QTest::newRow("default mesh") << 15;
    QTest::newRow("999 transverse rods") << 999;
}

void BenchPreview::redraw()
{
    QFETCH(int, transRods);

    QGraphicsScene scene;
    QGraphicsView view(&scene);
    Mesh mesh;
    // To reach 999 rods the mesh is lengthened and its transverse spacing narrowed so more rods
    // fit; each addTrans call is given the first rod.
    if (transRods > mesh.rodsTrans().size()) {
        QVERIFY(mesh.setLength(9999));
        QVERIFY(mesh.setSpacingTrans(9));
        while (mesh.rodsTrans().size() < transRods)
            QVERIFY(mesh.addTrans(mesh.rodsTrans().first()));
    }
    QCOMPARE(mesh.rodsTrans().size(), transRods);

    Painter painter(&mesh);
    painter.setScene(&scene);
    painter.updateScale();
    painter.draw();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int items = scene.items().size();

    // Editors and logo are detached before clear, which deletes the scene's items; the count must
    // then match the first draw's.
    QBENCHMARK {
        painter.detachEditors();
        painter.detachLogo();
        scene.clear();
        painter.draw();
    }
    QCOMPARE(scene.items().size(), items);
}

QTEST_MAIN(BenchPreview)
#include "tst_bench_preview.moc"
