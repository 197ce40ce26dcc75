#ifndef WINDOWUSER_H
#define WINDOWUSER_H

#include "openwindow.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

// The main window in a temporary folder, driven as a user drives it: mouse
// presses and keys go to the window through the platform, as they come from
// a window system, and every message box is answered by a key.
class WindowUser : public OpenWindow
{
public:
    // With a window manager the window is made active again as soon as a box
    // closes; without one, only what the program does itself activates it.
    bool windowManager = true;
    // Escape closes the boxes, rather than Enter.
    bool escapeCloses = false;
    // Runs as each box opens, before it is answered.
    std::function<void()> onBox = [] {};

    // Opens the window and waits for it to be active; a test goes on only if
    // this succeeds.
    bool start()
    {
        if (!open())
            return false;
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return false;
        connect(&timer, &QTimer::timeout, this, &WindowUser::answerBox);
        timer.start(1);
        return true;
    }

    // A click whose press raises a box ends here after the box: the box has
    // used up the press, and the release reaches nothing.
    void clickAt(QWidget *widget, QPoint pos)
    {
        const QPoint at = widget->mapTo(window, pos);
        QWindow *handle = window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        // A click asks for the focus; the window system gives it a moment later.
        if (!window->isActiveWindow())
            QApplication::setActiveWindow(window);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    }

    void click(QWidget *widget) { clickAt(widget, widget->rect().center()); }

    // Where the editor of this id stands in the window now, scrolled into sight.
    QPoint editorPoint(int id)
    {
        view->ensureVisible(editor(id)->graphicsProxyWidget(), 0, 0);
        return editorPointAsShown(id);
    }

    void clickEditor(int id) { clickAt(window, editorPoint(id)); }

    void rightClickEditor(int id)
    {
        const QPoint at = editorPoint(id);
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
    }

    // The Menu key, as the X platform sends it: a context menu event at the
    // pointer for the focused widget, then the key, which the menu takes.
    void menuKey()
    {
        QWindow *handle = window->windowHandle();
        const QPoint at = handle->mapFromGlobal(QCursor::pos());
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, QCursor::pos());
        QCoreApplication::sendEvent(handle, &event);
        QTest::sendKeyEvent(QTest::Press, handle, Qt::Key_Menu, QString(), Qt::NoModifier);
        // The platform notes the menu's window before the next key comes.
        QCoreApplication::processEvents();
    }

    // Two clicks within the double-click time, as fast hands make them.
    void doubleClickAt(QPoint at) { QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at); }

    // A click within the double-click interval of the last one, as quick
    // hands make it with a key in between: Qt makes it a double-click.
    void quickClickAt(QWidget *widget, QPoint pos)
    {
        // QTest spaces its clicks by the interval, so that they never make
        // a double-click by chance.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        clickAt(widget, pos);
    }

    // A turn of the mouse wheel, delivered to the window as the platform
    // delivers it: spontaneous, so that it can give a count box the focus.
    void wheelAt(QWidget *widget, int delta) { wheelAtPoint(widget->mapTo(window, widget->rect().center()), delta); }

    void wheelAtPoint(QPoint at, int delta)
    {
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window->windowHandle(), &event);
    }

    // Where the editor of this id stands in the window now, in sight or not.
    QPoint editorPointAsShown(int id) const
    {
        QGraphicsProxyWidget *proxy = editor(id)->graphicsProxyWidget();
        return view->viewport()->mapTo(window, view->mapFromScene(proxy->sceneBoundingRect().center()));
    }

    // Clicks the entry, if it is enabled and in sight on the screen; the menu
    // has the mouse while it is open.
    bool clickMenuEntry(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (!action->text().remove('&').startsWith(text) || !action->isEnabled())
                continue;
            const QRect entry = menu->actionGeometry(action);
            if (!menuInSight(menu) || !menu->rect().contains(entry))
                return false;
            QTest::mouseMove(menu->windowHandle(), entry.center());
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, entry.center());
            return true;
        }
        return false;
    }

    // Keys reach only an active window; the others are typed into nothing.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        if (window->isActiveWindow())
            QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void type(const QString &text)
    {
        for (const QChar c : text) {
            if (window->isActiveWindow())
                QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
    }

    void selectAllAndType(const QString &text)
    {
        key(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }

    // Lets the window manager, if any, activate the window after a box.
    void settle() { QCoreApplication::processEvents(); }

private:
    void answerBox()
    {
        if (cancelSaveDialog())
            return;
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes << box->windowTitle() + "|" + box->text();
        onBox();
        QTest::keyClick(box, escapeCloses ? Qt::Key_Escape : Qt::Key_Return);
        // After the platform has noted that the box is gone.
        if (windowManager)
            QTimer::singleShot(0, window, [this] { QApplication::setActiveWindow(window); });
    }

    QTimer timer;
};

#endif // WINDOWUSER_H
