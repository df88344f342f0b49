// tavrel-host: the simulated head unit. It loads libtavrelControl.so the way the HMI host does
// (dlopen, a QQmlApplicationEngine, CreateAppControl on the root context), shows the head
// unit's window and prints what it observed of the start.
//
//   tavrel-host [--library PATH] [--screenshot FILE] [--quit-after-screenshot] [--vin TEXT]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

#include <dlfcn.h>

#include <cstdio>

#include "HeadUnit.h"

#include "HmiSim.h"
#include "InteractionSim.h"
#include "NifSim.h"

namespace {

using CreateAppControlFn = void (*)(void *, QString, void (*)(void *, int), void *);
using DestroyAppControlFn = void (*)();

struct LoaderResult {
    int calls = 0;
    int value = -1;
};

void loaderCallback(void *data, int result)
{
    auto *r = static_cast<LoaderResult *>(data);
    ++r->calls;
    r->value = result;
}

void printStart(const LoaderResult &loader, QObject *control)
{
    std::printf("[host] loader callback: %d (calls %d)\n", loader.value, loader.calls);
    std::printf("[host] controller class: %s\n", control ? control->metaObject()->className() : "(none)");
    for (const std::string &line : hmisim::processLog())
        std::printf("[host] process manager: %s\n", line.c_str());
    for (const auto &idSize : interactionsim::registeredIds())
        std::printf("[host] host message registered: %d size %d\n", idSize.first, idSize.second);
    for (const nifsim::Registration &r : nifsim::registrations())
        std::printf("[host] phone-link registration: %s\n", r.name.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrel-host"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption libraryOption(QStringLiteral("library"), QStringLiteral("Control library to load."),
                                     QStringLiteral("path"), QStringLiteral("libtavrelControl.so"));
    QCommandLineOption shotOption(QStringLiteral("screenshot"), QStringLiteral("Write the window to a PNG file."),
                                  QStringLiteral("file"));
    QCommandLineOption quitOption(QStringLiteral("quit-after-screenshot"),
                                  QStringLiteral("Quit once the screenshot is written."));
    QCommandLineOption vinOption(QStringLiteral("vin"), QStringLiteral("VIN the host sends after the start."),
                                 QStringLiteral("text"), QStringLiteral("LSVAU2180N2183294"));
    parser.addOptions({libraryOption, shotOption, quitOption, vinOption});
    parser.process(app);

    const QByteArray libraryPath = parser.value(libraryOption).toLocal8Bit();
    void *library = dlopen(libraryPath.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "[host] cannot load %s: %s\n", libraryPath.constData(), dlerror());
        return 1;
    }
    auto create = reinterpret_cast<CreateAppControlFn>(dlsym(library, "CreateAppControl"));
    auto destroy = reinterpret_cast<DestroyAppControlFn>(dlsym(library, "DestroyAppControl"));
    if (!create || !destroy) {
        std::fprintf(stderr, "[host] %s lacks CreateAppControl or DestroyAppControl\n", libraryPath.constData());
        return 1;
    }
    std::printf("[host] loaded %s\n", libraryPath.constData());

    HeadUnit headUnit;   // outlives the engine, whose bindings read it
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("headUnit"), &headUnit);
    const QString controlName = QStringLiteral("tavrelControl");
    LoaderResult loader;
    create(engine.rootContext(), controlName, loaderCallback, &loader);
    QObject *control = engine.rootContext()->contextProperty(controlName).value<QObject *>();
    printStart(loader, control);
    // Let the messages the start sent reach the host's side.
    QCoreApplication::processEvents();

    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "[host] the head unit's QML did not load\n");
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());

    const QString vin = parser.value(vinOption);
    if (!vin.isEmpty())
        QTimer::singleShot(0, &headUnit, [&headUnit, vin] { headUnit.sendVin(vin); });

    const QString shot = parser.value(shotOption);
    if (window && !shot.isEmpty()) {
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
        // The scene renders only on change: keep it changing until the grab.
        QTimer *ticker = new QTimer(window);
        QObject::connect(ticker, &QTimer::timeout, window, &QQuickWindow::update);
        ticker->start(50);
    }
    return app.exec();
}
