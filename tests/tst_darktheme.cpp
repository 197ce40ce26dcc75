/*
 * Checks that the main window's preview keeps a white canvas with black rods under a dark palette
 * or a dark style sheet. Each data row applies one theme, shows a window in a temporary working
 * folder and grabs the preview's viewport and the weight text's place in it. It then restores the
 * theme and folder before it counts pixels.
 */
#include "mainwindow.h"

#include <QtTest>
#include <QApplication>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPalette>
#include <QTemporaryDir>

namespace {
const QString darkStyleSheet = QStringLiteral("QWidget { background-color: #202020; color: #e0e0e0; }");

// Dark window, base and button colours with light text, covering the roles a dark theme recolours.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x20, 0x20, 0x20);
    const QColor text(0xe0, 0xe0, 0xe0);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                     QPalette::Button, QPalette::ToolTipBase})
        palette.setColor(role, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        palette.setColor(role, text);
    return palette;
}
}

// The preview stays a white sheet with black rods under a dark palette or a
// dark style sheet.
class TestDarkTheme : public QObject
{
    Q_OBJECT

private slots:
    void canvasStaysWhite_data();
    void canvasStaysWhite();
};

void TestDarkTheme::canvasStaysWhite_data()
{
    QTest::addColumn<bool>("styleSheet");
    QTest::newRow("dark palette") << false;
    QTest::newRow("dark style sheet") << true;
}

void TestDarkTheme::canvasStaysWhite()
{
    QFETCH(bool, styleSheet);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The window runs with a temporary folder as its working folder, and the previous palette is
    // kept so it can be restored afterwards.
    QDir::setCurrent(dir.path());
    const QPalette previousPalette = QApplication::palette();
    if (styleSheet)
        qApp->setStyleSheet(darkStyleSheet);
    else
        QApplication::setPalette(darkPalette());

    QImage image;
    QColor windowColor;
    QRect weightText;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto view = window.findChild<QGraphicsView *>("graphicsView");
        QVERIFY(view);
        image = view->viewport()->grab().toImage();
        for (QGraphicsItem *item : view->scene()->items()) {
            // If several text items exist, the last one found gives the rectangle.
            if (auto text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
                weightText = view->mapFromScene(text->sceneBoundingRect()).boundingRect();
        }
        // A pixel two in from the window's bottom-left corner samples the window's own background
        // rather than the preview.
        windowColor = window.grab().toImage().pixelColor(2, window.height() - 2);
    }
    qApp->setStyleSheet(QString());
    QApplication::setPalette(previousPalette);
    QDir::setCurrent(QDir::tempPath());

    // KRAVELO_KEEP_PREVIEW names a folder to keep the pictures in, for a look.
    const QString keep = qEnvironmentVariable("KRAVELO_KEEP_PREVIEW");
    if (!keep.isEmpty())
        image.save(QDir(keep).filePath(QString(QTest::currentDataTag()).replace(' ', '-') + ".png"));

    // The theme took hold around the preview.
    QVERIFY2(windowColor.lightness() < 64, qPrintable(windowColor.name()));

    // Only exact white and exact black pixels are counted; anti-aliased greys count as neither.
    int white = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            white += c == QColor(Qt::white);
            black += c == QColor(Qt::black);
        }
    }
    const int all = image.width() * image.height();
    // The blank canvas, the corners among it, is white.
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0),
                                QPoint(0, image.height() - 1),
                                QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(image.pixelColor(corner), QColor(Qt::white));
    // More than 80% of the viewport must be pure white; an 800 by 600 grab, for example, needs
    // over 384000 white pixels.
    QVERIFY2(white > all * 8 / 10, qPrintable(QString("%1 of %2").arg(white).arg(all)));
    // The rods are still black, and the weight text is dark on white.
    QVERIFY(black > 0);
    QVERIFY(!weightText.isEmpty());
    int darkText = 0;
    // Pixels inside the weight text's rectangle with lightness under 64 count as dark; more than
    // 20 shows the text is drawn dark, not in the palette's light text colour.
    for (int y = weightText.top(); y <= weightText.bottom(); ++y) {
        for (int x = weightText.left(); x <= weightText.right(); ++x)
            darkText += image.pixelColor(x, y).lightness() < 64;
    }
    QVERIFY2(darkText > 20, qPrintable(QString::number(darkText)));
}

QTEST_MAIN(TestDarkTheme)
#include "tst_darktheme.moc"
