#include "editorleavewatcher.h"
#include "painter.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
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
    editors = painter->editorWidgets();
    for (QLineEdit *edit : qAsConst(editors)) {
        edit->installEventFilter(this);
        // Typing is being in the editor, also where the scene only gave the
        // focus back to it, as the view took a click on its scroll bar.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { entered = edit; });
    }
    // Enter reports without leaving the editor; after its report the editor
    // counts as left, whatever box the report raises. After a report the
    // next click is one of its own, also where Qt makes it the second of a
    // double-click: only the press whose report it is notes a move, later.
    connect(painter, &Painter::signalUpdateValue, this, [this] {
        entered = nullptr;
        pressMovedEditor = false;
    });
    // The scene moves its focus item even in an inactive window, where the
    // editors hear of no focus-in.
    connect(view->scene(), &QGraphicsScene::focusItemChanged, this,
            [this](QGraphicsItem *now, QGraphicsItem *, Qt::FocusReason reason) { focusChanged(now, reason); });
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // Installed after the menu bar's own filter on the window, so it runs first.
    // Presses reach the platform window before any widget; the window gets
    // one when it is shown.
    view->window()->installEventFilter(this);
}

bool EditorLeaveWatcher::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *window = view->window();
    if (watched->isWindowType()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Qt gives widgets no second press of a double-click: the
            // double-click event that follows stands in for it. This relies
            // on Qt 5.15 flagging that press with MouseEventCreatedDoubleClick.
            if (static_cast<QMouseEvent *>(event)->flags() & Qt::MouseEventCreatedDoubleClick)
                return false;
            return press(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonDblClick:
            return secondClick(static_cast<QMouseEvent *>(event));
        case QEvent::Wheel:
            return wheel(static_cast<QWheelEvent *>(event));
        case QEvent::WindowBlocked:
            ++boxes;
            return false;
        case QEvent::WindowUnblocked:
            // A box has closed. A window manager makes the window active
            // again; without one it would stay inactive, and the keys that
            // still reach it would move the focus past editors that never
            // hear of it.
            window->activateWindow();
            return false;
        default:
            return false;
        }
    }
    if (watched == view->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return pressOnPreview(static_cast<QMouseEvent *>(event));
        if (event->type() == QEvent::ContextMenu)
            return menuOnPreview(static_cast<QContextMenuEvent *>(event));
        // The view lays itself out anew after the viewport's size.
        if (event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, &EditorLeaveWatcher::keepEnteredInSight, Qt::QueuedConnection);
        return false;
    }
    if (watched == view) {
        if (event->type() == QEvent::KeyPress)
            return keyOnPreview(static_cast<QKeyEvent *>(event));
        // Qt forgets that Tab moved the focus when it goes on from the last
        // item of a scene: the widget reached would draw no focus frame.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                window->setAttribute(Qt::WA_KeyboardFocusChange);
        }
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

    if (watched == menu) {
        if (event->type() != QEvent::MouseButtonPress || menu->rect().contains(static_cast<QMouseEvent *>(event)->pos()))
            return false;
        closeMenuBeside(static_cast<QMouseEvent *>(event)->globalPos());
        return true;
    }

    auto edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !editors.contains(edit))
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        focusOut(edit, static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::ContextMenu: {
        auto menuEvent = static_cast<QContextMenuEvent *>(event);
        popUpMenu(edit, menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
        return true;
    }
    default:
        return false;
    }
}

// A press anywhere in the window but on the editor the user is in leaves
// that editor, and it reports before the press acts: before a button or a
// count box reacts, and before a clicked editor takes the focus, which it
// could not take from inside the report's redraw. Answers whether the press
// has been used up: a press whose report raises a box belongs to the box,
// and only a clicked editor or count box still takes the focus from it. Qt
// drops the release of a press that no widget has seen.
bool EditorLeaveWatcher::press(QMouseEvent *event)
{
    // The editor's menu has the mouse while it is open.
    if (openMenu())
        return false;
    pressMovedEditor = false;
    QWidget *pressed = view->window()->childAt(event->pos());
    QLineEdit *target = editorAt(event->pos());
    pressedEditor = target;
    // A press on the editor that the scene has given the focus back to.
    if (pressedEditor && pressedEditor->hasFocus())
        entered = pressedEditor;

    // The scroll bars scroll the preview and nothing more.
    if (pressed && pressed != view->viewport() && view->isAncestorOf(pressed))
        return false;
    if (!entered || entered == target || !leave(entered))
        return false;
    if (pressedEditor)
        focusPressedEditor();
    else if (QAbstractSpinBox *count = countBoxOf(pressed))
        count->setFocus(Qt::MouseFocusReason);
    return true;
}

// A wheel step gives the focus to a count box under the pointer, as a click
// does, and leaves the editor first. A step whose report raises a box is
// used up by the box: the count does not step behind it.
bool EditorLeaveWatcher::wheel(QWheelEvent *event)
{
    // The editor's menu has the mouse while it is open.
    if (openMenu())
        return false;
    if (!entered)
        return false;
    // The widget that Qt gives the focus to for a wheel step; none in the
    // preview has Qt::WheelFocus.
    for (QWidget *widget = view->window()->childAt(event->position().toPoint());
         widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            return leave(entered);
    }
    return false;
}

// The press has given the focus to the view, which can make a count box
// finish; that, or the report of the editor left, may have redrawn the
// preview and moved the clicked editor from under the pointer. It takes the
// focus all the same. Answers whether the press has been used up.
bool EditorLeaveWatcher::pressOnPreview(QMouseEvent *event)
{
    if (!pressedEditorMoved(fromViewport(event->pos())))
        return false;
    pressMovedEditor = true;
    focusPressedEditor();
    return true;
}

// The menu of a right press belongs to the editor pressed, even where the
// report of the editor left has moved it from under the pointer since. The
// Menu key's menu goes to the view, not to its viewport.
bool EditorLeaveWatcher::menuOnPreview(QContextMenuEvent *event)
{
    if (!pressedEditorMoved(fromViewport(event->pos())))
        return false;
    popUpMenu(pressedEditor, event->globalPos(), false);
    return true;
}

// The second click of a double-click belongs to the editor that the first
// one went to where the first one's own report has moved it since; it
// selects the number there, as a line edit does on a double-click. Any other
// second click is a press at its own place, also after a report by Enter or
// Tab, which Qt does not count.
bool EditorLeaveWatcher::secondClick(QMouseEvent *event)
{
    if (!pressMovedEditor)
        return press(event);
    pressedEditor->selectAll();
    return true;
}

// The user enters an editor by a press on it, by Tab, or where code gives it
// the focus. Where the focus only comes back to an editor, the editor is not
// entered: with its window, or where the view takes a click and the scene
// gives it back the item it had, such as an editor left with a refused text.
// A pressed editor is entered all the same: in an inactive window it gets the
// focus of the press only as the window becomes active.
void EditorLeaveWatcher::focusChanged(QGraphicsItem *now, Qt::FocusReason reason)
{
    QLineEdit *edit = editorOf(now);
    if (!edit)
        return;
    const bool comesBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::MouseFocusReason;
    if (edit == pressedEditor || !comesBack)
        entered = edit;
    // The report of the editor left may have moved the pressed one away.
    if (edit == pressedEditor)
        bringIntoSight(now);
    // Where a box raised by the report of the editor left keeps the window
    // inactive, the editor that Tab goes on to hears of no focus-in, and does
    // not select its text itself. The view does not scroll to it by itself.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        edit->selectAll();
        view->ensureVisible(now);
    }
}

// The editor being typed in stays in sight as the view shrinks, also while
// another application has the focus.
void EditorLeaveWatcher::keepEnteredInSight()
{
    if (entered)
        view->ensureVisible(entered->graphicsProxyWidget());
}

// Scrolls the view to the editor where it is not wholly in sight.
void EditorLeaveWatcher::bringIntoSight(QGraphicsItem *proxy)
{
    const QRect shown = view->mapFromScene(proxy->sceneBoundingRect()).boundingRect();
    if (!view->viewport()->rect().contains(shown.adjusted(1, 1, -1, -1)))
        view->ensureVisible(proxy);
}

// A key reaches the editor with the keys through the view. Where the user
// has scrolled that editor away, it comes into sight first; and the keys
// that the line edit does not use do not go on to scroll the view.
bool EditorLeaveWatcher::keyOnPreview(QKeyEvent *event)
{
    QGraphicsItem *proxy = view->scene()->focusItem();
    if (!editorOf(proxy))
        return false;
    bringIntoSight(proxy);
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        QCoreApplication::sendEvent(view->scene(), event);
        return true;
    default:
        return false;
    }
}

void EditorLeaveWatcher::focusOut(QLineEdit *edit, const QFocusEvent *event)
{
    if (edit != entered)
        return;
    // A box, another application or the editor's menu only borrows the focus.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    leave(edit);
}

// The editor's menu. It takes the keys while it is open, and the editor
// gets them back when it closes.
void EditorLeaveWatcher::popUpMenu(QLineEdit *edit, QPoint globalPos, bool atCaret)
{
    entered = edit;
    // The editor comes into sight with its menu; the Menu key's menu opens
    // at its caret there.
    bringIntoSight(edit->graphicsProxyWidget());
    if (atCaret)
        globalPos = edit->mapToGlobal(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    // The line edit's own menu would stand in the scene, where the view cuts
    // it at its edges. A menu of the view's is a window of its own and shows
    // whole; its entries are the line edit's, and act on it.
    QMenu *entries = edit->createStandardContextMenu();
    menu = new QMenu(view);
    menu->addActions(entries->actions());
    menu->installEventFilter(this);
    // Both go once the menu has hidden and an entry chosen has acted.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    connect(menu, &QMenu::aboutToHide, entries, &QObject::deleteLater);
    // The watcher lets go of it at once: nothing may look at it as a menu
    // while it is being deleted. The editor gets the keys back; the scene
    // does not give them back where an entry is chosen by the keys.
    connect(menu, &QMenu::aboutToHide, this, [this, edit] {
        menu = nullptr;
        if (entered == edit)
            edit->setFocus(Qt::PopupFocusReason);
    });
    menu->popup(globalPos);
}

// A press beside the editor's menu, which has the mouse, closes it and does
// nothing more, as beside any menu. A press in the window outside the
// preview also leaves the editor, as any press there does.
void EditorLeaveWatcher::closeMenuBeside(const QPoint &globalPos)
{
    QPointer<QLineEdit> edit = entered;
    menu->close();
    QWidget *window = view->window();
    const QPoint at = window->mapFromGlobal(globalPos);
    QWidget *under = window->childAt(at);
    if (edit && window->rect().contains(at) && under != view && !view->isAncestorOf(under))
        leave(edit);
}

// The editor gives up the focus, if it still has it, even where what left
// it takes none (a label, a bare part of the window), and then reports.
// Answers whether the report raised a box.
bool EditorLeaveWatcher::leave(QLineEdit *edit)
{
    entered = nullptr;
    view->scene()->setFocusItem(nullptr, Qt::MouseFocusReason);
    const int before = boxes;
    painter->reportEditor(edit);
    return boxes != before;
}

// The editor that this scene item holds, if it is one of the Painter's.
QLineEdit *EditorLeaveWatcher::editorOf(QGraphicsItem *item) const
{
    auto proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
    auto edit = proxy ? qobject_cast<QLineEdit *>(proxy->widget()) : nullptr;
    return editors.contains(edit) ? edit : nullptr;
}

// The count box that this widget of the window belongs to, if any.
QAbstractSpinBox *EditorLeaveWatcher::countBoxOf(QWidget *widget) const
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto count = qobject_cast<QAbstractSpinBox *>(widget))
            return count;
    }
    return nullptr;
}

QMenu *EditorLeaveWatcher::openMenu() const
{
    return menu && menu->isVisible() ? menu.data() : nullptr;
}

// The pressed editor takes the focus of the press, wherever it stands now.
void EditorLeaveWatcher::focusPressedEditor()
{
    pressedEditor->setFocus(Qt::MouseFocusReason);
}

QPoint EditorLeaveWatcher::fromViewport(const QPoint &pos) const
{
    return view->viewport()->mapTo(view->window(), pos);
}

// Whether there is a pressed editor, and the report of the editor left has
// moved it from under this point of the window.
bool EditorLeaveWatcher::pressedEditorMoved(const QPoint &windowPos) const
{
    return pressedEditor && editorAt(windowPos) != pressedEditor;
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
