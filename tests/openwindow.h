#ifndef OPENWINDOW_H
#define OPENWINDOW_H

#include "mainwindow.h"
#include "sceneeditors.h"

#include <QtTest>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStyleOption>
#include <QTemporaryDir>

// The main window, opened in a temporary folder of its own, with its
// preview's editors. The users who drive it derive from it.
class OpenWindow : public QObject
{
public:
    QStringList boxes; // "title|text" of each box, in order
    QStringList offeredNames; // the name each save dialog offered; it is cancelled

    ~OpenWindow() override
    {
        delete window;
        QDir::setCurrent(QDir::tempPath());
    }

    MainWindow *window = nullptr;
    QGraphicsView *view = nullptr;

    // The editors live as long as the window; an open menu raises its
    // editor in the scene's order, so they are looked up before any is.
    QLineEdit *editor(int id) const { return editors[id]; }

    // The editor that takes the keys that reach the preview, or -1.
    int focusedEditor() const
    {
        QGraphicsItem *item = view->scene()->focusItem();
        for (int id = 0; id < 10; ++id) {
            if (item == editor(id)->graphicsProxyWidget())
                return id;
        }
        return -1;
    }

    // Whether the keys that reach the preview go to the editor of this id, or
    // to none for -1: it is the scene's focus item, and the one line edit
    // with the focus, so that it shows its caret.
    bool keysGoTo(int id) const
    {
        if (focusedEditor() != id)
            return false;
        for (int other = 0; other < 10; ++other) {
            if (editor(other)->hasFocus() != (other == id))
                return false;
        }
        return true;
    }

    // Whether the editor of this id stands whole in the view's viewport, to
    // the pixel that its mapped edges may round onto.
    bool inSight(int id) const
    {
        const QRectF rect = editor(id)->graphicsProxyWidget()->sceneBoundingRect();
        return view->viewport()->rect().contains(view->mapFromScene(rect).boundingRect().adjusted(1, 1, -1, -1));
    }

    // Whether the editor of this id takes the keys, in sight, and shows its
    // caret: its window is active and the view has the focus.
    bool typedInSight(int id) const
    {
        return keysGoTo(id) && inSight(id) && window->isActiveWindow() && view->hasFocus();
    }

    // The editor's menu, while it is open: a menu with the entries of the
    // line edit's own menu.
    QMenu *openMenu(int id) const
    {
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            if (menu->isVisible() && !menu->actions().isEmpty()
                    && menu->actions().first()->parent()->parent() == editor(id))
                return menu;
        }
        return nullptr;
    }

    // Whether the menu stands whole on the window's screen, as a window of its
    // own, with every entry inside it.
    bool menuInSight(const QMenu *menu) const
    {
        if (!menu->isWindow() || menu->graphicsProxyWidget()
                || !window->screen()->availableGeometry().contains(menu->frameGeometry()))
            return false;
        for (QAction *action : menu->actions()) {
            if (!menu->rect().contains(menu->actionGeometry(action)))
                return false;
        }
        return true;
    }

    // The texts of the menu's entries, without their shortcuts and marks.
    static QStringList menuEntries(const QMenu *menu)
    {
        QStringList entries;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section('\t', 0, 0).remove('&');
        }
        return entries;
    }

    // The editor that a press at this point of the window reaches, or -1:
    // lines and arrowheads let it through.
    int editorAtPoint(QPoint windowPos) const
    {
        if (window->childAt(windowPos) != view->viewport())
            return -1;
        for (QGraphicsItem *item : view->items(view->viewport()->mapFrom(window, windowPos))) {
            for (int id = 0; id < 10; ++id) {
                if (item == editor(id)->graphicsProxyWidget())
                    return id;
            }
        }
        return -1;
    }

    // Whether the widget has the focus and draws its focus frame, as the
    // style draws it: after a focus change by the keyboard.
    static bool focusFrameShown(const QWidget *widget)
    {
        QStyleOption option;
        option.initFrom(widget);
        return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    }

    template <typename T>
    T *child(const QString &name) const { return window->findChild<T *>(name); }

    // What the ten editors show, by id.
    QStringList editorTexts() const
    {
        QStringList texts;
        for (int id = 0; id < 10; ++id)
            texts << editor(id)->text();
        return texts;
    }

    // Whether a menu is open, in the scene or as a popup of its own.
    static bool menuOpen()
    {
        if (QApplication::activePopupWidget())
            return true;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (qobject_cast<QMenu *>(widget) && widget->isVisible())
                return true;
        }
        return false;
    }

protected:
    // Shows the window in the folder; answers whether it could.
    bool open()
    {
        if (!dir.isValid())
            return false;
        QDir::setCurrent(dir.path());
        window = new MainWindow;
        window->show();
        view = window->findChild<QGraphicsView *>("graphicsView");
        for (int id = 0; id < 10; ++id)
            editors[id] = sceneEditor(view->scene(), id);
        return view;
    }

    // Notes the name that an open save dialog offers and cancels it; answers
    // whether one was open.
    bool cancelSaveDialog()
    {
        auto dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        offeredNames << dialog->selectedFiles().value(0).section('/', -1);
        dialog->reject();
        return true;
    }

private:
    QLineEdit *editors[10] = {};
    QTemporaryDir dir;
};

// A value typed into the length and not yet reported, or with "count " before
// it a count typed into the transverse count box, by either user.
template <typename User>
void typePending(User &user, const QString &pending)
{
    if (pending.startsWith("count ")) {
        user.click(user.template child<QWidget>("spinBoxVeriticalRods"));
        user.selectAllAndType(pending.section(' ', 1));
    } else {
        user.clickEditor(IdLength);
        user.selectAllAndType(pending);
    }
}

#endif // OPENWINDOW_H
