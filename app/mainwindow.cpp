/*
 * Runs the main window. The preview painter reports each edited quantity through
 * signalUpdateValue, and the slot passes it to the value handler. The slot then answers the
 * returned status with a log line or an error box, brings the rod-count spin boxes and the preview
 * scale in line with the mesh, and rebuilds the scene. The arrow buttons send counts through that
 * same slot, while typed counts skip the handler and go straight to the mesh. The mesh is the
 * state everything shares: the painter, the value handler and its limits object all hold its
 * address, and the Logger records each step and the mesh after every change.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "logger.h"
#include "numbertext.h"
#include "zelvralimitations.h"

#include <QFileDialog>
#include <QGraphicsScene>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui::MainWindow),
      scene(nullptr),
      mesh(),
      painter(&mesh),
      pdfGenerator(),
      valueHandler(&mesh, QSharedPointer<ZelvraLimitations>::create(&mesh)),
      validationMessages(),
      logger(new Logger(this, "KraveloLogs.txt")),
      leaveWatcher(&painter)
{
    // Creates the widgets and connects the on_<object>_<signal> slots by name; the ui-> members
    // can only be used after this call.
    ui->setupUi(this);
    scene = new QGraphicsScene(this);
    ui->graphicsView->setScene(scene);
    // The painter draws into this scene, so it has to be set before the first draw below.
    painter.setScene(scene);
    // Tells the Painter when the user leaves one of its editors.
    leaveWatcher.install(ui->graphicsView);

    // 7 and 15 are the default mesh's rod counts. The horizontal box holds the longitudinal count
    // and the vertical box the transverse count. setValue does not emit editingFinished, so the
    // mesh is not touched here.
    ui->spinBoxHorizontalRods->setValue(7);
    ui->spinBoxVeriticalRods->setValue(15);

    painter.draw();
    redraw();

    ui->labelAboutMe->setText(
        "Aplikacja dla grupy firm Zelvra, autor: Jan Przykładowy (jan@kravelo.example), "
        "do pobrania na www.zelvra.example");
    ui->labelAboutMe->setAlignment(Qt::AlignHCenter);

    // The string form is resolved at run time: a renamed or retyped signal or slot only fails with
    // a warning when connecting, not at compile time.
    connect(&painter, SIGNAL(signalUpdateValue(Id_length, double)),
            this, SLOT(slot_signalUpdateValue(Id_length, double)));

    setupIcons();

    logger->write("Start appliction");
    // Column header for the mesh lines that follow, in the order Mesh::toString prints them.
    logger->write("[length] [spacing] [h tenon] [v tenon] [diametr] [nbr rods] [saved tenon] [weight]");
    logger->write(mesh.toString());
}

MainWindow::~MainWindow()
{
    // ui is not a QObject child, so the window deletes it by hand.
    delete ui;
    // The Logger is also a Qt child of the window; deleting it here takes it
    // out of the children, so the base class does not delete it again.
    logger.reset();
}

void MainWindow::setupIcons()
{
    const QPixmap up(":/pictures/up48.png");
    const QPixmap down(":/pictures/down48.png");
    const QPixmap left(":/pictures/left48.png");
    const QPixmap right(":/pictures/right48.png");
    const QPixmap pdf(":/pictures/pdf.png");

    ui->button_horizontal_up->setIcon(QIcon(up));
    // All four arrow buttons get the same fixed 70 × 50 size.
    ui->button_horizontal_up->setFixedSize(70, 50);
    ui->button_horizontal_down->setIcon(QIcon(down));
    ui->button_horizontal_down->setFixedSize(70, 50);
    ui->button_veritical_left->setIcon(QIcon(left));
    ui->button_veritical_left->setFixedSize(70, 50);
    ui->button_veritical_right->setIcon(QIcon(right));
    ui->button_veritical_right->setFixedSize(70, 50);
    ui->pushButtonSaveAsPdf->setIcon(QIcon(pdf));
}

// The logo item and the editors' proxies outlive a redraw, so they are taken
// off the scene before it is cleared.
void MainWindow::redraw()
{
    painter.detachEditors();
    painter.detachLogo();
    scene->clear();
    painter.draw();
    ui->graphicsView->viewport()->update();
}

void MainWindow::slot_signalUpdateValue(Id_length id, double value)
{
    // The id is logged by its number in Id_length; for example, 10 is the longitudinal count.
    logger->write("Update value signal, id: " + QString::number(int(id)) + " value: " + numberText(value));

    switch (valueHandler.handle(id, value)) {
    // Either the limits rejected the value, or a diameter change could not cut a thick mesh down
    // to thin size. In both cases the mesh is left as it was.
    case OutOfTheScope:
        logger->write("Handler status: OutOfTheScope");
        QMessageBox::critical(this, QObject::tr("Error"),
                              QObject::tr("Wartość poza zakresem produkcji Zelvra! "),
                              QMessageBox::Ok, QMessageBox::NoButton);
        break;
    // The mesh refused the value. An id with no message text, such as IdNone, only logs the
    // status.
    case ValueNotChanged: {
        logger->write("Handler status: ValueNotChanged");
        const QString message = validationMessages.message(id);
        if (!message.isEmpty()) {
            logger->write("Error msg: " + message);
            QMessageBox::critical(this, QObject::tr("Error"), message,
                                  QMessageBox::Ok, QMessageBox::NoButton);
        }
        break;
    }
    case ValueChanged:
        logger->write("Handler status: ValueChanged");
        logger->write(mesh.toString());
        // Spin boxes and scale are updated first. The overhang clamp then runs, and it can move
        // the saved longitudinal overhang after the change.
        syncAfterChange(id);
        valueHandler.clampLongOverhang();
        break;
    case ValueSame:
        // ValueSame is not logged, but it still reaches the redraw below.
        break;
    }

    // Every status ends here, so the preview is rebuilt from the mesh whatever value the editor
    // held.
    redraw();
}

// A changed length, width, spacing or diameter can drop rods; a changed
// length, width or diameter changes the preview's scale.
void MainWindow::syncAfterChange(Id_length id)
{
    switch (id) {
    case IdLength:
    case IdWidth:
    case IdSpacingLong:
    case IdSpacingTrans:
    case IdDiameterLong:
    case IdDiameterTrans:
        // setValue does not emit editingFinished, so these updates do not feed back through
        // applyTypedCount. Example: a transverse spacing of 200 on the default mesh leaves 12
        // transverse rods, which the vertical box then shows.
        ui->spinBoxVeriticalRods->setValue(mesh.rodsTrans().size());
        ui->spinBoxHorizontalRods->setValue(mesh.rodsLong().size());
        break;
    // Overhang and count ids need neither update: an overhang moves no rod, and the count callers
    // set their own spin box.
    default:
        return;
    }

    if (id == IdLength || id == IdWidth || id == IdDiameterLong || id == IdDiameterTrans) {
        painter.updateScale();
        logger->write("Painter scale updated");
    }
}

void MainWindow::on_button_horizontal_up_clicked()
{
    logger->write("Horizontal up clicked");
    // Goes through the limits and ValueHandler::changeCount. Example: 7 rods at spacing 150 with a
    // fixed overhang of 50 on a 1200 width ask for 8; since 1100 ≤ 1200, the rod is added.
    slot_signalUpdateValue(IdCountLong, ui->spinBoxHorizontalRods->value() + 1);
    // Resetting the box from the mesh means a refused or out-of-range step never leaves the
    // requested number showing.
    ui->spinBoxHorizontalRods->setValue(mesh.rodsLong().size());
}

void MainWindow::on_button_horizontal_down_clicked()
{
    logger->write("Horizontal down clicked");
    slot_signalUpdateValue(IdCountLong, ui->spinBoxHorizontalRods->value() - 1);
    ui->spinBoxHorizontalRods->setValue(mesh.rodsLong().size());
}

void MainWindow::on_button_veritical_left_clicked()
{
    logger->write("Veritical left clicked");
    // Left removes a transverse rod and right adds one; the vertical box tracks the transverse
    // rods.
    slot_signalUpdateValue(IdCountTrans, ui->spinBoxVeriticalRods->value() - 1);
    ui->spinBoxVeriticalRods->setValue(mesh.rodsTrans().size());
}

void MainWindow::on_button_veritical_right_clicked()
{
    logger->write("Veritical right clicked");
    slot_signalUpdateValue(IdCountTrans, ui->spinBoxVeriticalRods->value() + 1);
    ui->spinBoxVeriticalRods->setValue(mesh.rodsTrans().size());
}

void MainWindow::on_spinBoxHorizontalRods_editingFinished()
{
    // Member-function pointers let one routine serve both directions.
    applyTypedCount(ui->spinBoxHorizontalRods, "Horizontal rods manual value:", mesh.rodsLong(),
                    &Mesh::removeLastLong, &Mesh::addLong);
}

void MainWindow::on_spinBoxVeriticalRods_editingFinished()
{
    applyTypedCount(ui->spinBoxVeriticalRods, "Veritical rods manual value:", mesh.rodsTrans(),
                    &Mesh::removeLastTrans, &Mesh::addTrans);
}

// A typed count bypasses the production limits: rods are removed down to it,
// or added for as long as the mesh takes them (it refuses a rod that does not
// fit).
void MainWindow::applyTypedCount(QSpinBox *spinBox, const QString &logText,
                                 const QVector<Rod> &rods, void (Mesh::*removeLast)(),
                                 bool (Mesh::*add)(const Rod &))
{
    // The spin box has already bounded n to its own range.
    const int n = spinBox->value();
    logger->write(logText + QString::number(n));
    // An unchanged count only logs the request and returns without a redraw.
    if (n == rods.size())
        return;

    // rods refers to the mesh's own vector, so its size follows each removal and addition.
    while (rods.size() > n)
        (mesh.*removeLast)();
    while (rods.size() < n) {
        // Each new rod copies the first one. With width 1200, spacing 150 and a fixed overhang of
        // 50, typing 10 longitudinal rods stops at 8, because a 9th would need 1250.
        if (!(mesh.*add)(rods.first()))
            break;
    }

    // The box shows the count actually reached, which can be below n.
    spinBox->setValue(rods.size());
    // Changing the count shifts the derived overhang, so the clamp runs here just as after a
    // handled change.
    valueHandler.clampLongOverhang();
    redraw();
    logger->write(mesh.toString());
}

// Diameters, size, spacings, transverse then longitudinal overhangs, weight.
QString MainWindow::defaultPdfName() const
{
    // The first rods carry the diameters and lengths. For the default mesh the name is
    // ∅6x6-2400x1200-150x150-50x250-50x250-7.73.
    const Rod &rodLong = mesh.rodsLong().first();
    const Rod &rodTrans = mesh.rodsTrans().first();
    return "∅" + numberText(rodLong.diameter()) + "x" + numberText(rodTrans.diameter())
            + "-" + numberText(rodLong.length()) + "x" + numberText(rodTrans.length())
            + "-" + numberText(mesh.spacingLong()) + "x" + numberText(mesh.spacingTrans())
            + "-" + numberText(mesh.overhangTrans1()) + "x" + numberText(mesh.overhangTrans2())
            + "-" + numberText(mesh.overhangLong1()) + "x" + numberText(mesh.overhangLong2())
            + "-" + numberText(mesh.weight());
}

void MainWindow::on_pushButtonSaveAsPdf_clicked()
{
    logger->write("Save as PDF clicked");

    const QString fileName = QFileDialog::getSaveFileName(this, tr("Zapisz siatkę jako"),
                                                          defaultPdfName(), tr("Images (*.pdf)"));
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty())
        return;

    // The name is used as the dialog gave it: no extension is added.
    QString reason;
    // On failure, reason may carry the cause, but it can also come back empty.
    if (!pdfGenerator.savePdf(&mesh, fileName, &reason)) {
        const QString message = tr("Nie można zapisać pliku PDF: ") + fileName;
        logger->write("Error msg: " + message);
        // The system's own words for the cause, where it is known.
        QMessageBox::critical(this, QObject::tr("Error"),
                              reason.isEmpty() ? message : message + "\n" + reason,
                              QMessageBox::Ok, QMessageBox::NoButton);
    }
}

// A fixed text: it does not follow the limits object or the current mesh.
void MainWindow::on_pushButtonLimitations_clicked()
{
    const QString text = QString("Siatki cienkie: ")
            + "\nŚrednica prętów [mm]: 2,4 - 4,9"
            + "\nDługość [mm]: 1000 - 3000"
            + "\nSzerokość [mm]: 400 - 1200"
            + "\nRozstaw prętów wzdłużnych [mm]: 100, 150, 200, 300"
            + "\nRozstaw prętów poprzecznych : dowolny"
            + "\nWypust wzdłużny po jednej ze stron :"
            + "\n   - dla długości [0-2800] [mm]: 0 - 200"
            + "\n   - dla długości [2801-3000] [mm]: 100 - 200"
            + "\n\nSiatki grube:"
            + "\nŚrednica prętów [mm] (różnica max:2): 5, 6, 8, 10"
            + "\nDługość [mm]: 1000 - 6000"
            + "\nSzerokość [mm]: 400 - 2400"
            + "\nRozstaw prętów wzdłużnych [mm]: 100, 150, 200, 300"
            + "\nRozstaw prętów poprzecznych : dowolny"
            + "\nWypust wzdłużny po jednej ze stron [mm]: 0 - 250";

    QMessageBox::information(this, tr("Zakres produkcji Zelvra"), text,
                             QMessageBox::Ok, QMessageBox::NoButton);
}
