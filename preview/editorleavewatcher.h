#ifndef EDITORLEAVEWATCHER_H
#define EDITORLEAVEWATCHER_H

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>

class Painter;
class QAbstractSpinBox;
class QContextMenuEvent;
class QFocusEvent;
class QGraphicsItem;
class QGraphicsView;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QWheelEvent;

// Tells when the user leaves one of the Painter's editors, and has the
// Painter report it then, once: on Tab, Shift+Tab or a shortcut that moves
// the focus, on a press anywhere in the window but on that editor and on a
// wheel step that gives a count box the focus, before the press or the step
// acts. What only borrows the focus (a box, another application, the
// editor's own menu) or scrolls the view is not leaving, and neither is a
// lone Alt; a focus that the view only gives back to an editor already left
// does not enter it. A press acts on what stood under the pointer as the
// user pressed it, before the report of the editor left redrew the preview,
// and every later click of a multi-click where its first click went. A press
// or a wheel step whose report raises a box is used up by that box; a
// pressed editor or count box still takes the focus. After Enter, Tab goes
// on from the editor that reported. It also keeps the editor with the keys
// in sight, opens the editor's menu as a window of its own, which shows
// whole, and keeps the focus frame of the widget that Tab reaches out of the
// preview.
class EditorLeaveWatcher : public QObject
{
    Q_OBJECT

public:
    explicit EditorLeaveWatcher(Painter *painter);

    // Watches the editors, the view's window and its presses.
    void install(QGraphicsView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void countClick(const QMouseEvent *event);
    bool farFromClick(const QPoint &globalPos) const;
    bool press(QMouseEvent *event);
    bool pressOnPreview(QMouseEvent *event);
    void goToPressedEditor();
    bool menuOnPreview(QContextMenuEvent *event);
    void tabFromReported(const QKeyEvent *event);
    bool wheel(QWheelEvent *event);
    void focusChanged(QGraphicsItem *now, Qt::FocusReason reason);
    void focusOut(QLineEdit *edit, const QFocusEvent *event);
    void popUpMenu(QLineEdit *edit, QPoint globalPos, bool atCaret);
    void closeMenuBeside(const QPoint &globalPos);
    bool leave(QLineEdit *edit);
    void keepEnteredInSight();
    bool keyOnPreview(QKeyEvent *event);
    void bringIntoSight(QGraphicsItem *proxy);
    void focusPressedEditor();
    QPoint fromViewport(const QPoint &pos) const;
    QLineEdit *editorOf(QGraphicsItem *item) const;
    QAbstractSpinBox *countBoxOf(QWidget *widget) const;
    QMenu *openMenu() const;
    QLineEdit *editorAt(const QPoint &windowPos) const;
    bool pressedEditorMoved(const QPoint &windowPos) const;

    Painter *painter;
    QGraphicsView *view;
    QVector<QLineEdit *> editors;
    // The editor the user is in: it has the focus, or has lent it to a box,
    // another application or its menu. An editor that has reported is left
    // until the user clicks into it, tabs into it or types in it again.
    QPointer<QLineEdit> entered;
    // The editor that the last press went to, or none: what stood under the
    // pointer when the user pressed, or where the multi-click's first click
    // went.
    QPointer<QLineEdit> pressedEditor;
    // The last press: when, where and with which button it came, whether a
    // press soon after it goes on with its multi-click (not once an editor
    // has reported since), and whether the press being handled does; and
    // whether the multi-click's first press went to the preview.
    unsigned long clickTime = 0;
    QPoint clickPos;
    Qt::MouseButton clickButton = Qt::NoButton;
    bool clicking = false;
    bool laterClick = false;
    bool clickedPreview = false;
    // The editor that Enter reported last, until the next press; and whether
    // the watcher is handing Tab on from it.
    QPointer<QLineEdit> returnedFrom;
    bool tabbingOn = false;
    // The editor's menu, while it is open.
    QPointer<QMenu> menu;
    // Boxes and dialogs opened over the window so far.
    int boxes = 0;
};

#endif // EDITORLEAVEWATCHER_H
