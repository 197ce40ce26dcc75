#include "mesh.h"

#include <QtTest>

class TestMesh : public QObject
{
    Q_OBJECT

private slots:
    void defaultMesh();
};

void TestMesh::defaultMesh()
{
    Mesh mesh;
    QCOMPARE(mesh.toString(),
             QString("[2400x1200] [150x150] [50x250] [50x250] [6x6] [7x15] [1x1] [7.73]"));
    QCOMPARE(mesh.weight(), 7.73);
}

QTEST_GUILESS_MAIN(TestMesh)
#include "tst_mesh.moc"
