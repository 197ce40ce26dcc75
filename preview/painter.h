#ifndef PAINTER_H
#define PAINTER_H

#include "editorpair.h"
#include "idlength.h"

#include <QMap>
#include <QObject>
#include <QPen>
#include <QVector>
// Complete, so that the slot's QWidget* argument gets its meta-type.
#include <QWidget>

class Mesh;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QLineEdit;
class QMouseEvent;
class QPixmap;
class QPointF;
class QSignalMapper;
class QTransform;
class QValidator;
class QWindow;

// Draws the mesh preview on a scene and reports the edits made in its ten
// in-scene value editors.
class Painter : public QObject
{
    Q_OBJECT

public:
    explicit Painter(Mesh *mesh);
    ~Painter() override;

    void setScene(QGraphicsScene *scene);
    void updateScale();
    void draw();
    void detachLogo();
    void detachEditors();

signals:
    void signalUpdateValue(Id_length id, double value);

public slots:
    void slot_valueChanged(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void notePress(const QWindow *window, const QMouseEvent *event);
    bool leaveEditorForPress(QWidget *pressed, const QMouseEvent *event);
    void leave(QLineEdit *edit);
    void dropFocus(QLineEdit *edit);
    void reportLeftEditor(QLineEdit *edit, Qt::FocusReason reason);
    QLineEdit *editorOf(const QGraphicsItem *item) const;
    QLineEdit *editorAt(const QPointF &at, const QTransform &transform) const;
    void restoreFocus();
    void drawLogo();
    void drawTransRods();
    void drawLongRods();

    void createEditors();
    void placeEditor(int id, double x, double y, const QString &text, int min, int max);

    void arrowhead(int direction, double x, double y);
    void diagonalArrowhead(double x, double y);
    void addArrowPath(double x, double y, double x1, double y1, double x2, double y2);
    void drawWeight();
    void drawWidthDimension();
    void drawLengthDimension();
    void drawOverhangTrans1Dimension();
    void drawOverhangTrans2Dimension();
    void drawOverhangLong1Dimension();
    void drawOverhangLong2Dimension();
    void drawSpacingTransDimension();
    void drawSpacingLongDimension();
    void drawDiameterTransDimension();
    void drawDiameterLongDimension();
    void drawTransOverhang(int id, double top, double topX, double bottom, double bottomX,
                           double value);
    void drawLongOverhang(int id, double left, double right, double rodX, double editorX,
                          double value);

    double scale;
    double logoScale;
    double widthDimInset;
    double extGap;
    double editorGap;
    double editorWidth;
    double editorHeight;
    Mesh *mesh;
    QGraphicsScene *scene;
    QPen rodPen;
    QPen dimPen;
    QMap<int, EditorPair> editors;
    QSignalMapper *mapper;
    QPixmap *logo;
    QGraphicsPixmapItem *logoItem;
    // Kept apart from the editors: an editor may already be gone with its
    // proxy when the Painter releases the validators.
    QVector<QValidator *> validators;
    // The editor that held the keyboard focus when a redraw took it off the
    // scene; it gets the focus back once the redraw has placed it again.
    QLineEdit *focusedEditor;
    // The editor under the pointer and the focused one when the last press
    // reached the window.
    QLineEdit *pressedEditor;
    QLineEdit *focusedAtPress;
    bool pressNoted;
};

#endif // PAINTER_H
