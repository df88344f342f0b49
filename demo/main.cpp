// tavrel-host: the simulated head unit. It loads libtavrelControl.so the way the HMI host does
// (dlopen, a QQmlApplicationEngine, CreateAppControl on the root context), shows the head
// unit's screens, prints what it observed of the start, and lets the scripted phone play its
// timeline against the library.
//
//   tavrel-host [--library PATH] [--data DIR] [--size WxH] [--vin TEXT]
//               [--screenshot FILE [--quit-after-screenshot | --shot-at NAME]] [--tour DIR] [--lang en|zh]
//               [--qml FILE [--name NAME]] [--replay TRACE [--speed N] [--wait MS]] [--signal-log FILE]
//
// --qml FILE shows an HMI developer's own main QML file instead of the head unit's screens,
// with the controller published under NAME (tavrelControl unless given); the warnings of their
// QML are printed with file and line and end nothing.
//
// --screenshot FILE --shot-at NAME follows the timeline's screens as a tour does and writes FILE
// at its shot step NAME (a moment of the drive), then quits.
// --tour DIR plays the timeline, follows its screen, key and shot steps, writes one screenshot
// per shot step into DIR and quits after the last step: 0 when every screenshot was written,
// the QML engine warned of nothing and the phone's data gave no problem.
//
// --replay TRACE plays a drive the trace recorder recorded (demo/replay/TracePlayer.h) instead
// of the scripted phone's data: the trace's phone and host answer the library. With --tour the
// timeline's head unit steps (screen, key, invoke, shot) play too, and the host quits once both
// are played. --signal-log FILE writes every signal of the controller and, at the end, its
// properties and models' rows.
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>

#include "ControlLoader.h"
#include "HeadUnit.h"
#include "HeadUnitPicture.h"
#include "ScriptedPhone.h"
#include "replay/SignalLog.h"
#include "replay/TracePlayer.h"

#include "HmiSim.h"
#include "InteractionSim.h"
#include "NifSim.h"

#ifndef TAVREL_DEMO_DATA
#define TAVREL_DEMO_DATA "data"
#endif

namespace {

std::atomic<int> g_warnings{0};

const char *messageKind(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "debug";
}

bool printedAsHmiMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Every warning of Qt and its QML engine is printed as one "[qt] ..." line and counted; the
// messages of an HMI developer's own QML file are printed apart (printedAsHmiMessage).
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (printedAsHmiMessage(type, context, message))
        return;
    const char *kind = messageKind(type);
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++g_warnings;
    std::fprintf(stderr, "[qt] %s: %s\n", kind, message.toUtf8().constData());
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

void printStart(const LoadedControl &loaded)
{
    std::printf("[host] loader callback: %d (calls %d)\n", loaded.loaderValue, loaded.loaderCalls);
    std::printf("[host] controller class: %s\n",
                loaded.control ? loaded.control->metaObject()->className() : "(none)");
    for (const std::string &line : hmisim::processLog())
        std::printf("[host] process manager: %s\n", line.c_str());
    for (const auto &idSize : interactionsim::registeredIds())
        std::printf("[host] host message registered: %d size %d\n", idSize.first, idSize.second);
    for (const nifsim::Registration &r : nifsim::registrations())
        std::printf("[host] phone-link registration: %s\n", r.name.c_str());
    std::fflush(stdout);
}

// Plays the host's side of the timeline: screens, keys, calls into the head unit's QML and,
// on a tour, the screenshots.
class TimelineHost : public QObject
{
public:
    // `root` is the screens' root object, whose QML functions the invoke and screen steps call.
    TimelineHost(QQuickWindow *window, QObject *root, const QString &tourDir)
        : m_window(window), m_root(root), m_tourDir(tourDir)
    {
    }

    // --screenshot FILE --shot-at NAME: the screens follow the timeline as on a tour, and FILE
    // is written at its shot step NAME (or at its end, when it has none), then the host quits.
    void shootOnceAt(const QString &name, const QString &file)
    {
        m_shotAt = name;
        m_shotFile = file;
    }
    void timelineEnded()
    {
        if (!m_shotAt.isEmpty() && !m_shotTaken)
            shootOnce();
    }

    void onStep(const QVariantMap &step)
    {
        const QString event = step.value(QStringLiteral("event")).toString();
        const bool tour = !m_tourDir.isEmpty() || !m_shotAt.isEmpty();
        if (event == QLatin1String("invoke")) {
            // A QML function of the window, with the step's "arg" when it has one.
            const QByteArray fn = step.value(QStringLiteral("fn")).toString().toLatin1();
            const bool hasArg = step.contains(QStringLiteral("arg"));
            const int index = m_root->metaObject()->indexOfMethod(
                (fn + (hasArg ? "(QVariant)" : "()")).constData());
            if (index < 0)
                std::printf("[host] timeline: the head unit's QML has no function %s(%s)\n", fn.constData(),
                            hasArg ? "arg" : "");
            else if (hasArg)
                m_root->metaObject()->method(index).invoke(m_root, Q_ARG(QVariant, step.value(QStringLiteral("arg"))));
            else
                m_root->metaObject()->method(index).invoke(m_root);
        } else if (!tour) {
            // With a person at the screen, the screens are theirs: only a tour follows these.
        } else if (event == QLatin1String("screen")) {
            QMetaObject::invokeMethod(m_root, "openScreen", Q_ARG(QVariant, step.value(QStringLiteral("name"))));
        } else if (event == QLatin1String("key")) {
            pressKey(step.value(QStringLiteral("key")).toString());
        } else if (event == QLatin1String("shot") && !m_shotAt.isEmpty()) {
            if (!m_shotTaken && QFileInfo(step.value(QStringLiteral("file")).toString()).fileName() == m_shotAt)
                shootOnce();
        } else if (event == QLatin1String("shot")) {
            shoot(step.value(QStringLiteral("file")).toString());
        }
        std::fflush(stdout);
    }

    int shots() const { return m_shots; }
    int failedShots() const { return m_failed; }

private:
    void pressKey(const QString &name)
    {
        const QKeySequence seq = QKeySequence::fromString(name);
        if (seq.isEmpty()) {
            std::printf("[host] timeline: unknown key \"%s\"\n", qPrintable(name));
            return;
        }
        const int key = seq[0] & ~Qt::KeyboardModifierMask;
        m_window->requestActivate();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &press);
        QCoreApplication::sendEvent(m_window, &release);
    }

    void shoot(const QString &file)
    {
        // Only a plain file name: screenshots never leave the tour's folder.
        const QString name = QFileInfo(file).fileName();
        const QString path = QDir(m_tourDir).filePath(name);
        const bool saved = !name.isEmpty() && m_window->grabWindow().save(path);
        ++(saved ? m_shots : m_failed);
        std::printf("[host] tour screenshot %s: %s\n", saved ? "written" : "failed", qPrintable(path));
    }

    void shootOnce()
    {
        const bool saved = m_window->grabWindow().save(m_shotFile);
        std::printf("[host] screenshot %s: %s\n", saved ? "written" : "failed", qPrintable(m_shotFile));
        std::fflush(stdout);
        m_shotTaken = true;
        QCoreApplication::exit(saved ? 0 : 1);
    }

    QQuickWindow *m_window;
    QObject *m_root;
    QString m_tourDir;
    QString m_shotAt;
    QString m_shotFile;
    bool m_shotTaken = false;
    int m_shots = 0;
    int m_failed = 0;
};

// --lang: the language the host sets, as message 52 right after the start, before the screens
// load (the library reads "hmi_system.conf" first, which says Chinese unless told otherwise).
QCommandLineOption languageOption()
{
    return QCommandLineOption(QStringLiteral("lang"), QStringLiteral("Language of the head unit: en (default) or zh."),
                              QStringLiteral("en|zh"), QStringLiteral("en"));
}

// The language type of message 52 for --lang, or -1 for a value that is neither.
int languageType(const QString &lang)
{
    if (lang == QLatin1String("en"))
        return 0;
    if (lang == QLatin1String("zh"))
        return 1;
    return -1;
}

// The tour's end: its summary line, and 0 only when every screenshot was written, Qt warned of
// nothing and the phone's data gave no problem (a file that cannot be read or parsed, a bad
// step), each of which the "[phone]" lines above name with its folder and file.
int tourExitStatus(int shots, int failedShots, int dataProblems)
{
    std::printf("[host] tour: %d screenshots written, %d failed, %d QML engine warnings, %d problems in the phone's data\n",
                shots, failedShots, g_warnings.load(), dataProblems);
    std::fflush(stdout);
    return failedShots == 0 && shots > 0 && g_warnings.load() == 0 && dataProblems == 0 ? 0 : 1;
}

// ---- an HMI developer's own screens (--qml FILE, --name NAME) ----

// Which screens the host shows: its own, or an HMI developer's main QML file with the
// controller under the name their HMI host gives it.
struct Screens {
    QUrl url = QUrl(QStringLiteral("qrc:/qml/main.qml"));
    QString controlName = QStringLiteral("tavrelControl");
    bool hmiFile = false;
    std::unique_ptr<QQuickWindow> frame;   // the window made for a root Item
};

// Set once the HMI's file is chosen: from then on the QML engine's messages are theirs.
std::atomic<bool> g_hmiFile{false};

struct ScreenOptions {
    QCommandLineOption qml{QStringLiteral("qml"),
                           QStringLiteral("Show this main QML file of the HMI instead of the head unit's screens."),
                           QStringLiteral("file")};
    QCommandLineOption name{QStringLiteral("name"),
                            QStringLiteral("Context property of the controller for --qml (tavrelControl)."),
                            QStringLiteral("name")};
};

void addScreenOptions(QCommandLineParser &parser, const ScreenOptions &options)
{
    parser.addOptions({options.qml, options.name});
}

// The value of --name, read before Qt sees the arguments: the X11 platform takes "--name VALUE"
// (its own resource name) out of them before they reach the parser.
struct NameArgument {
    bool given = false;
    QString value;
};

NameArgument takeNameArgument(int &argc, char **argv)
{
    NameArgument name;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") {
            while (i < argc)
                argv[kept++] = argv[i++];
            break;
        }
        if (arg == "--name" && i + 1 < argc) {
            name = {true, QString::fromLocal8Bit(argv[++i])};
        } else if (arg.startsWith("--name=")) {
            name = {true, QString::fromLocal8Bit(arg.mid(7))};
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return name;
}

// The screens the options ask for; false, after saying why, when they cannot be shown.
bool chooseScreens(const QCommandLineParser &parser, const ScreenOptions &options, const NameArgument &nameArgument,
                   Screens &screens)
{
    if (nameArgument.given && !parser.isSet(options.qml)) {
        std::fprintf(stderr, "[host] --name applies to an HMI file given with --qml; the head unit's screens use "
                             "tavrelControl\n");
        return false;
    }
    if (!parser.isSet(options.qml))
        return true;
    const QFileInfo file(parser.value(options.qml));
    if (!file.isFile()) {
        std::fprintf(stderr, "[host] --qml %s: no such file\n", qPrintable(parser.value(options.qml)));
        return false;
    }
    if (nameArgument.given) {
        // QML reaches a context property by a name that could be a variable's; one beginning
        // with a capital letter would be taken for a type.
        static const QRegularExpression identifier(QStringLiteral("^[a-z_][A-Za-z0-9_]*$"));
        const QString &name = nameArgument.value;
        if (!identifier.match(name).hasMatch()) {
            std::fprintf(stderr, "[host] --name %s: a context property's name begins with a small letter or _ and "
                                 "holds only letters, digits and _\n",
                         qPrintable(name));
            return false;
        }
        screens.controlName = name;
    }
    screens.url = QUrl::fromLocalFile(file.absoluteFilePath());
    screens.hmiFile = true;
    g_hmiFile = true;
    return true;
}

QString shownLocation(const QUrl &url, int line, int column)
{
    QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (line > 0)
        where += QLatin1Char(':') + QString::number(line);
    if (column > 0)
        where += QLatin1Char(':') + QString::number(column);
    return where;
}

// The console messages of the HMI's QML (console.log, console.warn, ...) are printed with their
// file and line and counted as no warning of the head unit: their screens are theirs to mend.
bool printedAsHmiMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    if (!g_hmiFile || !context.file || (category != QLatin1String("qml") && category != QLatin1String("js")))
        return false;
    const QUrl url(QString::fromUtf8(context.file));
    std::fprintf(stderr, "[qml] %s: %s: %s\n", messageKind(type),
                 qPrintable(shownLocation(url, context.line, 0)), message.toUtf8().constData());
    std::fflush(stderr);
    return true;
}

// The QML engine's warnings of the HMI's file (errors of its components, bindings, imports) are
// printed with file, line and column; they end nothing.
void reportHmiWarnings(QQmlApplicationEngine &engine)
{
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &w : warnings) {
            const QString where = shownLocation(w.url(), w.line(), w.column());
            std::fprintf(stderr, "[qml] %s: %s%s%s\n", messageKind(w.messageType()), qPrintable(where),
                         where.isEmpty() ? "" : ": ", w.description().toUtf8().constData());
        }
        std::fflush(stderr);
    });
}

// Loads the screens and gives their window: the root Window, or for a root Item a window made
// for it that it fills. Null, after saying why, when there is none.
QQuickWindow *loadScreens(QQmlApplicationEngine &engine, Screens &screens)
{
    if (screens.hmiFile)
        reportHmiWarnings(engine);
    engine.load(screens.url);
    const QString shown = screens.hmiFile ? screens.url.toLocalFile() : QStringLiteral("the head unit's QML");
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "[host] %s did not load%s\n", qPrintable(shown),
                     screens.hmiFile ? ": its errors are listed above" : "");
        return nullptr;
    }
    QObject *root = engine.rootObjects().first();
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        return window;
    auto *item = screens.hmiFile ? qobject_cast<QQuickItem *>(root) : nullptr;
    if (!item) {
        std::fprintf(stderr, "[host] %s has no window: its root object is neither a Window nor an Item\n",
                     qPrintable(shown));
        return nullptr;
    }
    screens.frame = std::make_unique<QQuickWindow>();
    QQuickWindow *window = screens.frame.get();
    window->setTitle(QFileInfo(shown).fileName());
    item->setParentItem(window->contentItem());
    const auto fill = [window, item] { item->setSize(QSizeF(window->width(), window->height())); };
    QObject::connect(window, &QWindow::widthChanged, item, fill);
    QObject::connect(window, &QWindow::heightChanged, item, fill);
    window->show();
    return window;
}

// ---- a recorded drive (--replay TRACE, --speed N, --wait MS) and the signal log ----

struct ReplayOptions {
    QCommandLineOption replay{QStringLiteral("replay"),
                              QStringLiteral("Play a drive the trace recorder recorded instead of the phone's data."),
                              QStringLiteral("trace")};
    QCommandLineOption speed{QStringLiteral("speed"), QStringLiteral("With --replay: play N times as fast (default 1)."),
                             QStringLiteral("N"), QStringLiteral("1")};
    QCommandLineOption wait{QStringLiteral("wait"),
                            QStringLiteral("With --replay: how long a delivery waits for the library's call before it "
                                           "in the trace, in ms (default 1000; 0: never)."),
                            QStringLiteral("ms"), QStringLiteral("1000")};
    QCommandLineOption signalLog{QStringLiteral("signal-log"),
                                 QStringLiteral("Write the controller's signals, properties and models to a file."),
                                 QStringLiteral("file")};
};

void addReplayOptions(QCommandLineParser &parser, const ReplayOptions &options)
{
    parser.addOptions({options.replay, options.speed, options.wait, options.signalLog});
}

// The player of --replay, ready before the library loads: it answers the library's calls from
// its start on, the host's messages included. Null (after saying why) when the options or the
// trace do not allow playing.
std::unique_ptr<TracePlayer> startReplay(const QCommandLineParser &parser, const ReplayOptions &options,
                                         ScriptedPhone &phone)
{
    bool ok = false;
    const double speed = parser.value(options.speed).toDouble(&ok);
    if (!ok || !(speed >= 0.01 && speed <= 1000)) {
        std::fprintf(stderr, "[host] --speed %s: expected a number from 0.01 to 1000\n",
                     qPrintable(parser.value(options.speed)));
        return nullptr;
    }
    const int waitMs = parser.value(options.wait).toInt(&ok);
    if (!ok || waitMs < 0 || waitMs > 600000) {
        std::fprintf(stderr, "[host] --wait %s: expected milliseconds from 0 to 600000\n",
                     qPrintable(parser.value(options.wait)));
        return nullptr;
    }
    auto player = std::make_unique<TracePlayer>(phone, parser.value(options.replay), speed, waitMs);
    if (!player->load())
        return nullptr;
    // The timeline, when a tour plays it, gives the head unit's steps only: the trace is the phone.
    phone.setTimelineFilter([](const QString &event) { return phone::isHostEvent(event); });
    phone.startWithoutAnswers();
    player->play();
    return player;
}

// The signal log of --signal-log, following the controller from its start; null when not asked
// for; false (after saying why) when the file cannot be written.
bool startSignalLog(const QCommandLineParser &parser, const ReplayOptions &options, QObject *control,
                    std::unique_ptr<SignalLog> &log)
{
    if (!parser.isSet(options.signalLog) || !control)
        return true;
    log = std::make_unique<SignalLog>(control, parser.value(options.signalLog));
    if (log->isOpen())
        return true;
    std::fprintf(stderr, "[host] --signal-log %s: %s\n", qPrintable(parser.value(options.signalLog)),
                 qPrintable(log->errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(messageHandler);
    const NameArgument nameArgument = takeNameArgument(argc, argv);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrel-host"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption libraryOption(QStringLiteral("library"), QStringLiteral("Control library to load."),
                                     QStringLiteral("path"), QStringLiteral("libtavrelControl.so"));
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the scripted phone's data."),
                                  QStringLiteral("dir"), QStringLiteral(TAVREL_DEMO_DATA));
    QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size, e.g. 800x480."),
                                  QStringLiteral("WxH"), QStringLiteral("1280x720"));
    QCommandLineOption shotOption(QStringLiteral("screenshot"), QStringLiteral("Write the window to a PNG file."),
                                  QStringLiteral("file"));
    QCommandLineOption quitOption(QStringLiteral("quit-after-screenshot"),
                                  QStringLiteral("Quit once the screenshot is written."));
    QCommandLineOption tourOption(QStringLiteral("tour"),
                                  QStringLiteral("Play the timeline, write its screenshots into a folder, quit."),
                                  QStringLiteral("dir"));
    QCommandLineOption vinOption(QStringLiteral("vin"), QStringLiteral("VIN the host sends after the start."),
                                 QStringLiteral("text"), QStringLiteral("LSVAU2180N2183294"));
    const QCommandLineOption langOption = languageOption();
    const QCommandLineOption shotAtOption(QStringLiteral("shot-at"),
                                          QStringLiteral("With --screenshot: follow the timeline and write the screenshot at its shot step NAME, then quit."),
                                          QStringLiteral("name"));
    parser.addOptions({libraryOption, dataOption, sizeOption, shotOption, quitOption, tourOption, vinOption, langOption,
                       shotAtOption});
    const ScreenOptions screenOptions;
    addScreenOptions(parser, screenOptions);
    const ReplayOptions replayOptions;
    addReplayOptions(parser, replayOptions);
    parser.process(app);
    const int language = languageType(parser.value(langOption));
    if (language < 0) {
        std::fprintf(stderr, "[host] --lang %s: expected en or zh\n", qPrintable(parser.value(langOption)));
        return 1;
    }
    Screens screens;   // outlives the engine, whose root item its window may hold
    if (!chooseScreens(parser, screenOptions, nameArgument, screens))
        return 1;

    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    if (size.size() != 2 || width < 320 || height < 240 || width > 7680 || height > 4320) {
        std::fprintf(stderr, "[host] --size %s: expected WIDTHxHEIGHT, e.g. 800x480\n",
                     qPrintable(parser.value(sizeOption)));
        return 1;
    }
    const QString tourDir = parser.value(tourOption);
    if (!tourDir.isEmpty() && !QDir().mkpath(tourDir)) {
        std::fprintf(stderr, "[host] cannot make the tour folder %s\n", qPrintable(tourDir));
        return 1;
    }

    // The head unit's own folders, which the library writes into (downloads, saved lists).
    if (qEnvironmentVariableIsSet("TAVREL_ROOT")) {
        const QDir root(qEnvironmentVariable("TAVREL_ROOT"));
        root.mkpath(QStringLiteral("tmp"));
        root.mkpath(QStringLiteral("var/cache"));
    }

    HeadUnit headUnit;   // outlives the engine, whose bindings read it
    ScriptedPhone phone(parser.value(dataOption));
    HeadUnitPicture::registerType();
    QQmlApplicationEngine engine;
    // An HMI file sees what the HMI host gives it: the controller only.
    if (!screens.hmiFile) {
        engine.rootContext()->setContextProperty(QStringLiteral("headUnit"), &headUnit);
        engine.rootContext()->setContextProperty(QStringLiteral("phone"), &phone);
    }
    const bool replaying = parser.isSet(replayOptions.replay);
    std::unique_ptr<TracePlayer> player;
    if (replaying && !(player = startReplay(parser, replayOptions, phone)))
        return 1;
    const LoadedControl loaded = loadControl(parser.value(libraryOption).toLocal8Bit(), engine.rootContext(),
                                             screens.controlName);
    if (!loaded.error.isEmpty()) {
        std::fprintf(stderr, "[host] %s\n", qPrintable(loaded.error));
        return 1;
    }
    std::printf("[host] loaded %s\n", qPrintable(parser.value(libraryOption)));
    printStart(loaded);
    std::unique_ptr<SignalLog> signalLog;
    if (!startSignalLog(parser, replayOptions, loaded.control, signalLog))
        return 1;
    // Let the messages the start sent reach the host's side.
    QCoreApplication::processEvents();
    // A recorded drive holds the host's own messages (the language, the VIN) and the phone's.
    if (!replaying) {
        headUnit.sendLanguage(language);
        phone.start();
    }

    QQuickWindow *window = loadScreens(engine, screens);
    if (!window)
        return 1;
    window->resize(width, height);
    // Keys go to the focused screen of the active window.
    window->requestActivate();

    const QString vin = parser.value(vinOption);
    if (!vin.isEmpty() && !replaying)
        QTimer::singleShot(0, &headUnit, [&headUnit, vin] { headUnit.sendVin(vin); });

    TimelineHost host(window, engine.rootObjects().first(), tourDir);
    QObject::connect(&phone, &ScriptedPhone::hostStep, &host, &TimelineHost::onStep);
    const QString shot = parser.value(shotOption);
    if (!shot.isEmpty() && parser.isSet(shotAtOption)) {
        host.shootOnceAt(QFileInfo(parser.value(shotAtOption)).fileName(), shot);
        QObject::connect(&phone, &ScriptedPhone::timelineDone, &host, [&host] { host.timelineEnded(); });
    }
    // The scene renders only on change: keep it changing, so that grabs see every item painted.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, window, &QQuickWindow::update);
    ticker.start(50);

    // A tour of a recorded drive ends once both the timeline and the trace are played.
    bool timelinePlayed = false;
    if (!tourDir.isEmpty()) {
        const auto endTour = [&] {
            if (!timelinePlayed || (player && !player->isPlayed()))
                return;
            // The last shot was taken on the step before; let the last answers settle.
            QTimer::singleShot(300, &app, [&] {
                QCoreApplication::exit(tourExitStatus(host.shots(), host.failedShots(), phone.problems()));
            });
        };
        QObject::connect(&phone, &ScriptedPhone::timelineDone, &app, [&timelinePlayed, endTour] {
            timelinePlayed = true;
            endTour();
        });
        if (player)
            QObject::connect(player.get(), &TracePlayer::played, &app, endTour);
    }
    // The timeline begins once the window has been shown; with a recorded drive, only on a tour
    // or for a shot at one of its moments.
    if (!replaying || !tourDir.isEmpty() || parser.isSet(shotAtOption))
        QTimer::singleShot(300, &phone, &ScriptedPhone::playTimeline);

    if (!shot.isEmpty() && !parser.isSet(shotAtOption)) {
        const bool quit = parser.isSet(quitOption);
        // Grab once the scene has been rendered a few times, so that every item has painted.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, shot, quit] {
            static int frames = 0;
            if (++frames != 10)
                return;
            QTimer::singleShot(200, window, [window, shot, quit] {
                const bool saved = window->grabWindow().save(shot);
                std::printf("[host] screenshot %s: %s\n", saved ? "written" : "failed", qPrintable(shot));
                std::fflush(stdout);
                if (quit)
                    QCoreApplication::exit(saved ? 0 : 1);
            });
        });
    }
    const int rc = app.exec();
    if (signalLog)
        signalLog->finish();
    nifsim::setCallObserver(nullptr, nullptr);
    return rc;
}
