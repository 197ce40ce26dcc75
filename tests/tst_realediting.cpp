// Editing in the preview on a real X server with no window manager: the
// roads that run otherwise on the offscreen platform, which makes a window
// active the moment it is asked.
#include "virtualdisplay.h"
#include "xwindowuser.h"

#include <QLabel>
#include <QSpinBox>

class TestRealEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterBoxThenClick_data();
    void enterBoxThenClick();
    void pressRaisingBoxIsTaken_data();
    void pressRaisingBoxIsTaken();
    void tabAfterBox_data();
    void tabAfterBox();
};

void TestRealEditing::init()
{
    QLocale::setDefault(QLocale::c());
}

void TestRealEditing::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestRealEditing::enterBoxThenClick_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<QString>("next");

    for (const QString &closeBy : QStringList{"Return", "Escape", "click"}) {
        QTest::newRow(qPrintable(closeBy + ", Save")) << closeBy << "save";
        QTest::newRow(qPrintable(closeBy + ", editor")) << closeBy << "editor";
        QTest::newRow(qPrintable(closeBy + ", background")) << closeBy << "background";
    }
}

// Enter reports 7000 and raises a box; whatever the next click hits, the
// length does not report again.
void TestRealEditing::enterBoxThenClick()
{
    QFETCH(QString, closeBy);
    QFETCH(QString, next);

    XWindowUser user;
    QVERIFY(user.start());
    user.closeBy = closeBy;
    user.clickEditor(IdLength);
    user.selectAllAndType("7000");
    user.key("Return");
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();

    if (next == "save") {
        user.click(user.child<QPushButton>("pushButtonSaveAsPdf"));
        QTRY_COMPARE(user.offeredNames.size(), 1);
    } else if (next == "editor") {
        user.clickEditor(IdSpacingTrans);
        QCOMPARE(user.focusedEditor(), int(IdSpacingTrans));
    } else {
        user.clickAt(user.view->viewport(), {5, 5});
    }
    user.settle();

    QStringList expected = {"Update value signal, id: 0 value: 7000", "Handler status: OutOfTheScope"};
    if (next == "save")
        expected << "Save as PDF clicked";
    QCOMPARE(logLines().mid(3), expected);
    QCOMPARE(user.editor(IdLength)->text(), QString("2400"));
}

void TestRealEditing::pressRaisingBoxIsTaken_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("logged");

    const QStringList buttons = {"button_horizontal_up", "pushButtonSaveAsPdf", "pushButtonLimitations"};
    for (const QString &button : buttons) {
        QTest::newRow(qPrintable(button + ", released")) << button << false;
        QTest::newRow(qPrintable(button + ", held")) << button << true;
    }
}

// A pending 7000 reports on the press of a button and raises a box: the box
// takes the press, released at once or held until the box is closed. The
// button neither acts nor stays pressed, and the next click acts.
void TestRealEditing::pressRaisingBoxIsTaken()
{
    QFETCH(QString, button);
    QFETCH(bool, held);

    XWindowUser user;
    QVERIFY(user.start());
    user.clickEditor(IdLength);
    user.selectAllAndType("7000");

    auto pushButton = user.child<QPushButton>(button);
    user.press(pushButton);
    if (!held)
        user.release();
    QTRY_COMPARE(user.boxes.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();
    if (held)
        user.release();
    QVERIFY(!pushButton->isDown());
    QCOMPARE(logLines().mid(3), QStringList({"Update value signal, id: 0 value: 7000",
                                            "Handler status: OutOfTheScope"}));
}

void TestRealEditing::tabAfterBox_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<int>("next");

    QTest::newRow("Tab, Return") << "Tab" << "Return" << int(IdDiameterTrans);
    QTest::newRow("Tab, Escape") << "Tab" << "Escape" << int(IdDiameterTrans);
    QTest::newRow("Shift+Tab, Return") << "shift+Tab" << "Return" << int(IdSpacingTrans);
    QTest::newRow("Shift+Tab, click") << "shift+Tab" << "click" << int(IdSpacingTrans);
}

// Tab or Shift+Tab out of a refused spacing into its box: the editor that
// the focus went on to takes the keys with its text selected, so the typed
// number replaces it, and reports once on Enter.
void TestRealEditing::tabAfterBox()
{
    QFETCH(QString, tab);
    QFETCH(QString, closeBy);
    QFETCH(int, next);

    XWindowUser user;
    QVERIFY(user.start());
    user.closeBy = closeBy;
    user.clickEditor(IdSpacingLong);
    user.selectAllAndType("7992");
    user.key(tab);
    QTRY_COMPARE(user.boxes, QStringList{"Error|Wartość poza zakresem produkcji Zelvra! "});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.settle();

    QCOMPARE(user.focusedEditor(), next);
    user.type("100");
    QCOMPARE(user.editor(next)->text(), QString("100"));
    user.key("Return");
    QCOMPARE(requestLines(logLines()), QStringList({"Update value signal, id: 2 value: 7992",
                                                    QString("Update value signal, id: %1 value: 100").arg(next)}));
}

// The X server is started before the application that connects to it.
int main(int argc, char *argv[])
{
    VirtualDisplay display;
    const QString failure = display.start();
    if (!failure.isEmpty()) {
        fprintf(stderr, "%s; scripts/setup.sh installs Xvfb and xdotool\n", qPrintable(failure));
        return 1;
    }
    qputenv("DISPLAY", display.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    TestRealEditing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realediting.moc"
