#include "editorleavewatcher.h"
#include "painter.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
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
        // Connected after the Painter: the report, its redraw and its box are over.
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { returnedFrom = edit; });
    }
    // Enter reports without leaving the editor; after its report the editor
    // counts as left, whatever box the report raises. After a report the
    // next click is one of its own, also where Qt makes it the second of a
    // double-click; the report of a press's own leaving ends no multi-click.
    connect(painter, &Painter::signalUpdateValue, this, [this] {
        entered = nullptr;
        clicking = false;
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
        case QEvent::MouseButtonDblClick: {
            // The editor's menu has the mouse while it is open. The press
            // that closes it is not counted as a click here, as on X, where
            // the window never sees it.
            if (openMenu())
                return false;
            auto mouse = static_cast<QMouseEvent *>(event);
            if (event->type() == QEvent::MouseButtonPress) {
                countClick(mouse);
                // Qt gives widgets no second press of a double-click: the
                // double-click event that follows stands in for it. This
                // relies on Qt 5.15 flagging that press with
                // MouseEventCreatedDoubleClick.
                if (mouse->flags() & Qt::MouseEventCreatedDoubleClick)
                    return false;
            }
            const bool taken = press(mouse);
            clicking = true;
            return taken;
        }
        case QEvent::MouseMove:
            if (clicking && farFromClick(static_cast<QMouseEvent *>(event)->globalPos()))
                clicking = false;
            return false;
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
        if (event->type() == QEvent::KeyPress) {
            auto key = static_cast<QKeyEvent *>(event);
            tabFromReported(key);
            return keyOnPreview(key);
        }
        // Qt forgets that Tab moved the focus when it goes on from the last
        // item of a scene: the widget reached would draw no focus frame.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
                return false;
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            // Tab went on out of the preview from the editor that Enter
            // reported: the scene would give that editor the focus back.
            if (returnedFrom && view->scene()->focusItem() == returnedFrom->graphicsProxyWidget()) {
                tabbingOn = true;
                view->scene()->setFocusItem(nullptr);
                tabbingOn = false;
            }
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
    returnedFrom = nullptr;
    QWidget *pressed = view->window()->childAt(event->pos());
    if (!laterClick)
        clickedPreview = pressed == view->viewport();
    QLineEdit *target = laterClick ? pressedEditor.data() : editorAt(event->pos());
    pressedEditor = target;
    // A press on the editor that the scene has given the focus back to.
    if (pressedEditor && pressedEditor->hasFocus())
        entered = pressedEditor;

    // The scroll bars scroll the preview and nothing more. The later clicks
    // of a multi-click on the preview still go there, where the first
    // click's report has made the view show a scroll bar.
    if (pressed && pressed != view->viewport() && view->isAncestorOf(pressed)) {
        if (!laterClick || !clickedPreview)
            return false;
        goToPressedEditor();
        return true;
    }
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

// Whether this press goes on with the multi-click of the presses before it,
// as Qt counts clicks: within the double-click interval of the last press,
// with the same button, the pointer not moved further from it than the
// double-click distance meanwhile. Qt flags the second press as a
// double-click, and the fourth; the third and the fifth come as presses of
// their own.
void EditorLeaveWatcher::countClick(const QMouseEvent *event)
{
    const auto interval = static_cast<unsigned long>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    laterClick = clicking && event->button() == clickButton && event->timestamp() - clickTime < interval;
    clickTime = event->timestamp();
    clickPos = event->globalPos();
    clickButton = event->button();
}

bool EditorLeaveWatcher::farFromClick(const QPoint &globalPos) const
{
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return qAbs(globalPos.x() - clickPos.x()) > distance || qAbs(globalPos.y() - clickPos.y()) > distance;
}

// The press has given the focus to the view, which can make a count box
// finish; that, or the report of the editor left, may have redrawn the
// preview and moved another editor, or none, under the pointer. The press
// goes where the user pressed: the pressed editor takes the focus wherever
// it stands now, and a later click of a multi-click selects its number, as
// a line edit does on a double-click. A press beside the editors reaches
// none, and so opens no menu either: the scene gives a menu only to the
// editor with the focus. Answers whether the press has been used up.
bool EditorLeaveWatcher::pressOnPreview(QMouseEvent *event)
{
    if (editorAt(fromViewport(event->pos())) == pressedEditor)
        return false;
    goToPressedEditor();
    return true;
}

// A press that reaches no longer what the user pressed goes there: to the
// pressed editor, if any, which a later click of a multi-click selects.
void EditorLeaveWatcher::goToPressedEditor()
{
    if (!pressedEditor)
        return;
    focusPressedEditor();
    if (laterClick)
        pressedEditor->selectAll();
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

// After Enter the report's redraw has left the scene with no focus item, so
// Tab would start again at its first editor and Shift+Tab at its last. They
// go on from the editor that reported, to the editor that they reach from it
// while it is typed in, or out of the preview; it is not left again.
void EditorLeaveWatcher::tabFromReported(const QKeyEvent *event)
{
    const bool tab = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!tab || !returnedFrom || view->scene()->focusItem())
        return;
    tabbingOn = true;
    returnedFrom->setFocus(Qt::OtherFocusReason);
    tabbingOn = false;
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
    if (!edit || tabbingOn)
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
