#include "editorleavewatcher.h"
#include "painter.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

EditorLeaveWatcher::EditorLeaveWatcher(Painter *painter)
    : QObject(nullptr),
      painter(painter),
      view(nullptr)
{
}

void EditorLeaveWatcher::install(QGraphicsView *view)
{
    this->view = view;
    for (QLineEdit *edit : painter->editorWidgets())
        edit->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // Installed after the menu bar's own filter on the window, so it runs first.
    view->window()->installEventFilter(this);
    // Presses reach the platform window before any widget; it exists once
    // the window is shown.
    if (QWindow *handle = view->window()->windowHandle())
        handle->installEventFilter(this);
}

bool EditorLeaveWatcher::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *window = view->window();
    if (watched->isWindowType()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Qt sends the double-click in place of a second press.
            if (!(static_cast<QMouseEvent *>(event)->flags() & Qt::MouseEventCreatedDoubleClick))
                press(static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::MouseButtonDblClick:
            return secondClick(static_cast<QMouseEvent *>(event));
        case QEvent::WindowUnblocked:
            // A box has closed. Without a window manager the window would
            // stay inactive, and the keys that still reach it would move the
            // focus past editors that never hear of it.
            window->activateWindow();
            return false;
        default:
            return false;
        }
    }
    if (watched == view->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return pressOnPreview(static_cast<QMouseEvent *>(event));
        return false;
    }
    if (watched == window) {
        if (event->type() == QEvent::Show)
            window->windowHandle()->installEventFilter(this);
        // The menu bar has no menus; a lone Alt would give it the keyboard
        // focus and the keys typed next.
        if (event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key == Qt::Key_Alt || key == Qt::Key_Meta;
        }
        return false;
    }

    QLineEdit *edit = static_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn(edit, static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::FocusOut:
        focusOut(edit, static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::ContextMenu:
        popUpMenu(edit, static_cast<QContextMenuEvent *>(event));
        return true;
    default:
        return false;
    }
}

// A press anywhere in the window but on the editor the user is in leaves
// that editor, and it reports before the press acts: before a button or a
// count box reacts, and before a clicked editor takes the focus, which it
// could not take from inside the report's redraw.
void EditorLeaveWatcher::press(QMouseEvent *event)
{
    QWidget *pressed = view->window()->childAt(event->pos());
    QLineEdit *target = editorAt(event->pos());
    QMenu *menu = openMenu();
    pressedEditor = menu ? nullptr : target;

    // The scroll bars scroll the preview and nothing more.
    if (pressed && pressed != view->viewport() && view->isAncestorOf(pressed))
        return;
    if (menu) {
        // A press on the preview goes to the menu, which closes.
        if (pressed == view->viewport())
            return;
        menu->close();
    }
    if (entered && entered != target)
        leave(entered);
}

// The press has given the focus to the view, which can make a count box
// finish; that, or the report of the editor left, may have redrawn the
// preview and moved the clicked editor from under the pointer. It takes the
// focus all the same. Answers whether the press has been used up.
bool EditorLeaveWatcher::pressOnPreview(QMouseEvent *event)
{
    const QPoint at = view->viewport()->mapTo(view->window(), event->pos());
    if (!pressedEditor || editorAt(at) == pressedEditor)
        return false;
    pressedEditor->setFocus(Qt::MouseFocusReason);
    return true;
}

// The second click of a double-click belongs to the editor that the first
// one went to, even where the first one's report has moved it since; it
// selects the number there, as a line edit does on a double-click.
bool EditorLeaveWatcher::secondClick(QMouseEvent *event)
{
    if (!pressedEditor) {
        press(event);
        return false;
    }
    if (editorAt(event->pos()) == pressedEditor)
        return false;
    pressedEditor->setFocus(Qt::MouseFocusReason);
    pressedEditor->selectAll();
    return true;
}

void EditorLeaveWatcher::focusIn(QLineEdit *edit, const QFocusEvent *event)
{
    // A press elsewhere can make the view hand the focus back to the editor
    // it last held; the user has not entered that one.
    if (event->reason() != Qt::MouseFocusReason || edit == pressedEditor)
        entered = edit;
}

void EditorLeaveWatcher::focusOut(QLineEdit *edit, const QFocusEvent *event)
{
    if (edit != entered)
        return;
    // A box, another application or the editor's menu only borrows the focus.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    leave(edit);
    // A box raised by the report leaves the window inactive for a moment, and
    // the editor that Tab goes on to then takes the focus without hearing of
    // it. The user is in it all the same, its text selected as Tab selects it.
    const bool tab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tab && !view->window()->isActiveWindow()) {
        QTimer::singleShot(0, this, [this] {
            if (QLineEdit *next = focusedEditor()) {
                entered = next;
                next->selectAll();
            }
        });
    }
}

// The line edit's own menu. In the scene it takes the focus from the editor
// and gives it to no one when it closes; the editor gets it back.
void EditorLeaveWatcher::popUpMenu(QLineEdit *edit, const QContextMenuEvent *event)
{
    entered = edit;
    QMenu *menu = edit->createStandardContextMenu();
    // The scene hides the menu on a click beside it, rather than closing it;
    // an entry chosen still acts before the menu goes.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    connect(menu, &QMenu::aboutToHide, this, [this, edit] {
        if (entered == edit)
            edit->setFocus(Qt::PopupFocusReason);
    });
    menu->popup(event->globalPos());
}

// The editor gives up the focus, if it still has it, even where what left
// it takes none (a label, a bare part of the window), and then reports.
void EditorLeaveWatcher::leave(QLineEdit *edit)
{
    entered = nullptr;
    view->scene()->setFocusItem(nullptr, Qt::MouseFocusReason);
    painter->reportEditor(edit);
}

// The editor that this scene item holds, if it is one of the Painter's.
QLineEdit *EditorLeaveWatcher::editorOf(QGraphicsItem *item) const
{
    auto proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
    auto edit = proxy ? qobject_cast<QLineEdit *>(proxy->widget()) : nullptr;
    return painter->editorWidgets().contains(edit) ? edit : nullptr;
}

QLineEdit *EditorLeaveWatcher::focusedEditor() const
{
    return editorOf(view->scene()->focusItem());
}

QMenu *EditorLeaveWatcher::openMenu() const
{
    if (!entered)
        return nullptr;
    for (QMenu *menu : entered->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

// The editor that a press at this point of the window reaches: lines and
// arrowheads drawn over it let the press through.
QLineEdit *EditorLeaveWatcher::editorAt(const QPoint &windowPos) const
{
    QWidget *viewport = view->viewport();
    if (view->window()->childAt(windowPos) != viewport)
        return nullptr;
    for (QGraphicsItem *item : view->items(viewport->mapFrom(view->window(), windowPos))) {
        if (QLineEdit *edit = editorOf(item))
            return edit;
    }
    return nullptr;
}
