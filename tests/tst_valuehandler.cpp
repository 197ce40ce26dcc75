/*
 * Drives ValueHandler::handle against a Mesh and a ZelvraLimitations built on it, and checks three
 * things after each call: the returned HandlerStatus, the mesh's summary line and brokenInvariant.
 * Data rows hand a steps script for a default mesh to runSteps, then send one id and value. Other
 * tests cover how many limit checks are made, that the handler keeps the shared limits alive, that
 * refused thin cuts leave every double as it was, and what clampLongOverhang does alone. A seeded
 * walk of 20000 calls, mixing editor-like values with runs of arrow clicks, checks invariants,
 * diameters and the thin size bound after every call.
 */
#include "mesh.h"
#include "meshsteps.h"
#include "valuehandler.h"
#include "zelvralimitations.h"

#include <QRandomGenerator>
#include <QtTest>

// Counts the checks the handler asks for.
class CountingLimitations : public ZelvraLimitations
{
public:
    using ZelvraLimitations::ZelvraLimitations;

    // Counts every call, accepted or not, then defers to the base check, so a test can see how
    // often handle() asked the limits.
    bool check(Id_length id, double value) const override
    {
        ++checks;
        return ZelvraLimitations::check(id, value);
    }

    // Mutable because check() is const; each new object starts at zero.
    mutable int checks = 0;
};

class TestValueHandler : public QObject
{
    Q_OBJECT

private slots:
    void handle_data();
    void handle();
    void sameValueAsksNoLimits();
    void handlerOwnsLimits();
    void thinCutRefused_data();
    void thinCutRefused();
    void clampLongOverhang_data();
    void clampLongOverhang();
    void randomWalk_data();
    void randomWalk();
};

// Registers HandlerStatus with the meta-type system so it can be a QTest column and a QFETCH type.
Q_DECLARE_METATYPE(HandlerStatus)

static const QString DefaultLine = "[2400x1200] [150x150] [50x250] [50x250] [6x6] [7x15] [1x1] [7.73]";
// Steps that make the mesh thin: both diameters 4. The rows show this gives weight 3.43 in place
// of 7.73.
static const QString Thin = "setDiameterLong 4; setDiameterTrans 4";

// A summary line reads length x width, the two spacings, the overhangs along the length, the
// overhangs along the width, the two diameters, the long and transverse rod counts, the saved
// flags and the weight. In DefaultLine, 7 long rods at 150 fill the width: 50 + 6 x 150 + 250 =
// 1200. The 15 transverse rods fill the length: 50 + 14 x 150 + 250 = 2400.
void TestValueHandler::handle_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<HandlerStatus>("status");
    QTest::addColumn<QString>("line");

    // A value equal to the current one gives ValueSame. Counts are compared after dropping the
    // fraction, so 7.9 matches 7 rods and 15.5 matches 15.
    QTest::newRow("same length") << "" << int(IdLength) << 2400.0 << ValueSame << DefaultLine;
    QTest::newRow("count 7.9 counts as 7") << "" << int(IdCountLong) << 7.9 << ValueSame << DefaultLine;
    QTest::newRow("count 15.5 counts as 15") << "" << int(IdCountTrans) << 15.5 << ValueSame << DefaultLine;
    QTest::newRow("same diameter") << "" << int(IdDiameterTrans) << 6.0 << ValueSame << DefaultLine;
    // IdNone and the id 13 are refused with ValueNotChanged and leave the mesh as it was.
    QTest::newRow("IdNone") << "" << int(IdNone) << 5.0 << ValueNotChanged << DefaultLine;
    QTest::newRow("unknown id") << "" << 13 << 5.0 << ValueNotChanged << DefaultLine;

    // Growing the length by 600 puts all of it on the second long overhang: 250 + 600 = 850, and
    // the weight rises from 7.73 to 8.66.
    QTest::newRow("length 3000") << "" << int(IdLength) << 3000.0 << ValueChanged
            << "[3000x1200] [150x150] [50x850] [50x250] [6x6] [7x15] [1x1] [8.66]";
    // At length 1000 only 7 transverse rods fit: 50 + 6 x 150 + 50 = 1000.
    QTest::newRow("length 1000 drops rods") << "" << int(IdLength) << 1000.0 << ValueChanged
            << "[1000x1200] [150x150] [50x50] [50x250] [6x6] [7x7] [1x1] [3.42]";
    QTest::newRow("length 6001") << "" << int(IdLength) << 6001.0 << OutOfTheScope << DefaultLine;
    // While thin, 3001 is refused, although a thick mesh takes lengths up to 6000.
    QTest::newRow("thin length 3001") << Thin << int(IdLength) << 3001.0 << OutOfTheScope
            << "[2400x1200] [150x150] [50x250] [50x250] [4x4] [7x15] [1x1] [3.43]";
    QTest::newRow("width 2400") << "" << int(IdWidth) << 2400.0 << ValueChanged
            << "[2400x2400] [150x150] [50x250] [50x1450] [6x6] [7x15] [1x1] [11.72]";
    // At width 400 only 3 long rods fit: 50 + 2 x 150 + 50 = 400.
    QTest::newRow("width 400 drops rods") << "" << int(IdWidth) << 400.0 << ValueChanged
            << "[2400x400] [150x150] [50x250] [50x50] [6x6] [3x15] [1x1] [2.93]";
    QTest::newRow("width 2401") << "" << int(IdWidth) << 2401.0 << OutOfTheScope << DefaultLine;
    // Long spacing 300 refits the width with 4 long rods: 50 + 3 x 300 + 250 = 1200.
    QTest::newRow("spacingLong 300") << "" << int(IdSpacingLong) << 300.0 << ValueChanged
            << "[2400x1200] [300x150] [50x250] [50x250] [6x6] [4x15] [1x1] [6.13]";
    // 175 is out of scope; the random walk below treats only 100, 150, 200 and 300 as usual long
    // spacings.
    QTest::newRow("spacingLong 175") << "" << int(IdSpacingLong) << 175.0 << OutOfTheScope << DefaultLine;
    // With 2 long rods and a second transverse overhang of 1050, the mesh refuses spacing 200, and
    // the handler reports this as ValueNotChanged rather than OutOfTheScope.
    QTest::newRow("spacingLong refused by the mesh") << "removeLastLong*5; setOverhangTrans2 1050"
            << int(IdSpacingLong) << 200.0 << ValueNotChanged
            << "[2400x1200] [150x150] [50x250] [0x1050] [6x6] [2x15] [1x0] [5.06]";
    // Spacing 200 fits 12 transverse rods and leaves 150: 50 + 11 x 200 + 150 = 2400.
    QTest::newRow("spacingTrans 200") << "" << int(IdSpacingTrans) << 200.0 << ValueChanged
            << "[2400x1200] [150x200] [50x150] [50x250] [6x6] [7x12] [1x1] [6.93]";
    QTest::newRow("spacingTrans 5000") << "" << int(IdSpacingTrans) << 5000.0 << ValueNotChanged << DefaultLine;
    // An overhang change is taken from its partner, so the sum stays 300: 100 gives 200, 300 gives
    // 0, and 600 exceeds the sum and is out of scope.
    QTest::newRow("overhangLong1 100") << "" << int(IdOverhangLong1) << 100.0 << ValueChanged
            << "[2400x1200] [150x150] [100x200] [50x250] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("overhangLong1 300, second 0") << "" << int(IdOverhangLong1) << 300.0 << ValueChanged
            << "[2400x1200] [150x150] [300x0] [50x250] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("overhangLong1 600") << "" << int(IdOverhangLong1) << 600.0 << OutOfTheScope << DefaultLine;
    // Setting a second overhang moves the rest to the first and clears that direction's saved
    // flag. [1x1] becomes [0x1] along the length and [1x0] along the width.
    QTest::newRow("overhangLong2 0") << "" << int(IdOverhangLong2) << 0.0 << ValueChanged
            << "[2400x1200] [150x150] [300x0] [50x250] [6x6] [7x15] [0x1] [7.73]";
    QTest::newRow("overhangTrans2 300") << "" << int(IdOverhangTrans2) << 300.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [0x300] [6x6] [7x15] [1x0] [7.73]";
    QTest::newRow("overhangTrans1 5000") << "" << int(IdOverhangTrans1) << 5000.0 << ValueNotChanged << DefaultLine;

    // Thick diameters stay at most 2 mm apart: 8 keeps the other at 6, 10 lifts it to 8, and 5.5
    // is not an allowed size. A thin value such as 4 goes to both directions.
    QTest::newRow("diameterLong 8 keeps 6") << "" << int(IdDiameterLong) << 8.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x250] [8x6] [7x15] [1x1] [10.63]";
    QTest::newRow("diameterLong 10 moves 6 to 8") << "" << int(IdDiameterLong) << 10.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x250] [10x8] [7x15] [1x1] [17.47]";
    QTest::newRow("diameterTrans 10 moves 6 to 8") << "" << int(IdDiameterTrans) << 10.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x250] [8x10] [7x15] [1x1] [17.73]";
    QTest::newRow("diameterLong 5.5") << "" << int(IdDiameterLong) << 5.5 << OutOfTheScope << DefaultLine;
    QTest::newRow("diameterTrans 4 goes to both") << "" << int(IdDiameterTrans) << 4.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x250] [4x4] [7x15] [1x1] [3.43]";
    // From thin, a thick value gets a partner at most 2 mm away: long 5 pairs with 6, and
    // transverse 8 pairs with 10.
    QTest::newRow("thin to thick, long 5") << Thin << int(IdDiameterLong) << 5.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x250] [5x6] [7x15] [1x1] [6.59]";
    QTest::newRow("thin to thick, trans 8") << Thin << int(IdDiameterTrans) << 8.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x250] [10x8] [7x15] [1x1] [17.47]";
    QTest::newRow("thin to thin") << Thin << int(IdDiameterLong) << 3.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x250] [3x3] [7x15] [1x1] [1.93]";
    // Going thin cuts a 6000 x 2400 mesh to 3000 x 1200, and the second long overhang takes the
    // remaining length: 50 + 14 x 150 + 850 = 3000.
    QTest::newRow("thick 6000 x 2400 to thin, long") << "setLength 6000; setWidth 2400"
            << int(IdDiameterLong) << 3.0 << ValueChanged
            << "[3000x1200] [150x150] [50x850] [50x250] [3x3] [7x15] [1x1] [2.16]";
    QTest::newRow("thick 6000 x 2400 to thin, trans") << "setLength 6000; setWidth 2400"
            << int(IdDiameterTrans) << 3.0 << ValueChanged
            << "[3000x1200] [150x150] [50x850] [50x250] [3x3] [7x15] [1x1] [2.16]";
    // Here the length cut is refused, so the status is OutOfTheScope and the mesh keeps its 6000
    // length.
    QTest::newRow("thick to thin, shorter length refused")
            << "setLength 6000; setSpacingTrans 3000; setOverhangLong1 2950"
            << int(IdDiameterLong) << 3.0 << OutOfTheScope
            << "[6000x1200] [150x3000] [2950x50] [50x250] [6x6] [7x2] [1x1] [9.86]";

    // A count change moves one rod per call whatever the value. 20, 1e12 and -1e12 each add or
    // remove one rod, moving 150 between rod and overhang (250 to 100, or 250 to 400).
    QTest::newRow("count 20 adds one rod") << "" << int(IdCountLong) << 20.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x100] [6x6] [8x15] [1x1] [8.26]";
    // An eighth long rod leaves 100 of overhang; a ninth would need 150, so it is refused and the
    // mesh is unchanged.
    QTest::newRow("ninth rod does not fit") << "addLong" << int(IdCountLong) << 20.0 << ValueNotChanged
            << "[2400x1200] [150x150] [50x250] [50x100] [6x6] [8x15] [1x1] [8.26]";
    // Long rods never drop below two: after five removals, asking for 1 is refused, while after
    // four removals the call goes from 3 to 2.
    QTest::newRow("never below two") << "removeLastLong*5" << int(IdCountLong) << 1.0 << ValueNotChanged
            << "[2400x1200] [150x150] [50x250] [50x1000] [6x6] [2x15] [1x1] [5.06]";
    QTest::newRow("three to two") << "removeLastLong*4" << int(IdCountLong) << 1.0 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x1000] [6x6] [2x15] [1x1] [5.06]";
    QTest::newRow("trans count up") << "" << int(IdCountTrans) << 16.0 << ValueChanged
            << "[2400x1200] [150x150] [50x100] [50x250] [6x6] [7x16] [1x1] [7.99]";
    QTest::newRow("trans count down one rod per call") << "" << int(IdCountTrans) << 2.0 << ValueChanged
            << "[2400x1200] [150x150] [50x400] [50x250] [6x6] [7x14] [1x1] [7.46]";
    QTest::newRow("huge count adds one rod") << "" << int(IdCountTrans) << 1e12 << ValueChanged
            << "[2400x1200] [150x150] [50x100] [50x250] [6x6] [7x16] [1x1] [7.99]";
    QTest::newRow("huge negative count removes one rod") << "" << int(IdCountLong) << -1e12 << ValueChanged
            << "[2400x1200] [150x150] [50x250] [50x400] [6x6] [6x15] [1x1] [7.19]";
}

// Each row builds a fresh mesh, runs its steps and makes one handle() call. Whatever the status,
// the mesh must match the row's line and break no invariant.
void TestValueHandler::handle()
{
    QFETCH(QString, steps);
    QFETCH(int, id);
    QFETCH(double, value);
    QFETCH(HandlerStatus, status);
    QFETCH(QString, line);

    Mesh mesh;
    runSteps(mesh, steps);
    ValueHandler handler(&mesh, QSharedPointer<ZelvraLimitations>::create(&mesh));
    QCOMPARE(handler.handle(Id_length(id), value), status);
    QCOMPARE(mesh.toString(), line);
    QCOMPARE(brokenInvariant(mesh), QString());
}

// ValueSame is returned without asking the limits, but a changed value and even IdNone each cost
// one check.
void TestValueHandler::sameValueAsksNoLimits()
{
    Mesh mesh;
    const auto limits = QSharedPointer<CountingLimitations>::create(&mesh);
    ValueHandler handler(&mesh, limits);
    QCOMPARE(handler.handle(IdLength, 2400), ValueSame);
    QCOMPARE(handler.handle(IdCountTrans, 15.9), ValueSame);
    QCOMPARE(limits->checks, 0);
    QCOMPARE(handler.handle(IdLength, 2500), ValueChanged);
    QCOMPARE(limits->checks, 1);
    QCOMPARE(handler.handle(IdNone, 2500), ValueNotChanged);
    QCOMPARE(limits->checks, 2);
}

// The handler shares ownership of the limits. After the test drops its pointer they live on and
// still refuse spacing 175, and they are gone once the handler is destroyed.
void TestValueHandler::handlerOwnsLimits()
{
    Mesh mesh;
    auto limits = QSharedPointer<ZelvraLimitations>::create(&mesh);
    const QWeakPointer<ZelvraLimitations> watch = limits;
    {
        ValueHandler handler(&mesh, limits);
        limits.reset();
        QVERIFY(!watch.isNull());
        QCOMPARE(handler.handle(IdSpacingLong, 175), OutOfTheScope);
    }
    QVERIFY(watch.isNull());
}

// The mesh line, and every spacing, overhang and rod to the last bit.
static QString exactState(const Mesh &mesh)
{
    // 17 significant digits show a double to the last bit, so a change that the rounded line hides
    // still fails the comparison.
    const auto exact = [](double x) { return QString::number(x, 'g', 17); };
    QStringList parts = { mesh.toString(), exact(mesh.spacingLong()), exact(mesh.spacingTrans()),
                          exact(mesh.overhangLong1()), exact(mesh.overhangLong2()),
                          exact(mesh.overhangTrans1()), exact(mesh.overhangTrans2()) };
    // A bar separates long from transverse rods, and each rod adds diameter/length/density.
    for (const QVector<Rod> *rods : { &mesh.rodsLong(), &mesh.rodsTrans() }) {
        parts << "|";
        for (const Rod &rod : *rods)
            parts << exact(rod.diameter()) + "/" + exact(rod.length()) + "/" + exact(rod.density());
    }
    return parts.join(' ');
}

void TestValueHandler::thinCutRefused_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("value");

    // Each row builds a thick mesh that cannot be cut to 3000 x 1200, then asks for a thin
    // diameter (4, 3.5, 2.4 or 4.9).
    QTest::newRow("length 6000 keeps three rods spaced 2960") << "setLength 6000; setSpacingTrans 2960"
            << int(IdDiameterLong) << 4.0;
    QTest::newRow("width 1500 keeps two rods and overhang 1350")
            << "setWidth 1500; removeLastLong*5; setOverhangTrans2 1350" << int(IdDiameterTrans) << 3.5;
    // The length is cut first, dropping rods; the width then cannot be.
    QTest::newRow("length cut taken, width cut refused")
            << "setLength 6000; setSpacingTrans 300; setWidth 1500; removeLastLong*5; setOverhangTrans2 1350"
            << int(IdDiameterLong) << 2.4;
    QTest::newRow("length cut taken, width cut refused, transverse")
            << "setLength 6000; setSpacingTrans 300; setWidth 1500; removeLastLong*5; setOverhangTrans2 1350"
            << int(IdDiameterTrans) << 4.9;
}

// A thick mesh that cannot be cut to 3000 x 1200 does not become thin, and
// keeps everything it had.
void TestValueHandler::thinCutRefused()
{
    QFETCH(QString, steps);
    QFETCH(int, id);
    QFETCH(double, value);

    Mesh mesh;
    runSteps(mesh, steps);
    const QString before = exactState(mesh);
    const auto limits = QSharedPointer<ZelvraLimitations>::create(&mesh);
    ValueHandler handler(&mesh, limits);
    // The refusal under test is about going from thick to thin, so the mesh must start thick.
    QVERIFY(!limits->isThin());
    QCOMPARE(handler.handle(Id_length(id), value), OutOfTheScope);
    // Every value down to rod density must match the state before the call, so a partly applied
    // cut fails.
    QCOMPARE(exactState(mesh), before);
}

void TestValueHandler::clampLongOverhang_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("line");

    // The default overhangs 50 and 250 stay as they are, and so does the 300 left by setting the
    // first overhang to 0.
    QTest::newRow("default in range") << "" << DefaultLine;
    QTest::newRow("one overhang in range") << "setOverhangLong1 0" << // second 300 lies outside 0 to 250
            "[2400x1200] [150x150] [0x300] [50x250] [6x6] [7x15] [1x1] [7.73]";
    QTest::newRow("thin 2900, first saved below") << Thin + "; setLength 2900"
            << "[2900x1200] [150x150] [100x700] [50x250] [4x4] [7x15] [1x1] [3.78]";
    QTest::newRow("thin 2900, second saved above") << Thin + "; setLength 2900; setOverhangLong2 750"
            << "[2900x1200] [150x150] [600x200] [50x250] [4x4] [7x15] [0x1] [3.78]";
    QTest::newRow("thin 2900, second saved below") << Thin + "; setLength 2900; setOverhangLong2 50"
            << "[2900x1200] [150x150] [700x100] [50x250] [4x4] [7x15] [0x1] [3.78]";
    // Length 3000 with a first overhang of 300 leaves 600 for the second. The clamp moves the
    // first to 250 and gives the 50 to the second, keeping the sum of 900.
    QTest::newRow("thick, first saved above") << "setLength 3000; setOverhangLong1 300"
            << "[3000x1200] [150x150] [250x650] [50x250] [6x6] [7x15] [1x1] [8.66]";
    // Spacing 2850 leaves 2 transverse rods with overhangs 50 and 0, which the clamp leaves
    // untouched.
    QTest::newRow("setter refuses") << Thin + "; setLength 2900; setSpacingTrans 2850"
            << "[2900x1200] [150x2850] [50x0] [50x250] [4x4] [7x2] [1x1] [2.24]";
}

// clampLongOverhang is called with no handle() call before it and must still leave a valid mesh.
void TestValueHandler::clampLongOverhang()
{
    QFETCH(QString, steps);
    QFETCH(QString, line);

    Mesh mesh;
    runSteps(mesh, steps);
    ValueHandler handler(&mesh, QSharedPointer<ZelvraLimitations>::create(&mesh));
    handler.clampLongOverhang();
    QCOMPARE(mesh.toString(), line);
    QCOMPARE(brokenInvariant(mesh), QString());
}

// A value as the preview's editors or the arrow buttons could send it for id:
// mostly near the limits, sometimes anywhere in the editor's range.
static double editorValue(QRandomGenerator &random, int id, const Mesh &mesh)
{
    // One call in four takes any value in the editor's range; the rest stay near the limits or on
    // allowed values.
    const bool anywhere = random.bounded(4) == 0;
    switch (id) {
    case IdLength:
        // bounded(low, high) excludes high, so near values run from 900 to 6100, past the 6000
        // edge.
        return anywhere ? random.bounded(1, 10000) : random.bounded(900, 6101);
    case IdWidth:
        return anywhere ? random.bounded(1, 10000) : random.bounded(300, 2501);
    case IdSpacingLong: {
        static const double allowed[] = {100, 150, 200, 300};
        return anywhere ? random.bounded(1, 10000) : allowed[random.bounded(4)];
    }
    case IdSpacingTrans:
        return anywhere ? random.bounded(1, 10000) : random.bounded(1, 400);
    case IdOverhangLong1:
    case IdOverhangLong2:
    case IdOverhangTrans1:
    case IdOverhangTrans2:
        return anywhere ? random.bounded(0, 10000) : random.bounded(0, 600);
    case IdDiameterLong:
    case IdDiameterTrans: {
        static const double thick[] = {5, 6, 8, 10};
        // Far values run from 1.0 to 9999.9 in steps of 0.1. Otherwise, half the time an allowed
        // thick size is picked, and else a thin one from 2.4 to 4.9.
        if (anywhere)
            return random.bounded(10, 100000) / 10.0;
        return random.bounded(2) ? thick[random.bounded(4)] : random.bounded(24, 50) / 10.0;
    }
    case IdCountLong:
    case IdCountTrans: {
        // Near values step one rod up or down from the current count. Far values go up to 1000.9
        // with a fraction, which handle() drops.
        const int count = id == IdCountLong ? mesh.rodsLong().size() : mesh.rodsTrans().size();
        if (anywhere)
            return random.bounded(1, 1001) + random.bounded(10) / 10.0;
        return count + (random.bounded(2) ? 1 : -1);
    }
    default:
        // IdNone and any other id get a value from -10000 to 9999.
        return random.bounded(-10000, 10000);
    }
}

// Thin: one diameter. Thick: two of 5, 6, 8, 10 at most 2 mm apart.
static bool diametersAllowed(const Mesh &mesh, const Limitations &limits)
{
    // Only the first rod of each direction is checked.
    const double d1 = mesh.rodsLong().first().diameter();
    const double d2 = mesh.rodsTrans().first().diameter();
    if (limits.isThin())
        return d1 == d2;
    const auto thick = [](double d) { return d == 5 || d == 6 || d == 8 || d == 10; };
    // For example, 10 and 8 pass, while 10 and 6 fail.
    return thick(d1) && thick(d2) && std::fabs(d1 - d2) <= 2;
}

void TestValueHandler::randomWalk_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make any failure repeat exactly.
    for (quint32 seed : {1u, 20261216u, 4242u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestValueHandler::randomWalk()
{
    QFETCH(quint32, seed);

    QRandomGenerator random(seed);
    Mesh mesh;
    const auto limits = QSharedPointer<ZelvraLimitations>::create(&mesh);
    ValueHandler handler(&mesh, limits);
    QMap<HandlerStatus, int> statuses;
    int thinCalls = 0;
    // Now and then a run of clicks on one arrow button, until one is refused,
    // fills the mesh with rods.
    int clicksLeft = 0;
    int clickId = IdCountLong;
    double clickStep = 1;
    for (int call = 0; call < 20000; ++call) {
        // When no run is going, about one call in 200 starts a run of 20 to 399 clicks on one
        // count, going up three times in four.
        if (clicksLeft == 0 && random.bounded(200) == 0) {
            clicksLeft = random.bounded(20, 400);
            clickId = random.bounded(2) ? IdCountLong : IdCountTrans;
            clickStep = random.bounded(4) ? 1 : -1;
        }
        int id;
        double value;
        if (clicksLeft > 0) {
            --clicksLeft;
            id = clickId;
            // Each click asks for one rod more or less than the current count.
            value = (id == IdCountLong ? mesh.rodsLong().size() : mesh.rodsTrans().size()) + clickStep;
        } else {
            // Otherwise any id from 0 to IdNone is picked.
            id = random.bounded(IdNone + 1);
            value = editorValue(random, id, mesh);
        }
        const QString before = mesh.toString();
        const HandlerStatus status = handler.handle(Id_length(id), value);
        ++statuses[status];
        // A refused click ends the run, since a full or emptied direction would refuse every later
        // click too.
        if (status != ValueChanged)
            clicksLeft = 0;
        const auto step = [&] {
            return QString("call %1: id %2 value %3 on %4 gave %5, now %6: ")
                    .arg(call).arg(id).arg(value).arg(before).arg(status).arg(mesh.toString());
        };
        // A changed mesh is then clamped. Any other status must leave the summary line unchanged.
        if (status == ValueChanged)
            handler.clampLongOverhang();
        else if (mesh.toString() != before)
            QFAIL(qPrintable(step() + "changed"));
        const QString broken = brokenInvariant(mesh);
        if (!broken.isEmpty())
            QFAIL(qPrintable(step() + broken));
        if (!diametersAllowed(mesh, *limits))
            QFAIL(qPrintable(step() + "diameters not allowed"));
        // A thin mesh must never exceed 3000 x 1200, judged by the first rod of each direction.
        if (limits->isThin()
            && (mesh.rodsLong().first().length() > 3000 || mesh.rodsTrans().first().length() > 1200))
            QFAIL(qPrintable(step() + "thin mesh beyond 3000 x 1200"));
        // The bool adds 0 or 1, counting the calls that end thin.
        thinCalls += limits->isThin();
    }
    // The walk must wander through thin and thick meshes alike.
    QVERIFY(thinCalls > 1000 && thinCalls < 19000);
    // Each of the four statuses must occur more than 100 times, so the walk exercises every
    // outcome.
    for (HandlerStatus status : {ValueChanged, ValueSame, OutOfTheScope, ValueNotChanged})
        QVERIFY2(statuses.value(status) > 100, qPrintable(QString::number(status)));
}

QTEST_GUILESS_MAIN(TestValueHandler)
#include "tst_valuehandler.moc"
