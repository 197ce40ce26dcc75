#ifndef SCENEEDITORS_H
#define SCENEEDITORS_H

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

// Editor ids in the order in which a draw places them, which is their order
// in the scene.
const int PlacementOrder[10] = {1, 0, 6, 7, 4, 5, 3, 2, 9, 8};

// The preview's editor of this id, found by its place in the scene's order.
inline QLineEdit *sceneEditor(const QGraphicsScene *scene, int id)
{
    int at = 0;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        auto proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
        // An editor's open menu stands in the scene in a proxy of its own.
        if (proxy && qobject_cast<QLineEdit *>(proxy->widget())) {
            if (at < 10 && PlacementOrder[at++] == id)
                return qobject_cast<QLineEdit *>(proxy->widget());
        }
    }
    return nullptr;
}

// The lines of the log file in the current folder without their time stamps;
// a line without its stamp comes back alone, marked malformed.
inline QStringList logLines()
{
    QFile file("KraveloLogs.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    const QRegularExpression stamp("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d ");
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (!stamp.match(line).hasMatch())
            return {"malformed: " + line};
        lines << line.mid(20);
    }
    return lines;
}

// The editors' and arrows' requests among these log lines.
inline QStringList requestLines(const QStringList &lines)
{
    QStringList requests;
    for (const QString &line : lines) {
        if (line.startsWith("Update value signal, id: "))
            requests << line;
    }
    return requests;
}

#endif // SCENEEDITORS_H
