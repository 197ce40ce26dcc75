// Makes the README's two pictures offscreen with the program's own code: the
// main window as it opens, and the default mesh's drawing sheet rendered
// from its PDF by pdftoppm:   kravelo-screenshots [folder]
// writes window.png and sheet.png, by default into "desktop/screenshots".

#include "mainwindow.h"
#include "mesh.h"
#include "pdfgenerator.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QStringList arguments = application.arguments();
    const QDir folder(QDir(arguments.size() > 1 ? arguments.at(1)
                                                : QStringLiteral("desktop/screenshots"))
                          .absolutePath());
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot create " << folder.path() << '\n';
        return 1;
    }

    // The window writes its log into the current folder; keep it out of the
    // checkout.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) {
        QTextStream(stderr) << "cannot make a temporary folder\n";
        return 1;
    }

    bool ok = true;
    {
        MainWindow window;
        window.show();
        QApplication::processEvents();
        const QString path = folder.filePath(QStringLiteral("window.png"));
        if (!window.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            ok = false;
        }
    }

    Mesh mesh;
    PdfGenerator generator;
    const QString pdf = work.filePath(QStringLiteral("sheet.pdf"));
    if (!generator.savePdf(&mesh, pdf)) {
        QTextStream(stderr) << "cannot write " << pdf << '\n';
        return 1;
    }
    const QStringList render = {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                QStringLiteral("-singlefile"), pdf,
                                folder.filePath(QStringLiteral("sheet"))};
    if (QProcess::execute(QStringLiteral("pdftoppm"), render) != 0) {
        QTextStream(stderr) << "pdftoppm could not render " << pdf << '\n';
        ok = false;
    }
    return ok ? 0 : 1;
}
