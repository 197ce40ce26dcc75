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
    // Emptied at each start (O_TRUNC), then every line goes to the end of the
    // file (O_APPEND), so a second program writing to the same log in the same
    // folder adds its lines between ours and overwrites none. Unbuffered:
    // each line reaches the file in one write, whole.
    // A log that cannot be opened is not an error: its lines are dropped.
    file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate | QIODevice::Text
               | QIODevice::Unbuffered);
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

    // A stream of its own per line: it hands the whole line to the
    // unbuffered file in one write when it goes.
    QTextStream stream(file);
    stream.setCodec("UTF-8");
    stream << line;
}
