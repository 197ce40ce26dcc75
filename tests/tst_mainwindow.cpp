/*
 * Drives MainWindow as a user would: typing into the line edits in the graphics preview and into
 * the two rod-count spin boxes, and clicking its buttons. It then checks the lines logLines
 * returns, the message boxes shown, the counts and any file written. init gives each test a new
 * shown window inside a fresh temporary current folder, so the log starts with the three start-up
 * lines that newLogLines skips. ModalCloser polls for the active modal widget, records each
 * message box and answers file dialogs, so the modal loops a click opens end on their own. Preview
 * editors are found by their position in the default mesh's preview, and other tests read the
 * generated form header, accessibility names, the save-as-PDF flow and the limits box.
 */
#include "fulldisk.h"
#include "mainwindow.h"
#include "sceneeditors.h"

#include <QtTest>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <cerrno>
#include <cstring>

namespace {

// Closes every modal box or dialog that opens while it lives and records it.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        // A timer does not fire again while its own slot runs, so a box that
        // a dialog opens inside its accept is answered by the second one.
        connect(&timer, &QTimer::timeout, this, &ModalCloser::poll);
        connect(&nestedTimer, &QTimer::timeout, this, &ModalCloser::poll);
        timer.start(5);
        nestedTimer.start(5);
    }

    QStringList boxes;               // "title|text" of each message box
    QString fileName;                // answer for a file dialog; empty rejects it
    QStringList dialogNames;         // the name each file dialog offered

private:
    // Acts on whatever modal widget is active at each tick. A box is recorded before it is
    // answered, so boxes keeps the order in which they appeared; other kinds of modal widget are
    // left alone.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->windowTitle() + "|" + box->text();
            // A question is answered Yes.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto dialog = qobject_cast<QFileDialog *>(modal)) {
            // Records the last path section of the first file the dialog offers, or an empty
            // string when it offers none.
            dialogNames << dialog->selectedFiles().value(0).section('/', -1);
            if (fileName.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(fileName);
                // accept is called through the meta-object so that the dialog's own accept runs;
                // for an existing file it opens the replace question, which the second timer
                // answers.
                QMetaObject::invokeMethod(dialog, "accept");
            }
        }
    }

    QTimer timer;
    QTimer nestedTimer;
};

// The column header and the default mesh's line, the second and third lines logged at start-up.
const QString header = "[length] [spacing] [h tenon] [v tenon] [diametr] [nbr rods] [saved tenon] [weight]";
const QString defaultLine = "[2400x1200] [150x150] [50x250] [50x250] [6x6] [7x15] [1x1] [7.73]";

// The editors of the default mesh, by their place in the preview.
const QMap<QString, QPoint> editorPlaces = {
    {"length", {303, -150}}, {"width", {-196, 161}},
    {"spacingLong", {-124, 154}}, {"spacingTrans", {296, -80}},
    {"overhangLong1", {-104, -55}}, {"overhangLong2", {711, -55}},
    {"overhangTrans1", {731, -2}}, {"overhangTrans2", {731, 297}},
    {"diameterLong", {786, 187}}, {"diameterTrans", {415, 387}},
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void form();
    void generatedForm();
    void requests_data();
    void requests();
    void arrowsAtTwoRods_data();
    void arrowsAtTwoRods();
    void arrowButtonsSayWhatTheyDo_data();
    void arrowButtonsSayWhatTheyDo();
    void editorNames_data();
    void editorNames();
    void saveAsPdfName_data();
    void saveAsPdfName();
    void saveAsPdfCancelled();
    void saveAsPdfWritten();
    void saveAsPdfUnwritable();
    void saveAsPdfReplace_data();
    void saveAsPdfReplace();
    void limitsBox();
    void picture();
    void thinDiameterRefused_data();
    void thinDiameterRefused();

private:
    QLineEdit *editor(const QString &name) const;
    void act(const QString &action);
    // Skips the three start-up lines, leaving only what the test's actions logged.
    QStringList newLogLines() const { return logLines().mid(3); }

    QTemporaryDir *dir = nullptr;
    MainWindow *window = nullptr;
};

void TestMainWindow::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // The log file is written to the current folder, so each test sees only its own log.
    QDir::setCurrent(dir->path());
    window = new MainWindow;
    window->show();
    // Waits until the window is exposed so that clicks and key events reach it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestMainWindow::cleanup()
{
    delete window;
    window = nullptr;
    // The window is deleted first while the folder still exists; the process then leaves the
    // temporary folder before deleting it.
    QDir::setCurrent(QDir::tempPath());
    delete dir;
    dir = nullptr;
}

QLineEdit *TestMainWindow::editor(const QString &name) const
{
    // An unknown name yields QPoint(0, 0) and so matches any widget placed at the origin.
    const QPoint place = editorPlaces.value(name);
    const QList<QGraphicsItem *> items = window->findChild<QGraphicsView *>("graphicsView")->scene()->items();
    for (QGraphicsItem *item : items) {
        if (auto proxy = dynamic_cast<QGraphicsProxyWidget *>(item)) {
            // Returns nullptr when no proxy widget sits at that place, or when the one there is
            // not a QLineEdit.
            if (proxy->widget()->pos() == place)
                return qobject_cast<QLineEdit *>(proxy->widget());
        }
    }
    return nullptr;
}

// "edit:<editor>:<text>", "click:<button>", "spin:<spin box>:<text>"
void TestMainWindow::act(const QString &action)
{
    // Splitting on ':' means the typed text cannot contain a colon. A failed QVERIFY2 or QFAIL
    // here returns only from act: the calling test goes on, though the failure is already
    // recorded.
    const QStringList parts = action.split(':');
    if (parts[0] == "edit") {
        QLineEdit *edit = editor(parts[1]);
        QVERIFY2(edit, qPrintable(parts[1]));
        edit->setFocus();
        // Selecting all first makes the typed text replace the old value, and Return commits it.
        edit->selectAll();
        QTest::keyClicks(edit, parts[2]);
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (parts[0] == "click") {
        auto button = window->findChild<QPushButton *>(parts[1]);
        QVERIFY2(button, qPrintable(parts[1]));
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (parts[0] == "spin") {
        auto box = window->findChild<QSpinBox *>(parts[1]);
        QVERIFY2(box, qPrintable(parts[1]));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, parts[2]);
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        QFAIL(qPrintable("unknown action " + action));
    }
}

void TestMainWindow::startUp()
{
    // The default counts 7 and 15 match the [7x15] field of defaultLine.
    QCOMPARE(window->findChild<QSpinBox *>("spinBoxHorizontalRods")->value(), 7);
    QCOMPARE(window->findChild<QSpinBox *>("spinBoxVeriticalRods")->value(), 15);
    QCOMPARE(logLines(), QStringList({"Start appliction", header, defaultLine}));
    QCOMPARE(window->windowTitle(), QString("Kravelo Zelvra"));
    QCOMPARE(window->size(), QSize(1200, 800));

    auto credits = window->findChild<QLabel *>("labelAboutMe");
    QCOMPARE(credits->alignment(), Qt::AlignHCenter);
    QVERIFY(credits->text().contains("Zelvra"));
    QVERIFY(credits->text().contains(".example"));
}

void TestMainWindow::form()
{
    QCOMPARE(window->objectName(), QString("MainWindow"));
    QCOMPARE(window->findChild<QPushButton *>("pushButtonSaveAsPdf")->text(),
             QString("       Zapisz jako PDF"));
    QCOMPARE(window->findChild<QPushButton *>("pushButtonLimitations")->text(),
             QString("Zakres produkcji Zelvra"));
    QCOMPARE(window->findChild<QLabel *>("labelRodHorizontal")->text(),
             QString("Ilość prętów wzdłużnych:"));
    QCOMPARE(window->findChild<QLabel *>("labelRodVeritical")->text(),
             QString("Ilość prętów poprzecznych:"));

    for (const char *name : {"spinBoxHorizontalRods", "spinBoxVeriticalRods"}) {
        auto box = window->findChild<QSpinBox *>(name);
        QVERIFY(box);
        QCOMPARE(box->minimum(), 2);
        QCOMPARE(box->maximum(), 999);
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // 0x82 is Qt::AlignRight combined with Qt::AlignVCenter.
        QCOMPARE(int(box->alignment()), 0x82);
    }

    window->resize(1500, 950);
    // The resize and a short wait let the layout run before the fixed button and icon sizes are
    // read.
    QTest::qWait(20);
    for (const char *name : {"button_horizontal_up", "button_horizontal_down",
                             "button_veritical_left", "button_veritical_right"}) {
        auto button = window->findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(70, 50));
        QCOMPARE(button->iconSize(), QSize(48, 48));
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }
    QVERIFY(!window->findChild<QPushButton *>("pushButtonSaveAsPdf")->icon().isNull());

    QVERIFY(window->menuBar()->actions().isEmpty());
    QVERIFY(window->findChild<QToolBar *>("mainToolBar")->actions().isEmpty());
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
}

// uic emits the form's members in the order of the widget tree.
void TestMainWindow::generatedForm()
{
    QFile header(qEnvironmentVariable("KRAVELO_UI_HEADER"));
    // The header path comes from the environment; an unset or unreadable path fails with its name
    // shown.
    QVERIFY2(header.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(header.fileName()));
    const QString text = QString::fromUtf8(header.readAll());
    // Keeps the text between the class name and the first setupUi, which holds the member
    // declarations.
    const QString body = text.section("class Ui_MainWindow", 1).section("void setupUi", 0, 0);

    QStringList fields;
    // One member per line: an indented type, a space, a star and the name.
    const QRegularExpression field("^\\s+(\\w+) \\*(\\w+);$", QRegularExpression::MultilineOption);
    for (auto it = field.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        fields << match.captured(1) + " " + match.captured(2);
    }
    QCOMPARE(fields, QStringList({
        "QWidget centralWidget", "QVBoxLayout verticalLayout_4", "QVBoxLayout verticalLayout_3",
        "QGraphicsView graphicsView", "QHBoxLayout horizontalLayout_3", "QVBoxLayout verticalLayout",
        "QHBoxLayout horizontalLayout", "QLabel labelRodHorizontal", "QPushButton button_horizontal_up",
        "QSpinBox spinBoxHorizontalRods", "QPushButton button_horizontal_down",
        "QPushButton pushButtonLimitations", "QVBoxLayout verticalLayout_2",
        "QHBoxLayout horizontalLayout_2", "QLabel labelRodVeritical",
        "QPushButton button_veritical_left", "QSpinBox spinBoxVeriticalRods",
        "QPushButton button_veritical_right", "QPushButton pushButtonSaveAsPdf",
        "QLabel labelAboutMe", "QMenuBar menuBar", "QToolBar mainToolBar", "QStatusBar statusBar"}));

    // Every object carries its field's name, and the layouts their spacing.
    for (const QString &entry : qAsConst(fields)) {
        const QString name = entry.section(' ', 1);
        // centralWidget is fetched through its accessor; every other name must be found as a child
        // of the window.
        QObject *object = name == "centralWidget" ? window->centralWidget()
                                                  : window->findChild<QObject *>(name);
        QVERIFY2(object, qPrintable(name));
        // Every layout among the members must use spacing 6.
        if (auto layout = qobject_cast<QLayout *>(object))
            QCOMPARE(layout->spacing(), 6);
    }
    QCOMPARE(window->centralWidget()->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(window->findChild<QMenuBar *>("menuBar")->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(window->toolBarArea(window->findChild<QToolBar *>("mainToolBar")), Qt::TopToolBarArea);
}

void TestMainWindow::requests_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("countLong");
    QTest::addColumn<int>("countTrans");

    // Each row lists the actions, the log lines they add, the boxes shown and the final rod
    // counts. The log ids seen here are 0 for length, 1 width, 3 spacingTrans, 5 overhangLong2, 6
    // overhangTrans1, 10 the horizontal rods and 11 the Veritical rods. Typing the current value
    // logs the request only, with no handler status.
    QTest::newRow("same value") << QStringList{"edit:length:2400"}
        << QStringList{"Update value signal, id: 0 value: 2400"} << QStringList{} << 7 << 15;
    // 7000 is beyond the thick upper bound of 6000, so nothing changes and the out-of-scope box
    // appears.
    QTest::newRow("out of the scope") << QStringList{"edit:length:7000"}
        << QStringList{"Update value signal, id: 0 value: 7000", "Handler status: OutOfTheScope"}
        << QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "} << 7 << 15;
    // Only length and width changes log a painter scale line after the mesh line.
    QTest::newRow("length") << QStringList{"edit:length:1000"}
        << QStringList{"Update value signal, id: 0 value: 1000", "Handler status: ValueChanged",
                       "[1000x1200] [150x150] [50x50] [50x250] [6x6] [7x7] [1x1] [3.42]",
                       "Painter scale updated"}
        << QStringList{} << 7 << 7;
    QTest::newRow("width") << QStringList{"edit:width:900"}
        << QStringList{"Update value signal, id: 1 value: 900", "Handler status: ValueChanged",
                       "[2400x900] [150x150] [50x250] [50x100] [6x6] [6x15] [1x1] [6.19]",
                       "Painter scale updated"}
        << QStringList{} << 6 << 15;
    QTest::newRow("spacing") << QStringList{"edit:spacingTrans:200"}
        << QStringList{"Update value signal, id: 3 value: 200", "Handler status: ValueChanged",
                       "[2400x1200] [150x200] [50x150] [50x250] [6x6] [7x12] [1x1] [6.93]"}
        << QStringList{} << 7 << 12;
    QTest::newRow("overhang") << QStringList{"edit:overhangLong2:100"}
        << QStringList{"Update value signal, id: 5 value: 100", "Handler status: ValueChanged",
                       "[2400x1200] [150x150] [200x100] [50x250] [6x6] [7x15] [0x1] [7.73]"}
        << QStringList{} << 7 << 15;
    QTest::newRow("overhang too long") << QStringList{"edit:overhangTrans1:301"}
        << QStringList{"Update value signal, id: 6 value: 301", "Handler status: ValueNotChanged",
                       "Error msg: Za duży wypust, zwiększ długość pręta poprzecznego !"}
        << QStringList{"Error|Za duży wypust, zwiększ długość pręta poprzecznego !"} << 7 << 15;
    QTest::newRow("up arrow") << QStringList{"click:button_horizontal_up"}
        << QStringList{"Horizontal up clicked", "Update value signal, id: 10 value: 8",
                       "Handler status: ValueChanged",
                       "[2400x1200] [150x150] [50x250] [50x100] [6x6] [8x15] [1x1] [8.26]"}
        << QStringList{} << 8 << 15;
    // The first click goes from 15 to 16; the second asks for 17, is refused with a box, and the
    // count stays at 16.
    QTest::newRow("right arrow, no room") << QStringList{"click:button_veritical_right", "click:button_veritical_right"}
        << QStringList{"Veritical right clicked", "Update value signal, id: 11 value: 16",
                       "Handler status: ValueChanged",
                       "[2400x1200] [150x150] [50x100] [50x250] [6x6] [7x16] [1x1] [7.99]",
                       "Veritical right clicked", "Update value signal, id: 11 value: 17",
                       "Handler status: ValueNotChanged", "Error msg: Za krótki pręt wzdłużny !"}
        << QStringList{"Error|Za krótki pręt wzdłużny !"} << 7 << 16;
    QTest::newRow("typed count equal") << QStringList{"spin:spinBoxHorizontalRods:7"}
        << QStringList{"Horizontal rods manual value:7"} << QStringList{} << 7 << 15;
    // A typed count beyond the room ends at 16, the count the right arrow stops at, and only the
    // mesh line is logged, with no request or status line.
    QTest::newRow("typed count beyond room") << QStringList{"spin:spinBoxVeriticalRods:40"}
        << QStringList{"Veritical rods manual value:40",
                       "[2400x1200] [150x150] [50x100] [50x250] [6x6] [7x16] [1x1] [7.99]"}
        << QStringList{} << 7 << 16;
    QTest::newRow("typed count smaller") << QStringList{"spin:spinBoxHorizontalRods:3"}
        << QStringList{"Horizontal rods manual value:3",
                       "[2400x1200] [150x150] [50x250] [50x850] [6x6] [3x15] [1x1] [5.6]"}
        << QStringList{} << 3 << 15;
}

void TestMainWindow::requests()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, boxes);
    QFETCH(int, countLong);
    QFETCH(int, countTrans);

    ModalCloser closer;
    for (const QString &action : actions) {
        act(action);
        // QTRY_VERIFY keeps processing events until no modal widget remains, within its default
        // timeout.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(newLogLines(), lines);
    QCOMPARE(closer.boxes, boxes);
    QCOMPARE(window->findChild<QSpinBox *>("spinBoxHorizontalRods")->value(), countLong);
    QCOMPARE(window->findChild<QSpinBox *>("spinBoxVeriticalRods")->value(), countTrans);
}

void TestMainWindow::arrowsAtTwoRods_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("box");

    // The click takes the focus from the spin box, which finishes its editing first.
    QTest::newRow("down") << "spinBoxHorizontalRods" << "button_horizontal_down"
        << QStringList{"Horizontal rods manual value:2", "Horizontal down clicked", "Update value signal, id: 10 value: 1",
                       "Handler status: ValueNotChanged", "Error msg: Za krótki pręt poprzeczny !"}
        << "Error|Za krótki pręt poprzeczny !";
    QTest::newRow("left") << "spinBoxVeriticalRods" << "button_veritical_left"
        << QStringList{"Veritical rods manual value:2", "Veritical left clicked", "Update value signal, id: 11 value: 1",
                       "Handler status: ValueNotChanged", "Error msg: Za krótki pręt wzdłużny !"}
        << "Error|Za krótki pręt wzdłużny !";
}

void TestMainWindow::arrowsAtTwoRods()
{
    QFETCH(QString, spinBox);
    QFETCH(QString, button);
    QFETCH(QStringList, lines);
    QFETCH(QString, box);

    act("spin:" + spinBox + ":2");
    // Counted after the spin box is set, yet its manual value line still falls after this point,
    // because that line is logged only when the click takes the focus.
    const int before = logLines().size();

    ModalCloser closer;
    act("click:" + button);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(logLines().mid(before), lines);
    QCOMPARE(closer.boxes, QStringList{box});
    // The count stays at 2, the spin box minimum, since the refused click changes nothing.
    QCOMPARE(window->findChild<QSpinBox *>(spinBox)->value(), 2);
}

void TestMainWindow::arrowButtonsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("name");

    // Up and right add a rod, while down and left remove one.
    QTest::newRow("up") << "button_horizontal_up" << "spinBoxHorizontalRods" << 1
                        << "Dodaj pręt wzdłużny";
    QTest::newRow("down") << "button_horizontal_down" << "spinBoxHorizontalRods" << -1
                          << "Usuń pręt wzdłużny";
    QTest::newRow("left") << "button_veritical_left" << "spinBoxVeriticalRods" << -1
                          << "Usuń pręt poprzeczny";
    QTest::newRow("right") << "button_veritical_right" << "spinBoxVeriticalRods" << 1
                           << "Dodaj pręt poprzeczny";
}

// An icon-only button tells by its tooltip and to a screen reader what it
// does, and does what it tells.
void TestMainWindow::arrowButtonsSayWhatTheyDo()
{
    QFETCH(QString, button);
    QFETCH(QString, spinBox);
    QFETCH(int, change);
    QFETCH(QString, name);

    auto widget = window->findChild<QPushButton *>(button);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), name);
    QCOMPARE(widget->accessibleName(), name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    // The accessible interface must report a button whose name is the same text as the tooltip.
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(widget->text().isEmpty());

    // Away from two rods, so that a rod can be removed.
    act("spin:" + spinBox + ":5");
    act("click:" + button);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->findChild<QSpinBox *>(spinBox)->value(), 5 + change);
}

void TestMainWindow::editorNames_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("name");

    QTest::newRow("length") << "length" << "Długość siatki [mm]";
    QTest::newRow("width") << "width" << "Szerokość siatki [mm]";
    QTest::newRow("spacingLong") << "spacingLong" << "Rozstaw prętów wzdłużnych [mm]";
    QTest::newRow("spacingTrans") << "spacingTrans" << "Rozstaw prętów poprzecznych [mm]";
    QTest::newRow("overhangLong1") << "overhangLong1" << "Wypust prętów wzdłużnych z lewej [mm]";
    QTest::newRow("overhangLong2") << "overhangLong2" << "Wypust prętów wzdłużnych z prawej [mm]";
    QTest::newRow("overhangTrans1") << "overhangTrans1" << "Wypust prętów poprzecznych u góry [mm]";
    QTest::newRow("overhangTrans2") << "overhangTrans2" << "Wypust prętów poprzecznych u dołu [mm]";
    QTest::newRow("diameterLong") << "diameterLong" << "Średnica prętów wzdłużnych [mm]";
    QTest::newRow("diameterTrans") << "diameterTrans" << "Średnica prętów poprzecznych [mm]";
}

// Each editor of the preview, found by its place, tells a screen reader what
// it edits; no two share a name.
void TestMainWindow::editorNames()
{
    QFETCH(QString, editor);
    QFETCH(QString, name);

    QLineEdit *edit = this->editor(editor);
    QVERIFY(edit);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), name);

    QSet<QString> names;
    // The set drops duplicates, so its size equals the number of editors only if all ten names
    // differ.
    for (const QString &other : editorPlaces.keys())
        names << this->editor(other)->accessibleName();
    QCOMPARE(names.size(), editorPlaces.size());
}

void TestMainWindow::saveAsPdfName_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("name");

    // The offered name holds the fields of the mesh line except the rod counts and saved tenon,
    // diameters first after the sign; the weight keeps only the decimals it needs, as 8.5 shows.
    QTest::newRow("default") << QStringList{} << "∅6x6-2400x1200-150x150-50x250-50x250-7.73";
    QTest::newRow("thin") << QStringList{"edit:diameterTrans:2.4"}
                          << "∅2.4x2.4-2400x1200-150x150-50x250-50x250-1.24";
    QTest::newRow("one decimal") << QStringList{"edit:diameterLong:8", "spin:spinBoxVeriticalRods:7"}
                                 << "∅8x6-2400x1200-150x150-50x250-50x1450-8.5";
}

void TestMainWindow::saveAsPdfName()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, name);

    for (const QString &action : actions)
        act(action);
    ModalCloser closer;
    act("click:pushButtonSaveAsPdf");
    // The closer's empty file name makes it reject the dialog once the offered name is recorded.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(closer.dialogNames, QStringList{name});
}

void TestMainWindow::saveAsPdfCancelled()
{
    ModalCloser closer;
    act("click:pushButtonSaveAsPdf");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(newLogLines(), QStringList{"Save as PDF clicked"});
    // Cancelling writes nothing: the folder holds only the log file.
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{"KraveloLogs.txt"});
}

void TestMainWindow::saveAsPdfWritten()
{
    ModalCloser closer;
    // The closer accepts the dialog with this full path.
    closer.fileName = dir->filePath("sheet");
    act("click:pushButtonSaveAsPdf");
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QFile sheet(dir->filePath("sheet"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QVERIFY(sheet.read(5) == "%PDF-");
    // A name without a suffix is used as given, and no .pdf file is made beside it.
    QVERIFY(!QFile::exists(dir->filePath("sheet.pdf")));
    // A successful save logs nothing beyond the click.
    QCOMPARE(newLogLines(), QStringList{"Save as PDF clicked"});
    QVERIFY(closer.boxes.isEmpty());
}

void TestMainWindow::saveAsPdfUnwritable()
{
    const QString name = dir->filePath("missing/sheet.pdf");
    ModalCloser closer;
    closer.fileName = name;
    act("click:pushButtonSaveAsPdf");
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY(!QFile::exists(name));
    // Saving does not create a folder that is not there.
    QVERIFY(!QFile::exists(dir->filePath("missing")));
    const QString message = "Nie można zapisać pliku PDF: " + name;
    // The log holds the message only; the box adds the cause on the line below it.
    QCOMPARE(newLogLines(), QStringList({"Save as PDF clicked", "Error msg: " + message}));
    // The cause on a line of its own, in the system's words.
    QCOMPARE(closer.boxes,
             QStringList{"Error|" + message + "\n" + QString::fromLocal8Bit(std::strerror(ENOENT))});
}

void TestMainWindow::saveAsPdfReplace_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("replaced") << false;
    QTest::newRow("full disk") << true;
}

// Saving onto an older file asks Qt's own question; answered Yes, the sheet
// replaces it, or, where the disk cannot hold the sheet, the older file
// stays as it was and the box tells why.
void TestMainWindow::saveAsPdfReplace()
{
    QFETCH(bool, fullDisk);

    QScopedPointer<FullDisk> disk;
    QString name = dir->filePath("old.pdf");
    QStringList entries{"KraveloLogs.txt", "old.pdf"};
    QByteArray old = "an older file";
    // When FullDisk's why() is non-empty, the test is skipped with that text as the reason;
    // otherwise the older file sits in FullDisk's folder next to an entry called filler.
    if (fullDisk) {
        disk.reset(new FullDisk);
        if (!disk->why().isEmpty())
            QSKIP(qPrintable(disk->why()));
        name = disk->filePath("old.pdf");
        entries = QStringList{"filler", "old.pdf"};
        // The expected old content comes from FullDisk instead of being written here.
        old = disk->oldPdf();
    } else {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    ModalCloser closer;
    closer.fileName = name;
    act("click:pushButtonSaveAsPdf");
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // The replace question, as recorded in the title|text form.
    const QString question = "Zapisz siatkę jako|old.pdf already exists.\nDo you want to replace it?";
    const QString folder = QFileInfo(name).path();
    // Hidden entries are listed too, so no temporary or partial file may remain beside old.pdf.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (fullDisk) {
        // The older bytes must survive unchanged.
        QCOMPARE(bytes, old);
        const QString message = "Nie można zapisać pliku PDF: " + name;
        QCOMPARE(closer.boxes, QStringList({question, "Error|" + message + "\n"
                                            + QString::fromLocal8Bit(std::strerror(ENOSPC))}));
        QCOMPARE(newLogLines(), QStringList({"Save as PDF clicked", "Error msg: " + message}));
    } else {
        // Once replaced, the file starts with the PDF header.
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(closer.boxes, QStringList{question});
        QCOMPARE(newLogLines(), QStringList{"Save as PDF clicked"});
    }
}

void TestMainWindow::limitsBox()
{
    const QString text =
        "Siatki cienkie: \n"
        "Średnica prętów [mm]: 2,4 - 4,9\n"
        "Długość [mm]: 1000 - 3000\n"
        "Szerokość [mm]: 400 - 1200\n"
        "Rozstaw prętów wzdłużnych [mm]: 100, 150, 200, 300\n"
        "Rozstaw prętów poprzecznych : dowolny\n"
        "Wypust wzdłużny po jednej ze stron :\n"
        "   - dla długości [0-2800] [mm]: 0 - 200\n"
        "   - dla długości [2801-3000] [mm]: 100 - 200\n"
        "\n"
        "Siatki grube:\n"
        "Średnica prętów [mm] (różnica max:2): 5, 6, 8, 10\n"
        "Długość [mm]: 1000 - 6000\n"
        "Szerokość [mm]: 400 - 2400\n"
        "Rozstaw prętów wzdłużnych [mm]: 100, 150, 200, 300\n"
        "Rozstaw prętów poprzecznych : dowolny\n"
        "Wypust wzdłużny po jednej ze stron [mm]: 0 - 250";
    // Seventeen lines: the thin ranges first, then the thick ones after a blank line.
    QCOMPARE(text.count('\n'), 16);

    ModalCloser closer;
    act("click:pushButtonLimitations");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    act("edit:diameterLong:4");      // now a thin mesh
    const int before = logLines().size();
    act("click:pushButtonLimitations");
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // Both openings show the same text, so it does not follow the mesh, and the second opening
    // adds no log line.
    QCOMPARE(closer.boxes, QStringList({"Zakres produkcji Zelvra|" + text,
                                        "Zakres produkcji Zelvra|" + text}));
    QCOMPARE(logLines().size(), before);
}

// A picture of the window, for a person to look at.
void TestMainWindow::picture()
{
    // Saves into the folder named by the environment variable, or else into the test's temporary
    // folder.
    const QString path = QDir(qEnvironmentVariable("KRAVELO_PICTURE_DIR", dir->path()))
            .filePath("mainwindow.png");
    QVERIFY(window->grab().save(path));
}

void TestMainWindow::thinDiameterRefused_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("requestLine");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("probeLine");

    // Each row builds a mesh past a thin limit (here length 6000 against 3000, in the next row
    // width 1500 against 1200) and gives its last log line, a thin-diameter request with its log
    // line, and a probe that types one rod more than the mesh has room for.
    QTest::newRow("length 6000, spacing 2960, longitudinal 4")
        << QStringList{"edit:length:6000", "edit:spacingTrans:2960"}
        << "[6000x1200] [150x2960] [50x30] [50x250] [6x6] [7x3] [1x1] [10.12]"
        << "edit:diameterLong:4" << "Update value signal, id: 8 value: 4"
        << "spin:spinBoxVeriticalRods:4" << "Veritical rods manual value:4";
    QTest::newRow("width 1500, two rods, overhang 1350, transverse 3.5")
        << QStringList{"edit:width:1500", "spin:spinBoxHorizontalRods:2", "edit:overhangTrans2:1350"}
        << "[2400x1500] [150x150] [50x250] [0x1350] [6x6] [2x15] [1x0] [6.06]"
        << "edit:diameterTrans:3.5" << "Update value signal, id: 9 value: 3.5"
        << "spin:spinBoxHorizontalRods:3" << "Horizontal rods manual value:3";
}

// A thin diameter for a mesh that cannot be cut to 3000 x 1200 is out of the
// scope, and the mesh stays as it was.
void TestMainWindow::thinDiameterRefused()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, line);
    QFETCH(QString, request);
    QFETCH(QString, requestLine);
    QFETCH(QString, probe);
    QFETCH(QString, probeLine);

    // The preview keeps its ten editors through every redraw: taken at their
    // places in the default mesh, they can be used wherever the mesh moves them.
    QHash<QString, QLineEdit *> editors;
    for (auto it = editorPlaces.cbegin(); it != editorPlaces.cend(); ++it) {
        QLineEdit *edit = editor(it.key());
        QVERIFY2(edit, qPrintable(it.key()));
        editors.insert(it.key(), edit);
    }
    const auto run = [&](const QString &action) {
        const QStringList parts = action.split(':');
        // Actions other than edits, and edits of editors not captured, go through act.
        QLineEdit *edit = editors.value(parts.value(1));
        if (parts[0] != "edit" || !edit) {
            act(action);
            return;
        }
        // The view takes the focus, as from a click into the preview.
        window->findChild<QGraphicsView *>("graphicsView")->setFocus();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, parts[2]);
        QTest::keyClick(edit, Qt::Key_Return);
    };

    ModalCloser closer;
    for (const QString &step : steps) {
        run(step);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    // Set-up must end on the expected mesh line without any box.
    QCOMPARE(logLines().last(), line);
    QVERIFY(closer.boxes.isEmpty());
    auto countLong = window->findChild<QSpinBox *>("spinBoxHorizontalRods");
    auto countTrans = window->findChild<QSpinBox *>("spinBoxVeriticalRods");
    const int longBefore = countLong->value();
    const int transBefore = countTrans->value();
    const int before = logLines().size();

    run(request);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(closer.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    // The refused editor shows 6 again, the diameter the mesh kept.
    QCOMPARE(editors.value(request.section(':', 1, 1))->text(), QString("6"));
    QCOMPARE(countLong->value(), longBefore);
    QCOMPARE(countTrans->value(), transBefore);

    // One rod more than the room takes adds none and logs the mesh line.
    run(probe);
    // Afterwards the log holds the request, its out-of-scope status, the probe line and the
    // unchanged mesh line, in that order.
    QCOMPARE(logLines().mid(before),
             QStringList({requestLine, "Handler status: OutOfTheScope", probeLine, line}));
}

// QTEST_MAIN builds a QApplication, which the widgets need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
