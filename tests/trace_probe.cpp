// Helper of test_trace_recorder: a program that talks to the platform's stand-ins in every
// calling style, started with the trace recorder preloaded. What its callbacks receive is
// printed, one "got ..." line each, so that the test sees the calls forwarded unchanged.
//
//   trace_probe conversation   one call, request, answer, notification and host message of
//                              each kind, with records, texts, payloads and outside counts
//   trace_probe storm THREADS N  THREADS service threads firing N lane notifications each
//   trace_probe fork           a call in a child after fork(), then one in this process
//   trace_probe hold           one call, then waits until its standard input closes
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "InteractionSim.h"
#include "NIF.h"
#include "NifSim.h"
#include "XXXAndNaviIntercation.h"
#include "q51tmsg.h"

namespace {

std::atomic<long> g_lanes{0};

void got(const std::string &line)
{
    std::printf("got %s\n", line.c_str());
    std::fflush(stdout);
}

void onLane(void *context, tagNIF_LaneData_t *lanes)
{
    ++g_lanes;
    if (context != reinterpret_cast<void *>(0x51))
        got("lane with a context not its own");
    (void)lanes;
}

void onMarks(void *, tagNIF_MarkResult_t *marks)
{
    got("marks " + std::to_string(marks ? marks->iCount : -1));
}

void onCrossView(void *, int *show, tagNIF_CrossView_t *view)
{
    got("cross view " + std::to_string(show ? *show : -1) + " " + (view ? view->acViewName : "null"));
}

void onUpgrade(void *, int has, int kind, char *, unsigned int size, int local)
{
    got("upgrade " + std::to_string(has) + " " + std::to_string(kind) + " " + std::to_string(size) + " " +
        std::to_string(local));
}

void onPlay(int value)
{
    got("play " + std::to_string(value));
}

void onWeather(void *context, int reqID, char *json, int len)
{
    char ctx[32];
    std::snprintf(ctx, sizeof ctx, "%p", context);
    std::string hex;
    for (int i = 0; json && i < len; ++i) {
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(json[i]));
        hex += byte;
    }
    got("weather " + std::string(ctx) + " " + std::to_string(reqID) + " " + std::to_string(len) + " " +
        (json ? hex : "null"));
}

void onOtherWeather(void *, int reqID, char *, int len)
{
    got("other weather " + std::to_string(reqID) + " " + std::to_string(len));
}

void onImage(void *, int reqID, char *, int len)
{
    got("image " + std::to_string(reqID) + " " + std::to_string(len));
}

int onHost(int id, void *data, int size)
{
    got("host " + std::to_string(id) + " " + std::string(static_cast<const char *>(data), std::size_t(size)));
    return 0;
}

template <typename Fn, typename... Args>
void fireFromThread(const char *name, Args... args)
{
    if (!nifsim::fireFromThread<Fn>(name, args...))
        got(std::string("nothing registered as ") + name);
}

int conversation()
{
    // Synchronous calls: results, a record, ints, a range of entries.
    nifsim::setResult("NIF_Map_GetCurScale", 9);
    got("scale " + std::to_string(NIF_Map_GetCurScale()));
    nifsim::setRecord("NIF_Map_GetCommonStatus", MapCommonStatus{7, 2});
    MapCommonStatus status{};
    NIF_Map_GetCommonStatus(&status);
    got("common status " + std::to_string(status.iScaleLevel) + " " + std::to_string(status.iAzimuthMode));
    const int info[3] = {5, 2, 800};
    nifsim::setRecord("NIF_Gid_GetTourInfo", info, sizeof info);
    int count = 0, next = 0, driven = 0;
    NIF_Gid_GetTourInfo(&count, &next, &driven);
    got("tour info " + std::to_string(count) + " " + std::to_string(next) + " " + std::to_string(driven));
    struct {
        int total, reported;
        TourDataEntry entries[5];
    } tour{};
    tour.total = 5;
    for (int i = 0; i < 5; ++i) {
        tour.entries[i].iPointKind = i;
        std::snprintf(tour.entries[i].acName, sizeof tour.entries[i].acName, "point %d", i);
    }
    nifsim::setRecord("NIF_Gid_GetTourData", &tour, sizeof tour);
    TourDataEntry entries[3] = {};
    int written = 0;
    NIF_Gid_GetTourData(1, 3, entries, &written);
    got("tour data " + std::to_string(written) + " " + entries[0].acName);

    // Texts: bytes with their length, and a NUL-terminated one in a buffer of its own size.
    const std::string dest = "Caf\xc3\xa9 \"Ost\"\n";
    NIF_Cus_SetDest(dest.data(), int(dest.size()));
    NaviPos pos{1200, -3400};
    char name[NIF_DEST_BY_POS_NAME_SIZE] = "Harbour Tower";
    NIF_Cus_SetDestByPos(&pos, name);

    // Notifications: records, lists, a picture while shown, a text in a field without its
    // terminator, a callback without context.
    NIF_Gid_PlugInLaneNotify(reinterpret_cast<void *>(0x51), onLane);
    tagNIF_LaneData_t lane{};
    lane.iLaneFlag = 1;
    lane.iLaneCnt = 3;
    lane.abLaneDir[2][5] = 1;
    fireFromThread<NIF_Gid_LaneCB>("NIF_Gid_PlugInLaneNotify", reinterpret_cast<void *>(0x51), &lane);
    got("lanes " + std::to_string(g_lanes.load()));

    NIF_Poi_PlugInGetUserMarkNotify(nullptr, onMarks);
    // Exactly as many entries as the list may hold: a count beyond them is never followed.
    std::vector<MarkEntry> marks(100);
    for (int i = 0; i < 100; ++i) {
        marks[std::size_t(i)].iId = i;
        std::snprintf(marks[std::size_t(i)].acName, sizeof marks[std::size_t(i)].acName, "mark %d", i);
    }
    for (int given : {3, 1000000, -5}) {
        tagNIF_MarkResult_t list{given, marks.data()};
        fireFromThread<NIF_Poi_UserMarkCB>("NIF_Poi_PlugInGetUserMarkNotify", nullptr, &list);
    }
    tagNIF_MarkResult_t none{2, nullptr};
    fireFromThread<NIF_Poi_UserMarkCB>("NIF_Poi_PlugInGetUserMarkNotify", nullptr, &none);

    NIF_Gid_PlugInUpdateCrossViewNotify(nullptr, onCrossView);
    std::vector<char> picture(400 * 480 * 2);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7);
    tagNIF_CrossView_t view{};
    view.pImageData = picture.data();
    std::strcpy(view.acViewName, "Elm Street Exit");
    view.iTolDist = 500;
    view.iRestDist = 300;
    int shown = 1;
    fireFromThread<NIF_Gid_CrossViewCB>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &shown, &view);
    // Hidden: the picture's pointer is left as it was, at a single byte; it is not read.
    char byte = 0;
    view.pImageData = &byte;
    int hidden = 0;
    fireFromThread<NIF_Gid_CrossViewCB>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &hidden, &view);

    NIF_Ver_PlugInCheckUpgradePkgNotify(nullptr, onUpgrade);
    std::vector<char> version(NIF_VER_NO_SIZE, '7');   // the whole field, no terminator
    fireFromThread<NIF_Ver_CheckUpgradePkgNotifyCB>("NIF_Ver_PlugInCheckUpgradePkgNotify", nullptr, 1, 3,
                                                    version.data(), 1500u * 1024u, 0);

    NIF_Link_PlugInSourceCtrlPlayNotify(onPlay);
    fireFromThread<NIF_Link_SourceCtrlCB>("NIF_Link_PlugInSourceCtrlPlayNotify", 1);

    // Requests: two callbacks of one row, each answer reaching its own with the context given;
    // a command; an answer of bytes that are no text; a text with what JSON escapes.
    NIF_WEATHER_RequestWeather(7, "CN101070101", 11, reinterpret_cast<void *>(0x1234), onWeather);
    NIF_WEATHER_RequestWeather(8, "CN101010100", 11, nullptr, onOtherWeather);
    NIF_WEATHER_RequestHotCitys(9, nullptr, nullptr);
    nifsim::answerFromThread(8, "{\"result\":\"0\"}");
    static const char kAnswer[] = "{\"city\":\"\xe6\xb2\x88\xe9\x98\xb3\"}\n\"\\\t\x01\0end";
    nifsim::answerFromThread(7, std::string(kAnswer, sizeof kAnswer - 1));
    NIF_NEWS_GetImage(10, "http://host/a.png", 17, nullptr, onImage);
    nifsim::answerFromThread(10, std::string("\x89PNG\r\n\x1a\n\xff\xfe", 10));

    // The host's messages, both ways.
    RegisterClientCallBackAndStartClientThread(onHost);
    interactionsim::inject(73, "LSVAU2180N2183294");
    interactionsim::waitDelivered();
    const char payload[4] = {1, 0, 0, 0};
    NAVI_SEND_MSG_TO_XXX(68, const_cast<char *>(payload), 4);
    NAVI_SEND_MSG_TO_XXX(67, nullptr, 0);

    // The JSON message library.
    void *record = nullptr;
    const int parsed = q51t_parse_json_msg("{\"result\":\"0\",\"count\":0,\"citys\":[]}", &record, 3);
    got("parsed " + std::to_string(parsed) + (record ? " record" : " none"));
    q51t_delete_json_msg(record);
    return 0;
}

int storm(int threads, int each)
{
    NIF_Gid_PlugInLaneNotify(reinterpret_cast<void *>(0x51), onLane);
    const auto fire = reinterpret_cast<NIF_Gid_LaneCB>(nifsim::registeredCallback("NIF_Gid_PlugInLaneNotify"));
    std::vector<std::thread> services;
    for (int t = 0; t < threads; ++t)
        services.emplace_back([fire, each] {
            tagNIF_LaneData_t lane{};
            lane.iLaneFlag = 1;
            for (int i = 0; i < each; ++i) {
                lane.iLaneCnt = i % 8;
                fire(reinterpret_cast<void *>(0x51), &lane);
            }
        });
    for (std::thread &s : services)
        s.join();
    got("lanes " + std::to_string(g_lanes.load()));
    return 0;
}

int forked()
{
    NIF_Init();
    const pid_t child = fork();
    if (child == 0) {
        NIF_Reset();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    NIF_NaviUseNet(1);
    got("child " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    return 0;
}

int hold()
{
    NIF_Init();
    got("holding");
    char c;
    while (read(0, &c, 1) > 0) {
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "conversation")
        return conversation();
    if (what == "storm" && argc == 4)
        return storm(std::atoi(argv[2]), std::atoi(argv[3]));
    if (what == "fork")
        return forked();
    if (what == "hold")
        return hold();
    std::fprintf(stderr, "usage: trace_probe conversation | storm THREADS N | fork | hold\n");
    return 2;
}
