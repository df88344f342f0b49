// A storm of callbacks: four service threads fire notifications and answer requests while the
// host sends messages, and the controller's thread meanwhile makes requests, reads the models,
// calls getters and paints both display items. Built with ThreadSanitizer (TAVREL_TSAN=ON) any
// data race fails the run; in every build no handed-over work may be lost.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "display/TavrelImage.h"
#include "display/TavrelImage2.h"
#include "InteractionSim.h"
#include "NIF.h"
#include "NifSim.h"
#include "session/HostMessageState.h"
#include "TestSupport.h"

namespace {

using LaneFn = void (*)(void *, tagNIF_LaneData_t *);
using DestFn = void (*)(void *, tagNIF_Dest_t *);
using RouteInfoFn = void (*)(void *, tagNIF_CusInfo_t *);
using CrossViewFn = void (*)(void *, int *, tagNIF_CrossView_t *);
using NameFn = void (*)(void *, char *);
using FinishFn = void (*)(void *, int);
using JsonFn = void (*)(void *, int, char *, int);

constexpr int kServiceThreads = 4;
constexpr int kCallbacksPerThread = 25000;
constexpr int kHostMessages = 4000;

const std::string kWeatherDetail =
    R"({"result":"0","city":"沈阳","week":"星期一","temp":"18","forecast_count":2,)"
    R"("forecast":[{"date":"05-06","max":"21","min":"9"},{"date":"05-07","max":"20","min":"8"}]})";
const std::string kMusicNoticeTexts[] = {
    R"({"result":0,"position":30000})",
    R"({"result":0,"message":"playing","index":1,"duration":245000})",
    R"({"result":1,"message":"failed","index":0,"duration":0})",
};
const std::string kSongs =
    R"({"result":0,"count":2,"songs":[{"title":"七里香","artist":"周杰伦","cover":"http://img/c1.jpg"},)"
    R"({"title":"晴天","artist":"周杰伦","picture_large":"http://img/l2.jpg"}]})";
const std::string kCitys =
    R"({"result":"0","count":2,"citys":[{"area":"辽宁","name":"沈阳","code":"CN101070101"},)"
    R"({"area":"北京","name":"北京","code":"CN101010100"}]})";
const std::string kNewsPage =
    R"({"result":"0","total_page":"2","channels":[{"key":"news_guonei","name":"国内"}],)"
    R"("news":[{"title":"标题","images":[{"url":"http://img/pic/a.jpg"}],"pieces":[{"text":"新闻正文，新闻正文。"}]}]})";
// Answers for whatever request is pending: each parses as any kind.
const std::string *const kAnswers[] = {&kWeatherDetail, &kCitys, &kNewsPage, &kSongs};

// Finish notices of reading aloud fired by all service threads.
std::atomic<int> g_finishesFired{0};

// The radio player's notifications: a start and progress of a track and of a station, and the
// failures, as the phone sends them.
const std::string kTrackStart =
    R"({"code":"0","track_id":"9001","track_title":"第一集","track_tags":"悬疑","track_intro":"简介","duration":"1325"})";
const std::string kStationStart = R"({"code":"0","radio_name":"辽宁之声","program_name":"早间新闻","id":88})";
const std::string kTrackProgress = R"({"code":"0","position":"61500","percentage":"0.46"})";
const std::string kStationProgress = R"({"code":"0","position":"3600000"})";
std::atomic<int> g_radioStartsFired{0};
std::atomic<int> g_radioProgressFired{0};
std::atomic<int> g_radioFailuresFired{0};

void notifyJson(const char *name, const std::string &json)
{
    nifsim::notifyJson(name, 0, json.data(), json.size());
}

// What one service thread sends: a cycle of notifications with records of its own, and now and
// then an answer to whatever request is pending. Returns the lane notifications it fired.
int serviceThread(int draw, const std::atomic<bool> &go)
{
    std::mt19937 gen(draw);
    std::vector<char> picture(CTavrelImage::BufferSize, char(draw));
    char name[64];
    std::snprintf(name, sizeof name, "路口%d", draw);
    int lanes = 0;
    while (!go.load())
        std::this_thread::yield();
    for (int i = 0; i < kCallbacksPerThread; ++i) {
        switch (i % 8) {
        case 0: {
            tagNIF_LaneData_t lane{};
            lane.iLaneFlag = 1;
            lane.iLaneCnt = int(gen() % 8);
            nifsim::fire<LaneFn>("NIF_Gid_PlugInLaneNotify", nullptr, &lane);
            ++lanes;
            break;
        }
        case 1: {
            tagNIF_Dest_t dest{};
            dest.astEntry[0].iType = int(gen() % 6);
            dest.astEntry[0].bIsValid = 1;
            std::strcpy(dest.astEntry[0].acName, name);
            nifsim::fire<DestFn>("NIF_Cus_PlugInGetDestAndViaInfoNotify", nullptr, &dest);
            break;
        }
        case 2: {
            tagNIF_CusInfo_t info{};
            info.iTolDist = int(gen() % 100000);
            nifsim::fire<RouteInfoFn>("NIF_Cus_PlugInSelectOneCusNotify", nullptr, &info);
            break;
        }
        case 3: {
            tagNIF_CrossView_t view{};
            view.pImageData = picture.data();
            std::strcpy(view.acViewName, name);
            int show = int(gen() % 2);
            nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &show, &view);
            break;
        }
        case 4:
            nifsim::fire<NameFn>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, name);
            nifsim::fire<FinishFn>("NIF_NEWS_PlayFinishPlugIn", nullptr, i);
            ++g_finishesFired;
            break;
        case 5:
            nifsim::fire<NameFn>("NIF_Map_PlugInPickUpNotify", nullptr, name);
            if (i % 16 == 5) {
                notifyJson("NIF_XM_StartPlayTrackPlugIn", kTrackStart);
                notifyJson("NIF_XM_TrackProcessPlugIn", kTrackProgress);
                notifyJson("NIF_XM_PlayOnFailedCallbackPlugIn", "{}");
            } else {
                notifyJson("NIF_XM_StartPlayRadioPlugIn", kStationStart);
                notifyJson("NIF_XM_RadioProcessPlugIn", kStationProgress);
                nifsim::notifyJson("NIF_XM_PlayRadioOnFailedCallbackPlugIn", 0, nullptr, 0);
            }
            ++g_radioStartsFired;
            ++g_radioProgressFired;
            ++g_radioFailuresFired;
            break;
        case 6: {
            // Music notices: a position, a song that plays, one that failed.
            static const char *const kMusicNotices[] = {"NIF_Baidu_PositionPlugIn", "NIF_Baidu_OnPlaySuccessPlugIn",
                                                        "NIF_Baidu_OnPlayFailPlugIn"};
            std::string notice = kMusicNoticeTexts[gen() % 3];
            nifsim::fire<JsonFn>(kMusicNotices[gen() % 3], nullptr, int(gen() % 50), &notice[0], int(notice.size()));
            break;
        }
        default: {
            // An answer to a pending request, if any: the controller's thread keeps making them.
            const std::vector<int> pending = nifsim::pendingRequests();
            if (!pending.empty()) {
                const int id = pending[gen() % pending.size()];
                nifsim::answer(id, *kAnswers[gen() % (sizeof kAnswers / sizeof *kAnswers)]);
            } else {
                nifsim::fire<NameFn>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, name);
            }
            break;
        }
        }
    }
    return lanes;
}

void paint(QQuickPaintedItem *item, QImage &image)
{
    QPainter painter(&image);
    item->paint(&painter);
}

class ThreadStormTest : public tavreltest::ControllerTest
{
protected:
    static void SetUpTestSuite()
    {
        ControllerTest::SetUpTestSuite();
        interactionsim::reset();
        s_control->startApp(nullptr);
    }
};

} // namespace

TEST_F(ThreadStormTest, CallbacksFromManyThreadsAreAllHandedOverAndNothingRaces)
{
    QSignalSpy laneSignals(s_control, &CTavrelControl::signal_UpdateLaneInfo);
    QSignalSpy finishSignals(s_control, &CTavrelControl::signal_News_PlayFinished);
    QSignalSpy trackStarts(s_control, &CTavrelControl::signal_StartPlayTrackInfoEnd);
    QSignalSpy stationStarts(s_control, &CTavrelControl::signal_StartPlayRadioInfoEnd);
    QSignalSpy trackProgress(s_control, &CTavrelControl::signal_TrackProcessPlugInEnd);
    QSignalSpy stationProgress(s_control, &CTavrelControl::signal_RadioProcessPlugInEnd);
    QSignalSpy playFailures(s_control, &CTavrelControl::signal_XM_PlayFailed);
    std::atomic<bool> go{false};
    std::atomic<int> lanesFired{0};
    std::atomic<int> servicesDone{0};
    std::vector<std::thread> services;
    for (int t = 0; t < kServiceThreads; ++t)
        services.emplace_back([&, t] {
            lanesFired += serviceThread(1000 + t, go);
            ++servicesDone;
        });
    // The host: messages of every id it handles, the last one of them a VIN.
    std::thread host([&] {
        while (!go.load())
            std::this_thread::yield();
        const int ids[] = {51, 52, 54, 60, 63, 66, 69, 73, 77, 79, 84};
        for (int i = 0; i < kHostMessages; ++i) {
            const int id = ids[i % (sizeof ids / sizeof *ids)];
            interactionsim::inject(id, id == 73 ? "LVIN" + std::to_string(100000 + i) : std::string(4, char(i % 3)));
        }
        interactionsim::inject(73, "LFINALVIN000001");
    });

    QImage junction(CTavrelImage::ImageWidth, CTavrelImage::ImageHeight, QImage::Format_RGB32);
    QImage qr(CTavrelImage2::ItemSize, CTavrelImage2::ItemSize, QImage::Format_RGB32);
    int laneShows = 0;
    go = true;
    // The controller's thread, as QML uses it, until every service thread is done.
    for (int round = 0; servicesDone.load() < kServiceThreads; ++round) {
        tavreltest::processQueued();
        if (round % 4 == 0) {
            s_control->QML_NIF_WEATHER_RequestWeather(0);
            s_control->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("沈"));
            s_control->QML_NIF_NEWS_RequestNewsChannels();
            s_control->QML_NIF_NEWS_RequestNewsDetail(0, 1);
            s_control->QML_NIF_XM_GetTrackPlayStatus();
            s_control->QML_NIF_XM_RequestPauseTrackPlay();
        }
        s_control->QML_GetTrackPlayTime();
        s_control->QML_GetPercentage();
        s_control->QML_GetCurTrackName();
        s_control->QML_getAlbumid();
        for (const char *model : {"news_GetchannelListModel", "news_GetnewsTitleListModel", "GetNewsDetailModel"})
            s_control->property(model);
        s_control->QML_SET_NewsDataIndex(round % 2);
        s_control->QML_GET_NEWS_NewsDataTitle();
        s_control->QML_GetNewsLineCount(QStringLiteral("新闻"), 675);
        if (round % 4 == 2) {
            s_control->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("周"), round % 8 == 2 ? 1 : 2, 20);
            s_control->QML_NIF_Baidu_Status();
            s_control->QML_NIF_Baidu_RequestSongList();
            s_control->QML_NIF_Baidu_PlayItem(round % 3, round % 3);
            s_control->QML_NIF_Baidu_FastForword();
        }
        if (round % 4 == 1) {
            // Radio search and the listening history, as their screens use them, while the start
            // reports save the item playing: a new search of albums and tracks, the results
            // built afresh, the playing list taken from them.
            s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20);
            s_control->QML_NIF_XM_RequestSearchTrack(1, 20);
            s_control->iSetSrchAblumscnt(0);
            s_control->iSetSrchSoundcnt(0);
            s_control->property("xmSearchAlbumsListModel");
            s_control->property("xmSearchTracksListModel");
            s_control->QML_SetPlaySearchTrackListModel();
            s_control->QML_setSearchSoundPlay(round % 8 == 1);
            s_control->property("xmHistoryTracksListModel");
        }
        s_control->QML_updateWeatherDetail();
        for (const char *model : {"news_GetCitysListModel", "news_GetWeathersListModel", "comListModel",
                                  "bdmSearchMusicListModel", "bdmPlayingMusicListModel", "bdmRequestSongListModel"})
            s_control->property(model);
        s_control->QML_Baidu_GetPlayTime();
        s_control->QML_Baidu_GetPlayInfo();
        for (int i = -1; i < 12; ++i)
            s_control->QML_getLaneSimpleIndex(i);
        s_control->QML_GetLaneShow();
        ++laneShows;
        s_control->QML_getInitCurrentName();
        s_control->QML_GetCusStatus();
        paint(s_control->imageViewer(), junction);
        paint(s_control->imageViewer2(), qr);
    }
    for (std::thread &t : services)
        t.join();
    host.join();
    ASSERT_TRUE(interactionsim::waitDelivered(60000));
    tavreltest::processQueued();
    paint(s_control->imageViewer2(), qr);

    // Every lane notification and every QML_GetLaneShow() reached QML once: none was lost.
    EXPECT_EQ(lanesFired.load(), kServiceThreads * kCallbacksPerThread / 8);
    EXPECT_EQ(laneSignals.count(), lanesFired.load() + laneShows);
    EXPECT_EQ(finishSignals.count(), g_finishesFired.load());
    EXPECT_EQ(trackStarts.count() + stationStarts.count(), g_radioStartsFired.load());
    EXPECT_EQ(trackProgress.count() + stationProgress.count(), g_radioProgressFired.load());
    EXPECT_EQ(playFailures.count(), g_radioFailuresFired.load());
    EXPECT_GT(trackStarts.count(), 0);
    EXPECT_GT(stationStarts.count(), 0);
    // Host messages arrive in order: the VIN is the last one sent.
    EXPECT_STREQ(acVINID, "LFINALVIN000001");
}

// The controller's thread takes the handed-over work straight from its queue, without waiting
// in the event loop: nothing but the hand-off itself orders the service thread's copy before
// its use (a ThreadSanitizer build reports a race here unless the hand-off says so).
TEST_F(ThreadStormTest, WorkTakenStraightFromTheQueueSeesWhatTheServiceThreadCopied)
{
    QSignalSpy laneSignals(s_control, &CTavrelControl::signal_UpdateLaneInfo);
    constexpr int kLanes = 2000;
    std::atomic<int> fired{0};
    std::thread service([&] {
        for (int i = 0; i < kLanes; ++i) {
            tagNIF_LaneData_t lane{};
            lane.iLaneFlag = 1;
            lane.iLaneCnt = 1 + i % 7;
            nifsim::fire<LaneFn>("NIF_Gid_PlugInLaneNotify", nullptr, &lane);
            ++fired;
        }
    });
    while (laneSignals.count() < kLanes)
        QCoreApplication::sendPostedEvents();
    service.join();
    EXPECT_EQ(laneSignals.count(), kLanes);
    // The last lane record arrived whole.
    EXPECT_EQ(laneSignals.last().at(1).toInt(), 1 + (kLanes - 1) % 7);
}
