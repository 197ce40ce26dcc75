// Starts the built program in a real X window on a virtual X server and
// closes it the way a window manager does.
#include "virtualdisplay.h"

#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <X11/Xatom.h>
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

// The sizes of the icons in the window's _NET_WM_ICON, which panels and task
// switchers show: each icon is its width, its height and its pixels.
QList<QSize> windowIconSizes(const QString &display, unsigned long window)
{
    QList<QSize> sizes;
    Display *dpy = XOpenDisplay(display.toLocal8Bit().constData());
    if (!dpy)
        return sizes;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_WM_ICON", False), 0, 1 << 22,
                           False, XA_CARDINAL, &type, &format, &count, &left, &data) == Success
            && data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const long *items = reinterpret_cast<const long *>(data);
        for (unsigned long i = 0; i + 1 < count;) {
            const QSize size(int(items[i]), int(items[i + 1]));
            sizes.append(size);
            i += 2 + static_cast<unsigned long>(size.width()) * static_cast<unsigned long>(size.height());
        }
    }
    if (data)
        XFree(data);
    XCloseDisplay(dpy);
    return sizes;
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
    VirtualDisplay xvfb;
    QString display;
};

void TestRealWindow::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()
            || QStandardPaths::findExecutable("xdotool").isEmpty())
        QFAIL("Xvfb and xdotool are needed; scripts/setup.sh installs them");
    const QString failure = xvfb.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    display = xvfb.display();
}

void TestRealWindow::cleanupTestCase()
{
    xvfb.stop();
}

void TestRealWindow::startAndClose()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    // In the sanitizer build a leak report at exit would replace the exit code
    // checked below, and LSan's exitcode cannot tell it apart: it is shared by
    // all sanitizer reports. So this child runs without the leak check (the
    // window tests check it in process); sanitizer errors and crashes still
    // end it with code 1.
    const QString asanOptions = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", asanOptions.isEmpty() ? "detect_leaks=0" : asanOptions + ":detect_leaks=0");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(qEnvironmentVariable("KRAVELO_BINARY"), QStringList());
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    // Qt makes hidden windows too (the group leader, menus); the one to close
    // is the program's visible top-level window with the main title.
    const QString pid = QString::number(program.processId());
    QStringList windows;
    QElapsedTimer clock;
    clock.start();
    while (windows.isEmpty() && clock.elapsed() < 30000 && program.state() == QProcess::Running) {
        QProcess search;
        search.setProcessEnvironment(env);
        search.start("xdotool", {"search", "--all", "--onlyvisible", "--pid", pid,
                                 "--name", "^Kravelo Zelvra$"});
        search.waitForFinished(5000);
        windows = QString(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (windows.isEmpty())
            QTest::qWait(100);
    }
    QVERIFY2(!windows.isEmpty(), "the program showed no visible window titled \"Kravelo Zelvra\"");
    QCOMPARE(windows.size(), 1);
    const unsigned long window = windows[0].toULong();
    QVERIFY(window);

    QList<QSize> iconSizes = windowIconSizes(display, window);
    std::sort(iconSizes.begin(), iconSizes.end(),
              [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
    const QList<QSize> applicationIconSizes = {QSize(16, 16), QSize(22, 22), QSize(24, 24),
                                               QSize(32, 32), QSize(48, 48), QSize(64, 64),
                                               QSize(128, 128), QSize(256, 256)};
    QCOMPARE(iconSizes, applicationIconSizes);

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
