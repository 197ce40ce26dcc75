#ifndef WINDOWUSER_H
#define WINDOWUSER_H

#include "mainwindow.h"
#include "sceneeditors.h"

#include <QtTest>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

// The main window in a temporary folder, driven as a user drives it: mouse
// presses and keys go to the window through the platform, as they come from
// a window system, and every message box is answered by a key.
class WindowUser : public QObject
{
public:
    // With a window manager the window is active again as soon as a box
    // closes; without one it stays inactive until the next click.
    bool windowManager = true;
    // Escape closes the boxes, rather than Enter.
    bool escapeCloses = false;
    // Runs as each box opens, before it is answered.
    std::function<void()> onBox = [] {};
    QStringList boxes; // "title|text" of each box, in order
    QStringList offeredNames; // the name each save dialog offered; it is cancelled

    WindowUser()
    {
        QVERIFY(dir.isValid());
        QDir::setCurrent(dir.path());
        window = new MainWindow;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        view = window->findChild<QGraphicsView *>("graphicsView");
        connect(&timer, &QTimer::timeout, this, &WindowUser::answerBox);
        timer.start(1);
    }

    ~WindowUser() override
    {
        delete window;
        QDir::setCurrent(QDir::tempPath());
    }

    MainWindow *window = nullptr;
    QGraphicsView *view = nullptr;

    QLineEdit *editor(int id) const { return sceneEditor(view->scene(), id); }

    // The editor that takes the keys that reach the preview.
    int focusedEditor() const
    {
        QGraphicsItem *item = view->scene()->focusItem();
        for (int id = 0; id < 10; ++id) {
            QLineEdit *edit = editor(id);
            if (edit && item == edit->graphicsProxyWidget())
                return id;
        }
        return -1;
    }

    // The editor that a click on the middle of this one reaches: lines and
    // arrowheads let it through, another editor on top does not.
    QLineEdit *editorUnder(int id) const
    {
        const QPointF at = editor(id)->graphicsProxyWidget()->sceneBoundingRect().center();
        for (QGraphicsItem *item : view->scene()->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (auto proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
                return qobject_cast<QLineEdit *>(proxy->widget());
        }
        return nullptr;
    }

    template <typename T>
    T *child(const QString &name) const { return window->findChild<T *>(name); }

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

    void clickEditor(int id)
    {
        QGraphicsProxyWidget *proxy = editor(id)->graphicsProxyWidget();
        view->ensureVisible(proxy, 0, 0);
        const QPoint at = view->mapFromScene(proxy->sceneBoundingRect().center());
        clickAt(view->viewport(), at);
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
                QTest::keyClick(window->windowHandle(), c.toLatin1());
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
        if (auto dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            offeredNames << dialog->selectedFiles().value(0).section('/', -1);
            dialog->reject();
            return;
        }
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

    QTemporaryDir dir;
    QTimer timer;
};

#endif // WINDOWUSER_H
