// tavrel-qml-api: writes or checks docs/QML_API.md, the QML reference of the controller.
//
//   tavrel-qml-api --library PATH --source DIR (--write FILE | --check FILE)
//
// It loads the library as the HMI host does (dlopen, CreateAppControl on a QML engine's root
// context), reads every member of the published controller from its meta-object and every QML
// type the library registers, takes each member's description from the rooms' tables
// (DIR/tavrelControl/<room>/QmlApi.md, the rooms in the order DIR/docs/ARCHITECTURE.md names
// them) and makes the reference. --write writes it, only when every member has its row and
// every row its member; --check compares it with FILE and names each difference.
// Exit status: 0 agreed (or written), 1 a difference, 2 the library or the files could not be
// read.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlprivate.h>

#include <cstdio>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "ControlLoader.h"
#include "Reference.h"

namespace {

// A QML type registration, as it passed on its way to the QML engine.
struct Registration {
    int kind = 0;
    const void *callerBase = nullptr;   // the loaded object that made it
    QString name;
    QString module;
    int major = 0;
    int minor = 0;
    const QMetaObject *metaObject = nullptr;
};

std::vector<Registration> &registrations()
{
    static std::vector<Registration> all;
    return all;
}

const void *objectBase(const void *address)
{
    Dl_info info;
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

} // namespace

// Every QML type registration a library makes (qmlRegisterType and its kin end in this call of
// the QML engine) comes here first: this program exports the function, so that a library's call
// finds it before the engine's own. Each is noted with the object that made it, then handed on.
namespace QQmlPrivate {
int qmlregister(RegistrationType type, void *data)
{
    using Register = int (*)(RegistrationType, void *);
    static const Register engine =
        reinterpret_cast<Register>(dlsym(RTLD_NEXT, "_ZN11QQmlPrivate11qmlregisterENS_16RegistrationTypeEPv"));
    Registration r;
    r.kind = type;
    r.callerBase = objectBase(__builtin_return_address(0));
    if (type == TypeRegistration && data) {
        const auto *t = static_cast<const RegisterType *>(data);
        r.name = QString::fromUtf8(t->elementName);
        r.module = QString::fromUtf8(t->uri);
        r.major = t->versionMajor;
        r.minor = t->versionMinor;
        r.metaObject = t->metaObject;
    }
    registrations().push_back(r);
    return engine ? engine(type, data) : -1;
}
} // namespace QQmlPrivate

namespace {

// The members QML sees that the library's own classes declare, base class first: the classes
// of the meta-object's chain whose meta-object lies in the library (Qt's and the HMI
// framework's own classes lie elsewhere). Private methods are left out, as QML leaves them.
QVector<qmlapi::Member> ownMembers(const QMetaObject *metaObject, const void *libraryBase)
{
    std::vector<const QMetaObject *> chain;
    for (const QMetaObject *m = metaObject; m && objectBase(m) == libraryBase; m = m->superClass())
        chain.insert(chain.begin(), m);
    QVector<qmlapi::Member> out;
    for (const QMetaObject *m : chain) {
        for (int i = m->methodOffset(); i < m->methodCount(); ++i) {
            const QMetaMethod method = m->method(i);
            if (method.access() == QMetaMethod::Private)
                continue;
            qmlapi::Member member;
            member.kind = method.methodType() == QMetaMethod::Signal ? qmlapi::Kind::Signal : qmlapi::Kind::Method;
            member.name = QString::fromLatin1(method.name());
            const QList<QByteArray> types = method.parameterTypes();
            const QList<QByteArray> names = method.parameterNames();
            QStringList parameters;
            for (int p = 0; p < types.size(); ++p)
                parameters << (names.value(p).isEmpty() ? QString::fromLatin1(types.at(p))
                                                         : QString::fromLatin1(types.at(p) + ' ' + names.at(p)));
            member.signature = QStringLiteral("%1(%2)").arg(member.name, parameters.join(QStringLiteral(", ")));
            member.type = QString::fromLatin1(method.typeName());
            out.push_back(member);
        }
        for (int i = m->propertyOffset(); i < m->propertyCount(); ++i) {
            const QMetaProperty property = m->property(i);
            qmlapi::Member member;
            member.kind = qmlapi::Kind::Property;
            member.name = QString::fromLatin1(property.name());
            member.signature = member.name;
            member.type = QString::fromLatin1(property.typeName());
            member.access = property.isConstant()   ? QStringLiteral("constant")
                            : property.isWritable() ? QStringLiteral("read-write")
                                                    : QStringLiteral("read-only");
            if (property.hasNotifySignal())
                member.notify = QString::fromLatin1(property.notifySignal().methodSignature());
            out.push_back(member);
        }
        for (int i = m->enumeratorOffset(); i < m->enumeratorCount(); ++i) {
            const QMetaEnum e = m->enumerator(i);
            qmlapi::Member member;
            member.kind = qmlapi::Kind::Enum;
            member.name = QString::fromLatin1(e.name());
            member.signature = member.name;
            QStringList keys;
            for (int k = 0; k < e.keyCount(); ++k)
                keys << QStringLiteral("%1 = %2").arg(QString::fromLatin1(e.key(k))).arg(e.value(k));
            member.type = keys.join(QStringLiteral(", "));
            out.push_back(member);
        }
    }
    return out;
}

bool readFile(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    // The controller's display items are Qt Quick items: a GUI application without a screen.
    // The library's files, and Qt's runtime folder unless one is given, are in a folder of this
    // run only.
    QTemporaryDir scratch;
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("TAVREL_ROOT", scratch.filePath(QStringLiteral("root")).toLocal8Bit());
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrel-qml-api"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes or checks the QML reference of the controller."));
    parser.addHelpOption();
    const QCommandLineOption libraryOption(QStringLiteral("library"), QStringLiteral("The built libtavrelControl.so."),
                                           QStringLiteral("path"));
    const QCommandLineOption sourceOption(QStringLiteral("source"),
                                          QStringLiteral("The project's folder (tavrelControl/, docs/)."),
                                          QStringLiteral("dir"));
    const QCommandLineOption writeOption(QStringLiteral("write"), QStringLiteral("Write the reference to a file."),
                                         QStringLiteral("file"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Compare the reference with a file and name each difference."),
                                         QStringLiteral("file"));
    parser.addOptions({libraryOption, sourceOption, writeOption, checkOption});
    parser.process(app);
    if (!parser.isSet(libraryOption) || !parser.isSet(sourceOption) ||
        parser.isSet(writeOption) == parser.isSet(checkOption)) {
        say(QStringLiteral("usage: tavrel-qml-api --library PATH --source DIR (--write FILE | --check FILE)"));
        return 2;
    }
    const QString source = parser.value(sourceOption);
    const QString roomsFolder = QDir(source).filePath(QStringLiteral("tavrelControl"));
    const QStringList rooms = QDir(roomsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (rooms.isEmpty()) {
        say(QStringLiteral("tavrel-qml-api: no rooms under %1").arg(roomsFolder));
        return 2;
    }

    // The library's log lines are not wanted here.
    std::fflush(stdout);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        close(quiet);
    }

    const QByteArray libraryPath = parser.value(libraryOption).toLocal8Bit();
    QQmlEngine engine;
    const LoadedControl loaded = loadControl(libraryPath, engine.rootContext(), QStringLiteral("tavrelControl"));
    if (!loaded.error.isEmpty() || !loaded.control) {
        say(QStringLiteral("tavrel-qml-api: %1")
                .arg(loaded.error.isEmpty() ? QStringLiteral("the library published no controller") : loaded.error));
        return 2;
    }
    void *library = dlopen(libraryPath.constData(), RTLD_NOW | RTLD_NOLOAD);
    const void *libraryBase = library ? objectBase(dlsym(library, "CreateAppControl")) : nullptr;

    const QVector<qmlapi::Member> controller = ownMembers(loaded.control->metaObject(), libraryBase);
    QVector<qmlapi::QmlType> types;
    QStringList problems;
    for (const Registration &r : registrations()) {
        if (r.callerBase != libraryBase)
            continue;
        if (r.kind != QQmlPrivate::TypeRegistration) {
            problems << QStringLiteral("the library makes a QML registration of kind %1, which the reference "
                                       "does not describe (only types made with qmlRegisterType)")
                            .arg(r.kind);
            continue;
        }
        types.push_back({r.name, r.module, r.major, r.minor, ownMembers(r.metaObject, libraryBase)});
    }

    QString architecture;
    readFile(QDir(source).filePath(QStringLiteral("docs/ARCHITECTURE.md")), architecture);
    const qmlapi::Tables tables = qmlapi::readTables(roomsFolder, qmlapi::roomOrder(architecture, rooms));
    const qmlapi::Reference reference = qmlapi::makeReference(controller, types, tables);
    problems += reference.problems;
    for (const QString &problem : problems)
        say(problem);

    if (parser.isSet(writeOption)) {
        const QString path = parser.value(writeOption);
        if (!problems.isEmpty()) {
            say(QStringLiteral("tavrel-qml-api: %1 not written: %2 problems above").arg(path).arg(problems.size()));
            return 1;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(reference.text.toUtf8()) < 0) {
            say(QStringLiteral("tavrel-qml-api: cannot write %1").arg(path));
            return 2;
        }
        say(QStringLiteral("tavrel-qml-api: wrote %1").arg(path));
        return 0;
    }

    const QString path = parser.value(checkOption);
    QString written;
    if (!readFile(path, written))
        say(QStringLiteral("%1: cannot be read").arg(path));
    const QStringList differences = qmlapi::lineDifferences(written, reference.text);
    if (!differences.isEmpty()) {
        say(QStringLiteral("%1 is not the reference of the built library and the rooms' tables (run "
                           "scripts/qml-api.sh); lines only in the file (-) and only in the reference (+):")
                .arg(path));
        for (const QString &line : differences)
            say(QStringLiteral("  ") + line);
    }
    if (!problems.isEmpty() || !differences.isEmpty())
        return 1;
    say(QStringLiteral("tavrel-qml-api: %1 agrees with the built library (%2 controller members, %3 display item "
                       "types) and the rooms' tables")
            .arg(path)
            .arg(controller.size())
            .arg(types.size()));
    return 0;
}
