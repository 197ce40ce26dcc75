#ifndef XWINDOWUSER_H
#define XWINDOWUSER_H

#include "openwindow.h"

#include <QMessageBox>
#include <QPushButton>

// The main window on a real X server with no window manager, driven by
// xdotool: presses and keys come from the server as from a user's hands, and
// the window becomes active when the server says so, not when it is asked.
class XWindowUser : public OpenWindow
{
public:
    // How each message box is closed: "Return", "Escape" or "click" on its
    // button.
    QString closeBy = "Return";

    // Opens the window and waits until the server has made it active; a test
    // goes on only if this succeeds.
    bool start()
    {
        if (!open() || !QTest::qWaitForWindowExposed(window))
            return false;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        connect(&timer, &QTimer::timeout, this, &XWindowUser::answerBox);
        timer.start(10);
        return true;
    }

    // Runs xdotool with these arguments and lets the window take what it sent.
    void xdotool(const QStringList &arguments)
    {
        QProcess::execute("xdotool", arguments);
        settle();
    }

    // Lets the window take the events that the server has sent it.
    void settle() { QTest::qWait(120); }

    // Moves the pointer onto this point of the widget. xdotool's --sync
    // waits for a move, and would wait in vain where the pointer is already.
    void pointAt(QWidget *widget, QPoint pos)
    {
        const QPoint at = widget->mapToGlobal(pos);
        if (QCursor::pos() != at)
            xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    }

    void clickAt(QWidget *widget, QPoint pos)
    {
        pointAt(widget, pos);
        xdotool({"click", "1"});
    }

    void click(QWidget *widget) { clickAt(widget, widget->rect().center()); }

    // The centre of the editor of this id in the view's viewport.
    QPoint editorPoint(int id) const
    {
        QGraphicsProxyWidget *proxy = editor(id)->graphicsProxyWidget();
        return view->mapFromScene(proxy->sceneBoundingRect().center());
    }

    void clickEditor(int id) { clickAt(view->viewport(), editorPoint(id)); }

    // A key by its X name: "Return", "Tab", "shift+Tab", "ctrl+a".
    void key(const QString &name) { xdotool({"key", name}); }
    void type(const QString &text) { xdotool({"type", "--delay", "20", text}); }

    void selectAllAndType(const QString &text)
    {
        key("ctrl+a");
        type(text);
    }

    // Starts another application's window and gives it the X focus; answers
    // whether the window has lost it.
    bool focusOtherApplication(QProcess &other)
    {
        other.start("xmessage", {"-geometry", "+1300+850", "other application"});
        if (!other.waitForStarted())
            return false;
        QProcess search;
        search.start("xdotool", {"search", "--sync", "--name", "^xmessage$"});
        if (!search.waitForFinished(10000))
            return false;
        const QString otherWindow = QString(search.readAllStandardOutput()).section('\n', 0, 0);
        if (otherWindow.isEmpty())
            return false;
        xdotool({"windowfocus", "--sync", otherWindow});
        return QTest::qWaitFor([this] { return !window->isActiveWindow(); });
    }

private:
    // Closes the box as a user does, once the server has given it the keys.
    void answerBox()
    {
        if (cancelSaveDialog())
            return;
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow() || answered == box)
            return;
        answered = box;
        boxes << box->windowTitle() + "|" + box->text();
        // Sent without waiting here: the box's own loop takes the input and
        // returns at once, as it does for a user.
        QStringList input = {"key", closeBy};
        if (closeBy == "click") {
            QWidget *ok = box->buttons().value(0);
            const QPoint at = ok->mapToGlobal(ok->rect().center());
            input = QStringList{"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                "click", "1"};
        }
        QProcess::execute("xdotool", input);
    }

    QTimer timer;
    QPointer<QMessageBox> answered;
};

#endif // XWINDOWUSER_H
