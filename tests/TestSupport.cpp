/*
 * Gives tests a private file tree, event-loop pumping, child processes, output capture and flat
 * text views of list models. Creating a TempRoot redirects TAVREL_ROOT for the whole process, and
 * destroying it puts back the value it found, so overlapping roots must end in reverse order of
 * creation. The waiting helpers process events on the calling thread, so callbacks can run inside
 * them.
 */
#include "TestSupport.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace tavreltest {

// Whether the variable was set is kept apart from its value, because qgetenv returns an empty
// array both for an unset and for an empty variable.
TempRoot::TempRoot()
    : m_previous(qgetenv("TAVREL_ROOT")), m_hadPrevious(qEnvironmentVariableIsSet("TAVREL_ROOT"))
{
    qputenv("TAVREL_ROOT", m_dir.path().toLocal8Bit());
    for (const char *folder : {"tmp", "var/cache", "usr/bin/qml_link", "qml_link"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
}

TempRoot::~TempRoot()
{
    // This runs before the members are destroyed, so the variable has stopped naming the folder by
    // the time QTemporaryDir removes it.
    if (m_hadPrevious)
        qputenv("TAVREL_ROOT", m_previous);
    else
        qunsetenv("TAVREL_ROOT");
}

QString TempRoot::file(const QString &fixedPath) const
{
    // Leading slashes go after one "./", so both "/tmp/x" and "./tmp/x" become "tmp/x" under the
    // root.
    QString rel = fixedPath;
    if (rel.startsWith(QLatin1String("./")))
        rel.remove(0, 2);
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return m_dir.path() + QLatin1Char('/') + rel;
}

void TempRoot::write(const QString &fixedPath, const QByteArray &content) const
{
    const QString path = file(fixedPath);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

QByteArray TempRoot::read(const QString &fixedPath) const
{
    QFile f(file(fixedPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempRoot::exists(const QString &fixedPath) const
{
    return QFileInfo::exists(file(fixedPath));
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // processing events, even with a timeout of 0.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void processQueued()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString testData(const QString &name)
{
    return QStringLiteral(TAVREL_TEST_DATA_DIR "/") + name;
}

QString testBuildFile(const QString &name)
{
    return QStringLiteral(TAVREL_TEST_BUILD_DIR "/") + name;
}

void startBuiltProgram(QProcess &process, const QString &name, const QStringList &arguments)
{
    // With the variable unset the list starts empty and takeFirst() yields the program itself;
    // with "emu -L lib" it yields "emu", and the rest precede the program's path as arguments.
    QStringList command = QString::fromLocal8Bit(qgetenv("TAVREL_EMULATOR")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    command << testBuildFile(name) << arguments;
    process.start(command.takeFirst(), command);
}

QString decodeQrCode(const QImage &image)
{
    // A quiet zone of white around the symbol, as readers expect.
    QImage framed(image.width() + 80, image.height() + 80, QImage::Format_RGB32);
    framed.fill(Qt::white);
    // The temporary painter ends with this statement, so drawing is finished before the image is
    // saved.
    QPainter(&framed).drawImage(40, 40, image);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/code.png");
    if (!framed.save(file))
        return QString();
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!zbar.waitForFinished(20000))
        return QString();
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

std::string printedBy(const std::function<void()> &action)
{
    // Flushing first keeps text buffered before the action out of the capture.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

QStringList modelRows(const QAbstractItemModel *model, const QString &separator, int columns)
{
    if (!model)
        return {QStringLiteral("<not a list model>")};
    if (columns < 0) {
        const QHash<int, QByteArray> roles = model->roleNames();
        columns = 0;
        // Counting stops at the first gap: offsets 1, 2 and 4 from Qt::UserRole give 2 columns.
        while (roles.contains(Qt::UserRole + 1 + columns))
            ++columns;
    }
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << model->data(model->index(r, 0), Qt::UserRole + 1 + c).toString();
        rows << cells.join(separator);
    }
    return rows;
}

QStringList modelRows(const QObject *model, const QString &separator, int columns)
{
    return modelRows(qobject_cast<const QAbstractItemModel *>(model), separator, columns);
}

} // namespace tavreltest
