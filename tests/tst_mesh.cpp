/*
 * Qt Test cases for Mesh, a grid of longitudinal and transverse rods. Each data-driven test builds
 * a default Mesh and applies a semicolon-separated step string with runSteps. It then checks the
 * one-line summary from toString, the rod end coordinates or the rounded weight. The setters test
 * also requires that a rejected step leave the summary untouched and that brokenInvariant return
 * an empty string afterwards. Going by the rows, the summary reads length x width, the two
 * spacings, both pairs of overhangs, the diameters, the rod counts, two 0/1 flags and the weight
 * in kilograms.
 */
#include "mesh.h"
#include "meshsteps.h"

#include <QtTest>

class TestMesh : public QObject
{
    Q_OBJECT

private slots:
    void defaultMesh();
    void rod();
    void setters_data();
    void setters();
    void coordinates_data();
    void coordinates();
    void weight_data();
    void weight();
    void line_data();
    void line();
};

// Seven longitudinal rods 150 apart span 900 of the 1200 width, leaving overhangs of 50 and 250.
// Fifteen transverse rods 150 apart span 2100 of the 2400 length, again leaving 50 and 250.
static const QString DefaultLine = "[2400x1200] [150x150] [50x250] [50x250] [6x6] [7x15] [1x1] [7.73]";

void TestMesh::defaultMesh()
{
    Mesh mesh;
    QCOMPARE(mesh.toString(), DefaultLine);
    // Seven rods of 2400 at 532892 mg plus fifteen of 1200 at 266446 mg total 7726934 mg, which
    // shows as 7.73 kg.
    QCOMPARE(mesh.weight(), 7.73);
    QCOMPARE(mesh.rodsLong().size(), 7);
    QCOMPARE(mesh.rodsTrans().size(), 15);
    for (const Rod &rod : mesh.rodsLong() + mesh.rodsTrans())
        QCOMPARE(rod.density(), 7.853);
    QCOMPARE(brokenInvariant(mesh), QString());
}

void TestMesh::rod()
{
    const Rod empty;
    QCOMPARE(empty.diameter(), 0.0);
    QCOMPARE(empty.length(), 0.0);
    QCOMPARE(empty.density(), 0.0);
    QCOMPARE(empty.mass(), 0.0);
    // Masses come out in milligrams from millimetres: pi times 3 squared times 2400 is about 67858
    // cubic millimetres, and times 7.853 that gives 532892. Halving the length halves the mass.
    QCOMPARE(int(Rod(6, 2400, 7.853).mass()), 532892);
    QCOMPARE(int(Rod(6, 1200, 7.853).mass()), 266446);
}

void TestMesh::setters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("line");

    // Five removals leave two longitudinal rods spanning 150, so a second overhang of 1050 leaves
    // 1200 - 150 - 1050 = 0 for the first.
    const QString secondTransFixed = "removeLastLong*5; setOverhangTrans2 1050";

    // The free length is the length minus the transverse span, 2400 - 14 * 150 = 300, so the first
    // overhang may take all of it while the second drops to 0.
    QTest::newRow("overhangLong1 = free length") << "" << "setOverhangLong1 300" << true
            << "[2400x1200] [150x150] [300x0] [50x250] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("overhangLong1 beyond free length") << "" << "setOverhangLong1 300.5" << false << DefaultLine;
    // Setting the second overhang makes the first take the remainder, 300 - 100 = 200, and the
    // matching flag turns to 0.
    QTest::newRow("overhangLong2 fixes the second") << "" << "setOverhangLong2 100" << true
            << "[2400x1200] [150x150] [200x100] [50x250] [6x6] [7x15] [0x1] [7.73]";
    QTest::newRow("overhangLong2 beyond free length") << "" << "setOverhangLong2 300.5" << false << DefaultLine;
    QTest::newRow("overhangTrans2 = free length") << "" << "setOverhangTrans2 300" << true
            << "[2400x1200] [150x150] [50x250] [0x300] [6x6] [7x15] [1x0] [7.73]";
    // With the second transverse overhang fixed at 100, setting the first to 300 hands the
    // remainder back to the second, and the flag returns to 1.
    QTest::newRow("overhangTrans1 = free length") << "setOverhangTrans2 100" << "setOverhangTrans1 300" << true
            << "[2400x1200] [150x150] [50x250] [300x0] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("overhangTrans1 beyond free length") << "" << "setOverhangTrans1 301" << false << DefaultLine;

    // Each overhang setter's test in its own form: near the free length the
    // forms round differently.
    QTest::newRow("overhangLong1: L - x below span") << "setSpacingTrans 142.83"
            << "setOverhangLong1 400.38" << false
            << "[2400x1200] [150x142.83] [50x350.38] [50x250] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("overhangLong2: x + span within L") << "setSpacingTrans 100.01"
            << "setOverhangLong2 999.86" << true
            << "[2400x1200] [150x100.01] [0x999.86] [50x250] [6x6] [7x15] [0x1] [7.73]";
    QTest::newRow("overhangTrans2: sum of current overhangs below x") << "setSpacingLong 114.7"
            << "setOverhangTrans2 511.8" << false
            << "[2400x1200] [114.7x150] [50x250] [50x461.8] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("overhangTrans1: sum of current overhangs below x") << "setSpacingLong 114.7"
            << "setOverhangTrans1 511.8" << false
            << "[2400x1200] [114.7x150] [50x250] [50x461.8] [6x6] [7x15] [1x1] [7.73]";

    // With the first overhang held at 50, the remaining 2350 fits 11 spacings of 200, so 12 rods
    // span 2200 and the second overhang becomes 150.
    QTest::newRow("spacingTrans drops rods") << "" << "setSpacingTrans 200" << true
            << "[2400x1200] [150x200] [50x150] [50x250] [6x6] [7x12] [1x1] [6.93]";
    QTest::newRow("spacingTrans leaves two rods") << "" << "setSpacingTrans 2350" << true
            << "[2400x1200] [150x2350] [50x0] [50x250] [6x6] [7x2] [1x1] [4.26]";
    // 2351 exceeds the 2350 left after the first overhang, so not even two rods would fit.
    QTest::newRow("spacingTrans too long") << "" << "setSpacingTrans 2351" << false << DefaultLine;
    // The fixed second overhang of 300 leaves 2100. Ten spacings of 200 give 11 rods, and the
    // first overhang takes the spare 100.
    QTest::newRow("spacingTrans with second fixed") << "setOverhangLong2 300" << "setSpacingTrans 200" << true
            << "[2400x1200] [150x200] [100x300] [50x250] [6x6] [7x11] [0x1] [6.66]";
    // A narrower longitudinal spacing keeps all 7 rods. Their span shrinks to 600, and the second
    // overhang grows to 1200 - 50 - 600 = 550.
    QTest::newRow("spacingLong smaller adds no rods") << "" << "setSpacingLong 100" << true
            << "[2400x1200] [100x150] [50x250] [50x550] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("spacingLong leaves two rods") << "" << "setSpacingLong 1150" << true
            << "[2400x1200] [1150x150] [50x250] [50x0] [6x6] [2x15] [1x1] [5.06]";
    QTest::newRow("spacingLong too long") << "" << "setSpacingLong 1151" << false << DefaultLine;

    // The added rod takes one spacing of 150 out of the second overhang, leaving 250 - 150 = 100.
    QTest::newRow("addTrans fits") << "" << "addTrans" << true
            << "[2400x1200] [150x150] [50x100] [50x250] [6x6] [7x16] [1x1] [7.99]";
    // After one add the second overhang is 100, less than a spacing of 150, so a second add is
    // refused.
    QTest::newRow("addTrans does not fit") << "addTrans" << "addTrans" << false
            << "[2400x1200] [150x150] [50x100] [50x250] [6x6] [7x16] [1x1] [7.99]";
    QTest::newRow("addLong fits") << "" << "addLong" << true
            << "[2400x1200] [150x150] [50x250] [50x100] [6x6] [8x15] [1x1] [8.26]";
    QTest::newRow("addLong does not fit") << "addLong" << "addLong" << false
            << "[2400x1200] [150x150] [50x250] [50x100] [6x6] [8x15] [1x1] [8.26]";
    QTest::newRow("removeLastTrans") << "" << "removeLastTrans" << true
            << "[2400x1200] [150x150] [50x400] [50x250] [6x6] [7x14] [1x1] [7.46]";
    QTest::newRow("removeLastLong") << "" << "removeLastLong" << true
            << "[2400x1200] [150x150] [50x250] [50x400] [6x6] [6x15] [1x1] [7.19]";

    // Seven rods would need 50 + 900 = 950 of a 900 width, so one is dropped. Six rods span 750,
    // and the second overhang is 100.
    QTest::newRow("width drops a rod") << "" << "setWidth 900" << true
            << "[2400x900] [150x150] [50x250] [50x100] [6x6] [6x15] [1x1] [6.19]";
    QTest::newRow("width leaves two rods") << "" << "setWidth 200" << true
            << "[2400x200] [150x150] [50x250] [50x0] [6x6] [2x15] [1x1] [1.73]";
    QTest::newRow("width too small") << "" << "setWidth 199" << false << DefaultLine;
    // The width must hold the span of 150 plus the fixed 1050, so 1000 is refused.
    QTest::newRow("width below fixed second overhang") << secondTransFixed << "setWidth 1000" << false
            << "[2400x1200] [150x150] [50x250] [0x1050] [6x6] [2x15] [1x0] [5.06]";
    // With the second overhang fixed, the extra width goes to the first: 1300 - 150 - 1050 = 100.
    QTest::newRow("width grows the first overhang") << secondTransFixed << "setWidth 1300" << true
            << "[2400x1300] [150x150] [50x250] [100x1050] [6x6] [2x15] [1x0] [5.4]";

    // 1000 - 50 leaves 950, which holds 6 spacings of 150, so 7 transverse rods span 900 and the
    // second overhang is 50.
    QTest::newRow("length drops rods") << "" << "setLength 1000" << true
            << "[1000x1200] [150x150] [50x50] [50x250] [6x6] [7x7] [1x1] [3.42]";
    QTest::newRow("length leaves two rods") << "" << "setLength 200" << true
            << "[200x1200] [150x150] [50x0] [50x250] [6x6] [7x2] [1x1] [0.84]";
    QTest::newRow("length too small") << "" << "setLength 199" << false << DefaultLine;
    QTest::newRow("length with second fixed") << "setOverhangLong2 100" << "setLength 2000" << true
            << "[2000x1200] [150x150] [100x100] [50x250] [6x6] [7x13] [0x1] [6.57]";
    // 2004.3 - 911.36 rounds to exactly 1092.94, but 1092.94 + 911.36 lies
    // above 2004.3: accepting would leave a single transverse rod.
    QTest::newRow("length rounding at two rods")
            << "setSpacingTrans 1092.94; removeLastTrans; setOverhangLong1 911.36"
            << "setLength 2004.3" << false
            << "[2400x1200] [150x1092.94] [911.36x395.7] [50x250] [6x6] [7x2] [1x1] [4.26]";

    // The same sums at two rods for spacing and width: 911.36 + 1092.94 lies
    // above 2004.3, though 2004.3 - 911.36 is exactly 1092.94.
    QTest::newRow("spacingTrans rounding at two rods")
            << "setLength 2004.3; setSpacingTrans 1000; setOverhangLong1 911.36"
            << "setSpacingTrans 1092.94" << false
            << "[2004.3x1200] [150x1000] [911.36x92.94] [50x250] [6x6] [7x2] [1x1] [3.65]";
    QTest::newRow("width rounding at two rods")
            << "setWidth 2400; setSpacingLong 1092.94; removeLastLong; setOverhangTrans1 911.36"
            << "setWidth 2004.3" << false
            << "[2400x2400] [1092.94x150] [50x250] [911.36x395.7] [6x6] [2x15] [1x1] [9.06]";

    QTest::newRow("diameterLong") << "" << "setDiameterLong 8" << true
            << "[2400x1200] [150x150] [50x250] [50x250] [8x6] [7x15] [1x1] [10.63]";
    QTest::newRow("diameterTrans") << "" << "setDiameterTrans 4.5" << true
            << "[2400x1200] [150x150] [50x250] [50x250] [6x4.5] [7x15] [1x1] [5.98]";
}

void TestMesh::setters()
{
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(bool, accepted);
    QFETCH(QString, line);

    Mesh mesh;
    runSteps(mesh, before);
    const QString lineBefore = mesh.toString();
    // runSteps reports whether the step was accepted, while the prefix steps in before run
    // unchecked.
    QCOMPARE(runSteps(mesh, step), accepted);
    QCOMPARE(mesh.toString(), line);
    // A refused step must change nothing, so the summary must still equal the one taken before the
    // step.
    if (!accepted)
        QCOMPARE(mesh.toString(), lineBefore);
    QCOMPARE(brokenInvariant(mesh), QString());
}

void TestMesh::coordinates_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("lastTransX");
    QTest::addColumn<double>("transBottomY");
    QTest::addColumn<double>("longStartX");
    QTest::addColumn<double>("longEndX");
    QTest::addColumn<double>("firstLongY");
    QTest::addColumn<double>("lastLongY");

    // Transverse rods run from x = 0 to 14 * 150 = 2100 and across the full width. Longitudinal
    // rods run from -50 to 2100 + 250 = 2350 and sit at y = 50 through 50 + 6 * 150 = 950.
    QTest::newRow("default") << "" << 2100.0 << 1200.0 << -50.0 << 2350.0 << 50.0 << 950.0;
    QTest::newRow("second long overhang fixed") << "setOverhangLong2 100"
            << 2100.0 << 1200.0 << -200.0 << 2200.0 << 50.0 << 950.0;
    QTest::newRow("second trans overhang fixed") << "setOverhangTrans2 300"
            << 2100.0 << 1200.0 << -50.0 << 2350.0 << 0.0 << 900.0;
    QTest::newRow("smaller mesh") << "setWidth 900; setLength 1000"
            << 900.0 << 900.0 << -50.0 << 950.0 << 50.0 << 800.0;
    // Fourteen spacings of 133.3333333 give 1866.6666662. The first long overhang is then 2400 -
    // 1866.6666662 - 77.7 = 455.6333338, and the first transverse overhang is 1200 - 900 - 123.4 =
    // 176.6.
    QTest::newRow("both second overhangs fixed, fractions")
            << "setSpacingTrans 133.3333333; setOverhangLong2 77.7; setOverhangTrans2 123.4"
            << 1866.6666662 << 1200.0 << -455.6333338 << 1944.3666662 << 176.6 << 1076.6;
}

void TestMesh::coordinates()
{
    QFETCH(QString, steps);
    QFETCH(double, lastTransX);
    QFETCH(double, transBottomY);
    QFETCH(double, longStartX);
    QFETCH(double, longEndX);
    QFETCH(double, firstLongY);
    QFETCH(double, lastLongY);

    Mesh mesh;
    runSteps(mesh, steps);
    // The transverse rods start at the origin in every row.
    QCOMPARE(mesh.firstTransX(), 0.0);
    QCOMPARE(mesh.transTopY(), 0.0);
    QCOMPARE(mesh.lastTransX(), lastTransX);
    QCOMPARE(mesh.transBottomY(), transBottomY);
    QCOMPARE(mesh.longStartX(), longStartX);
    QCOMPARE(mesh.longEndX(), longEndX);
    QCOMPARE(mesh.firstLongY(), firstLongY);
    QCOMPARE(mesh.lastLongY(), lastLongY);
    // Either route lands on the overhangs themselves.
    QCOMPARE(mesh.longStartX(), -mesh.overhangLong1());
    QCOMPARE(mesh.firstLongY(), mesh.overhangTrans1());
}

void TestMesh::weight_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("weight");

    // The weight is shown to two decimals of a kilogram, and an exact half, 7725000 mg, rounds up.
    QTest::newRow("default, 7726934 mg") << "" << 7.73;
    QTest::newRow("7725000 mg rounds up") << "setLength 2398.775; setWidth 1199.991" << 7.73;
    // Unrounded the rods weigh about 7725017 mg; cut to whole milligrams
    // rod by rod they weigh 7724999 mg.
    QTest::newRow("7724999 mg rounds down") << "setLength 2398.788; setWidth 1199.99" << 7.72;
    // The total passes 2147483648 mg, so the sum cannot fit a signed 32-bit int.
    QTest::newRow("two thousand heavy rods pass 2^31 mg")
            << "setDiameterLong 10; setDiameterTrans 10; setLength 6000; setWidth 2400;"
               "setSpacingTrans 1; addTrans*1985"
            << 2986.41;
}

void TestMesh::weight()
{
    QFETCH(QString, steps);
    QFETCH(double, weight);

    Mesh mesh;
    runSteps(mesh, steps);
    QCOMPARE(mesh.weight(), weight);
}

void TestMesh::line_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("line");

    QTest::newRow("default") << "" << DefaultLine;
    // Numbers print to six significant digits. 133.3333333 shows as 133.333, and the second
    // overhang, 2400 - 50 - 14 * 133.3333333, shows as 483.333.
    QTest::newRow("six significant digits") << "setSpacingTrans 133.3333333"
            << "[2400x1200] [150x133.333] [50x483.333] [50x250] [6x6] [7x15] [1x1] [7.73]";
    // Fixing each second overhang at 100 turns both flags to 0, and each first overhang takes the
    // remainder of 200.
    QTest::newRow("flags as 0 and 1") << "setOverhangLong2 100; setOverhangTrans2 100"
            << "[2400x1200] [150x150] [200x100] [200x100] [6x6] [7x15] [0x0] [7.73]";
}

void TestMesh::line()
{
    QFETCH(QString, steps);
    QFETCH(QString, line);

    Mesh mesh;
    runSteps(mesh, steps);
    QCOMPARE(mesh.toString(), line);
}

QTEST_GUILESS_MAIN(TestMesh)
#include "tst_mesh.moc"
