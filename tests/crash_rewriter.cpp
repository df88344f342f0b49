// Helper process of the crash-safety test: starts the library in the root TAVREL_ROOT names and
// rewrites one of its stored files on command, until it is killed.
//
//   crash_rewriter STORED_FILE
//
// STORED_FILE is the fixed path of a row of tavrel::kStoredFiles; each has its rewrite here
// (kRewrites), and a stored file without one is refused (exit 3), so that the crash test fails
// for it. Before the library starts, a file that does not exist yet is given the rewrite's
// first content on disk, if it names one (a large one, so that a kill often lands in the
// middle of a write). The helper writes the line "@rewriter:R" to standard error once the
// controller exists (the library logs on standard output), then reads one command letter at a
// time from standard input: 'a' and 'b' bring the file to its first or its second content and
// answer "@rewriter:a" or "@rewriter:b"; 'g' rewrites it between the two without end; 'q' quits.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "controller/TavrelControl.h"
#include "core/StoredFiles.h"
#include "core/SystemPaths.h"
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

// The saved city list: the phone's city and nine cities of long names, loaded at start.
QByteArray longCityRows()
{
    QByteArray rows = "沈阳,CN101070101\n";
    for (int i = 1; i <= 9; ++i)
        rows += QByteArray(2000, char('a' + i)) + ",CN" + QByteArray::number(i) + '\n';
    return rows;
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

// The music keyword history: nine long keywords, loaded by the first rewrite.
QByteArray longKeywords()
{
    QByteArray lines;
    for (int i = 1; i <= 9; ++i)
        lines += QByteArray(2000, char('a' + i)) + '\n';
    return lines;
}

// The music keyword history: the second content has one keyword more, at its front.
void musicKeywords(bool second)
{
    control->QML_NIF_Baidu_LoadSearchKeywordList();
    if (second)
        control->QML_NIF_Baidu_AddSearchKeyword(QStringLiteral("周杰伦"));
    else
        control->QML_NIF_Baidu_DeleteSearchKeyword(QStringLiteral("周杰伦"));
}

// The radio's listening history: 99 entries of long album titles, loaded by the first rewrite.
QByteArray longHistory()
{
    QByteArray lines;
    for (int i = 1; i <= 99; ++i)
        lines += QByteArray(2000, char('a' + i % 26)) + ',' + QByteArray::number(9000 + i) +
                 ",http://img.radio/album/cover.jpg,0," + QByteArray::number(4000 + i) + ",61\n";
    return lines;
}

// The listening history: the same album at its front, at another track in each content.
void radioHistory(bool second)
{
    control->QML_LoadHistoryList();
    control->QML_AddHistoryItem(QStringLiteral("三国演义"), second ? QStringLiteral("7002") : QStringLiteral("7001"),
                                QStringLiteral("http://img.radio/album/5001_middle.jpg"), QStringLiteral("0"),
                                QStringLiteral("5001"), second ? QStringLiteral("125") : QStringLiteral("0"));
}

// The radio keyword history: the second content has one keyword more, at its front.
void radioKeywords(bool second)
{
    control->QML_NIF_XM_LoadSearchKeywordList();
    if (second)
        control->QML_NIF_XM_AddSearchKeyword(QStringLiteral("三国"));
    else
        control->QML_NIF_XM_DeleteSearchKeyword(QStringLiteral("三国"));
}

// How each stored file is rewritten: its content on disk before the first start (null: none)
// and the rewrite that brings it to its first or second content.
struct Rewrite {
    const char *path;
    QByteArray (*initial)();
    void (*rewrite)(bool second);
};

const Rewrite kRewrites[] = {
    {tavrel::kSavedCityListFile, longCityRows, cities},
    {tavrel::kSavedVersionFile, nullptr, version},
    {tavrel::kMusicSearchKeywordFile, longKeywords, musicKeywords},
    {tavrel::kRadioHistoryFile, longHistory, radioHistory},
    {tavrel::kRadioSearchKeywordFile, longKeywords, radioKeywords},
};

const Rewrite *rewriteOf(const char *path)
{
    for (const Rewrite &r : kRewrites)
        if (std::strcmp(r.path, path) == 0)
            return &r;
    return nullptr;
}

bool isStoredFile(const char *path)
{
    for (const tavrel::StoredFile &stored : tavrel::kStoredFiles)
        if (std::strcmp(stored.path, path) == 0)
            return true;
    return false;
}

void putInitialContent(const Rewrite &r)
{
    const QString path = tavrel::systemPath(r.path);
    if (!r.initial || QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(r.initial());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: crash_rewriter STORED_FILE\n");
        return 2;
    }
    const Rewrite *r = isStoredFile(argv[1]) ? rewriteOf(argv[1]) : nullptr;
    if (!r) {
        std::fprintf(stderr, "crash_rewriter: %s is %s\n", argv[1],
                     isStoredFile(argv[1]) ? "a stored file without a rewrite in kRewrites" : "no stored file");
        return 3;
    }
    putInitialContent(*r);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    control = CMultileton<CTavrelControl>::instance();
    control->startApp(nullptr);

    std::fputs("\n@rewriter:R\n", stderr);
    for (int c; (c = std::getchar()) != EOF;) {
        if (c == 'a' || c == 'b') {
            r->rewrite(c == 'b');
            std::fprintf(stderr, "\n@rewriter:%c\n", c);
        } else if (c == 'g') {
            for (bool second = true;; second = !second)
                r->rewrite(second);
        } else if (c == 'q') {
            break;
        }
    }
    return 0;
}
