/*
 * Builds the application icon from every file in the :/icons resource folder, adding each file as
 * one more size.
 */
#include "applicationicon.h"

#include <QDir>
#include <QIcon>

const char applicationId[] = "example.kravelo.Kravelo";

QIcon applicationIcon()
{
    const QDir sizes(QStringLiteral(":/icons"));
    QIcon icon;
    for (const QString &name : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(name));
    return icon;
}
