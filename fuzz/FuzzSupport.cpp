/*
 * Starts the controller once per process in a fresh temporary root and gives harnesses the means
 * to drive and inspect it. control() runs the start on its first call, and the root path set there
 * is what the path and folder helpers build on, so control() or beginInput() has to come before
 * them. After a step, processQueued() delivers pending events, and only then are models, files and
 * signal counts worth comparing.
 */
#include "FuzzSupport.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "controller/TavrelControl.h"
#include "hmi/Multileton.h"
#include "InteractionSim.h"
#include "NifSim.h"

namespace fuzzsupport {

namespace {

// Empty until start() has run; file("/tmp/") would until then name the system's own folder.
QString s_root;

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

CTavrelControl *start()
{
    // mkdtemp writes the folder's name over the X's, so this must be a writable array; it holds
    // the finished path from here on.
    char pattern[] = "/tmp/tavrel-fuzz-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    s_root = QString::fromLocal8Bit(pattern);
    // The folders the head unit has.
    for (const char *folder : {"tmp", "var/cache", "usr/bin/qml_link", "qml_link"})
        QDir(s_root).mkpath(QString::fromLatin1(folder));
    qputenv("TAVREL_ROOT", pattern);
    // Qt reads this when the application object is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The library logs every callback on standard output; libFuzzer reports on standard error.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, 1);
    qInstallMessageHandler(dropMessage);
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    CTavrelControl *c = CMultileton<CTavrelControl>::instance();
    c->startApp(nullptr);
    processQueued();
    return c;
}

} // namespace

CTavrelControl *control()
{
    static CTavrelControl *c = start();
    return c;
}

CTavrelControl *beginInput()
{
    CTavrelControl *c = control();
    // The stand-ins log every call and every message; kept over millions of inputs that would
    // only grow.
    nifsim::clearLog();
    interactionsim::clearSent();
    return c;
}

void processQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Delivers what handlers run by processEvents() posted in turn.
    QCoreApplication::sendPostedEvents();
}

QString root() { return s_root; }

QString file(const char *fixedPath) { return s_root + QString::fromUtf8(fixedPath); }

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QStringList> modelRows(const char *property)
{
    const auto *model = qobject_cast<QAbstractItemModel *>(control()->property(property).value<QObject *>());
    FUZZ_CHECK(model, "%s is no list model", property);
    const QList<int> roles = model->roleNames().keys();
    QList<QStringList> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        // Stops at the first gap in the role numbers: roles 257, 258 and 260 give two cells.
        for (int role = Qt::UserRole + 1; roles.contains(role); ++role)
            cells << model->data(model->index(r, 0), role).toString();
        rows << cells;
    }
    return rows;
}

QStringList entriesOutside(const char *except)
{
    const QString skip = file(except);
    QStringList out;
    QDirIterator it(s_root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // `except` needs its closing slash: with "/tmp/", the second test drops the folder itself,
        // listed as "/tmp", while "/tmp2" stays in.
        if (!path.startsWith(skip) && path + QLatin1Char('/') != skip)
            out << path;
    }
    // The iterator promises no order; sorting lets two listings be compared with ==.
    out.sort();
    return out;
}

bool SignalCounter::watch(const char *name)
{
    const QMetaObject *meta = m_source->metaObject();
    const int slot = metaObject()->indexOfSlot("fired()");
    bool found = false;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A signal with default arguments is one signal: its shorter forms are clones of it.
        if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned) ||
            method.name() != name)
            continue;
        found = true;
        // A second connection would count each emission twice.
        if (m_names.contains(i))
            continue;
        m_names.insert(i, name);
        m_counts.emplace(name, 0);
        connect(m_source, method, this, metaObject()->method(slot));
    }
    return found;
}

// The sender's index is the method index watch() stored as key.
void SignalCounter::fired() { ++m_counts[m_names.value(senderSignalIndex())]; }

int SignalCounter::count(const std::string &name) const
{
    const auto it = m_counts.find(name);
    return it == m_counts.end() ? 0 : it->second;
}

int SignalCounter::since(const Counts &before, const std::string &name) const
{
    const auto it = before.find(name);
    // A name missing from `before` counts as 0 there.
    return count(name) - (it == before.end() ? 0 : it->second);
}

int SignalCounter::since(const Counts &before) const
{
    int n = 0;
    for (const auto &entry : m_counts)
        n += since(before, entry.first);
    return n;
}

std::string SignalCounter::namesSince(const Counts &before) const
{
    std::string out;
    // A count gone from 1 to 3 puts the name in twice.
    for (const auto &entry : m_counts)
        for (int i = since(before, entry.first); i > 0; --i)
            out += entry.first + " ";
    return out;
}

} // namespace fuzzsupport
