#include "painter.h"
#include "mesh.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalMapper>
#include <QWindow>

Painter::Painter(Mesh *mesh)
    : QObject(nullptr),
      scale(3.5),
      logoScale(0.5),
      widthDimInset(8),
      extGap(5),
      editorGap(10),
      editorWidth(50),
      editorHeight(20),
      mesh(mesh),
      scene(nullptr),
      rodPen(QColor(Qt::black)),
      dimPen(QColor(Qt::blue)),
      mapper(nullptr),
      logo(nullptr),
      logoItem(nullptr),
      focusedEditor(nullptr),
      pressedEditor(nullptr),
      focusedAtPress(nullptr),
      pressNoted(false)
{
    rodPen.setWidth(2);
    dimPen.setWidth(1);

    mapper = new QSignalMapper;
    connect(mapper, &QSignalMapper::mappedWidget, this, &Painter::slot_valueChanged);

    logo = new QPixmap(":/pictures/zelvraLogo2.jpg");

    createEditors();
}

// The scene deletes the logo item, the proxies and the editors inside them;
// only an editor that was never placed belongs to no one else.
Painter::~Painter()
{
    delete mapper;
    for (const EditorPair &pair : qAsConst(editors)) {
        if (!pair.proxy)
            delete pair.edit;
    }
    qDeleteAll(validators);
    delete logo;
}

void Painter::setScene(QGraphicsScene *scene)
{
    this->scene = scene;
    // Sees every mouse press and focus change of the program, to tell when
    // the user leaves an editor.
    qApp->installEventFilter(this);
}

void Painter::updateScale()
{
    const double length = mesh->rodsLong().first().length();
    const double width = mesh->rodsTrans().first().length();
    if (length / 2400 >= width / 1200)
        scale = length * 3.5 / 2400;
    else
        scale = width * 3.5 / 1200;
}

void Painter::draw()
{
    drawLogo();
    drawTransRods();
    drawLongRods();

    drawWidthDimension();
    drawLengthDimension();
    drawOverhangTrans1Dimension();
    drawOverhangTrans2Dimension();
    drawOverhangLong1Dimension();
    drawOverhangLong2Dimension();
    drawSpacingTransDimension();
    drawSpacingLongDimension();
    drawDiameterTransDimension();
    drawDiameterLongDimension();

    drawWeight();

    // Everything drawn, editors, logo and weight included, so that the view
    // can scroll to all of it.
    const double margin = 10;
    scene->setSceneRect(scene->itemsBoundingRect().adjusted(-margin, -margin, margin, margin));

    restoreFocus();
}

void Painter::drawLogo()
{
    const double length = mesh->rodsLong().first().length();
    const double width = mesh->rodsTrans().first().length();
    const double x = mesh->longStartX() / scale + (length * 0.5) / scale;
    const double y = (width / scale - 228.571) * 0.5;

    if (!logoItem) {
        logoItem = scene->addPixmap(*logo);
        logoItem->setScale(logoScale);
    } else {
        logoItem->setScale(logoScale);
        scene->addItem(logoItem);
    }
    logoItem->setPos(x - 550, y);
}

void Painter::drawTransRods()
{
    const double top = mesh->transTopY() / scale;
    const double bottom = mesh->transBottomY() / scale;
    const double step = mesh->spacingTrans() / scale;
    double x = 0;
    for (int i = 0; i < mesh->rodsTrans().size(); ++i) {
        scene->addLine(x, top, x, bottom, rodPen);
        x += step;
    }
}

void Painter::drawLongRods()
{
    const double start = mesh->longStartX() / scale;
    const double end = mesh->longEndX() / scale;
    const double step = mesh->spacingLong() / scale;
    double y = mesh->overhangTrans1() / scale;
    for (int j = 0; j < mesh->rodsLong().size(); ++j) {
        scene->addLine(start, y, end, y, rodPen);
        y += step;
    }
}

void Painter::detachLogo()
{
    // Same test as looking the item up in scene->items(), without building
    // and sorting the scene's whole item list.
    if (logoItem && logoItem->scene() == scene)
        scene->removeItem(logoItem);
}

void Painter::createEditors()
{
    for (int id = 0; id < 10; ++id) {
        // A proxy can only take a widget without a parent.
        QLineEdit *edit = new QLineEdit;
        edit->setFixedSize(int(editorWidth), int(editorHeight));
        edit->setMaxLength(4);
        editors.insert(id, EditorPair{edit, nullptr});
        // An editor reports when Enter or Return finishes it and when the user
        // leaves it (reportLeftEditor). Its editingFinished is not used: once
        // it has been emitted, a line edit stays silent on focus-out until its
        // text is set or typed again, and a redraw inside the report sets it
        // too early.
        connect(edit, &QLineEdit::returnPressed, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(edit, static_cast<QWidget *>(edit));
    }
}

void Painter::placeEditor(int id, double x, double y, const QString &text, int min, int max)
{
    EditorPair &pair = editors[id];
    pair.edit->setText(text);
    if (!pair.proxy) {
        QValidator *validator;
        if (id == IdDiameterLong || id == IdDiameterTrans)
            validator = new QDoubleValidator(min, max, 1, nullptr);
        else
            validator = new QIntValidator(min, max, nullptr);
        validators.append(validator);
        pair.edit->setValidator(validator);
        pair.proxy = scene->addWidget(pair.edit);
    } else {
        scene->addItem(pair.proxy);
        pair.edit->blockSignals(false);
    }
    pair.edit->move(int(x), int(y));
}

// Taking the focused editor off the scene makes it report its value. During
// a redraw that report would start a second redraw inside this one, so every
// editor stays blocked until the draw places it again.
void Painter::detachEditors()
{
    focusedEditor = nullptr;
    for (const EditorPair &pair : qAsConst(editors)) {
        if (pair.proxy && pair.proxy->scene() == scene) {
            // The editor that has just reported is blocked and gives up the focus.
            if (scene->focusItem() == pair.proxy && !pair.edit->signalsBlocked())
                focusedEditor = pair.edit;
            pair.edit->blockSignals(true);
            scene->removeItem(pair.proxy);
        }
    }
}

void Painter::restoreFocus()
{
    if (!focusedEditor)
        return;
    QGraphicsProxyWidget *proxy = focusedEditor->graphicsProxyWidget();
    focusedEditor = nullptr;
    if (proxy && proxy->scene() == scene)
        proxy->setFocus(Qt::OtherFocusReason);
}

bool Painter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType())
        notePress(static_cast<QWindow *>(watched), static_cast<QMouseEvent *>(event));
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
        return leaveEditorForPress(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event));
    if (event->type() == QEvent::FocusOut && watched->isWidgetType())
        reportLeftEditor(qobject_cast<QLineEdit *>(watched), static_cast<QFocusEvent *>(event)->reason());
    return QObject::eventFilter(watched, event);
}

// The user leaves an editor by Tab, by a click or by a shortcut; a window
// that turns inactive, for a message box say, or a popup only borrows the
// focus. A text that the validator does not accept reports nothing.
void Painter::reportLeftEditor(QLineEdit *edit, Qt::FocusReason reason)
{
    if (!edit || !editorOf(edit->graphicsProxyWidget())
            || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!edit->signalsBlocked() && edit->hasAcceptableInput())
        mapper->map(edit);
}

QLineEdit *Painter::editorOf(const QGraphicsItem *item) const
{
    if (!item)
        return nullptr;
    for (const EditorPair &pair : qAsConst(editors)) {
        if (pair.proxy == item)
            return pair.edit;
    }
    return nullptr;
}

// The editor that a press at this scene point reaches: lines and arrowheads
// drawn over it let the press through.
QLineEdit *Painter::editorAt(const QPointF &at, const QTransform &transform) const
{
    for (QGraphicsItem *item : scene->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder, transform)) {
        if (QLineEdit *edit = editorOf(item))
            return edit;
    }
    return nullptr;
}

// A press reaches the window before any widget: the editor under the
// pointer then is the one the user means, even if what the press sets off
// first (a count box that finishes, an editor that reports) redraws the
// preview and moves it.
void Painter::notePress(const QWindow *window, const QMouseEvent *event)
{
    pressedEditor = nullptr;
    pressNoted = false;
    for (QGraphicsView *view : scene->views()) {
        if (view->window()->windowHandle() != window)
            continue;
        pressNoted = true;
        focusedAtPress = editorOf(scene->focusItem());
        const QPoint at = view->viewport()->mapFrom(view->window(), event->pos());
        if (view->viewport()->rect().contains(at))
            pressedEditor = editorAt(view->mapToScene(at), view->transform());
    }
}

// A press anywhere in the preview's window but on the focused editor leaves
// that editor, and it reports before the press acts: before a button or a
// count box reacts, and before a clicked editor takes the focus, which it
// could not take from inside the redraw of the report. Widgets that take no
// focus and a window that was not active leave it too. Answers whether the
// press has been used up.
bool Painter::leaveEditorForPress(QWidget *pressed, const QMouseEvent *event)
{
    QLineEdit *target = pressedEditor;
    QLineEdit *focused = editorOf(scene->focusItem());
    // A press into the view gives the focus back to the editor that had it
    // when the view lost it; the user is not leaving that editor now.
    const bool restored = pressNoted && focused != focusedAtPress;
    pressedEditor = nullptr;
    pressNoted = false;
    if (focused && focused->signalsBlocked())
        return false;
    if (focused && restored) {
        dropFocus(focused);
        focused = nullptr;
    }
    for (QGraphicsView *view : scene->views()) {
        if (pressed->window() != view->window())
            continue;
        if (pressed != view->viewport()) {
            if (focused && !view->viewport()->isAncestorOf(pressed))
                leave(focused);
            return false;
        }
        if (!target)
            target = editorAt(view->mapToScene(event->pos()), view->transform());
        if (focused && target != focused)
            leave(focused);
        // A redraw since the press reached the window may have moved the
        // clicked editor, or the view under it.
        if (target && editorAt(view->mapToScene(event->pos()), view->transform()) != target) {
            target->setFocus(Qt::MouseFocusReason);
            return true;
        }
        return false;
    }
    return false;
}

// Takes the focus from the editor and reports it. The report does not wait
// for a focus-out: in a window that is not active the scene only keeps the
// editor to give it the focus back later, and the editor hears nothing.
void Painter::leave(QLineEdit *edit)
{
    dropFocus(edit);
    reportLeftEditor(edit, Qt::MouseFocusReason);
}

// Takes the focus from the editor without a report.
void Painter::dropFocus(QLineEdit *edit)
{
    edit->blockSignals(true);
    scene->setFocusItem(nullptr, Qt::MouseFocusReason);
    edit->blockSignals(false);
}

void Painter::slot_valueChanged(QWidget *widget)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit)
        return;
    const double value = QLocale().toDouble(edit->text());

    int id = IdNone;
    for (auto it = editors.cbegin(); it != editors.cend(); ++it) {
        if (it.value().edit == edit) {
            id = it.key();
            break;
        }
    }

    // Stays blocked until the redraw that follows the report places it again,
    // so a focus change meanwhile cannot report the same edit twice.
    edit->blockSignals(true);
    emit signalUpdateValue(Id_length(id), value);
}
