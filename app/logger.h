/*
 * Declares a QObject logger whose write slot appends timestamped lines to a file chosen at
 * construction.
 */
#ifndef LOGGER_H
#define LOGGER_H

#include <QObject>

class QFile;

class Logger : public QObject
{
    Q_OBJECT

public:
    Logger(QObject *parent, const QString &fileName);
    ~Logger() override;

public slots:
    void write(const QString &value);

private:
    QFile *file;
    bool timestamps;
};

#endif // LOGGER_H
