#ifndef PAINTER_H
#define PAINTER_H

#include "editorpair.h"
#include "idlength.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPen>
#include <QVector>
// Complete, so that the slot's QWidget* argument gets its meta-type.
#include <QWidget>

class Mesh;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QLineEdit;
class QPixmap;
class QSignalMapper;
class QValidator;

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

    // For the EditorLeaveWatcher, which tells when the user leaves an editor.
    QVector<QLineEdit *> editorWidgets() const;
    void reportEditor(QLineEdit *edit);

signals:
    void signalUpdateValue(Id_length id, double value);

public slots:
    void slot_valueChanged(QWidget *widget);

private:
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
    // The text that the last draw put in each editor: the mesh's value.
    QHash<const QLineEdit *, QString> meshTexts;
};

#endif // PAINTER_H
