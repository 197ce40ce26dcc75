/*
 * Exercises Logger by writing through its single slot and reading the log file back from disk,
 * with each test running in a fresh temporary current folder that init sets and cleanup leaves.
 * readLog, splitLines and messagesOf turn the file into lines and strip the 20-character
 * "dd.MM.yyyy hh:mm:ss " stamp matched by stampPattern, marking unstamped lines so that a torn
 * line shows in a comparison. The tests cover UTF-8 output without BOM or CR, lines already on
 * disk after each write, a new logger emptying the file, two loggers and two processes appending
 * whole lines, and silence for an empty or unopenable name. main also serves as the writer program
 * that twoProcessesOnOneFile starts from this same binary.
 */
#include "logger.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writeIsTheOneSlot();
    void writesStampedUtf8Lines();
    void stampsWithDayMonthYearAnd24Hours();
    void emptyMessageGivesStampOnly();
    void secondLoggerEmptiesTheFile();
    void twoLoggersOnOneFile();
    void twoProcessesOnOneFile();
    void emptyNameTouchesNoFile();
    void unopenableFileLosesLinesSilently();

private:
    static QByteArray readLog(const QString &fileName = logName);
    static QList<QByteArray> splitLines(const QByteArray &bytes);
    static QStringList messagesOf(const QByteArray &bytes);

    static const QString logName;
    QTemporaryDir *dir = nullptr;
    QString previousDir;
};

const QString TestLogger::logName = QStringLiteral("KraveloLogs.txt");

// The stamp that heads every line: "dd.MM.yyyy hh:mm:ss ".
static const QRegularExpression stampPattern(
    QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4}) (\\d{2}):(\\d{2}):(\\d{2}) "));

void TestLogger::init()
{
    // Loggers here are given the bare logName, so the file lands in the current folder; switching
    // to a new temporary folder gives each test an empty one.
    previousDir = QDir::currentPath();
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
}

void TestLogger::cleanup()
{
    // The old folder is restored before the temporary one is deleted, so the process is never left
    // in a removed folder.
    QDir::setCurrent(previousDir);
    delete dir;
    dir = nullptr;
}

QByteArray TestLogger::readLog(const QString &fileName)
{
    QFile file(fileName);
    // An unopenable or absent file reads as empty.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QList<QByteArray> TestLogger::splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A final newline leaves one empty piece, which is dropped: "a\nb\n" gives two lines, while a
    // blank line in the middle stays.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The messages of the lines, each without its stamp; a line without one
// stays whole, marked, so that a comparison shows it.
QStringList TestLogger::messagesOf(const QByteArray &bytes)
{
    QStringList messages;
    for (const QByteArray &lineBytes : splitLines(bytes)) {
        const QString line = QString::fromUtf8(lineBytes);
        const QRegularExpressionMatch stamp = stampPattern.match(line);
        messages << (stamp.hasMatch() ? line.mid(stamp.capturedLength()) : "no stamp: " + line);
    }
    return messages;
}

void TestLogger::writeIsTheOneSlot()
{
    const QMetaObject &meta = Logger::staticMetaObject;
    QCOMPARE(meta.className(), "Logger");
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    // methodCount minus methodOffset counts only what Logger itself declares, so write must be its
    // one method: a public slot with the parameter named value. The last three checks require that
    // it declares no properties, enums or class info.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 1);
    const QMetaMethod write = meta.method(meta.methodOffset());
    QCOMPARE(write.methodSignature(), QByteArray("write(QString)"));
    QCOMPARE(write.methodType(), QMetaMethod::Slot);
    QCOMPARE(write.access(), QMetaMethod::Public);
    QCOMPARE(write.parameterNames(), QList<QByteArray>{"value"});
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.enumeratorCount(), meta.enumeratorOffset());
    QCOMPARE(meta.classInfoCount(), meta.classInfoOffset());

    // Being a slot, it can be invoked by name.
    Logger logger(nullptr, logName);
    // The log line ends with the message after the stamp's trailing space.
    QVERIFY(QMetaObject::invokeMethod(&logger, "write", Q_ARG(QString, "by name")));
    QVERIFY(readLog().endsWith(" by name\n"));
}

void TestLogger::writesStampedUtf8Lines()
{
    const QStringList messages = {
        QStringLiteral("Start appliction"),
        QStringLiteral("[length] [spacing] [h tenon] [v tenon] [diametr] [nbr rods] [saved tenon] [weight]"),
        QStringLiteral("[2400x1200] [150x150] [50x250] [50x250] [6x6] [7x15] [1x1] [7.73]"),
        QStringLiteral("Error msg: Zażółć gęślą jaźń ĄĘŁŃÓŚŹŻĆ"),
    };

    Logger logger(nullptr, logName);
    for (const QString &message : messages)
        logger.write(message);

    // Read while the logger still lives: every line must already be on disk.
    const QByteArray bytes = readLog();
    // No byte order mark, no carriage return, and a final newline.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));

    const QList<QByteArray> lines = splitLines(bytes);
    QCOMPARE(lines.size(), messages.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i));
        const QRegularExpressionMatch stamp = stampPattern.match(line);
        QVERIFY2(stamp.hasMatch(), lines.at(i).constData());
        QCOMPARE(line.mid(stamp.capturedLength()), messages.at(i));
        // Compared a second time as raw bytes against the UTF-8 form of the message.
        QCOMPARE(lines.at(i).mid(stamp.capturedLength()), messages.at(i).toUtf8());
    }

    // Eighteen Polish letters, each two bytes in UTF-8.
    const QString polish = messages.last();
    // The stamp is ASCII, so skipping 20 bytes skips it; the rest is one byte per character plus
    // one extra byte for each Polish letter.
    const QByteArray written = lines.last().mid(20);
    QCOMPARE(written.size(), polish.size() + 18);
    QVERIFY(written.contains("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"));
}

void TestLogger::stampsWithDayMonthYearAnd24Hours()
{
    Logger logger(nullptr, logName);
    const QDateTime before = QDateTime::currentDateTime();
    logger.write(QStringLiteral("Save as PDF clicked"));
    const QDateTime after = QDateTime::currentDateTime();

    const QString line = QString::fromUtf8(readLog());
    const QRegularExpressionMatch stamp = stampPattern.match(line);
    QVERIFY(stamp.hasMatch());
    // Groups 3, 2 and 1 are year, month and day, the reverse of their order in the stamp.
    const QDateTime written(QDate(stamp.captured(3).toInt(), stamp.captured(2).toInt(),
                                  stamp.captured(1).toInt()),
                            QTime(stamp.captured(4).toInt(), stamp.captured(5).toInt(),
                                  stamp.captured(6).toInt()));
    QVERIFY(written.isValid());
    // The stamp has whole seconds only; a 12-hour clock would put it hours off.
    QVERIFY(written >= before.addMSecs(-before.time().msec()));
    QVERIFY(written <= after);
    // Rebuilding the line from the parsed time checks the zero padding, the single space and
    // exactly one newline at the end.
    QCOMPARE(line, written.toString("dd.MM.yyyy hh:mm:ss ") + "Save as PDF clicked\n");
}

void TestLogger::emptyMessageGivesStampOnly()
{
    Logger logger(nullptr, logName);
    // A null and an empty message each give a 20-byte line: the stamp with its trailing space and
    // nothing after it.
    logger.write(QString());
    logger.write(QString(""));

    const QList<QByteArray> lines = splitLines(readLog());
    QCOMPARE(lines.size(), 2);
    for (const QByteArray &line : lines) {
        QCOMPARE(line.size(), 20);
        QVERIFY(stampPattern.match(QString::fromUtf8(line)).hasMatch());
        QVERIFY(line.endsWith(' '));
    }
}

void TestLogger::secondLoggerEmptiesTheFile()
{
    {
        // The inner scope ends the first logger before the second one opens the file.
        Logger first(nullptr, logName);
        first.write(QStringLiteral("first run"));
        first.write(QStringLiteral("first run again"));
    }
    QCOMPARE(splitLines(readLog()).size(), 2);

    Logger second(nullptr, logName);
    // Construction alone empties the file, before any write.
    QCOMPARE(QFileInfo(logName).size(), 0);
    second.write(QStringLiteral("second run"));

    const QList<QByteArray> lines = splitLines(readLog());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(" second run"));
}

// Two windows in one folder: each line goes to the end of the file, whole,
// and none overwrites another.
void TestLogger::twoLoggersOnOneFile()
{
    Logger first(nullptr, logName);
    first.write(QStringLiteral("first start, gone with the second start"));
    // Opening the second logger empties the file while the first still holds it open.
    Logger second(nullptr, logName);
    QCOMPARE(QFileInfo(logName).size(), 0);

    QStringList messages;
    for (int i = 0; i < 20; ++i) {
        // Lines of different lengths, so that an overwrite shows.
        messages << QString("first %1").arg(i) << QString("second %1 Zażółć gęślą jaźń").arg(i);
        // The two loggers alternate, so the expected order shows that each write goes to the
        // file's current end, not to a position a logger remembers.
        first.write(messages.at(messages.size() - 2));
        second.write(messages.last());
    }

    QCOMPARE(messagesOf(readLog()), messages);
}

namespace {
// Lines per writer process; many short writes raise the chance that the two processes' writes
// meet.
const int processLines = 2000;

QString processLine(int process, int i)
{
    return QString("process %1 line %2 Zażółć gęślą jaźń").arg(process).arg(i);
}

// The program run as a writer: opens the log, says "ready", waits for a line
// on its input, then writes its lines as fast as it can.
int writeAsProcess(const QString &fileName, int process)
{
    // The log is opened before "ready" is sent, so once the parent reads it, this process has
    // already emptied the file and will not empty it during the other's writes.
    Logger logger(nullptr, fileName);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char go[16];
    // End of input without a go line ends the process with exit code 1, which the parent's
    // exit-code check catches.
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    for (int i = 0; i < processLines; ++i)
        logger.write(processLine(process, i));
    return 0;
}
}

// Two programs on one log, writing at the same time: every line of both is
// there, whole and stamped, each program's in its own order.
void TestLogger::twoProcessesOnOneFile()
{
    const QString fileName = dir->filePath(logName);
    QProcess processes[2];
    for (int p = 0; p < 2; ++p) {
        // Starts this test binary itself in writer mode, which main handles before any test runs.
        processes[p].start(QCoreApplication::applicationFilePath(),
                           {"--write-log", fileName, QString::number(p)});
        QVERIFY(processes[p].waitForStarted());
        // The second one opens, and so empties, the log after the first.
        QVERIFY(processes[p].waitForReadyRead(10000));
        QCOMPARE(processes[p].readLine(), QByteArray("ready\n"));
    }
    // Go is sent only after both processes are ready, so their two write phases overlap.
    for (QProcess &process : processes)
        process.write("go\n");
    for (QProcess &process : processes) {
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
    }

    const QStringList messages = messagesOf(readLog(fileName));
    QCOMPARE(messages.size(), 2 * processLines);
    int next[2] = {0, 0};
    // Each message is assigned to a process by its prefix and must be that process's next expected
    // line, so a lost, reordered or broken line fails here.
    for (const QString &message : messages) {
        const int p = message.startsWith("process 1 ") ? 1 : 0;
        QCOMPARE(message, processLine(p, next[p]++));
    }
    QCOMPARE(next[0], processLines);
    QCOMPARE(next[1], processLines);
}

void TestLogger::emptyNameTouchesNoFile()
{
    {
        Logger logger(nullptr, QString());
        logger.write(QStringLiteral("nowhere"));
    }
    // The folder must hold nothing afterwards, not even an empty file.
    QVERIFY(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

static QStringList capturedMessages;

static void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages << message;
}

void TestLogger::unopenableFileLosesLinesSilently()
{
    // The folder in this path does not exist, so the file cannot be opened.
    const QString path = dir->filePath(QStringLiteral("missing/KraveloLogs.txt"));
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    {
        // The logger is owned by parent and deleted with it at the end of the scope, while the
        // capturing handler is still installed.
        QObject parent;
        Logger *logger = new Logger(&parent, path);
        logger->write(QStringLiteral("lost"));
        logger->write(QStringLiteral("Zażółć"));
    }
    // The previous handler is put back before the checks, so test output goes through it again.
    qInstallMessageHandler(previous);

    // Any Qt message from opening, writing or destroying fails the test and is shown.
    QVERIFY2(capturedMessages.isEmpty(), qPrintable(capturedMessages.join('\n')));
    QVERIFY(!QFileInfo::exists(path));
    // Neither the file nor its folder is created.
    QVERIFY(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exactly three arguments after the program name select writer mode; otherwise the binary runs
    // the tests with the usual test arguments.
    if (argc == 4 && std::strcmp(argv[1], "--write-log") == 0)
        return writeAsProcess(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    TestLogger test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_logger.moc"
