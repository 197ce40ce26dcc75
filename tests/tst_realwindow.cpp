// Starts the built program in a real X window on a virtual X server and
// closes it the way a window manager does.
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>

namespace {

bool sendDeleteWindow(const QString &display, unsigned long window)
{
    Display *dpy = XOpenDisplay(display.toLocal8Bit().constData());
    if (!dpy)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(dpy, window, False, NoEventMask, &event);
    XFlush(dpy);
    XCloseDisplay(dpy);
    return sent != 0;
}

} // namespace

class TestRealWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startAndClose();

private:
    QProcess xvfb;
    QString display;
};

void TestRealWindow::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()
            || QStandardPaths::findExecutable("xdotool").isEmpty())
        QFAIL("Xvfb and xdotool are needed; scripts/setup.sh installs them");

    // A display number that no other server on this machine uses.
    for (int n = 90 + QCoreApplication::applicationPid() % 100; ; ++n) {
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n))
                && !QFile::exists(QString("/tmp/.X%1-lock").arg(n))) {
            display = QString(":%1").arg(n);
            break;
        }
    }
    xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb.start("Xvfb", {display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
    QVERIFY(xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("/tmp/.X11-unix/X" + display.mid(1)), 10000);
}

void TestRealWindow::cleanupTestCase()
{
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
}

void TestRealWindow::startAndClose()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(qEnvironmentVariable("KRAVELO_BINARY"), QStringList());
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    unsigned long window = 0;
    QElapsedTimer clock;
    clock.start();
    while (!window && clock.elapsed() < 30000 && program.state() == QProcess::Running) {
        QProcess search;
        search.setProcessEnvironment(env);
        search.start("xdotool", {"search", "--name", "^Kravelo Zelvra$"});
        search.waitForFinished(5000);
        window = QString(search.readAllStandardOutput()).section('\n', 0, 0).toULong();
        if (!window)
            QTest::qWait(100);
    }
    QVERIFY2(window, "no window titled \"Kravelo Zelvra\" appeared");

    QVERIFY(sendDeleteWindow(display, window));
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QFile log(dir.filePath("KraveloLogs.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith(" Start appliction"));
    QVERIFY(lines[1].endsWith(" [length] [spacing] [h tenon] [v tenon] [diametr] [nbr rods] [saved tenon] [weight]"));
    QVERIFY(lines[2].endsWith(" [2400x1200] [150x150] [50x250] [50x250] [6x6] [7x15] [1x1] [7.73]"));
}

QTEST_GUILESS_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
