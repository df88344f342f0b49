// Helper process of the crash-safety test: starts the library in the root TAVREL_ROOT names and
// rewrites one of its stored files on command, until it is killed.
//
//   crash_rewriter cities|version
//
// It writes the line "@rewriter:R" to standard error once the controller exists (the library
// logs on standard output), then reads one command letter at a time from standard input: 'a'
// and 'b' bring the file to its first or its second content and answer "@rewriter:a" or
// "@rewriter:b"; 'g' rewrites it between the two without end; 'q' quits.
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "controller/TavrelControl.h"
#include "hmi/Multileton.h"
#include "NIF.h"
#include "NifSim.h"

namespace {

CTavrelControl *control = nullptr;

void processQueued()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The saved city list: the second content holds one city more than the first.
void cities(bool second)
{
    if (!second) {
        const int rows = control->QML_WeatherCity_count();
        if (rows > 1)
            control->QML_WeatherCity_delete(rows - 1);
        return;
    }
    control->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("x"));
    const std::string name(3000, 'z');
    nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_RequestSearchCitys"),
                   R"({"result":"0","count":1,"citys":[{"area":"a","name":")" + name + R"(","code":"CN9"}]})");
    processQueued();
    control->property("news_GetCitysListModel");
    control->QML_WeatherCity_save(0);
}

// The saved version file: the version the phone last reported, saved.
void version(bool second)
{
    using CheckCB = void (*)(void *, int, int, char *, unsigned int, int);
    char number[] = "1.0.1";
    char other[] = "20.30.40-build.5";
    nifsim::fire<CheckCB>("NIF_Ver_PlugInCheckUpgradePkgNotify", nullptr, 1, 3, second ? other : number, 10u, 0);
    processQueued();
    control->QML_Save_Version();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "cities") != 0 && std::strcmp(argv[1], "version") != 0)) {
        std::fprintf(stderr, "usage: crash_rewriter cities|version\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    control = CMultileton<CTavrelControl>::instance();
    control->startApp(nullptr);
    void (*rewrite)(bool) = std::strcmp(argv[1], "cities") == 0 ? cities : version;

    std::fputs("\n@rewriter:R\n", stderr);
    for (int c; (c = std::getchar()) != EOF;) {
        if (c == 'a' || c == 'b') {
            rewrite(c == 'b');
            std::fprintf(stderr, "\n@rewriter:%c\n", c);
        } else if (c == 'g') {
            for (bool second = true;; second = !second)
                rewrite(second);
        } else if (c == 'q') {
            break;
        }
    }
    return 0;
}
