#ifndef VIRTUALDISPLAY_H
#define VIRTUALDISPLAY_H

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// A virtual X server of the test's own, with no window manager. It needs no
// Qt application, so a test can start it before it makes one on it.
class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    ~VirtualDisplay() { stop(); }

    // Starts Xvfb on the first free display and waits until it accepts
    // clients. Answers why it could not, or an empty text.
    QString start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return "cannot make a pipe";
        // The server takes the first free display itself and writes its
        // number to the pipe once it accepts clients. Without -noreset it
        // would reset when the check below disconnects, and could refuse the
        // next client meanwhile. The arguments are made before the fork: the
        // child of a process with threads may only call what is safe there.
        const std::string fd = std::to_string(fds[1]);
        const char *const arguments[] = {"Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0",
                                         "1600x1000x24", "-nolisten", "tcp", nullptr};
        pid = fork();
        if (pid < 0)
            return "cannot fork";
        if (pid == 0) {
            close(fds[0]);
            execvp(arguments[0], const_cast<char *const *>(arguments));
            _exit(127);
        }
        close(fds[1]);
        QByteArray number;
        pollfd wait = {fds[0], POLLIN, 0};
        while (!number.endsWith('\n') && poll(&wait, 1, 10000) > 0) {
            char buffer[16];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            number.append(buffer, int(n));
        }
        close(fds[0]);
        bool isNumber = false;
        const int n = number.trimmed().toInt(&isNumber);
        if (!number.endsWith('\n') || !isNumber || n < 0) {
            stop();
            return QString("Xvfb wrote no display number within 10 s (got \"%1\")").arg(QString(number));
        }
        name = QString(":%1").arg(n);
        if (!accepts(n)) {
            stop();
            return "cannot connect to Xvfb on display " + name;
        }
        return {};
    }

    void stop()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
    }

    // ":N", once started.
    QString display() const { return name; }

private:
    // Whether the server's local socket takes a connection.
    static bool accepts(int number)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", number);
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        close(fd);
        return connected;
    }

    pid_t pid = -1;
    QString name;
};

#endif // VIRTUALDISPLAY_H
