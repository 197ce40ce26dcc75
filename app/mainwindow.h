/*
 * Declares the main window, which owns the mesh by value along with the painter, PDF generator,
 * value handler and messages that work on it. The generated form's setupUi connects the slots
 * named on_<object>_<signal>. Members are built in declaration order, so the mesh exists before
 * the painter and the value handler receive its address.
 */
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "editorleavewatcher.h"
#include "idlength.h"
#include "mesh.h"
#include "painter.h"
#include "pdfgenerator.h"
#include "validationmessages.h"
#include "valuehandler.h"

#include <QMainWindow>
#include <QSharedPointer>

class Logger;
class QGraphicsScene;
class QSpinBox;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private slots:
    void slot_signalUpdateValue(Id_length id, double value);
    void on_button_horizontal_up_clicked();
    void on_button_horizontal_down_clicked();
    void on_button_veritical_left_clicked();
    void on_button_veritical_right_clicked();
    void on_spinBoxHorizontalRods_editingFinished();
    void on_spinBoxVeriticalRods_editingFinished();
    void on_pushButtonSaveAsPdf_clicked();
    void on_pushButtonLimitations_clicked();

private:
    void setupIcons();
    void redraw();
    void syncAfterChange(Id_length id);
    // The member-function pointers choose the direction's vector, its removal and its addition.
    void applyTypedCount(QSpinBox *spinBox, const QString &logText, const QVector<Rod> &rods,
                         void (Mesh::*removeLast)(), bool (Mesh::*add)(const Rod &));
    QString defaultPdfName() const;

    Ui::MainWindow *ui;
    QGraphicsScene *scene;
    Mesh mesh;
    Painter painter;
    PdfGenerator pdfGenerator;
    ValueHandler valueHandler;
    ValidationMessages validationMessages;
    // A shared pointer, although the window is also the Logger's Qt parent; the destructor resets
    // it before the base class runs.
    QSharedPointer<Logger> logger;
    // Last, so that it goes before the Painter it reports to.
    EditorLeaveWatcher leaveWatcher;
};

#endif // MAINWINDOW_H
