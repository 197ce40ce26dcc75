#include "logger.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

Logger::Logger(QObject *parent, const QString &fileName)
    : QObject(parent), file(nullptr), timestamps(true)
{
    if (fileName.isEmpty())
        return;

    file = new QFile;
    file->setFileName(fileName);
    // A log that cannot be opened is not an error: its lines are dropped.
    file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

Logger::~Logger()
{
    if (file) {
        file->close();
        delete file;
    }
}

void Logger::write(const QString &value)
{
    // Handing a line to an unopened file would only earn a Qt warning per line.
    if (!file || !file->isOpen())
        return;

    QString line = value + "\n";
    if (timestamps)
        line.prepend(QDateTime::currentDateTime().toString("dd.MM.yyyy hh:mm:ss "));

    // A stream of its own per line, so the line is in the file when write returns.
    QTextStream stream(file);
    stream.setCodec("UTF-8");
    stream << line;
}
