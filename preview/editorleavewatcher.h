#ifndef EDITORLEAVEWATCHER_H
#define EDITORLEAVEWATCHER_H

#include <QObject>
#include <QPointer>

class Painter;
class QContextMenuEvent;
class QFocusEvent;
class QGraphicsItem;
class QGraphicsView;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPoint;

// Tells when the user leaves one of the Painter's editors, and has the
// Painter report it then, once: on Tab, Shift+Tab or a shortcut that moves
// the focus, and on a press anywhere in the window but on that editor, before
// the press acts. What only borrows the focus (a box, another application,
// the editor's own menu) or scrolls the view is not leaving, and neither is a
// lone Alt or the second click of a double-click.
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
    void press(QMouseEvent *event);
    bool pressOnPreview(QMouseEvent *event);
    bool secondClick(QMouseEvent *event);
    void focusIn(QLineEdit *edit, const QFocusEvent *event);
    void focusOut(QLineEdit *edit, const QFocusEvent *event);
    void popUpMenu(QLineEdit *edit, const QContextMenuEvent *event);
    void leave(QLineEdit *edit);
    QLineEdit *editorOf(QGraphicsItem *item) const;
    QLineEdit *focusedEditor() const;
    QMenu *openMenu() const;
    QLineEdit *editorAt(const QPoint &windowPos) const;

    Painter *painter;
    QGraphicsView *view;
    // The editor the user is in: it has the focus, or has lent it to a box,
    // another application or its menu.
    QPointer<QLineEdit> entered;
    // The editor that the last press went to.
    QPointer<QLineEdit> pressedEditor;
};

#endif // EDITORLEAVEWATCHER_H
