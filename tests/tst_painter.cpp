/*
 * Exercises the Painter that draws a mesh preview into a QGraphicsScene: black rods, blue
 * dimension lines with arrowheads, ten line-edit editors held in proxies, a logo and a weight
 * text. Preview builds the scene, view, mesh, painter and leave watcher, and its redraw copies the
 * detach, clear and draw cycle that lets the logo and proxies survive across redraws. Geometry and
 * Expected rebuild, from the mesh's own accessors and the test's constants, the ordered list of
 * items one draw must add, and drawing() walks that list in stacking order. Other tests pin the
 * default mesh to literal numbers and check validators, locales and scale. They also follow when
 * an editor reports through signalUpdateValue and when it stays blocked.
 */
#include "editorleavewatcher.h"
#include "idlength.h"
#include "mesh.h"
#include "painter.h"
#include "sceneeditors.h"

#include <QtTest>
#include <QDoubleValidator>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QIntValidator>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <type_traits>

// Lets Id_length be stored in a QVariant, so QSignalSpy arguments can be read back with
// value<Id_length>().
Q_DECLARE_METATYPE(Id_length)

namespace {

QString num(double value)
{
    // Six significant digits in 'g' form, the text the tests expect in editors and in the weight
    // line: 7.73 stays "7.73" and 12345 stays "12345".
    return QString::number(value, 'g', 6);
}

bool near(double a, double b)
{
    // Absolute tolerance for values the test computes with the same formulas as the painter;
    // hand-written four-decimal figures go through close() instead.
    return qAbs(a - b) < 1e-9;
}

bool near(const QPointF &a, const QPointF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

// Four decimals, for figures written out by hand.
bool close(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-4 && qAbs(a.y() - b.y()) < 1e-4;
}

QString text(const QPointF &p)
{
    // Seventeen significant digits, so a failure message shows the whole double, e.g.
    // 651.4285714285714 rather than a rounded form.
    return QString("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
}

// The scene and its painter as the main window holds them: the painter goes
// first, while the scene still holds the logo and the proxies.
struct Preview
{
    // Declared before the view, which takes its address; members are built top down and destroyed
    // bottom up.
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    Mesh mesh;
    // Holds the mesh's address; the mesh is declared earlier, so the language destroys it after
    // the painter.
    Painter painter{&mesh};
    EditorLeaveWatcher watcher{&painter};

    Preview()
    {
        // The painter draws into this scene; install hooks the watcher onto the view, so that
        // leaving an editor is reported (see reportingEditorStaysBlocked).
        painter.setScene(&scene);
        watcher.install(&view);
    }

    void redraw()
    {
        // Detaching first takes the logo and the ten proxies off the scene, so scene.clear()
        // deletes only the rods, dimensions and text; redrawsReuseLogoAndProxies checks that the
        // same logo and editors come back.
        painter.detachEditors();
        painter.detachLogo();
        scene.clear();
        painter.draw();
    }

    // Drawn and in an active window, so that the editors take keys and focus.
    bool drawnAndShown()
    {
        painter.draw();
        view.show();
        view.activateWindow();
        // False if the window does not become active within the wait, which is why callers wrap
        // this in QVERIFY.
        return QTest::qWaitForWindowActive(&view);
    }

    // Ascending stacking order; the tests rely on it matching the order in which the painter adds
    // items, logo first.
    QList<QGraphicsItem *> items() const { return scene.items(Qt::AscendingOrder); }

    // Kept in stacking order, so two such lists compare equal only when they hold the same proxy
    // objects in the same order.
    QList<QGraphicsProxyWidget *> proxies() const
    {
        QList<QGraphicsProxyWidget *> list;
        for (QGraphicsItem *item : items()) {
            if (item->type() == QGraphicsProxyWidget::Type)
                list << static_cast<QGraphicsProxyWidget *>(item);
        }
        return list;
    }

    QLineEdit *editor(int id) const { return sceneEditor(&scene, id); }

    QString typeSequence() const
    {
        // One letter per item in stacking order, compared whole against defaultSequence; any
        // unexpected item type gives '?', so a stray item shows in the mismatch.
        QString s;
        for (QGraphicsItem *item : items()) {
            switch (item->type()) {
            case QGraphicsLineItem::Type: s += 'L'; break;
            case QGraphicsPathItem::Type: s += 'P'; break;
            case QGraphicsProxyWidget::Type: s += 'E'; break;
            case QGraphicsPixmapItem::Type: s += 'X'; break;
            case QGraphicsTextItem::Type: s += 'T'; break;
            default: s += '?'; break;
            }
        }
        return s;
    }
};

// What one draw must add after the rods, in order, worked out from the
// mesh with the dimensions' own constants.
struct Shape
{
    // 'L' uses line, 'P' uses dir and point (the tip), 'E' uses point, id and text; the fields a
    // kind does not use stay zero or empty.
    char kind; // 'L' line, 'P' arrowhead (dir -1 diagonal), 'E' editor
    QLineF line;
    int dir;
    QPointF point;
    int id;
    QString text;
};

// Appends shapes in call order, so the order of calls in Geometry::dimensions is the order in
// which the painter must add its items.
class Expected
{
public:
    QVector<Shape> shapes;

    void line(double x1, double y1, double x2, double y2)
    {
        shapes << Shape{'L', QLineF(x1, y1, x2, y2), 0, QPointF(), 0, QString()};
    }
    // dir -1 is the diagonal leader arrowhead and 0 to 3 the straight ones, as arrowCorners reads
    // them.
    void arrow(int dir, double x, double y)
    {
        shapes << Shape{'P', QLineF(), dir, QPointF(x, y), 0, QString()};
    }
    void editor(int id, double x, double y, double value)
    {
        // Keeps the value already formatted by num, the text the editor must show before it is cut
        // to four characters.
        shapes << Shape{'E', QLineF(), 0, QPointF(x, y), id, num(value)};
    }
};

struct Geometry
{
    // Turns mesh positions and lengths into scene units by dividing by the scale s. For the
    // default mesh at 3.5, overhangLong1 of 50 gives 14.2857, so wx = -(14.2857 + 130) = -144.2857
    // and wl = -136.2857, the width dimension line listed in dimensionsOfDefaultMesh_data.
    Geometry(const Mesh &m, double s)
        : s(s),
          xL(m.longStartX() / s), xR(m.longEndX() / s), xT(m.lastTransX() / s),
          W(m.transBottomY() / s), fy(m.firstLongY() / s), ly(m.lastLongY() / s),
          sL(m.spacingLong() / s), sT(m.spacingTrans() / s),
          kL((m.rodsLong().size() - 1) / 2), kT((m.rodsTrans().size() - 1) / 2),
          yk(kL * sL + fy), xk(kT * sT),
          wx(-(m.overhangLong1() / s + 130)), wl(wx + 8), X(xR + 50),
          P(xk + 5, W + 5), Q(xR + 5, yk + 5)
    {
    }

    double s, xL, xR, xT, W, fy, ly, sL, sT;
    // Middle rod index by integer division: 7 longitudinal and 15 transverse rods give 3 and 7, 8
    // and 16 also give 3 and 7, and 2 rods give 0. The spacing dimensions span this rod and the
    // next one.
    int kL, kT;
    // yk and xk place rods kL and kT; wx and wl are the start of the width dimension's extension
    // lines and its line, and X is the column 50 right of the rods used by the transverse
    // overhangs.
    double yk, xk, wx, wl, X;
    // Leader starts for the two diameters: 5 beyond the bottom end of the middle transverse rod
    // and 5 beyond the right end of the middle longitudinal rod.
    QPointF P, Q;

    // Ten groups in draw order, each as lines, then arrowheads, then editor: width, length, the
    // two transverse and the two longitudinal overhangs, transverse then longitudinal spacing,
    // transverse then longitudinal diameter. The groups have 3, 3, 3, 3, 2, 2, 3, 3, 2, 2 lines,
    // two arrowheads each except one per diameter, and one editor each, giving 54 shapes for any
    // mesh.
    QVector<Shape> dimensions(const Mesh &m) const
    {
        Expected e;
        e.line(wl, 0, wl, W); e.line(wx, 0, -5, 0); e.line(wx, W, -5, W);
        e.arrow(2, wl, 0); e.arrow(3, wl, W);
        // Editor x is wl - 60, e.g. -196.2857 for the default mesh, which appears at -196 once
        // truncated.
        e.editor(1, wl - 60, W / 2 - 10, m.rodsTrans().first().length());

        e.line(xL, -115, xR, -115); e.line(xL, fy - 5, xL, -120); e.line(xR, fy - 5, xR, -120);
        e.arrow(0, xL, -115); e.arrow(1, xR, -115);
        // Centred 25 left of the midpoint of xL and xR: (-14.2857 + 671.4286) / 2 - 25 = 303.57
        // for the default mesh, shown at 303.
        e.editor(0, (xL + xR) / 2 - 25, -150, m.rodsLong().first().length());

        e.line(X - 5, -30, X - 5, fy + 30); e.line(xT + 5, 0, X, 0); e.line(xR + 5, fy, X, fy);
        e.arrow(3, X - 5, 0); e.arrow(2, X - 5, fy);
        e.editor(6, X + 10, fy / 2 - 10, m.overhangTrans1());

        e.line(X - 5, ly - 30, X - 5, W + 30); e.line(xR + 5, ly, X, ly); e.line(xT + 5, W, X, W);
        e.arrow(3, X - 5, ly); e.arrow(2, X - 5, W);
        e.editor(7, X + 10, (W + ly) / 2 - 10, m.overhangTrans2());

        // Runs from 30 left of the longitudinal rods' start to 30 right of the first transverse
        // rod at x 0, spanning the first longitudinal overhang.
        e.line(xL - 30, -45, 30, -45); e.line(0, -5, 0, -50);
        e.arrow(1, xL, -45); e.arrow(0, 0, -45);
        e.editor(4, xL - 90, -55, m.overhangLong1());

        e.line(xT - 30, -45, xR + 30, -45); e.line(xT, -5, xT, -50);
        e.arrow(1, xT, -45); e.arrow(0, xR, -45);
        e.editor(5, xR + 40, -55, m.overhangLong2());

        // Spans the middle transverse rod and the next, xk to xk + sT: 300 to 342.8571 for the
        // default mesh.
        e.line(xk - 30, -45, xk + sT + 30, -45); e.line(xk, -5, xk, -50);
        e.line(xk + sT, -5, xk + sT, -50);
        e.arrow(1, xk, -45); e.arrow(0, xk + sT, -45);
        e.editor(3, xk + sT / 2 - 25, -80, m.spacingTrans());

        // Drawn 45 left of xL, between longitudinal rods kL and kL + 1: 142.8571 to 185.7143 for
        // the default mesh.
        e.line(xL - 45, yk - 30, xL - 45, yk + sL + 30); e.line(xL - 5, yk, xL - 50, yk);
        e.line(xL - 5, yk + sL, xL - 50, yk + sL);
        e.arrow(3, xL - 45, yk); e.arrow(2, xL - 45, yk + sL);
        e.editor(2, xL - 110, yk + sL / 2 - 10, m.spacingLong());

        e.line(P.x(), P.y(), P.x() + 50, P.y() + 50);
        e.line(P.x() + 50, P.y() + 50, P.x() + 100, P.y() + 50);
        e.arrow(-1, P.x(), P.y());
        e.editor(9, P.x() + 110, P.y() + 40, m.rodsTrans().first().diameter());

        e.line(Q.x(), Q.y(), Q.x() + 50, Q.y() + 50);
        e.line(Q.x() + 50, Q.y() + 50, Q.x() + 100, Q.y() + 50);
        // Editor before the arrowhead here, the reverse of the transverse diameter, matching the
        // "LLEP" end of defaultSequence.
        e.editor(8, Q.x() + 110, Q.y() + 40, m.rodsLong().first().diameter());
        e.arrow(-1, Q.x(), Q.y());
        return e.shapes;
    }
};

// Expected path elements of one arrowhead: the tip, two base corners 15 back and 4 to either side,
// and the tip again to close it. dir 0 points left (base to the right), 1 right, 2 up and 3 down,
// since scene y grows downward. Any other dir gives the diagonal, its base rotated 45 degrees down
// and right, with a = 15/√2 ≈ 10.607 and b = 4/√2 ≈ 2.828.
QVector<QPointF> arrowCorners(int dir, const QPointF &tip)
{
    const double x = tip.x();
    const double y = tip.y();
    const double a = 15 / std::sqrt(2.0);
    const double b = 4 / std::sqrt(2.0);
    switch (dir) {
    case 0: return {tip, {x + 15, y - 4}, {x + 15, y + 4}, tip};
    case 1: return {tip, {x - 15, y - 4}, {x - 15, y + 4}, tip};
    case 2: return {tip, {x + 4, y + 15}, {x - 4, y + 15}, tip};
    case 3: return {tip, {x + 4, y - 15}, {x - 4, y - 15}, tip};
    default: return {tip, {x + a + b, y + a - b}, {x + a - b, y + a + b}, tip};
    }
}

// Logo, rods, then each dimension's lines, arrowheads and editor (the
// longitudinal diameter's editor before its arrowhead), then the weight.
QString defaultSequence()
{
    // The 15 + 7 rods, then the ten dimension groups: 1 + 22 + 54 + 1 = 78 items, the count
    // dimensionsOfDefaultMesh checks.
    return "X" + QString(15 + 7, 'L')
            + "LLLPPE" "LLLPPE" "LLLPPE" "LLLPPE" "LLPPE" "LLPPE" "LLLPPE" "LLLPPE" "LLPE" "LLEP"
            + "T";
}

// One drawing row each; shape() applies the change to a fresh default mesh.
enum Variant {
    DefaultMesh,
    TwoRodsEachWay,
    EvenCounts,
    ZeroOverhangLong1,
    SecondOverhangsFixed,
    Long4800,
    Wide1000x2400Thin,
    LongerThanFourDigits
};

// Returns the scale that updateScale must reach for the variant.
double shape(Mesh &mesh, int variant)
{
    // Variants that change only counts or overhangs keep the 2400 by 1200 outline and fall through
    // to 3.5.
    switch (variant) {
    case TwoRodsEachWay:
        while (mesh.rodsTrans().size() > 2)
            mesh.removeLastTrans();
        while (mesh.rodsLong().size() > 2)
            mesh.removeLastLong();
        break;
    case EvenCounts:
        // Adds a copy of the first rod each way, turning the default 7 and 15 rods into 8 and 16.
        mesh.addLong(mesh.rodsLong().first());
        mesh.addTrans(mesh.rodsTrans().first());
        break;
    case ZeroOverhangLong1:
        mesh.setOverhangLong1(0);
        break;
    case SecondOverhangsFixed:
        mesh.setOverhangLong2(100);
        mesh.setOverhangTrans2(100);
        break;
    case Long4800:
        mesh.setLength(4800);
        // 4800 * 3.5 / 2400 = 7, larger than the width's 1200 * 3.5 / 1200 = 3.5.
        return 7;
    case Wide1000x2400Thin:
        mesh.setWidth(2400);
        mesh.setLength(1000);
        mesh.setDiameterLong(4.5);
        mesh.setDiameterTrans(4.5);
        // The 2400 width gives 2400 * 3.5 / 1200 = 7, which outweighs the length's 1000 * 3.5 /
        // 2400.
        return 7;
    case LongerThanFourDigits:
        mesh.setLength(12345);
        // About 18.0, from the length, since the width still gives only 3.5.
        return 12345 * 3.5 / 2400;
    }
    return 3.5;
}

} // namespace

class TestPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void metaObject();
    void defaultMesh();
    void editorsOfDefaultMesh_data();
    void editorsOfDefaultMesh();
    void dimensionsOfDefaultMesh_data();
    void dimensionsOfDefaultMesh();
    void drawing_data();
    void drawing();
    void updateScale_data();
    void updateScale();
    void redrawsReuseLogoAndProxies();
    void detachingBeforeDrawAndTwice();
    void editing_data();
    void editing();
    void editorTextsInLocale_data();
    void editorTextsInLocale();
    void reportingEditorStaysBlocked();
    void redrawReportsNothing();
    void slotWithForeignWidgets();
    void viewPicture();

private:
    // Default locale at start; the locale tests change the process-wide default.
    QLocale originalLocale;
};

class Receiver : public QObject
{
    Q_OBJECT

public:
    // Id and value of each report, in order of arrival.
    QList<QPair<int, double>> received;

public slots:
    void slot_signalUpdateValue(Id_length id, double value) { received << qMakePair(int(id), value); }
};

void TestPainter::initTestCase()
{
    // Registered under its name, so the string-based SIGNAL/SLOT connection and QSignalSpy can
    // carry the argument.
    qRegisterMetaType<Id_length>("Id_length");
    originalLocale = QLocale();
}

void TestPainter::cleanup()
{
    // Runs after every test function, a failed one included, so a comma locale never leaks into
    // the next test.
    QLocale::setDefault(originalLocale);
}

void TestPainter::metaObject()
{
    // Checked at compile time, so a copyable Painter fails the build rather than a run.
    static_assert(!std::is_copy_constructible<Painter>::value, "Painter must not be copyable");
    Mesh mesh;
    Painter painter(&mesh);
    QVERIFY(!painter.parent());
    const QMetaObject *meta = painter.metaObject();
    QCOMPARE(meta->className(), "Painter");

    // Normalizing drops the space after the comma, giving the form indexOfSignal looks up.
    const QByteArray signal = QMetaObject::normalizedSignature("signalUpdateValue(Id_length, double)");
    QCOMPARE(signal, QByteArray("signalUpdateValue(Id_length,double)"));
    const int signalIndex = meta->indexOfSignal(signal);
    const int slotIndex = meta->indexOfSlot("slot_valueChanged(QWidget*)");
    QVERIFY(signalIndex >= meta->methodOffset());
    QVERIFY(slotIndex > signalIndex);
    // Beyond its base class's methods, Painter declares just the signal and the slot.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);
    QCOMPARE(meta->method(signalIndex).parameterNames(), (QList<QByteArray>{"id", "value"}));
    QCOMPARE(meta->method(slotIndex).parameterNames(), QList<QByteArray>{"widget"});
    QCOMPARE(meta->method(slotIndex).access(), QMetaMethod::Public);

    // Qt asks the meta-object to register the slot's argument type.
    int type = -1;
    int argument = 0;
    void *argv[] = {&type, &argument};
    // argv[0] receives the type id and argv[1] names argument 0; type starts at -1, so a call that
    // writes nothing fails the comparison.
    QMetaObject::metacall(&painter, QMetaObject::RegisterMethodArgumentMetaType, slotIndex, argv);
    QCOMPARE(type, qMetaTypeId<QWidget *>());

    // The main window connects by these very strings.
    Receiver receiver;
    QVERIFY(QObject::connect(&painter, SIGNAL(signalUpdateValue(Id_length, double)),
                             &receiver, SLOT(slot_signalUpdateValue(Id_length, double))));
    QLineEdit foreign;
    foreign.setText("7");
    painter.slot_valueChanged(&foreign);
    // A line edit that is not one of the painter's editors is reported as IdNone, with its text as
    // the value.
    QCOMPARE(receiver.received, (QList<QPair<int, double>>{qMakePair(int(IdNone), 7.0)}));
}

// The figures of the default mesh, as literal numbers.
void TestPainter::defaultMesh()
{
    Preview p;
    p.painter.draw();

    // From the logo's left edge and the length editor's top to the right
    // edge of the longitudinal-diameter editor at 786 and the lower of the
    // transverse-diameter editor at 387 and the weight text, 10 beyond each.
    const QRectF rect = p.scene.sceneRect();
    // -50/3.5 + 1200/3.5 - 550 is the logo's x, about -221.4286, and the rectangle starts 10
    // before it at -231.4286, which the next line pins to four decimals.
    QVERIFY2(near(rect.x(), -50 / 3.5 + 1200 / 3.5 - 550 - 10), qPrintable(QString::number(rect.x(), 'g', 17)));
    QCOMPARE(qRound(rect.x() * 1e4), -2314286);
    // The length editor's top is -150, so the margin of 10 gives -160.
    QCOMPARE(rect.y(), -160.0);
    // Longitudinal-diameter editor at x 786, 50 wide, plus the margin.
    QVERIFY(near(rect.right(), 786 + 50 + 10));
    double weightBottom = 0;
    for (QGraphicsItem *item : p.items()) {
        if (item->type() == QGraphicsTextItem::Type)
            weightBottom = item->sceneBoundingRect().bottom();
    }
    // Transverse-diameter editor top 387 plus its height of 20, or the weight text if that reaches
    // lower, plus the margin.
    QVERIFY(near(rect.bottom(), qMax(387.0 + 20, weightBottom) + 10));

    QList<QGraphicsPixmapItem *> logos;
    QList<QGraphicsTextItem *> texts;
    for (QGraphicsItem *item : p.items()) {
        if (auto logo = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
            logos << logo;
        if (auto t = qgraphicsitem_cast<QGraphicsTextItem *>(item))
            texts << t;
    }
    QCOMPARE(logos.size(), 1);
    QCOMPARE(logos.first()->scale(), 0.5);
    QCOMPARE(logos.first()->transformOriginPoint(), QPointF(0, 0));
    // x is the scaled longitudinal start plus half the scaled 2400 length, less 550; y is half of
    // what the 342.8571 height leaves over 228.571, i.e. 57.1429.
    QVERIFY2(near(logos.first()->pos(), QPointF(-50 / 3.5 + 1200 / 3.5 - 550, (1200 / 3.5 - 228.571) * 0.5)),
             qPrintable(text(logos.first()->pos())));
    QCOMPARE(qRound(logos.first()->pos().x() * 100), -22143);
    QCOMPARE(qRound(logos.first()->pos().y() * 100), 5714);

    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->toPlainText(), QString("Waga: 7.73 [kg]"));
    // x is the right end of the longitudinal rods, 2350 / 3.5 = 671.4286, and y is 40 below the
    // bottom edge W = 342.8571.
    QVERIFY(near(texts.first()->pos(), QPointF(2350 / 3.5, 1200 / 3.5 + 40)));
    QCOMPARE(qRound(texts.first()->pos().x() * 100), 67143);
    QCOMPARE(qRound(texts.first()->pos().y() * 100), 38286);
    const QFont font = texts.first()->font();
    QCOMPARE(font.family(), QString("Times"));
    QCOMPARE(font.pointSize(), 10);
    QCOMPARE(font.weight(), int(QFont::DemiBold));
    QVERIFY(!font.italic());

    QCOMPARE(p.typeSequence(), defaultSequence());

    // First and last rod of each direction.
    const QList<QGraphicsItem *> items = p.items();
    // Transverse rods 0 and 14 run from 0 to W at x = k * 150 / 3.5; longitudinal rods 0 and 6 run
    // from xL to xR at y = 14.2857 + k * 42.8571.
    const QVector<QLineF> rods = {{0, 0, 0, 342.8571}, {600, 0, 600, 342.8571},
                                  {-14.2857, 14.2857, 671.4286, 14.2857},
                                  {-14.2857, 271.4286, 671.4286, 271.4286}};
    // Item 0 is the logo, 1 to 15 are the transverse rods and 16 to 22 the longitudinal ones.
    const int at[] = {1, 15, 16, 22};
    for (int i = 0; i < 4; ++i) {
        auto rod = qgraphicsitem_cast<QGraphicsLineItem *>(items.at(at[i]));
        QVERIFY(rod);
        QVERIFY2(close(rod->line().p1(), rods.at(i).p1()) && close(rod->line().p2(), rods.at(i).p2()),
                 qPrintable(text(rod->line().p1()) + " " + text(rod->line().p2())));
    }
}

void TestPainter::editorsOfDefaultMesh_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("doubleValidator");
    QTest::addColumn<int>("bottom");

    // Positions are the expected points truncated toward zero. bottom is the validator's lower
    // limit, 0 only for the four overhangs, which therefore accept 0 (see editing_data).
    QTest::newRow("length") << 0 << QPoint(303, -150) << "2400" << false << 1;
    QTest::newRow("width") << 1 << QPoint(-196, 161) << "1200" << false << 1;
    QTest::newRow("spacing long") << 2 << QPoint(-124, 154) << "150" << false << 1;
    QTest::newRow("spacing trans") << 3 << QPoint(296, -80) << "150" << false << 1;
    QTest::newRow("overhang long 1") << 4 << QPoint(-104, -55) << "50" << false << 0;
    QTest::newRow("overhang long 2") << 5 << QPoint(711, -55) << "250" << false << 0;
    QTest::newRow("overhang trans 1") << 6 << QPoint(731, -2) << "50" << false << 0;
    QTest::newRow("overhang trans 2") << 7 << QPoint(731, 297) << "250" << false << 0;
    QTest::newRow("diameter long") << 8 << QPoint(786, 187) << "6" << true << 1;
    QTest::newRow("diameter trans") << 9 << QPoint(415, 387) << "6" << true << 1;
}

void TestPainter::editorsOfDefaultMesh()
{
    QFETCH(int, id);
    QFETCH(QPoint, pos);
    QFETCH(QString, text);
    QFETCH(bool, doubleValidator);
    QFETCH(int, bottom);

    Preview p;
    p.painter.draw();
    QLineEdit *edit = p.editor(id);
    QVERIFY(edit);
    QCOMPARE(edit->pos(), pos);
    // The proxy keeps the widget's geometry in step with its own, so both report the same
    // position.
    QCOMPARE(edit->graphicsProxyWidget()->pos(), QPointF(pos));
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->size(), QSize(50, 20));
    // Fixed size: minimum and maximum are equal.
    QCOMPARE(edit->minimumSize(), edit->maximumSize());
    // At most four characters, in line with the validators' top of 9999.
    QCOMPARE(edit->maxLength(), 4);
    QVERIFY(!edit->signalsBlocked());

    if (doubleValidator) {
        auto validator = qobject_cast<const QDoubleValidator *>(edit->validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), double(bottom));
        QCOMPARE(validator->top(), 9999.0);
        QCOMPARE(validator->decimals(), 1);
    } else {
        auto validator = qobject_cast<const QIntValidator *>(edit->validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), bottom);
        QCOMPARE(validator->top(), 9999);
    }
    QVERIFY(!edit->validator()->parent());
}

// The default mesh's dimension lines and arrowheads as plain numbers, worked
// out by hand: xL -14.2857, xR 671.4286, xT 600, W 342.8571, fy 14.2857,
// ly 271.4286, spacings 42.8571, middle rods 3 and 7. "first" and "arrows"
// count the items after the logo and the 22 rods.
void TestPainter::dimensionsOfDefaultMesh_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QVector<QLineF>>("lines");
    QTest::addColumn<int>("arrows");
    QTest::addColumn<QVector<int>>("dirs");
    QTest::addColumn<QVector<QPointF>>("tips");

    QTest::newRow("width") << 0
        << QVector<QLineF>{{-136.2857, 0, -136.2857, 342.8571}, {-144.2857, 0, -5, 0},
                           {-144.2857, 342.8571, -5, 342.8571}}
        << 3 << QVector<int>{2, 3} << QVector<QPointF>{{-136.2857, 0}, {-136.2857, 342.8571}};
    QTest::newRow("length") << 6
        << QVector<QLineF>{{-14.2857, -115, 671.4286, -115}, {-14.2857, 9.2857, -14.2857, -120},
                           {671.4286, 9.2857, 671.4286, -120}}
        << 9 << QVector<int>{0, 1} << QVector<QPointF>{{-14.2857, -115}, {671.4286, -115}};
    QTest::newRow("overhang trans 1") << 12
        << QVector<QLineF>{{716.4286, -30, 716.4286, 44.2857}, {605, 0, 721.4286, 0},
                           {676.4286, 14.2857, 721.4286, 14.2857}}
        << 15 << QVector<int>{3, 2} << QVector<QPointF>{{716.4286, 0}, {716.4286, 14.2857}};
    QTest::newRow("overhang trans 2") << 18
        << QVector<QLineF>{{716.4286, 241.4286, 716.4286, 372.8571}, {676.4286, 271.4286, 721.4286, 271.4286},
                           {605, 342.8571, 721.4286, 342.8571}}
        << 21 << QVector<int>{3, 2} << QVector<QPointF>{{716.4286, 271.4286}, {716.4286, 342.8571}};
    QTest::newRow("overhang long 1") << 24
        << QVector<QLineF>{{-44.2857, -45, 30, -45}, {0, -5, 0, -50}}
        << 26 << QVector<int>{1, 0} << QVector<QPointF>{{-14.2857, -45}, {0, -45}};
    QTest::newRow("overhang long 2") << 29
        << QVector<QLineF>{{570, -45, 701.4286, -45}, {600, -5, 600, -50}}
        << 31 << QVector<int>{1, 0} << QVector<QPointF>{{600, -45}, {671.4286, -45}};
    QTest::newRow("spacing trans") << 34
        << QVector<QLineF>{{270, -45, 372.8571, -45}, {300, -5, 300, -50}, {342.8571, -5, 342.8571, -50}}
        << 37 << QVector<int>{1, 0} << QVector<QPointF>{{300, -45}, {342.8571, -45}};
    QTest::newRow("spacing long") << 40
        << QVector<QLineF>{{-59.2857, 112.8571, -59.2857, 215.7143}, {-19.2857, 142.8571, -64.2857, 142.8571},
                           {-19.2857, 185.7143, -64.2857, 185.7143}}
        << 43 << QVector<int>{3, 2} << QVector<QPointF>{{-59.2857, 142.8571}, {-59.2857, 185.7143}};
    QTest::newRow("diameter trans") << 46
        << QVector<QLineF>{{305, 347.8571, 355, 397.8571}, {355, 397.8571, 405, 397.8571}}
        << 48 << QVector<int>{-1} << QVector<QPointF>{{305, 347.8571}};
    // The editor comes between the leader and the arrowhead.
    QTest::newRow("diameter long") << 50
        << QVector<QLineF>{{676.4286, 147.8571, 726.4286, 197.8571}, {726.4286, 197.8571, 776.4286, 197.8571}}
        << 53 << QVector<int>{-1} << QVector<QPointF>{{676.4286, 147.8571}};
}

void TestPainter::dimensionsOfDefaultMesh()
{
    QFETCH(int, first);
    QFETCH(QVector<QLineF>, lines);
    QFETCH(int, arrows);
    QFETCH(QVector<int>, dirs);
    QFETCH(QVector<QPointF>, tips);

    Preview p;
    p.painter.draw();
    const QList<QGraphicsItem *> items = p.items();
    // The logo and the 22 rods; items.size() adds the 54 dimension shapes and the weight text.
    const int rods = 1 + 15 + 7;
    QCOMPARE(items.size(), rods + 54 + 1);

    for (int i = 0; i < lines.size(); ++i) {
        // Each line is found by its offset from the end of the rods, so a shape added or dropped
        // earlier shifts every later index.
        auto line = qgraphicsitem_cast<QGraphicsLineItem *>(items.at(rods + first + i));
        QVERIFY(line);
        QVERIFY2(close(line->line().p1(), lines.at(i).p1()) && close(line->line().p2(), lines.at(i).p2()),
                 qPrintable(QString("line %1: %2 %3").arg(i).arg(text(line->line().p1()), text(line->line().p2()))));
    }
    for (int i = 0; i < tips.size(); ++i) {
        auto path = qgraphicsitem_cast<QGraphicsPathItem *>(items.at(rods + arrows + i));
        QVERIFY(path);
        // Corners rebuilt from the direction and tip in the data and compared to four decimals.
        const QVector<QPointF> corners = arrowCorners(dirs.at(i), tips.at(i));
        for (int c = 0; c < 4; ++c)
            QVERIFY2(close(path->path().elementAt(c), corners.at(c)), qPrintable(QString("arrowhead %1").arg(i)));
    }
}

void TestPainter::drawing_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("default mesh") << int(DefaultMesh);
    QTest::newRow("two rods each way") << int(TwoRodsEachWay);
    QTest::newRow("eight and sixteen rods") << int(EvenCounts);
    QTest::newRow("first longitudinal overhang 0") << int(ZeroOverhangLong1);
    QTest::newRow("second overhangs fixed") << int(SecondOverhangsFixed);
    QTest::newRow("4800 x 1200") << int(Long4800);
    QTest::newRow("1000 x 2400, 4.5 mm") << int(Wide1000x2400Thin);
    QTest::newRow("length of five digits") << int(LongerThanFourDigits);
}

// Every item of one draw against the mesh's geometry: rods, dimension lines,
// arrowheads, editors, weight text, logo and scene rectangle.
void TestPainter::drawing()
{
    QFETCH(int, variant);
    Preview p;
    // The scale the variant must produce; every geometry check below divides by it, so a wrong
    // updateScale shows everywhere.
    const double s = shape(p.mesh, variant);
    p.painter.updateScale();
    // Drawn twice, as at start-up, so that the checks run on re-added items.
    p.painter.draw();
    p.redraw();

    const Mesh &m = p.mesh;
    const Geometry g(m, s);
    // With two rods the spacing dimensions span rods 0 and 1 and the leaders
    // leave rod 0; with eight and sixteen the rod before the middle gap.
    if (variant == TwoRodsEachWay)
        QVERIFY(g.kL == 0 && g.kT == 0);
    // Both the default mesh and the 8 by 16 mesh have their middle gaps after longitudinal rod 3
    // and transverse rod 7.
    if (variant == EvenCounts || variant == DefaultMesh)
        QVERIFY(g.kL == 3 && g.kT == 7);
    const QList<QGraphicsItem *> items = p.items();
    const int nT = m.rodsTrans().size();
    const int nL = m.rodsLong().size();
    const QVector<Shape> dims = g.dimensions(m);
    // Logo, rods, dimensions and weight text, with nothing else on the scene.
    QCOMPARE(items.size(), 1 + nT + nL + dims.size() + 1);

    auto logo = qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first());
    QVERIFY(logo);
    const double length = m.rodsLong().first().length();
    const double width = m.rodsTrans().first().length();
    // Same logo formula as in defaultMesh, with the first rods' lengths in place of 2400 and 1200.
    QVERIFY(near(logo->pos(), QPointF(m.longStartX() / s + (length * 0.5) / s - 550,
                                      (width / s - 228.571) * 0.5)));

    int i = 1;
    double x = 0;
    // Transverse rods start at x 0 and step by sT, each from y 0 to the bottom edge W.
    for (int k = 0; k < nT; ++k, ++i, x += g.sT) {
        auto rod = qgraphicsitem_cast<QGraphicsLineItem *>(items.at(i));
        QVERIFY(rod);
        QCOMPARE(rod->pen().color(), QColor(Qt::black));
        QCOMPARE(rod->pen().width(), 2);
        QVERIFY2(near(rod->line().p1(), QPointF(x, 0)) && near(rod->line().p2(), QPointF(x, g.W)),
                 qPrintable(QString("transverse rod %1").arg(k)));
    }
    // Longitudinal rods start at the first transverse overhang, 50 / 3.5 = 14.2857 by default, and
    // step by sL.
    double y = m.overhangTrans1() / s;
    for (int k = 0; k < nL; ++k, ++i, y += g.sL) {
        auto rod = qgraphicsitem_cast<QGraphicsLineItem *>(items.at(i));
        QVERIFY(rod);
        QCOMPARE(rod->pen().color(), QColor(Qt::black));
        QVERIFY2(near(rod->line().p1(), QPointF(g.xL, y)) && near(rod->line().p2(), QPointF(g.xR, y)),
                 qPrintable(QString("longitudinal rod %1").arg(k)));
    }

    for (const Shape &want : dims) {
        QGraphicsItem *item = items.at(i++);
        const QString where = QString("item %1").arg(i - 1);
        switch (want.kind) {
        case 'L': {
            auto line = qgraphicsitem_cast<QGraphicsLineItem *>(item);
            QVERIFY2(line, qPrintable(where));
            // Dimension lines are blue and 1 wide, while the rods above are black and 2 wide.
            QCOMPARE(line->pen().color(), QColor(Qt::blue));
            QCOMPARE(line->pen().width(), 1);
            QVERIFY2(near(line->line().p1(), want.line.p1()) && near(line->line().p2(), want.line.p2()),
                     qPrintable(where + ": " + text(line->line().p1()) + " " + text(line->line().p2())));
            break;
        }
        case 'P': {
            auto path = qgraphicsitem_cast<QGraphicsPathItem *>(item);
            QVERIFY2(path, qPrintable(where));
            QCOMPARE(path->pen().color(), QColor(Qt::blue));
            QCOMPARE(path->brush(), QBrush(Qt::blue, Qt::SolidPattern));
            const QVector<QPointF> corners = arrowCorners(want.dir, want.point);
            // Four elements: the tip, two corners and the closing tip.
            QCOMPARE(path->path().elementCount(), 4);
            for (int c = 0; c < 4; ++c)
                QVERIFY2(near(path->path().elementAt(c), corners.at(c)), qPrintable(where));
            break;
        }
        case 'E': {
            auto proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
            QVERIFY2(proxy, qPrintable(where));
            QCOMPARE(proxy->widget(), p.editor(want.id));
            // Editors sit at integer positions: the expected point is cut toward zero as int()
            // does, e.g. -196.2857 to -196.
            const QPoint truncated(int(want.point.x()), int(want.point.y()));
            QCOMPARE(proxy->pos(), QPointF(truncated));
            // maxLength 4 cuts longer texts, so a length of 12345 shows as 1234.
            QCOMPARE(static_cast<QLineEdit *>(proxy->widget())->text(), want.text.left(4));
            break;
        }
        }
    }

    // i has now passed every dimension shape, so this must be the last item.
    auto weight = qgraphicsitem_cast<QGraphicsTextItem *>(items.at(i));
    QVERIFY(weight);
    QCOMPARE(weight->toPlainText(), "Waga: " + num(m.weight()) + " [kg]");
    QVERIFY(near(weight->pos(), QPointF(g.xR, g.W + 40)));

    // Everything drawn, and a margin of 10 around it.
    const QRectF rect = p.scene.sceneRect();
    // The scene rectangle is the items' bounding box grown by 10 on each side.
    QCOMPARE(rect, p.scene.itemsBoundingRect().adjusted(-10, -10, 10, 10));
    for (QGraphicsItem *item : items)
        QVERIFY2(rect.contains(item->sceneBoundingRect()), qPrintable(QString::number(item->type())));
}

void TestPainter::updateScale_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("scale");

    // The scales agree with the larger of length * 3.5 / 2400 and width * 3.5 / 1200: e.g. 6000 by
    // 400 gives 8.75 against 1.17.
    QTest::newRow("2400 x 1200") << 2400.0 << 1200.0 << 3.5;
    QTest::newRow("4800 x 1200") << 4800.0 << 1200.0 << 7.0;
    QTest::newRow("2400 x 2400") << 2400.0 << 2400.0 << 7.0;
    QTest::newRow("3000 x 1500, a tie") << 3000.0 << 1500.0 << 4.375;
    QTest::newRow("1000 x 400") << 1000.0 << 400.0 << 1000 * 3.5 / 2400;
    QTest::newRow("6000 x 400") << 6000.0 << 400.0 << 8.75;
    QTest::newRow("1000 x 2400") << 1000.0 << 2400.0 << 7.0;
}

void TestPainter::updateScale()
{
    QFETCH(double, length);
    QFETCH(double, width);
    QFETCH(double, scale);

    Preview p;
    // Grow before shrinking so that neither setter refuses.
    QVERIFY(p.mesh.setWidth(qMax(width, 1200.0)));
    QVERIFY(p.mesh.setLength(length));
    QVERIFY(p.mesh.setWidth(width));
    p.painter.updateScale();
    p.painter.draw();

    // The first transverse rod spans the width and the first longitudinal
    // rod the length, both in scene units.
    const QList<QGraphicsItem *> items = p.items();
    auto trans = qgraphicsitem_cast<QGraphicsLineItem *>(items.at(1));
    auto lng = qgraphicsitem_cast<QGraphicsLineItem *>(items.at(1 + p.mesh.rodsTrans().size()));
    QVERIFY(trans && lng);
    // Rods span the mesh sizes divided by the scale: at 4800 by 1200 and scale 7, 171.4 and 685.7.
    QCOMPARE(trans->line().length(), width / scale);
    QCOMPARE(lng->line().length(), length / scale);
    // Exactly, so that dividing before multiplying shows (1000 x 400 ends a
    // rod at 651.4285714285714, not ...713).
    QVERIFY2(lng->line().x2() == p.mesh.longEndX() / scale,
             qPrintable(QString::number(lng->line().x2(), 'g', 17)));
    // In every row no rod exceeds the 2400 by 1200 outline at 3.5, i.e. 685.7 by 342.9 scene
    // units.
    QVERIFY(trans->line().length() <= 1200 / 3.5 + 1e-9);
    QVERIFY(lng->line().length() <= 2400 / 3.5 + 1e-9);
}

void TestPainter::redrawsReuseLogoAndProxies()
{
    Preview p;
    p.painter.draw();
    const QList<QGraphicsItem *> first = p.items();
    QGraphicsItem *logo = first.first();
    const QList<QGraphicsProxyWidget *> proxies = p.proxies();
    QCOMPARE(proxies.size(), 10);
    QList<QWidget *> editors;
    for (QGraphicsProxyWidget *proxy : proxies)
        editors << proxy->widget();

    // Many cycles, so that a logo or proxy added per redraw would show in the counts.
    for (int i = 0; i < 25; ++i)
        p.redraw();

    int logos = 0;
    for (QGraphicsItem *item : p.items())
        logos += item->type() == QGraphicsPixmapItem::Type;
    QCOMPARE(logos, 1);
    QCOMPARE(p.items().first(), logo);
    QCOMPARE(p.items().size(), first.size());
    // The same proxy objects in the same stacking order, not new ones.
    QCOMPARE(p.proxies(), proxies);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(p.proxies().at(i)->widget(), editors.at(i));
    // Ten distinct editors, one per id.
    QCOMPARE(QSet<QWidget *>(editors.begin(), editors.end()).size(), 10);
    QCOMPARE(p.typeSequence(), defaultSequence());
}

void TestPainter::detachingBeforeDrawAndTwice()
{
    Preview p;
    p.painter.detachEditors();
    p.painter.detachLogo();
    // Before any draw there is nothing to detach, and the scene stays empty.
    QVERIFY(p.scene.items().isEmpty());

    p.painter.draw();
    const int count = p.scene.items().size();
    p.painter.detachEditors();
    p.painter.detachLogo();
    // The logo and the ten proxies leave; rods, dimension lines, arrowheads and text stay.
    QCOMPARE(p.scene.items().size(), count - 11);
    p.painter.detachEditors();
    p.painter.detachLogo();
    // A second detach removes nothing more.
    QCOMPARE(p.scene.items().size(), count - 11);
    for (QGraphicsItem *item : p.scene.items())
        QVERIFY(item->type() == QGraphicsLineItem::Type || item->type() == QGraphicsPathItem::Type
                || item->type() == QGraphicsTextItem::Type);

    // Clearing deletes only what stayed; the next draw puts the detached logo and proxies back, so
    // the full count returns.
    p.scene.clear();
    p.painter.draw();
    QCOMPARE(p.scene.items().size(), count);
}

void TestPainter::editing_data()
{
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<double>("value");

    // emitted says whether Return reports; value is what the typed text becomes after the
    // validator and maxLength.
    QTest::newRow("length 3000") << false << 0 << "3000" << true << 3000.0;
    QTest::newRow("width 1500") << false << 1 << "1500" << true << 1500.0;
    QTest::newRow("diameter 4.5, point locale") << false << 9 << "4.5" << true << 4.5;
    QTest::newRow("diameter 4,5, comma locale") << true << 8 << "4,5" << true << 4.5;
    // The Polish double validator does not take the point, so only 4 and 5 reach the editor and 45
    // is reported.
    QTest::newRow("point refused, comma locale") << true << 9 << "4.5" << true << 45.0;
    QTest::newRow("second decimal refused") << false << 8 << "4.55" << true << 4.5;
    QTest::newRow("whole diameter, comma locale") << true << 9 << "8" << true << 8.0;
    // Empty or 0 is below the validator's bottom of 1, so the text is not acceptable and QLineEdit
    // sends no Return signal.
    QTest::newRow("empty length") << false << 0 << "" << false << 0.0;
    QTest::newRow("length 0") << false << 0 << "0" << false << 0.0;
    QTest::newRow("spacing 0") << false << 2 << "0" << false << 0.0;
    QTest::newRow("overhang long 1 at 0") << false << 4 << "0" << true << 0.0;
    QTest::newRow("overhang trans 2 at 0") << false << 7 << "0" << true << 0.0;
    // maxLength 4 drops the fifth digit while typing.
    QTest::newRow("five digits cut to four") << false << 0 << "12345" << true << 1234.0;
}

void TestPainter::editing()
{
    QFETCH(bool, commaLocale);
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(bool, emitted);
    QFETCH(double, value);

    // The validators read the default locale as it is at the first draw.
    if (commaLocale)
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    else
        QLocale::setDefault(QLocale::c());

    Preview p;
    p.painter.draw();
    p.view.resize(1100, 600);
    p.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.view));

    QSignalSpy spy(&p.painter, &Painter::signalUpdateValue);
    QLineEdit *edit = p.editor(id);
    // Cleared first so the typed text replaces the mesh's value.
    edit->clear();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(spy.count(), emitted ? 1 : 0);
    if (emitted) {
        QCOMPARE(spy.at(0).at(0).value<Id_length>(), Id_length(id));
        QCOMPARE(spy.at(0).at(1).toDouble(), value);
    }
    // An editor that has reported stays blocked until a redraw; one that has not stays live.
    QCOMPARE(edit->signalsBlocked(), emitted);
}

void TestPainter::editorTextsInLocale_data()
{
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("edited");

    QTest::newRow("C") << false << "4.5" << "4.8";
    QTest::newRow("Polish") << true << "4,5" << "4,8";
}

// The editors show their numbers as their validators read them, so a
// fractional diameter can be changed in place in either locale.
void TestPainter::editorTextsInLocale()
{
    QFETCH(bool, polish);
    QFETCH(QString, diameter);
    QFETCH(QString, edited);

    // Set before the Preview so that its first draw builds validators and texts in this locale.
    QLocale::setDefault(polish ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale::c());
    Preview p;
    p.mesh.setDiameterLong(4.5);
    QVERIFY(p.mesh.setWidth(2400));
    QVERIFY(p.mesh.setLength(6000));
    QVERIFY(p.mesh.setSpacingTrans(1000));
    // 6000 by 2400 gives scale 8.75, from the length's 6000 * 3.5 / 2400.
    p.painter.updateScale();
    QVERIFY(p.drawnAndShown());

    QLineEdit *edit = p.editor(IdDiameterLong);
    QCOMPARE(edit->text(), diameter);
    // No group separators: "6000", not "6 000".
    QCOMPARE(p.editor(IdLength)->text(), QString("6000"));
    // Every starting text must already be Acceptable to its validator, or Return on an unchanged
    // editor would report nothing.
    for (int id = 0; id < 10; ++id) {
        QString text = p.editor(id)->text();
        int pos = 0;
        QVERIFY2(p.editor(id)->validator()->validate(text, pos) == QValidator::Acceptable,
                 qPrintable(QString("%1: %2").arg(id).arg(text)));
    }

    QSignalSpy spy(&p.painter, &Painter::signalUpdateValue);
    // Return on the unchanged editor reports the diameter as a number, 4.5 in either locale.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toDouble(), 4.5);

    // The redraw lifts the block set by that report, so the second edit can report.
    p.redraw();
    edit->setFocus();
    // End, Backspace and 8 replace only the last digit, keeping the locale's separator.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_8);
    QCOMPARE(edit->text(), edited);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toDouble(), 4.8);
}

void TestPainter::reportingEditorStaysBlocked()
{
    Preview p;
    QVERIFY(p.drawnAndShown());

    QSignalSpy spy(&p.painter, &Painter::signalUpdateValue);
    QLineEdit *length = p.editor(IdLength);
    QLineEdit *width = p.editor(IdWidth);
    // Return with nothing typed reports the shown 2400.
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toDouble(), 2400.0);

    // The length editor is now blocked, so a second Return reports nothing.
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    // The others still report.
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<Id_length>(), IdWidth);

    p.redraw();
    // The redraw lifts the blocks on both editors.
    QVERIFY(!length->signalsBlocked());
    QVERIFY(!width->signalsBlocked());
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).value<Id_length>(), IdLength);

    // Leaving an editor reports it even when nothing was typed.
    p.redraw();
    length->setFocus();
    QTRY_VERIFY(length->hasFocus());
    width->setFocus();
    QTRY_VERIFY(width->hasFocus());
    // Only leaving length counts; width gaining the focus adds nothing, so there are four reports
    // in all.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(3).at(0).value<Id_length>(), IdLength);
    QCOMPARE(spy.at(3).at(1).toDouble(), 2400.0);

    // A reporting editor that loses the focus (to a message box, say) reports
    // nothing more, and the redraw after a refusal shows the mesh's value.
    width->selectAll();
    QTest::keyClicks(width, "1500");
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(spy.count(), 5);
    length->setFocus();
    QTRY_VERIFY(length->hasFocus());
    // The blocked editor stays silent when it loses the focus.
    QCOMPARE(spy.count(), 5);
    p.redraw();
    // Nothing applied the reported 1500 to the mesh, so the redraw shows its 1200 again.
    QCOMPARE(width->text(), QString("1200"));
    QVERIFY(!width->signalsBlocked());
}

// A redraw takes every editor off the scene and puts it back: none reports
// from inside it, and each shows the mesh's value again.
void TestPainter::redrawReportsNothing()
{
    Preview p;
    QVERIFY(p.drawnAndShown());
    QSignalSpy spy(&p.painter, &Painter::signalUpdateValue);
    QLineEdit *spacing = p.editor(IdSpacingTrans);
    spacing->setFocus();
    QTRY_VERIFY(spacing->hasFocus());
    QTest::keyClick(spacing, Qt::Key_Backspace);
    // One Backspace at the end leaves 15 unreported.
    QCOMPARE(spacing->text(), QString("15"));

    p.redraw();
    // Taking the edited editor off the scene reports nothing, and it comes back with the mesh's
    // 150.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(spacing->text(), QString("150"));
    QVERIFY(!spacing->signalsBlocked());
    // The redraw took the focus, and with it the edit: moving on reports nothing.
    QVERIFY(!spacing->hasFocus());
    p.editor(IdLength)->setFocus();
    QTRY_VERIFY(p.editor(IdLength)->hasFocus());
    QCOMPARE(spy.count(), 0);

    // One that has just reported is blocked until the redraw places it again.
    QTest::keyClick(p.editor(IdLength), Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    // Blocked right after its Return; the redraw that follows neither reports nor leaves it
    // blocked.
    QVERIFY(p.editor(IdLength)->signalsBlocked());
    p.redraw();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!p.editor(IdLength)->signalsBlocked());
}

void TestPainter::slotWithForeignWidgets()
{
    Preview p;
    p.painter.draw();
    QSignalSpy spy(&p.painter, &Painter::signalUpdateValue);

    QLineEdit foreign;
    foreign.setText("12");
    // A line edit from outside the painter still reports, with IdNone, and is blocked like an
    // editor.
    p.painter.slot_valueChanged(&foreign);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Id_length>(), IdNone);
    QCOMPARE(spy.at(0).at(1).toDouble(), 12.0);
    QVERIFY(foreign.signalsBlocked());

    QWidget notAnEditor;
    // A widget that is not a QLineEdit, and a null pointer, report nothing.
    p.painter.slot_valueChanged(&notAnEditor);
    p.painter.slot_valueChanged(nullptr);
    QCOMPARE(spy.count(), 1);
}

// Saves the view of the default mesh; set KRAVELO_KEEP_PREVIEW to keep the
// picture for a look.
void TestPainter::viewPicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With the variable set, the directory and picture stay after the test, and the path is
    // printed at the end.
    if (qEnvironmentVariableIsSet("KRAVELO_KEEP_PREVIEW"))
        dir.setAutoRemove(false);

    Preview p;
    p.painter.draw();
    p.redraw();
    // The view's size in the window at its default size.
    p.view.resize(1176, 626);
    p.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.view));

    // All of it in sight, centred between the length editor's top and the
    // lowest editor's bottom, within a unit of (W - 85) / 2.
    QVERIFY(!p.view.horizontalScrollBar()->isVisible());
    QVERIFY(!p.view.verticalScrollBar()->isVisible());
    const QPointF centre = p.view.mapToScene(p.view.viewport()->rect().center());
    // 128.9286 is (W - 85) / 2 for W = 342.8571; the midpoint of the length editor's top at -150
    // and the lowest editor's bottom at 407, 128.5, lies within the unit allowed.
    QVERIFY2(qAbs(centre.y() - 128.92857142857142) <= 1, qPrintable(text(centre)));

    const QString path = dir.filePath("preview.png");
    QVERIFY(p.view.grab().save(path));
    QImage image(path);
    // The grab has the view's size in device pixels, so the saved image is the logical size times
    // the ratio.
    QCOMPARE(image.size(), p.view.size() * image.devicePixelRatio());
    // Blue dimensions and black rods are on the picture.
    bool blue = false;
    bool black = false;
    // Exact colour matches only: blended pixels do not count, but one pure blue and one pure black
    // pixel anywhere suffice.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue |= c == QColor(Qt::blue);
            black |= c == QColor(Qt::black);
        }
    }
    QVERIFY(blue);
    QVERIFY(black);
    if (!dir.autoRemove())
        qInfo("preview picture: %s", qPrintable(path));
}

// Provides main, which sets up the application object and runs the private slots in declaration
// order, each followed by cleanup().
QTEST_MAIN(TestPainter)
#include "tst_painter.moc"
