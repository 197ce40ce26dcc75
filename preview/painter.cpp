#include "painter.h"
#include "mesh.h"

#include <QDoubleValidator>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QSignalMapper>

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
      logoItem(nullptr)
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

// The preview is drawn on white paper, as the sheet is, whatever the
// palette or style sheet: its black and blue lines stay readable in a dark
// theme.
void Painter::setScene(QGraphicsScene *scene)
{
    this->scene = scene;
    scene->setBackgroundBrush(QColor(Qt::white));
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
    // What each editor edits, by Id_length, for a screen reader: the editors
    // carry only a number.
    const char *const names[10] = {
        QT_TR_NOOP("Długość siatki [mm]"),
        QT_TR_NOOP("Szerokość siatki [mm]"),
        QT_TR_NOOP("Rozstaw prętów wzdłużnych [mm]"),
        QT_TR_NOOP("Rozstaw prętów poprzecznych [mm]"),
        QT_TR_NOOP("Wypust prętów wzdłużnych z lewej [mm]"),
        QT_TR_NOOP("Wypust prętów wzdłużnych z prawej [mm]"),
        QT_TR_NOOP("Wypust prętów poprzecznych u góry [mm]"),
        QT_TR_NOOP("Wypust prętów poprzecznych u dołu [mm]"),
        QT_TR_NOOP("Średnica prętów wzdłużnych [mm]"),
        QT_TR_NOOP("Średnica prętów poprzecznych [mm]"),
    };
    for (int id = 0; id < 10; ++id) {
        // A proxy can only take a widget without a parent.
        QLineEdit *edit = new QLineEdit;
        edit->setFixedSize(int(editorWidth), int(editorHeight));
        edit->setMaxLength(4);
        edit->setAccessibleName(tr(names[id]));
        editors.insert(id, EditorPair{edit, nullptr});
        // An editor reports when Enter or Return finishes it and when the user
        // leaves it (reportEditor). Its editingFinished is not used: once it
        // has been emitted, a line edit stays silent on focus-out until its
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
    meshTexts.insert(pair.edit, pair.edit->text());
    if (!pair.proxy) {
        QValidator *validator;
        if (id == IdDiameterLong || id == IdDiameterTrans)
            validator = new QDoubleValidator(min, max, 1, nullptr);
        else
            validator = new QIntValidator(min, max, nullptr);
        validators.append(validator);
        pair.edit->setValidator(validator);
        pair.proxy = scene->addWidget(pair.edit);
        // A proxy has Qt::WheelFocus of its own, and the scene would give it
        // the focus, and the keys, on a mere wheel step over it.
        pair.proxy->setFocusPolicy(pair.edit->focusPolicy());
    } else {
        scene->addItem(pair.proxy);
        pair.edit->blockSignals(false);
    }
    pair.edit->move(int(x), int(y));
}

// Taking the focused editor off the scene makes it lose the focus. During a
// redraw a report would start a second redraw inside this one, so every
// editor stays blocked until the draw places it again.
void Painter::detachEditors()
{
    for (const EditorPair &pair : qAsConst(editors)) {
        if (pair.proxy && pair.proxy->scene() == scene) {
            pair.edit->blockSignals(true);
            scene->removeItem(pair.proxy);
        }
    }
}

QVector<QLineEdit *> Painter::editorWidgets() const
{
    QVector<QLineEdit *> list;
    for (const EditorPair &pair : editors)
        list << pair.edit;
    return list;
}

// The user has left this editor. Its text is first cleaned up as Enter
// cleans it up ("4,5" becomes 45 where the comma groups digits); a text that
// the validator still refuses reports nothing, and the editor shows the
// mesh's value again. A blocked editor has just reported, or a redraw is
// taking it off the scene.
void Painter::reportEditor(QLineEdit *edit)
{
    if (edit->signalsBlocked())
        return;
    if (!edit->hasAcceptableInput()) {
        QString text = edit->text();
        int pos = 0;
        edit->validator()->fixup(text);
        if (edit->validator()->validate(text, pos) != QValidator::Acceptable) {
            edit->setText(meshTexts.value(edit));
            return;
        }
        edit->setText(text);
    }
    mapper->map(edit);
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
