#ifndef FULLDISK_H
#define FULLDISK_H

// A real file system that runs out of room: a 128 KiB tmpfs mounted on a
// temporary folder, holding a small valid PDF "old.pdf", then filled up by
// a file "filler". Mounting needs root; where it cannot be done, why() says
// why. It is unmounted when the object goes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

class FullDisk
{
public:
    // Leaves about `room` bytes free once it is filled.
    explicit FullDisk(qint64 room = 0)
    {
        if (!here.isValid()) {
            reason = "no temporary folder: " + here.errorString();
            return;
        }
#ifdef Q_OS_LINUX
        if (::mount("tmpfs", QFile::encodeName(here.path()).constData(), "tmpfs", 0,
                    "size=128k") != 0) {
            reason = QString("cannot mount a tmpfs (needs root): ") + std::strerror(errno);
            return;
        }
        mounted = true;
#else
        reason = "a tmpfs is mounted on Linux only";
        return;
#endif
        oldBytes = smallPdf();
        QFile old(filePath("old.pdf"));
        if (!old.open(QIODevice::WriteOnly) || old.write(oldBytes) != oldBytes.size()) {
            reason = "cannot write old.pdf: " + old.errorString();
            return;
        }
        old.close();
        if (!fill(room))
            reason = "cannot fill the tmpfs";
    }

    ~FullDisk()
    {
#ifdef Q_OS_LINUX
        if (mounted && ::umount(QFile::encodeName(here.path()).constData()) != 0)
            ::umount2(QFile::encodeName(here.path()).constData(), MNT_DETACH);
#endif
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Empty when the disk is ready.
    QString why() const { return reason; }
    QString path() const { return here.path(); }
    QString filePath(const QString &name) const { return here.filePath(name); }
    QStringList entries() const
    {
        return QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                           | QDir::NoDotAndDotDot);
    }
    QByteArray oldPdf() const { return oldBytes; }

private:
    static QByteArray smallPdf()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("small.pdf");
        {
            QPdfWriter writer(name);
            QPainter painter(&writer);
            painter.drawLine(0, 0, 1000, 1000);
        }
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes until the disk refuses, then gives back `room` bytes.
    bool fill(qint64 room)
    {
        QFile filler(filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        const qint64 size = filler.size();
        return size > room && filler.resize(size - room);
    }

    QTemporaryDir here;
    QString reason;
    QByteArray oldBytes;
    bool mounted = false;
};

#endif // FULLDISK_H
