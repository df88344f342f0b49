// Every phone-link notification the controller registers: the input is a sequence of
// notifications, each a kind and the bytes of its record (lanes, destinations, route length
// and time, junction view with its picture, result pages, category, city, district, mark and
// history lists), its text (names, version numbers, road-block roads, the music notices' JSON)
// or its number, fired
// through the stand-in phone as the service fires them; after each, QML reads what it shows.
//
// What must hold besides the sanitizers: one lane signal per lane notification; a junction view
// shown with a picture paints exactly that picture. A list notification ends in exactly one of
// its end signals (none for a list that is ignored), the one for an empty list exactly when no
// entry was kept; its model then has exactly as many rows as entries were kept: the record's
// count, never more than the entries the record held nor than the store holds (the marks no
// more than the phone's mark count either). A result page ends in exactly one search signal;
// every read of a result model adds no more rows than a store holds, and reading it again at
// once gives the same rows. A road block, a segment update and the end of reading aloud give
// one signal each. A music play notice gives one play signal, a position notice at most one.
// (The other display item, the VIN's QR code, draws what the host sends: the host message
// harness paints it.)
#include <QImage>
#include <QObject>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "controller/TavrelControl.h"
#include "display/TavrelImage.h"
#include "FuzzSupport.h"
#include "NIF.h"
#include "NifSim.h"

namespace {

using fuzzsupport::Input;

int s_laneSignals = 0;
std::vector<char> s_picture(CTavrelImage::BufferSize);
bool s_pictureShown = false;
bool s_viewNotified = false;   // in this input: only then can the junction item paint anew

// A record of type R filled with the input's next bytes (zeros where the input ends).
template <typename R>
R record(Input &in)
{
    R r;
    const std::string bytes = in.bytes(sizeof r);
    std::memset(static_cast<void *>(&r), 0, sizeof r);
    std::memcpy(static_cast<void *>(&r), bytes.data(), bytes.size());
    return r;
}

// A text as the service hands it over: terminated, or filling a buffer of `size` bytes without
// a terminator when the input says so.
std::vector<char> text(Input &in, size_t size)
{
    const bool unterminated = in.byte() & 1;
    std::string t = in.text();
    if (unterminated) {
        t.resize(size, 'x');
        return std::vector<char>(t.begin(), t.end());
    }
    std::vector<char> out(t.begin(), t.end());
    out.push_back('\0');
    return out;
}

// A text the service always terminates (names without a size), of up to 64 KiB.
std::vector<char> terminated(Input &in)
{
    const size_t length = in.byte() | size_t(in.byte()) << 8;
    const std::string t = in.bytes(length);
    std::vector<char> out(t.begin(), t.end());
    out.push_back('\0');
    return out;
}

// Signals counted by name (each connected once, below).
std::map<std::string, int> s_signals;

int signalCount(const char *name)
{
    const auto it = s_signals.find(name);
    return it == s_signals.end() ? 0 : it->second;
}

// The signals fired since `before` (a copy of s_signals), as "name name ...".
std::string signalsSince(const std::map<std::string, int> &before)
{
    std::string out;
    for (const auto &[name, n] : s_signals) {
        const auto it = before.find(name);
        for (int i = it == before.end() ? 0 : it->second; i < n; ++i)
            out += name + " ";
    }
    return out;
}

int signalCountSince(const std::map<std::string, int> &before)
{
    int n = 0;
    for (const auto &[name, count] : s_signals) {
        const auto it = before.find(name);
        n += count - (it == before.end() ? 0 : it->second);
    }
    return n;
}

// A list as the phone hands it over: an entry array the input fills (up to four distinct
// entries repeated, so that long lists cost little input) or none, and the record's count: all
// the entries, fewer, none, or negative. The count never exceeds the entries: the record gives
// no other size, so the phone's count is the array's length.
template <typename Entry>
struct PhoneList {
    std::vector<Entry> entries;
    int32_t count = 0;
    bool nullEntries = false;

    Entry *data() { return nullEntries || entries.empty() ? nullptr : entries.data(); }
    // Entries a store of `capacity` keeps.
    int kept(int capacity) const { return nullEntries || count <= 0 ? 0 : std::min<int>(count, capacity); }
};

template <typename Entry>
PhoneList<Entry> phoneList(Input &in)
{
    PhoneList<Entry> list;
    const uint8_t shape = in.byte();
    const size_t n = in.byte() | size_t(in.byte() & 3) << 8;   // up to 1023 entries
    list.nullEntries = shape & 1;
    switch ((shape >> 1) & 3) {
    case 0: list.count = int32_t(n); break;
    case 1: list.count = int32_t(n / 2); break;
    case 2: list.count = -int32_t(in.u32() & 0x7fffffff); break;
    default: list.count = 0; break;
    }
    std::vector<Entry> pattern(1 + in.byte() % 4);
    for (Entry &e : pattern)
        e = record<Entry>(in);
    list.entries.resize(n);
    for (size_t i = 0; i < n; ++i)
        list.entries[i] = pattern[i % pattern.size()];
    return list;
}

// Rows of a list model as QML reads it.
int rowsOf(const char *model) { return int(fuzzsupport::modelRows(model).size()); }

// A list notification of the navigation stores: its registration, the model QML reads, the
// entries its store holds, its end signals (the same one twice when an empty list ends in it
// too), which lists it ignores without a signal, and the QML call that picks an entry.
struct ListKind {
    const char *name;
    const char *model;
    int capacity;
    const char *held;
    const char *none;
    bool nullRecordIgnored;    // a null record: the held list stays, no signal
    bool nullEntriesIgnored;   // a record without entries: the same
    bool rowsByMarkCount;      // rows: as many as the phone's mark count, within the marks held
    void (*pick)(CTavrelControl *, int index);
    void (*fire)(Input &, int kind);
};

extern const ListKind kListKinds[];
// Entries each list's store holds now: that is what its model must show.
int s_kept[8];

int countSince(const std::map<std::string, int> &before, const char *name)
{
    const auto it = before.find(name);
    return signalCount(name) - (it == before.end() ? 0 : it->second);
}

// Fires a list of entries `Entry` in a record `R` (or a null record) as kind `k` of kListKinds,
// then reads its model and picks an entry as QML does.
template <typename R, typename Entry>
void fireList(Input &in, int k)
{
    const ListKind &kind = kListKinds[k];
    PhoneList<Entry> list = phoneList<Entry>(in);
    const bool nullRecord = (in.byte() % 16) == 0;
    R r;
    std::memset(static_cast<void *>(&r), 0, sizeof r);
    r.iCount = list.count;
    r.pstEntry = list.data();
    const int markCount = int(in.u32() % 256) - 8;   // what the phone says it holds, negative too
    nifsim::setResult("NIF_Poi_GetUserMarkCount", markCount);
    const auto before = s_signals;
    nifsim::fire<void (*)(void *, R *)>(kind.name, nullptr, nullRecord ? nullptr : &r);
    fuzzsupport::processQueued();

    const bool ignored = (nullRecord && kind.nullRecordIgnored) || (!nullRecord && !r.pstEntry && kind.nullEntriesIgnored);
    if (ignored) {
        FUZZ_CHECK(signalCountSince(before) == 0, "%s ignored, yet signals %s", kind.name, signalsSince(before).c_str());
    } else {
        s_kept[k] = nullRecord ? 0 : list.kept(kind.capacity);
        const char *end = s_kept[k] > 0 ? kind.held : kind.none;
        FUZZ_CHECK(signalCountSince(before) == 1 && countSince(before, end) == 1, "%s with %d entries kept: signals %s",
                   kind.name, s_kept[k], signalsSince(before).c_str());
    }
    const int expected = kind.rowsByMarkCount ? std::clamp(markCount, 0, s_kept[k]) : s_kept[k];
    const int rows = rowsOf(kind.model);
    FUZZ_CHECK(rows == expected, "%s: %d rows for %d entries held", kind.model, rows, expected);
    if (kind.pick)
        kind.pick(fuzzsupport::control(), int(int8_t(in.byte())));
}

const ListKind kListKinds[] = {
    {"NIF_Poi_PlugInGetQuickKindNotify", "comPoiListModel", 101, "comPoiEnd", "comPoiEndNoResult", false, false, false,
     nullptr, fireList<tagNIF_PoiKindList_t, KindEntry>},
    {"NIF_Poi_PlugInGetBigKindNotify", "bigPoiListModel", 101, "bigPoiEnd", "bigPoiEndNoResult", false, false, false,
     nullptr, fireList<tagNIF_PoiKindList_t, KindEntry>},
    {"NIF_Poi_PlugInGetMiddleKindNotify", "midPoiListModel", 101, "midPoiEnd", "midPoiEndNoResult", false, false,
     false, nullptr, fireList<tagNIF_PoiKindList_t, KindEntry>},
    {"NIF_Poi_PlugInGetNationwideCityNotify", "addrNCityListModel", 404, "addrNCityEnd", "addrNCityEnd", false, false,
     false, [](CTavrelControl *c, int i) { c->QML_SSPLink_strSetAreaInfoByNCityList(i); },
     fireList<tagNIF_DistList_t, KindEntry>},
    {"NIF_Poi_PlugInSrchDistInfoNotify", "srchdistListModel", 101, "searchDistEnd", "searchDistEndNoResult", false,
     false, false, [](CTavrelControl *c, int i) { c->QML_SSPLink_strSetAreaInfoBySrchdistList(i); },
     fireList<tagNIF_SrchDistList_t, SrchDistEntry>},
    {"NIF_Poi_PlugInGetUserMarkNotify", "userMarkListModel", 100, "userMarkEnd", "userMarkEnd", true, false, true,
     [](CTavrelControl *c, int i) {
         c->QML_getpoiListInfo(i);
         c->QML_NIF_Cus_SetDestByPos(i, 0);
     },
     fireList<tagNIF_MarkResult_t, MarkEntry>},
    {"NIF_Poi_PlugInGetHistoryDestNotify", "historyListModel", 50, "historyEnd", "historyEnd", true, true, false,
     [](CTavrelControl *c, int i) {
         c->QML_gethhListInfo(i);
         c->QML_NIF_Cus_SetDestByPos(i, 1);
         FUZZ_CHECK(c->comhhCount() == rowsOf("historyListModel"), "comhhCount differs from the history rows");
     },
     fireList<tagNIF_HistoryDestResult_t, HistoryDestEntry>},
};
constexpr int kListKindCount = sizeof kListKinds / sizeof *kListKinds;
static_assert(kListKindCount <= int(sizeof s_kept / sizeof *s_kept), "a kept count per list");

// Entries a result store holds (pages of 20 from entry 0 on).
constexpr int kResultStoreEntries = 101;

// The three result models.
const char *const kResultModels[] = {"comListModel", "roadListModel", "srchardListModel"};
int s_resultRows[3];   // the rows each had at its last read

// One result page of a search, fired in the search state the input sets as the screens set it
// (kind, around selector, road flag, a page requested, the received counters reset or not),
// then every result model read twice and an entry picked.
void fireResultPage(Input &in)
{
    CTavrelControl *c = fuzzsupport::control();
    const uint8_t state = in.byte();
    c->QML_SSPLink_iSetSearchKind(in.byte() % 8, state & 1);
    c->QML_SSPLink_iSetSrchArdflag(in.byte() % 4, state & 1);
    c->QML_setClickAlongBtn(1 + in.byte() % 5);
    if (state & 2)
        c->QML_NIF_Poi_RequestPoiResult(int(int8_t(in.byte())));
    if (!(state & 4)) {   // mostly reset: after 100 results of a kind every page ends without any
        c->QML_SSPLink_vsetiSrchTolnum();
        c->QML_SSPLink_vsetiSrchArdTolnum();
    }
    if (state & 8)
        c->QML_NIF_Poi_SrchRoadCross(int(int8_t(in.byte())));
    if (state & 16)
        c->QML_SSPLink_ToSrchRslt(1);

    PhoneList<PoiEntry> list = phoneList<PoiEntry>(in);
    const bool nullPage = (in.byte() % 16) == 0;
    const int ok = int(in.byte() % 4);   // 0: the search failed
    tagNIF_PoiResult_t page;
    std::memset(static_cast<void *>(&page), 0, sizeof page);
    page.pstEntry = list.data();
    page.iCount = list.count;
    page.iTotal = int32_t(in.u32());
    page.iReserved = int32_t(in.u32());
    const auto before = s_signals;
    nifsim::fire<void (*)(void *, int, tagNIF_PoiResult_t *)>("NIF_Poi_PlugInSrchFinishNotify", nullptr, ok,
                                                              nullPage ? nullptr : &page);
    fuzzsupport::processQueued();
    const int ends = countSince(before, "searchEnd") + countSince(before, "searchPageEnd") +
                     countSince(before, "searchRDPageEnd") + countSince(before, "searchEndNoResult");
    FUZZ_CHECK(signalCountSince(before) == 1 && ends == 1, "a result page gave signals %s",
               signalsSince(before).c_str());
    if (ok == 0 || nullPage || list.kept(kResultStoreEntries) == 0)
        FUZZ_CHECK(countSince(before, "searchEndNoResult") == 1, "a failed or empty page gave %s",
                   signalsSince(before).c_str());

    for (int m = 0; m < 3; ++m) {
        const char *model = kResultModels[m];
        // Only reads change a result model: its rows since the last read are those of that read.
        const QList<QStringList> first = fuzzsupport::modelRows(model);
        // A page is appended to the rows or replaces them: either way a read adds at most what a
        // store holds.
        const int old = s_resultRows[m];
        const int added = first.size() >= old ? first.size() - old : first.size();
        FUZZ_CHECK(added <= kResultStoreEntries, "%s: one read added %d rows", model, added);
        const QList<QStringList> again = fuzzsupport::modelRows(model);
        FUZZ_CHECK(again == first, "%s: a second read gives %d rows after %d", model, int(again.size()),
                   int(first.size()));
        s_resultRows[m] = again.size();
    }
    const int index = int(int8_t(in.byte()));
    c->QML_getSrchRsltListInfo(index);
    c->QML_getSrchArdRsltListInfo(index);
    fuzzsupport::modelRows("openMapListModel");
}

// The music notices: JSON texts of exactly their length (no terminator), or none. A song that
// plays or failed ends in exactly one play signal, a position in at most one progress signal;
// the play time QML then reads is minutes and seconds. Fast forward and back then send at most
// one seek each, back never before 0 (and the sums never overflow: UndefinedBehaviorSanitizer).
void fireMusicNotice(Input &in)
{
    static const char *const kNames[] = {"NIF_Baidu_OnPlaySuccessPlugIn", "NIF_Baidu_OnPlayFailPlugIn",
                                         "NIF_Baidu_PositionPlugIn"};
    CTavrelControl *c = fuzzsupport::control();
    const int k = in.byte() % 3;
    const bool noText = in.byte() & 1;
    const int reqID = int(in.u32());
    const size_t length = in.byte() | size_t(in.byte()) << 8;
    const std::string json = in.bytes(length);
    std::vector<char> bytes(json.begin(), json.end());
    const auto before = s_signals;
    nifsim::fire<void (*)(void *, int, char *, int)>(kNames[k], nullptr, reqID,
                                                     noText || bytes.empty() ? nullptr : bytes.data(),
                                                     noText ? 0 : int(bytes.size()));
    fuzzsupport::processQueued();
    if (k < 2) {
        FUZZ_CHECK(signalCountSince(before) == 1 &&
                       countSince(before, "signal_Baidu_PlayItemSuccess") + countSince(before, "signal_Baidu_PlayItemFailed") == 1,
                   "a play notice gave signals %s", signalsSince(before).c_str());
    } else {
        FUZZ_CHECK(signalCountSince(before) <= 1 && signalCountSince(before) == countSince(before, "signal_Baidu_PlayProgressInfoEnd"),
                   "a position notice gave signals %s", signalsSince(before).c_str());
    }
    const QString time = c->QML_Baidu_GetPlayTime();
    FUZZ_CHECK(time.size() >= 5 && time.at(time.size() - 3) == QLatin1Char(':') && !time.contains(QLatin1Char('-')),
               "play time %s", qPrintable(time));
    c->QML_Baidu_GetPlayInfo();
    c->QML_Baidu_RequestPlayIcon();
    c->QML_NIF_NET_CancelRequest();
    for (const bool forward : {true, false}) {
        nifsim::clearLog();
        const int result = forward ? c->QML_NIF_Baidu_FastForword() : c->QML_NIF_Baidu_FastBackword();
        const std::vector<std::string> seeks = nifsim::callsTo("NIF_Baidu_Seek(");
        FUZZ_CHECK(seeks.size() <= 1 && result == 0, "%d seeks, result %d", int(seeks.size()), result);
        if (seeks.empty())
            continue;
        const long long target = std::atoll(seeks[0].c_str() + std::strlen("NIF_Baidu_Seek("));
        FUZZ_CHECK(forward || target >= 0, "fast back seeks to %lld", target);
    }
}

struct Notification {
    const char *name;
    void (*fire)(Input &);
};

const Notification kNotifications[] = {
    {"NIF_Gid_PlugInLaneNotify",
     [](Input &in) {
         tagNIF_LaneData_t lane = record<tagNIF_LaneData_t>(in);
         const int before = s_laneSignals;
         nifsim::fire<void (*)(void *, tagNIF_LaneData_t *)>("NIF_Gid_PlugInLaneNotify", nullptr, &lane);
         fuzzsupport::processQueued();
         FUZZ_CHECK(s_laneSignals == before + 1, "%d lane signals for one notification", s_laneSignals - before);
     }},
    {"NIF_Gid_PlugInUpdateCrossViewNotify",
     [](Input &in) {
         tagNIF_CrossView_t view = record<tagNIF_CrossView_t>(in);
         int show = int(in.byte() % 3);   // 0 hide, else show
         const bool withPicture = in.byte() & 1;
         // The picture: the input's next bytes over and over.
         std::string pattern = in.text();
         if (pattern.empty())
             pattern.assign(1, '\0');
         const size_t full = s_picture.size();
         size_t filled = std::min(pattern.size(), full);
         std::memcpy(s_picture.data(), pattern.data(), filled);
         for (; filled < full; filled *= 2)   // doubling what is there
             std::memcpy(s_picture.data() + filled, s_picture.data(), std::min(filled, full - filled));
         s_viewNotified = true;
         view.pImageData = withPicture ? s_picture.data() : nullptr;
         nifsim::fire<void (*)(void *, int *, tagNIF_CrossView_t *)>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr,
                                                                     &show, &view);
         fuzzsupport::processQueued();
         s_pictureShown = show != 0 && withPicture;
     }},
    {"NIF_Cus_PlugInGetDestAndViaInfoNotify",
     [](Input &in) {
         tagNIF_Dest_t dest = record<tagNIF_Dest_t>(in);
         nifsim::fire<void (*)(void *, tagNIF_Dest_t *)>("NIF_Cus_PlugInGetDestAndViaInfoNotify", nullptr, &dest);
     }},
    {"NIF_Cus_PlugInSelectOneCusNotify",
     [](Input &in) {
         tagNIF_CusInfo_t info = record<tagNIF_CusInfo_t>(in);
         nifsim::fire<void (*)(void *, tagNIF_CusInfo_t *)>("NIF_Cus_PlugInSelectOneCusNotify", nullptr, &info);
     }},
    {"NIF_Gid_PlugInCurrPosNameNotify",
     [](Input &in) {
         std::vector<char> name = terminated(in);
         nifsim::fire<void (*)(void *, char *)>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, name.data());
     }},
    {"NIF_Map_PlugInPickUpNotify",
     [](Input &in) {
         std::vector<char> name = terminated(in);
         nifsim::fire<void (*)(void *, char *)>("NIF_Map_PlugInPickUpNotify", nullptr, name.data());
     }},
    {"NIF_Gid_PlugInArriveNotify",
     [](Input &in) {
         const int kind = int(in.u32());
         std::vector<char> name = text(in, 256);
         nifsim::fire<void (*)(void *, int, char *)>("NIF_Gid_PlugInArriveNotify", nullptr, kind, name.data());
     }},
    {"NIF_Ver_PlugInCheckUpgradePkgNotify",
     [](Input &in) {
         const int has = int(in.u32()), kind = int(in.u32());
         std::vector<char> number = text(in, NIF_VER_NO_SIZE);
         nifsim::fire<void (*)(void *, int, int, char *, unsigned int, int)>(
             "NIF_Ver_PlugInCheckUpgradePkgNotify", nullptr, has, kind, number.data(), in.u32(), int(in.u32()));
     }},
    {"NIF_Ver_PlugInGetUpgradePkgProgressNotify",
     [](Input &in) {
         const int kind = int(in.u32());
         std::vector<char> number = text(in, NIF_VER_NO_SIZE);
         float progress;
         const uint32_t bits = in.u32();
         std::memcpy(&progress, &bits, sizeof progress);
         nifsim::fire<void (*)(void *, int, char *, float, int, int)>("NIF_Ver_PlugInGetUpgradePkgProgressNotify",
                                                                     nullptr, kind, number.data(), progress,
                                                                     int(in.u32()), int(in.u32()));
     }},
    {"numbers",   // the notifications that carry one number
     [](Input &in) {
         static const char *const kNames[] = {"NIF_Map_PlugInCarAngleNotify", "NIF_Gid_PlugInUpdateEEyeNotify",
                                              "NIF_Cus_PlugInCalcFinishNotify", "NIF_PlugInPlaySoundStateNotify",
                                              "NIF_PlugInNaviVoiceFromTermNotify"};
         const char *name = kNames[in.byte() % (sizeof kNames / sizeof *kNames)];
         nifsim::fire<void (*)(void *, int)>(name, nullptr, int(in.u32()));
     }},
    {"lists",   // the category, city, district, mark and history lists
     [](Input &in) {
         const int k = in.byte() % kListKindCount;
         kListKinds[k].fire(in, k);
     }},
    {"NIF_Poi_PlugInSrchFinishNotify", fireResultPage},
    {"NIF_Tmc_PlugInRoadBlockNotify",
     [](Input &in) {
         const uint8_t nulls = in.byte();
         std::vector<char> begin = terminated(in), end = terminated(in);
         const auto before = s_signals;
         nifsim::fire<void (*)(char *, char *)>("NIF_Tmc_PlugInRoadBlockNotify", (nulls & 1) ? nullptr : begin.data(),
                                                (nulls & 2) ? nullptr : end.data());
         fuzzsupport::processQueued();
         FUZZ_CHECK(signalCountSince(before) == 1 && countSince(before, "signal_TMC_GetRoadBlockInfo") == 1,
                    "a road block gave signals %s", signalsSince(before).c_str());
     }},
    {"contextOnly",   // the notifications that carry nothing but the context
     [](Input &in) {
         static const char *const kNames[] = {"NIF_Tmc_PlugInSegmentUpdateNotify", "NIF_PlugInConnectionNotify",
                                              "NIF_PlugInDisconnectionNotify", "NIF_PlugInPipeChgNotify",
                                              "NIF_Gid_PlugInTourUpdateNotify", "NIF_Cus_PlugInStartRerouteNotify",
                                              "NIF_Cus_PlugInEndRerouteNotify"};
         const char *name = kNames[in.byte() % (sizeof kNames / sizeof *kNames)];
         const int before = signalCount("signal_TMC_SegmentUpdateDataCB");
         nifsim::fire<void (*)(void *)>(name, nullptr);
         fuzzsupport::processQueued();
         if (std::strcmp(name, "NIF_Tmc_PlugInSegmentUpdateNotify") == 0)
             FUZZ_CHECK(signalCount("signal_TMC_SegmentUpdateDataCB") == before + 1, "no signal for a segment update");
     }},
    {"sourceControls",   // the link's playback source commands: a number without context
     [](Input &in) {
         static const char *const kNames[] = {"NIF_Link_PlugInSourceCtrlPlayNotify",
                                              "NIF_Link_PlugInSourceCtrlPauseNotify",
                                              "NIF_Link_PlugInSourceCtrlStopNotify"};
         const char *name = kNames[in.byte() % (sizeof kNames / sizeof *kNames)];
         nifsim::fire<void (*)(int)>(name, int(in.u32()));
     }},
    {"NIF_Ver_PlugInUpgradePkgDownloadFinishNotify",
     [](Input &in) {
         const int kind = int(in.u32());
         std::vector<char> number = text(in, NIF_VER_NO_SIZE);
         nifsim::fire<void (*)(void *, int, char *, unsigned int)>("NIF_Ver_PlugInUpgradePkgDownloadFinishNotify",
                                                                   nullptr, kind, number.data(), in.u32());
     }},
    {"NIF_NEWS_PlayFinishPlugIn",
     [](Input &in) {
         const int before = signalCount("signal_News_PlayFinished");
         nifsim::fire<NIF_NEWS_PlayFinishNotifyCB>("NIF_NEWS_PlayFinishPlugIn", nullptr, int(in.u32()));
         fuzzsupport::processQueued();
         FUZZ_CHECK(signalCount("signal_News_PlayFinished") == before + 1, "no signal for the end of reading aloud");
     }},
    {"music", fireMusicNotice},
};
constexpr int kCount = sizeof kNotifications / sizeof *kNotifications;

// Counts the end signals of the lists, the result pages and the traffic notifications by name.
void countSignals(CTavrelControl *c)
{
#define COUNT(sig) QObject::connect(c, &CTavrelControl::sig, [] { ++s_signals[#sig]; })
    COUNT(comPoiEnd);
    COUNT(comPoiEndNoResult);
    COUNT(bigPoiEnd);
    COUNT(bigPoiEndNoResult);
    COUNT(midPoiEnd);
    COUNT(midPoiEndNoResult);
    COUNT(addrNCityEnd);
    COUNT(searchDistEnd);
    COUNT(searchDistEndNoResult);
    COUNT(userMarkEnd);
    COUNT(historyEnd);
    COUNT(searchEnd);
    COUNT(searchPageEnd);
    COUNT(searchRDPageEnd);
    COUNT(searchEndNoResult);
    COUNT(signal_TMC_GetRoadBlockInfo);
    COUNT(signal_TMC_SegmentUpdateDataCB);
    COUNT(signal_News_PlayFinished);
    COUNT(signal_Baidu_PlayItemSuccess);
    COUNT(signal_Baidu_PlayItemFailed);
    COUNT(signal_Baidu_PlayProgressInfoEnd);
#undef COUNT
}

void paintAndCheck(CTavrelControl *c)
{
    QImage painted(CTavrelImage::ImageWidth, CTavrelImage::ImageHeight, QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    {
        QPainter painter(&painted);
        c->imageViewer()->paint(&painter);
    }
    if (s_pictureShown) {
        const QImage expected = QImage(reinterpret_cast<const uchar *>(s_picture.data()), CTavrelImage::ImageWidth,
                                       CTavrelImage::ImageHeight, CTavrelImage::BytesPerLine, QImage::Format_RGB16)
                                    .convertToFormat(QImage::Format_RGB32);
        FUZZ_CHECK(painted == expected, "the junction view does not paint the picture shown");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CTavrelControl *c = fuzzsupport::beginInput();
    static const bool counting =
        (QObject::connect(c, &CTavrelControl::signal_UpdateLaneInfo, [] { ++s_laneSignals; }), countSignals(c), true);
    (void)counting;
    Input in(data, size);
    s_viewNotified = false;
    for (int n = 0; n < 8 && !in.empty(); ++n) {
        kNotifications[in.byte() % kCount].fire(in);
        fuzzsupport::processQueued();
        // What QML reads and shows.
        for (int i = -1; i <= 17; ++i) {
            c->QML_getLaneSimpleIndex(i);
            c->QML_getLaneMoreRecmdIndex(i);
        }
        c->QML_getInitCurrentName();
        c->QML_GetCusStatus();
        c->QML_NIF_Cus_GetDestAndViaInfo();
        c->QML_GetCarAngleForLocation();
    }
    if (s_viewNotified)
        paintAndCheck(c);
    // QML_GetLaneShow() reports the held lanes once more.
    const int before = s_laneSignals;
    c->QML_GetLaneShow();
    FUZZ_CHECK(s_laneSignals == before + 1, "QML_GetLaneShow gave %d signals", s_laneSignals - before);
    return 0;
}
