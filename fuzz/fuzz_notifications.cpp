// Every phone-link notification the controller registers: the input is a sequence of
// notifications, each a kind and the bytes of its record (lanes, destinations, route length
// and time, junction view with its picture, result pages, category, city, district, mark and
// history lists), its text (names, version numbers, road-block roads, the music and radio
// players' JSON) or its number, fired through the stand-in phone as the service fires them;
// after each, QML reads what it shows.
// Each notification has a row of its own, by the name of its registration: the harness fails at
// start, by name, on a notification the controller registers without a row, and on a row for
// one it does not register.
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
// The radio player's notifications end as fireRadioPlayback says, their time texts printed by
// the rule. (The other display item, the VIN's QR code, draws what the host sends: the host
// message harness paints it.)
#include <QImage>
#include <QObject>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "display/TavrelImage.h"
#include "FuzzSupport.h"
#include "NIF.h"
#include "NifSim.h"

namespace {

using fuzzsupport::Input;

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

// The signals the checks count, by name (kCountedSignals).
fuzzsupport::SignalCounter *s_signals = nullptr;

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
    const auto before = s_signals->counts();
    nifsim::fire<void (*)(void *, R *)>(kind.name, nullptr, nullRecord ? nullptr : &r);
    fuzzsupport::processQueued();

    const bool ignored = (nullRecord && kind.nullRecordIgnored) || (!nullRecord && !r.pstEntry && kind.nullEntriesIgnored);
    if (ignored) {
        FUZZ_CHECK(s_signals->since(before) == 0, "%s ignored, yet signals %s", kind.name, s_signals->namesSince(before).c_str());
    } else {
        s_kept[k] = nullRecord ? 0 : list.kept(kind.capacity);
        const char *end = s_kept[k] > 0 ? kind.held : kind.none;
        FUZZ_CHECK(s_signals->since(before) == 1 && s_signals->since(before, end) == 1, "%s with %d entries kept: signals %s",
                   kind.name, s_kept[k], s_signals->namesSince(before).c_str());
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
void fireResultPage(Input &in, const char *name)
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
    const auto before = s_signals->counts();
    nifsim::fire<void (*)(void *, int, tagNIF_PoiResult_t *)>(name, nullptr, ok, nullPage ? nullptr : &page);
    fuzzsupport::processQueued();
    const int ends = s_signals->since(before, "searchEnd") + s_signals->since(before, "searchPageEnd") +
                     s_signals->since(before, "searchRDPageEnd") + s_signals->since(before, "searchEndNoResult");
    FUZZ_CHECK(s_signals->since(before) == 1 && ends == 1, "a result page gave signals %s",
               s_signals->namesSince(before).c_str());
    if (ok == 0 || nullPage || list.kept(kResultStoreEntries) == 0)
        FUZZ_CHECK(s_signals->since(before, "searchEndNoResult") == 1, "a failed or empty page gave %s",
                   s_signals->namesSince(before).c_str());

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

// ---- one row per registered notification ----

// Notifications that carry one number.
void fireNumber(Input &in, const char *name) { nifsim::fire<void (*)(void *, int)>(name, nullptr, int(in.u32())); }

// Notifications that carry nothing but the context.
void fireContextOnly(Input &, const char *name) { nifsim::fire<void (*)(void *)>(name, nullptr); }

// The link's playback source commands: a number without context.
void fireSourceControl(Input &in, const char *name) { nifsim::fire<void (*)(int)>(name, int(in.u32())); }

// Names the service hands over without a size.
void fireName(Input &in, const char *name)
{
    std::vector<char> text = terminated(in);
    nifsim::fire<void (*)(void *, char *)>(name, nullptr, text.data());
}

void fireList(Input &in, const char *name)
{
    for (int k = 0; k < kListKindCount; ++k)
        if (std::strcmp(kListKinds[k].name, name) == 0)
            return kListKinds[k].fire(in, k);
}

void fireLane(Input &in, const char *name)
{
    tagNIF_LaneData_t lane = record<tagNIF_LaneData_t>(in);
    const auto before = s_signals->counts();
    nifsim::fire<void (*)(void *, tagNIF_LaneData_t *)>(name, nullptr, &lane);
    fuzzsupport::processQueued();
    FUZZ_CHECK(s_signals->since(before, "signal_UpdateLaneInfo") == 1, "%d lane signals for one notification",
               s_signals->since(before, "signal_UpdateLaneInfo"));
}

void fireCrossView(Input &in, const char *name)
{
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
    nifsim::fire<void (*)(void *, int *, tagNIF_CrossView_t *)>(name, nullptr, &show, &view);
    fuzzsupport::processQueued();
    s_pictureShown = show != 0 && withPicture;
}

void fireArrive(Input &in, const char *name)
{
    const int kind = int(in.u32());
    std::vector<char> text = ::text(in, 256);
    nifsim::fire<void (*)(void *, int, char *)>(name, nullptr, kind, text.data());
}

void fireDest(Input &in, const char *name)
{
    tagNIF_Dest_t dest = record<tagNIF_Dest_t>(in);
    nifsim::fire<void (*)(void *, tagNIF_Dest_t *)>(name, nullptr, &dest);
}

void fireRouteInfo(Input &in, const char *name)
{
    tagNIF_CusInfo_t info = record<tagNIF_CusInfo_t>(in);
    nifsim::fire<void (*)(void *, tagNIF_CusInfo_t *)>(name, nullptr, &info);
}

void fireRoadBlock(Input &in, const char *name)
{
    const uint8_t nulls = in.byte();
    std::vector<char> begin = terminated(in), end = terminated(in);
    const auto before = s_signals->counts();
    nifsim::fire<void (*)(char *, char *)>(name, (nulls & 1) ? nullptr : begin.data(), (nulls & 2) ? nullptr : end.data());
    fuzzsupport::processQueued();
    FUZZ_CHECK(s_signals->since(before) == 1 && s_signals->since(before, "signal_TMC_GetRoadBlockInfo") == 1,
               "a road block gave signals %s", s_signals->namesSince(before).c_str());
}

void fireSegmentUpdate(Input &, const char *name)
{
    const auto before = s_signals->counts();
    nifsim::fire<void (*)(void *)>(name, nullptr);
    fuzzsupport::processQueued();
    FUZZ_CHECK(s_signals->since(before, "signal_TMC_SegmentUpdateDataCB") == 1, "no signal for a segment update");
}

void fireUpgradeCheck(Input &in, const char *name)
{
    const int has = int(in.u32()), kind = int(in.u32());
    std::vector<char> number = text(in, NIF_VER_NO_SIZE);
    const unsigned int pkgSize = in.u32();
    const int pkgKind = int(in.u32());
    nifsim::fire<void (*)(void *, int, int, char *, unsigned int, int)>(name, nullptr, has, kind, number.data(),
                                                                       pkgSize, pkgKind);
}

void fireUpgradeProgress(Input &in, const char *name)
{
    const int kind = int(in.u32());
    std::vector<char> number = text(in, NIF_VER_NO_SIZE);
    float progress;
    const uint32_t bits = in.u32();
    std::memcpy(&progress, &bits, sizeof progress);
    const int succeeded = int(in.u32());
    const int finished = int(in.u32());
    nifsim::fire<void (*)(void *, int, char *, float, int, int)>(name, nullptr, kind, number.data(), progress,
                                                                succeeded, finished);
}

void fireDownloadFinish(Input &in, const char *name)
{
    const int kind = int(in.u32());
    std::vector<char> number = text(in, NIF_VER_NO_SIZE);
    nifsim::fire<void (*)(void *, int, char *, unsigned int)>(name, nullptr, kind, number.data(), in.u32());
}

void fireReadingFinished(Input &in, const char *name)
{
    const auto before = s_signals->counts();
    nifsim::fire<NIF_NEWS_PlayFinishNotifyCB>(name, nullptr, int(in.u32()));
    fuzzsupport::processQueued();
    FUZZ_CHECK(s_signals->since(before, "signal_News_PlayFinished") == 1, "no signal for the end of reading aloud");
}

// The music notices: JSON texts of exactly their length (no terminator), or none. A song that
// plays or failed ends in exactly one play signal, a position in at most one progress signal;
// the play time QML then reads is minutes and seconds. Fast forward and back then send at most
// one seek each, back never before 0 (and the sums never overflow: UndefinedBehaviorSanitizer).
void fireMusicNotice(Input &in, const char *name)
{
    CTavrelControl *c = fuzzsupport::control();
    const bool noText = in.byte() & 1;
    const int reqID = int(in.u32());
    const size_t length = in.byte() | size_t(in.byte()) << 8;
    const std::string json = in.bytes(length);
    std::vector<char> bytes(json.begin(), json.end());
    const auto before = s_signals->counts();
    nifsim::fire<void (*)(void *, int, char *, int)>(name, nullptr, reqID,
                                                     noText || bytes.empty() ? nullptr : bytes.data(),
                                                     noText ? 0 : int(bytes.size()));
    fuzzsupport::processQueued();
    if (std::strcmp(name, "NIF_Baidu_PositionPlugIn") != 0) {
        const int plays = s_signals->since(before, "signal_Baidu_PlayItemSuccess") +
                          s_signals->since(before, "signal_Baidu_PlayItemFailed");
        FUZZ_CHECK(s_signals->since(before) == 1 && plays == 1, "a play notice gave signals %s",
                   s_signals->namesSince(before).c_str());
    } else {
        FUZZ_CHECK(s_signals->since(before) <= 1 &&
                       s_signals->since(before) == s_signals->since(before, "signal_Baidu_PlayProgressInfoEnd"),
                   "a position notice gave signals %s", s_signals->namesSince(before).c_str());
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

// ---- the radio player's notifications: JSON texts ----

// What the radio's signals carried last.
QString s_radioDuration, s_radioIntro, s_radioPosition, s_radioMinutes, s_radioSeconds;

// A time text of the player: two parts, each an int printed with "%02d" (at least two
// characters, a sign only before digits), the seconds between -59 and 59.
bool isPlayTime(const QString &minutes, const QString &seconds)
{
    const auto part = [](const QString &t, long long bound) {
        bool number = false;
        const long long v = t.toLongLong(&number);
        return number && t.size() >= 2 && !t.contains(QLatin1Char('+')) && !t.contains(QLatin1Char(' ')) &&
               (bound == 0 || (v > -bound && v < bound));
    };
    return part(minutes, 0) && part(seconds, 60);
}
bool isPlayTime(const QString &text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    return colon > 0 && isPlayTime(text.left(colon), text.mid(colon + 1));
}

// A start report, progress or failure of the radio player, with a text of the input's bytes or
// none. A start that reads shows once, is paused again exactly when the phone's source was
// paused as it arrived, and saves the history; progress that reads shows once; an empty start
// of a track or progress says "no result"; a failure says so whatever its text; anything else
// ends in nothing.
void fireRadioPlayback(Input &in, const char *name)
{
    const bool empty = in.byte() % 8 == 0;
    const size_t length = in.byte() | size_t(in.byte()) << 8;
    const std::string json = in.bytes(length);
    CTavrelControl *c = fuzzsupport::control();
    const bool paused = c->QML_GetSourceCtrlType() == 2;
    const auto before = s_signals->counts();
    nifsim::notifyJson(name, int(in.u32()), empty ? nullptr : json.data(), empty ? 0 : json.size());
    fuzzsupport::processQueued();
    const int emitted = s_signals->since(before);
    const std::string heard = s_signals->namesSince(before);
    const bool noText = empty || json.empty();
    const auto since = [&before](const char *signal) { return s_signals->since(before, signal); };
    const auto is = [name](const char *registration) { return std::strcmp(name, registration) == 0; };
    const bool trackStart = is("NIF_XM_StartPlayTrackPlugIn"), trackProgress = is("NIF_XM_TrackProcessPlugIn");
    if (trackStart || is("NIF_XM_StartPlayRadioPlugIn")) {
        const char *shown = trackStart ? "signal_StartPlayTrackInfoEnd" : "signal_StartPlayRadioInfoEnd";
        if (noText) {
            FUZZ_CHECK(trackStart ? emitted == 1 && since("signal_TrackProcessPlugInEndNoResult") == 1 : emitted == 0,
                       "an empty start gave %s", heard.c_str());
        } else if (emitted > 0) {
            FUZZ_CHECK(since(shown) == 1 && since("signal_SaveHistoryListEnd") == 1 &&
                           since("signal_SourceCtrlPause") == (paused ? 1 : 0) && emitted == (paused ? 3 : 2),
                       "a start (source %s) gave %s", paused ? "paused" : "not paused", heard.c_str());
            if (trackStart) {
                FUZZ_CHECK(isPlayTime(s_radioDuration), "duration text \"%s\"", qPrintable(s_radioDuration));
                const bool halved = !s_radioIntro.isEmpty() && QChar(s_radioIntro.back()).isHighSurrogate();
                FUZZ_CHECK(s_radioIntro.size() <= 100 && !halved, "an introduction of %d units",
                           int(s_radioIntro.size()));
            }
        }
    } else if (trackProgress || is("NIF_XM_RadioProcessPlugIn")) {
        const char *shown = trackProgress ? "signal_TrackProcessPlugInEnd" : "signal_RadioProcessPlugInEnd";
        const char *none =
            trackProgress ? "signal_TrackProcessPlugInEndNoResult" : "signal_RadioProcessPlugInEndNoResult";
        FUZZ_CHECK(emitted <= 1 && since(noText ? none : shown) == emitted && (!noText || emitted == 1),
                   "progress gave %s", heard.c_str());
        if (!noText && emitted == 1) {
            if (trackProgress)
                FUZZ_CHECK(isPlayTime(s_radioPosition) && c->QML_GetTrackPlayTime() == s_radioPosition,
                           "position text \"%s\"", qPrintable(s_radioPosition));
            else
                FUZZ_CHECK(isPlayTime(s_radioMinutes, s_radioSeconds), "live time \"%s\" \"%s\"",
                           qPrintable(s_radioMinutes), qPrintable(s_radioSeconds));
        }
        FUZZ_CHECK(c->QML_GetRadioPlayTime().isEmpty(), "the live position was kept as a text");
    } else {
        FUZZ_CHECK(emitted == 1 && since("signal_XM_PlayFailed") == 1, "a failure gave %s", heard.c_str());
    }
}

// Every notification the controller registers has a row of its own, found by its registration's
// name (checked at start).
struct Notification {
    const char *name;   // the registration
    void (*fire)(Input &, const char *name);
};

const Notification kNotifications[] = {
    // ---- link session ----
    {"NIF_PlugInConnectionNotify", fireContextOnly},
    {"NIF_PlugInDisconnectionNotify", fireContextOnly},
    {"NIF_PlugInPlaySoundStateNotify", fireNumber},
    {"NIF_PlugInNaviVoiceFromTermNotify", fireNumber},
    {"NIF_Link_PlugInSourceCtrlPlayNotify", fireSourceControl},
    {"NIF_Link_PlugInSourceCtrlPauseNotify", fireSourceControl},
    {"NIF_Link_PlugInSourceCtrlStopNotify", fireSourceControl},
    {"NIF_PlugInPipeChgNotify", fireContextOnly},
    // ---- guidance ----
    {"NIF_Gid_PlugInArriveNotify", fireArrive},
    {"NIF_Gid_PlugInCurrPosNameNotify", fireName},
    {"NIF_Gid_PlugInTourUpdateNotify", fireContextOnly},
    {"NIF_Gid_PlugInUpdateCrossViewNotify", fireCrossView},
    {"NIF_Gid_PlugInUpdateEEyeNotify", fireNumber},
    {"NIF_Gid_PlugInLaneNotify", fireLane},
    // ---- map view ----
    {"NIF_Map_PlugInPickUpNotify", fireName},
    {"NIF_Map_PlugInCarAngleNotify", fireNumber},
    // ---- destination and route ----
    {"NIF_Cus_PlugInGetDestAndViaInfoNotify", fireDest},
    {"NIF_Cus_PlugInCalcFinishNotify", fireNumber},
    {"NIF_Cus_PlugInSelectOneCusNotify", fireRouteInfo},
    {"NIF_Cus_PlugInStartRerouteNotify", fireContextOnly},
    {"NIF_Cus_PlugInEndRerouteNotify", fireContextOnly},
    // ---- place search ----
    {"NIF_Poi_PlugInSrchFinishNotify", fireResultPage},
    {"NIF_Poi_PlugInGetQuickKindNotify", fireList},
    {"NIF_Poi_PlugInGetBigKindNotify", fireList},
    {"NIF_Poi_PlugInGetMiddleKindNotify", fireList},
    {"NIF_Poi_PlugInGetNationwideCityNotify", fireList},
    {"NIF_Poi_PlugInSrchDistInfoNotify", fireList},
    // ---- history and marks ----
    {"NIF_Poi_PlugInGetHistoryDestNotify", fireList},
    {"NIF_Poi_PlugInGetUserMarkNotify", fireList},
    // ---- traffic ----
    {"NIF_Tmc_PlugInRoadBlockNotify", fireRoadBlock},
    {"NIF_Tmc_PlugInSegmentUpdateNotify", fireSegmentUpdate},
    // ---- version and upgrade ----
    {"NIF_Ver_PlugInCheckUpgradePkgNotify", fireUpgradeCheck},
    {"NIF_Ver_PlugInGetUpgradePkgProgressNotify", fireUpgradeProgress},
    {"NIF_Ver_PlugInUpgradePkgDownloadFinishNotify", fireDownloadFinish},
    // ---- news reading ----
    {"NIF_NEWS_PlayFinishPlugIn", fireReadingFinished},
    // ---- music playback ----
    {"NIF_Baidu_PositionPlugIn", fireMusicNotice},
    {"NIF_Baidu_OnPlaySuccessPlugIn", fireMusicNotice},
    {"NIF_Baidu_OnPlayFailPlugIn", fireMusicNotice},
    // ---- radio playback ----
    {"NIF_XM_RadioProcessPlugIn", fireRadioPlayback},
    {"NIF_XM_TrackProcessPlugIn", fireRadioPlayback},
    {"NIF_XM_StartPlayTrackPlugIn", fireRadioPlayback},
    {"NIF_XM_StartPlayRadioPlugIn", fireRadioPlayback},
    {"NIF_XM_PlayOnFailedCallbackPlugIn", fireRadioPlayback},
    {"NIF_XM_PlayRadioOnFailedCallbackPlugIn", fireRadioPlayback},
};
constexpr int kCount = sizeof kNotifications / sizeof *kNotifications;

// The signals the checks count, by name.
const char *const kCountedSignals[] = {
    "signal_UpdateLaneInfo", "comPoiEnd", "comPoiEndNoResult", "bigPoiEnd", "bigPoiEndNoResult", "midPoiEnd",
    "midPoiEndNoResult", "addrNCityEnd", "searchDistEnd", "searchDistEndNoResult", "userMarkEnd", "historyEnd",
    "searchEnd", "searchPageEnd", "searchRDPageEnd", "searchEndNoResult", "signal_TMC_GetRoadBlockInfo",
    "signal_TMC_SegmentUpdateDataCB", "signal_News_PlayFinished", "signal_Baidu_PlayItemSuccess",
    "signal_Baidu_PlayItemFailed", "signal_Baidu_PlayProgressInfoEnd", "signal_StartPlayTrackInfoEnd",
    "signal_StartPlayRadioInfoEnd", "signal_TrackProcessPlugInEnd", "signal_TrackProcessPlugInEndNoResult",
    "signal_RadioProcessPlugInEnd", "signal_RadioProcessPlugInEndNoResult", "signal_XM_PlayFailed",
    "signal_SourceCtrlPause", "signal_SaveHistoryListEnd",
};

// Counts the signals the checks read, and holds the rows to what the controller registered at
// start: every registered notification has a row of its own, every row a registration.
void prepare(CTavrelControl *c)
{
    s_signals = new fuzzsupport::SignalCounter(c);
    for (const char *name : kCountedSignals)
        FUZZ_CHECK(s_signals->watch(name), "%s is no signal of the controller", name);
    // The texts the radio player's signals carry, for their checks.
    QObject::connect(c, &CTavrelControl::signal_StartPlayTrackInfoEnd,
                     [](const QString &, const QString &, const QString &intro, const QString &duration) {
                         s_radioIntro = intro;
                         s_radioDuration = duration;
                     });
    QObject::connect(c, &CTavrelControl::signal_TrackProcessPlugInEnd,
                     [](const QString &position, double) { s_radioPosition = position; });
    QObject::connect(c, &CTavrelControl::signal_RadioProcessPlugInEnd,
                     [](const QString &minutes, const QString &seconds) {
                         s_radioMinutes = minutes;
                         s_radioSeconds = seconds;
                     });
    std::vector<std::string> registered;
    for (const nifsim::Registration &r : nifsim::registrations())
        registered.push_back(r.name);
    for (const std::string &name : registered) {
        const auto row = std::find_if(std::begin(kNotifications), std::end(kNotifications),
                                      [&name](const Notification &n) { return name == n.name; });
        FUZZ_CHECK(row != std::end(kNotifications), "%s is registered, but has no row of its own", name.c_str());
    }
    for (const Notification &n : kNotifications)
        FUZZ_CHECK(std::find(registered.begin(), registered.end(), n.name) != registered.end(),
                   "a row for %s, which the controller does not register", n.name);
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
    static const bool ready = (prepare(c), true);
    (void)ready;
    Input in(data, size);
    s_viewNotified = false;
    for (int n = 0; n < 8 && !in.empty(); ++n) {
        const Notification &row = kNotifications[in.byte() % kCount];
        row.fire(in, row.name);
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
    const auto before = s_signals->counts();
    c->QML_GetLaneShow();
    FUZZ_CHECK(s_signals->since(before, "signal_UpdateLaneInfo") == 1, "QML_GetLaneShow gave %d signals",
               s_signals->since(before, "signal_UpdateLaneInfo"));
    return 0;
}
