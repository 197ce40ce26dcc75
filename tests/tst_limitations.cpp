/*
 * Checks the limitations class against meshes set up either through the setters or through step
 * scripts run by runSteps. It covers which diameter pairs count as thin, whether check accepts a
 * value for each id on thin and thick meshes, the ranges reported for each state, and the partner
 * diameter chosen for a pair. Each test builds a fresh Mesh and a const limits object holding a
 * pointer to it, and thinStateFollowsMesh shows that the object reads the mesh on each call rather
 * than at construction. Two subclasses override the virtual thin queries so that the order of the
 * diameter questions, and the fact that check asks isThin for every id, can be seen from outside.
 */
#include "mesh.h"
#include "meshsteps.h"
#include "zelvralimitations.h"

#include <QtTest>

// Records the diameters that are asked whether they are thin.
class RecordingLimitations : public ZelvraLimitations
{
public:
    using ZelvraLimitations::ZelvraLimitations;

    // Appends each diameter before handing it to the base, so the answer is unchanged and only the
    // sequence of questions becomes visible.
    bool isThinDiameter(double diameter) const override
    {
        asked << diameter;
        return ZelvraLimitations::isThinDiameter(diameter);
    }

    // Mutable because the override is const; its order is the order in which isThinDiameter was
    // called.
    mutable QList<double> asked;
};

// Says every diameter is thin and counts how often the thin state is asked.
class AllThinLimitations : public ZelvraLimitations
{
public:
    using ZelvraLimitations::ZelvraLimitations;

    // Counts the call but keeps the base answer, so with isThinDiameter forced true the base alone
    // decides; thinStateAskedThroughInterface expects a default mesh to come out thin this way.
    bool isThin() const override
    {
        ++isThinCalls;
        return ZelvraLimitations::isThin();
    }
    bool isThinDiameter(double) const override { return true; }

    // Mutable so that a const instance can count; the test resets it before each id.
    mutable int isThinCalls = 0;
};

class TestLimitations : public QObject
{
    Q_OBJECT

private slots:
    void isThin_data();
    void isThin();
    void thinStateFollowsMesh();
    void thinStateAskedThroughInterface();
    void isThinAsksLongitudinalFirst_data();
    void isThinAsksLongitudinalFirst();
    void check_data();
    void check();
    void ranges_data();
    void ranges();
    void nearestPartnerDiameter_data();
    void nearestPartnerDiameter();
};

// Sets both diameters to 4, inside the thin band of isThin_data; other scripts extend it after a
// "; " separator.
static const QString Thin = "setDiameterLong 4; setDiameterTrans 4";

void TestLimitations::isThin_data()
{
    QTest::addColumn<double>("diameterLong");
    QTest::addColumn<double>("diameterTrans");
    QTest::addColumn<bool>("thin");

    // Thin needs both diameters inside 2.4 to 4.9 inclusive: a single side at 5, 2.39 or 4.91
    // makes the mesh thick.
    QTest::newRow("4.9 x 4.9") << 4.9 << 4.9 << true;
    QTest::newRow("2.4 x 2.4") << 2.4 << 2.4 << true;
    QTest::newRow("4.9 x 5") << 4.9 << 5.0 << false;
    QTest::newRow("5 x 4.9") << 5.0 << 4.9 << false;
    QTest::newRow("2.39 x 3") << 2.39 << 3.0 << false;
    QTest::newRow("3 x 4.91") << 3.0 << 4.91 << false;
    QTest::newRow("6 x 6") << 6.0 << 6.0 << false;
}

void TestLimitations::isThin()
{
    QFETCH(double, diameterLong);
    QFETCH(double, diameterTrans);
    QFETCH(bool, thin);

    Mesh mesh;
    mesh.setDiameterLong(diameterLong);
    mesh.setDiameterTrans(diameterTrans);
    const ZelvraLimitations limits(&mesh);
    QCOMPARE(limits.isThin(), thin);
    // isThin must agree with asking isThinDiameter of each diameter and combining the two answers
    // with and.
    QCOMPARE(limits.isThinDiameter(diameterLong) && limits.isThinDiameter(diameterTrans), thin);
}

void TestLimitations::thinStateFollowsMesh()
{
    Mesh mesh;
    const ZelvraLimitations limits(&mesh);
    // A default mesh is thick, so 6000 long passes; after the Thin steps the same object reports
    // thin, refuses 6000 and caps width at 1200.
    QVERIFY(!limits.isThin());
    QVERIFY(limits.check(IdLength, 6000));
    runSteps(mesh, Thin);
    QVERIFY(limits.isThin());
    QVERIFY(!limits.check(IdLength, 6000));
    QCOMPARE(limits.widthRange().upper, 1200.0);
}

void TestLimitations::thinStateAskedThroughInterface()
{
    Mesh mesh;
    const AllThinLimitations limits(&mesh);
    QVERIFY(limits.isThin());
    // With every diameter thin the length limit drops to 3000, so the boundary lies between 3000
    // and 3001.
    QVERIFY(limits.check(IdLength, 3000));
    QVERIFY(!limits.check(IdLength, 3001));
    // Covers every int value from IdLength to IdNone; for each, check with value 1 must consult
    // the virtual isThin at least once, and a failure message names the id.
    for (int id = IdLength; id <= IdNone; ++id) {
        limits.isThinCalls = 0;
        limits.check(Id_length(id), 1);
        QVERIFY2(limits.isThinCalls > 0, qPrintable(QString::number(id)));
    }
}

void TestLimitations::isThinAsksLongitudinalFirst_data()
{
    QTest::addColumn<double>("diameterLong");
    QTest::addColumn<double>("diameterTrans");
    QTest::addColumn<QList<double>>("asked");

    // With a thick longitudinal diameter isThin stops after one question; only a thin longitudinal
    // one leads to asking about the transverse diameter.
    QTest::newRow("thick longitudinal, transverse not asked") << 6.0 << 4.0 << QList<double>{6.0};
    QTest::newRow("thin longitudinal, then transverse") << 4.0 << 6.0 << QList<double>{4.0, 6.0};
}

void TestLimitations::isThinAsksLongitudinalFirst()
{
    QFETCH(double, diameterLong);
    QFETCH(double, diameterTrans);
    QFETCH(QList<double>, asked);

    Mesh mesh;
    mesh.setDiameterLong(diameterLong);
    mesh.setDiameterTrans(diameterTrans);
    const RecordingLimitations limits(&mesh);
    QVERIFY(!limits.isThin());
    QCOMPARE(limits.asked, asked);
}

void TestLimitations::check_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("allowed");

    const QList<QPair<QString, QString>> meshes = {{"thin", Thin}, {"thick", ""}};
    for (const auto &mesh : meshes) {
        // The Latin-1 copy is kept in a named array so that the char pointer handed to addRow's %s
        // stays valid for the whole loop.
        const QByteArray nameBytes = mesh.first.toLatin1();
        const char *name = nameBytes.constData();
        // Diameter checks accept both the thin band and the thick values 5, 6, 8 and 10, whatever
        // the mesh state; 5.5, 7 and 12 lie between or beyond the thick values and are refused.
        for (int id : {IdDiameterLong, IdDiameterTrans}) {
            for (double d : {2.4, 3.7, 4.9, 5.0, 6.0, 8.0, 10.0})
                QTest::addRow("%s diameter %d: %g", name, id, d) << mesh.second << id << d << true;
            for (double d : {2.39, 4.91, 5.5, 7.0, 12.0})
                QTest::addRow("%s diameter %d: %g", name, id, d) << mesh.second << id << d << false;
        }
        // Only 100, 150, 200 and 300 pass for spacingLong; 150.5 fails, so no rounding to a nearby
        // value happens.
        for (double s : {100.0, 150.0, 200.0, 300.0})
            QTest::addRow("%s spacingLong %g", name, s) << mesh.second << int(IdSpacingLong) << s << true;
        for (double s : {175.0, 250.0, 150.5})
            QTest::addRow("%s spacingLong %g", name, s) << mesh.second << int(IdSpacingLong) << s << false;
        // These ids have no limit in check: zero, a large value and a negative one all pass.
        for (int id : {IdSpacingTrans, IdOverhangTrans1, IdOverhangTrans2, IdCountLong, IdCountTrans, IdNone}) {
            for (double v : {0.0, 5000.0, -1.0})
                QTest::addRow("%s id %d: %g", name, id, v) << mesh.second << id << v << true;
        }
        // The lower bounds of length and width are the same for thin and thick meshes.
        QTest::addRow("%s length 999", name) << mesh.second << int(IdLength) << 999.0 << false;
        QTest::addRow("%s length 1000", name) << mesh.second << int(IdLength) << 1000.0 << true;
        QTest::addRow("%s width 399", name) << mesh.second << int(IdWidth) << 399.0 << false;
        QTest::addRow("%s width 400", name) << mesh.second << int(IdWidth) << 400.0 << true;
    }
    // The upper bounds differ by state: thin meshes stop at 3000 by 1200, thick ones at 6000 by
    // 2400.
    QTest::newRow("thin length 3000") << Thin << int(IdLength) << 3000.0 << true;
    QTest::newRow("thin length 3001") << Thin << int(IdLength) << 3001.0 << false;
    QTest::newRow("thick length 6000") << "" << int(IdLength) << 6000.0 << true;
    QTest::newRow("thick length 6001") << "" << int(IdLength) << 6001.0 << false;
    QTest::newRow("thin width 1200") << Thin << int(IdWidth) << 1200.0 << true;
    QTest::newRow("thin width 1201") << Thin << int(IdWidth) << 1201.0 << false;
    QTest::newRow("thick width 2400") << "" << int(IdWidth) << 2400.0 << true;
    QTest::newRow("thick width 2401") << "" << int(IdWidth) << 2401.0 << false;

    // Thin, 2400 long, overhangs 50 and 550, range 0 to 200.
    const QString thin550 = Thin + "; removeLastTrans*2";
    // The two overhangs of thin550 sum to 600, so setting one decides the other. The rows are
    // consistent with accepting a value when either it or the resulting other overhang lies in 0
    // to 200: first 150 leaves second at 450 and passes, while first 201 leaves 399 and fails.
    QTest::newRow("first 250, second would be 350") << thin550 << int(IdOverhangLong1) << 250.0 << false;
    QTest::newRow("first 150 in range, second 450") << thin550 << int(IdOverhangLong1) << 150.0 << true;
    QTest::newRow("first 0, second would be 600") << thin550 << int(IdOverhangLong1) << 0.0 << true;
    QTest::newRow("first 201, second would be 399") << thin550 << int(IdOverhangLong1) << 201.0 << false;
    QTest::newRow("second 600, first would be 0") << thin550 << int(IdOverhangLong2) << 600.0 << true;
    QTest::newRow("second 400, first would be 200") << thin550 << int(IdOverhangLong2) << 400.0 << true;
    QTest::newRow("second 399, first would be 201") << thin550 << int(IdOverhangLong2) << 399.0 << false;
    QTest::newRow("second 200 in range") << thin550 << int(IdOverhangLong2) << 200.0 << true;
    // Thick default, overhangs 50 and 250, range 0 to 250.
    QTest::newRow("thick first 250") << "" << int(IdOverhangLong1) << 250.0 << true;
    // Here the sum is 300 and the range 0 to 250: first 300 passes because second becomes 0, while
    // first 301 fails because second would be -1.
    QTest::newRow("thick first 300, second would be 0") << "" << int(IdOverhangLong1) << 300.0 << true;
    QTest::newRow("thick first 301, second would be -1") << "" << int(IdOverhangLong1) << 301.0 << false;
    QTest::newRow("thick second 251, first would be 49") << "" << int(IdOverhangLong2) << 251.0 << true;
    QTest::newRow("thick second 600, first would be -300") << "" << int(IdOverhangLong2) << 600.0 << false;
}

void TestLimitations::check()
{
    QFETCH(QString, steps);
    QFETCH(int, id);
    QFETCH(double, value);
    QFETCH(bool, allowed);

    Mesh mesh;
    runSteps(mesh, steps);
    // The text form is taken before the check and compared after it, so check must leave the mesh
    // exactly as it found it.
    const QString before = mesh.toString();
    const ZelvraLimitations limits(&mesh);
    QCOMPARE(limits.check(Id_length(id), value), allowed);
    QCOMPARE(mesh.toString(), before);
}

void TestLimitations::ranges_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("diameterUpper");
    QTest::addColumn<double>("lengthUpper");
    QTest::addColumn<double>("widthUpper");
    QTest::addColumn<double>("overhangLower");
    QTest::addColumn<double>("overhangUpper");

    // Thick ranges do not move with length. For thin meshes the overhang lower bound is 0 at
    // lengths 1000, 2400 and 2800, and 100 at 2800.5, 3000, 999 and 6000.
    QTest::newRow("thick") << "" << 10.0 << 6000.0 << 2400.0 << 0.0 << 250.0;
    QTest::newRow("thick 6000 long") << "setLength 6000" << 10.0 << 6000.0 << 2400.0 << 0.0 << 250.0;
    QTest::newRow("thick 1000 long") << "setLength 1000" << 10.0 << 6000.0 << 2400.0 << 0.0 << 250.0;
    QTest::newRow("4.9 x 5 is thick") << "setDiameterLong 4.9; setDiameterTrans 5"
            << 10.0 << 6000.0 << 2400.0 << 0.0 << 250.0;
    QTest::newRow("thin 2400 long") << Thin << 4.9 << 3000.0 << 1200.0 << 0.0 << 200.0;
    QTest::newRow("thin 1000 long") << Thin + "; setLength 1000" << 4.9 << 3000.0 << 1200.0 << 0.0 << 200.0;
    QTest::newRow("thin 2800 long") << Thin + "; setLength 2800" << 4.9 << 3000.0 << 1200.0 << 0.0 << 200.0;
    QTest::newRow("thin 2800.5 long") << Thin + "; setLength 2800.5" << 4.9 << 3000.0 << 1200.0 << 100.0 << 200.0;
    QTest::newRow("thin 3000 long") << Thin + "; setLength 3000" << 4.9 << 3000.0 << 1200.0 << 100.0 << 200.0;
    QTest::newRow("thin 999 long") << Thin + "; setLength 999" << 4.9 << 3000.0 << 1200.0 << 100.0 << 200.0;
    QTest::newRow("thin 6000 long") << Thin + "; setLength 6000" << 4.9 << 3000.0 << 1200.0 << 100.0 << 200.0;
}

void TestLimitations::ranges()
{
    QFETCH(QString, steps);
    QFETCH(double, diameterUpper);
    QFETCH(double, lengthUpper);
    QFETCH(double, widthUpper);
    QFETCH(double, overhangLower);
    QFETCH(double, overhangUpper);

    Mesh mesh;
    runSteps(mesh, steps);
    const ZelvraLimitations limits(&mesh);
    const bool thin = limits.isThin();
    // The expected diameter lower bound follows the state that the same object reports: 2.4 when
    // thin, 5 when thick.
    QCOMPARE(limits.diameterRange().lower, thin ? 2.4 : 5.0);
    QCOMPARE(limits.diameterRange().upper, diameterUpper);
    QCOMPARE(limits.lengthRange().lower, 1000.0);
    QCOMPARE(limits.lengthRange().upper, lengthUpper);
    QCOMPARE(limits.widthRange().lower, 400.0);
    QCOMPARE(limits.widthRange().upper, widthUpper);
    QCOMPARE(limits.overhangRange().lower, overhangLower);
    QCOMPARE(limits.overhangRange().upper, overhangUpper);
}

void TestLimitations::nearestPartnerDiameter_data()
{
    QTest::addColumn<double>("newDiameter");
    QTest::addColumn<double>("otherDiameter");
    QTest::addColumn<double>("partner");

    // The rows are consistent with candidates being the thick values within 2 of newDiameter, with
    // otherDiameter moved toward the nearest candidate by its distance. For 5 and 10 the
    // candidates are 5 and 6; 6 is 4 away from 10, and 10 - 4 gives 6. For 10 and 5 the candidates
    // are 8 and 10; 8 is 3 away from 5, and 5 + 3 gives 8.
    QTest::newRow("5, 10") << 5.0 << 10.0 << 6.0;
    QTest::newRow("6, 10") << 6.0 << 10.0 << 8.0;
    QTest::newRow("8, 10") << 8.0 << 10.0 << 10.0;
    QTest::newRow("10, 10") << 10.0 << 10.0 << 10.0;
    QTest::newRow("10, 5") << 10.0 << 5.0 << 8.0;
    QTest::newRow("10, 6") << 10.0 << 6.0 << 8.0;
    QTest::newRow("5, 8") << 5.0 << 8.0 << 6.0;
    QTest::newRow("6, 5") << 6.0 << 5.0 << 5.0;
    QTest::newRow("8, 6") << 8.0 << 6.0 << 6.0;
    QTest::newRow("8, 5") << 8.0 << 5.0 << 6.0;
    QTest::newRow("6, 6") << 6.0 << 6.0 << 6.0;
    QTest::newRow("5.9 counts as 5") << 5.9 << 10.0 << 6.0;
    // The distance to the nearest candidate is added or taken away by the
    // order of the two diameters, not by where that candidate lies.
    QTest::newRow("6, 7.5 goes down to 7") << 6.0 << 7.5 << 7.0;
    QTest::newRow("10, 8.5 goes up to 9") << 10.0 << 8.5 << 9.0;
    // When newDiameter has no candidates, otherDiameter comes back unchanged, even for a value far
    // beyond any diameter.
    QTest::newRow("4.5 has no partners") << 4.5 << 6.0 << 6.0;
    QTest::newRow("7 has no partners") << 7.0 << 10.0 << 10.0;
    QTest::newRow("huge has no partners") << 1e300 << 8.0 << 8.0;
}

void TestLimitations::nearestPartnerDiameter()
{
    QFETCH(double, newDiameter);
    QFETCH(double, otherDiameter);
    QFETCH(double, partner);

    Mesh mesh;
    const ZelvraLimitations limits(&mesh);
    QCOMPARE(limits.nearestPartnerDiameter(newDiameter, otherDiameter), partner);
}

// Runs the suite under a QCoreApplication, since these tests need no widgets.
QTEST_GUILESS_MAIN(TestLimitations)
#include "tst_limitations.moc"
