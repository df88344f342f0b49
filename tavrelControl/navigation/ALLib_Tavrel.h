// CALLib_Tavrel: navigation stores and list models.
//
// The navigation answers of the phone (search results, categories, cities, districts, user
// marks, destination history) are kept in fixed-size stores; the QML list models are rebuilt
// from them whenever QML reads their property. Stores and models are touched on the
// controller's thread only. The scale, pinch and orientation rules of the map view and the
// places of the stored marks and history are kept here as well.
#pragma once

#include <QObject>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/FeatureSingleton.h"
#include "NIF.h"

class CListModel;

// A count and room for N entries. The count may come from the phone: only the entries below it
// and below N are held.
template <typename Entry, int N>
struct EntryStore {
    static constexpr int iCapacity = N;

    int32_t iCount;
    Entry astEntry[N];

    // Number of entries held: the count limited to 0..N.
    int heldCount() const { return std::clamp(iCount, 0, N); }
    // Entry `index`, or null outside the held entries.
    const Entry *entryAt(int index) const
    {
        return index >= 0 && index < heldCount() ? &astEntry[index] : nullptr;
    }
    void clear() { std::memset(static_cast<void *>(this), 0, sizeof *this); }
    // Keeps a list from the phone: at most N entries, each cleared first and its texts copied
    // within their fields. A null list or a negative count keeps none. Returns the count kept.
    int assign(const Entry *entries, int count);
};

// One store of search results: the entry count of the last page, the search's total, a word
// the phone sends along, and the entries of every page received, page p from entry p * 20 on.
struct PoiResultStore {
    static constexpr int iCapacity = 101;
    static constexpr int iPageSize = 20;

    int32_t iCount;
    int32_t iTotal;
    int32_t iReserved;
    PoiEntry astEntry[iCapacity];

    // Entry `index` counted over all pages, or null when it lies beyond the store or beyond
    // the search's total.
    const PoiEntry *entryAt(int index) const
    {
        return index >= 0 && index < iCapacity && index < iTotal ? &astEntry[index] : nullptr;
    }
    void clear() { std::memset(static_cast<void *>(this), 0, sizeof *this); }
    // Where page `page` of the last stored count lies: from entry page * 20 on, at most as many
    // entries as the count (below 0: none) and as the store has room for from there. A page
    // outside the store (negative, or starting beyond its last entry) spans no entries.
    struct PageSpan {
        int iFirst;
        int iCount;
    };
    PageSpan pageSpan(int page) const { return spanOf(page, iCount); }
    // The same for a page of `count` entries.
    static PageSpan spanOf(int page, int count)
    {
        if (page < 0 || page > (iCapacity - 1) / iPageSize)
            return {0, 0};
        const int first = page * iPageSize;
        return {first, std::clamp(count, 0, iCapacity - first)};
    }
    // Stores page `page` of a result: the count limited to 101, the total and the reserved word
    // copied, the entries written from entry page * 20 on as far as the store reaches (a page
    // that starts beyond the store writes none). Returns the stored count.
    int storePage(int page, const tagNIF_PoiResult_t &result);
};

using KindStore = EntryStore<KindEntry, 101>;
using NationwideCityStore = EntryStore<KindEntry, 404>;
using SrchDistStore = EntryStore<SrchDistEntry, 101>;
using UserMarkStore = EntryStore<MarkEntry, 100>;
using HistoryDestStore = EntryStore<HistoryDestEntry, 50>;

// The stores hold no pointers: the same layout on every build.
static_assert(offsetof(PoiResultStore, astEntry) == 12 && sizeof(PoiResultStore) == 12 + 101 * 724,
              "PoiResultStore layout");
static_assert(sizeof(KindStore) == 4 + 101 * 68, "KindStore layout");
static_assert(sizeof(NationwideCityStore) == 4 + 404 * 68, "NationwideCityStore layout");
static_assert(sizeof(SrchDistStore) == 4 + 101 * 204, "SrchDistStore layout");
static_assert(sizeof(UserMarkStore) == 4 + 100 * 268, "UserMarkStore layout");
static_assert(sizeof(HistoryDestStore) == 4 + 50 * 284, "HistoryDestStore layout");

namespace tavrel {
// Copies one entry of the phone into a store: the target is cleared first, numbers are copied
// and texts are copied up to their terminator, never past their field, and stay terminated.
void copyEntry(PoiEntry &to, const PoiEntry &from);
void copyEntry(KindEntry &to, const KindEntry &from);
void copyEntry(SrchDistEntry &to, const SrchDistEntry &from);
void copyEntry(MarkEntry &to, const MarkEntry &from);
void copyEntry(HistoryDestEntry &to, const HistoryDestEntry &from);

// Copies of the first `count` entries of a list from the phone, at most `max`, each made with
// copyEntry; none for a null list or a count below 1.
template <typename Entry>
std::vector<Entry> copyEntries(const Entry *entries, int count, int max)
{
    std::vector<Entry> copies;
    if (!entries || count <= 0)
        return copies;
    copies.resize(static_cast<std::size_t>(std::min(count, max)));
    for (std::size_t i = 0; i < copies.size(); ++i)
        copyEntry(copies[i], entries[i]);
    return copies;
}
} // namespace tavrel

template <typename Entry, int N>
int EntryStore<Entry, N>::assign(const Entry *entries, int count)
{
    clear();
    if (!entries || count <= 0)
        return 0;
    iCount = count > N ? N : count;
    for (int i = 0; i < iCount; ++i)
        tavrel::copyEntry(astEntry[i], entries[i]);
    return iCount;
}

class CALLib_Tavrel : public QObject, public FeatureSingleton<CALLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<CALLib_Tavrel>;

public:
    ~CALLib_Tavrel() override;

    // ---- models: each accessor rebuilds its model from its store, then returns it ----
    // Result lists: the page of the store's page index; page 0 replaces the rows, a later page
    // is appended once (the store's count is then set to 0).
    CListModel *getComListModel();
    CListModel *getRoadListModel();
    CListModel *getSrchardListModel();
    CListModel *getSrchdistListModel();
    CListModel *getAddrNCityListModel();
    CListModel *getComPoiListModel();
    CListModel *getBigPoiListModel();
    CListModel *getMidPoiListModel();
    // As many rows as the phone holds marks (NIF_Poi_GetUserMarkCount, kept in iComPoiCount),
    // never more than the marks held in stUserMark.
    CListModel *getUserMarkListModel();
    // Every history entry held; iComhhCount becomes the row count.
    CListModel *getHistoryListModel();
    // The traffic bar as last built; reading it does not rebuild it.
    CListModel *getTmcBarListModel() const { return tmcBarListModel; }
    // Rebuilds the traffic bar: one row per entry of status 1 or 2, in order.
    void buildTmcBarListModel(const TmcBarEntry *entries, int count);
    // Removes every row of comListModel.
    void cleanComListModel();
    // The preview list of the selected entry: its title and address in pieces of 14
    // characters, its telephone texts split at ";", each section's first row labelled.
    CListModel *getOpenMapListModel();
    // Position of the selected entry.
    int getIndexLon() const { return iIndexLon; }
    int getIndexLat() const { return iIndexLat; }

    // ---- texts of the rows ----
    // Distance of a result: above 999 m in km with one decimal at most ("1.2km", "1km"),
    // otherwise in metres ("999m").
    static QString distanceText(int iDistance);
    // Text of a crossing: road + "与" + name + "的交叉口".
    static QString crossingText(const QString &road, const QString &name);
    // Name of the road whose crossings stSrchRslt holds (entry iCrossRoadIndex of stSrchRDRslt);
    // empty when that entry is not held.
    QString crossRoadName() const;
    // Place text of a district entry, by which of its levels are present; `code` gets the code
    // column (empty with the text when the levels present make no place).
    static QString districtPlaceText(const SrchDistEntry &entry, QString *code);
    // Date of a history time text: the part before the first space, "-" replaced by "/".
    static QString historyDateText(const QString &time);

private:
    CALLib_Tavrel();
    void buildResultList(PoiResultStore &store, int page, CListModel *model, bool crossing);

public:
    // ---- stores and state ----
    // The page indexes are read by the search-finished notification on its arrival, on the
    // service's thread, to decide where the page goes: atomics.
    std::atomic<int> iSrchRsltPage{0};
    std::atomic<int> iSrchRDRsltPage{0};
    int iCrossRoadIndex = -1;   // road of stSrchRDRslt whose crossings stSrchRslt holds
    std::atomic<int> iSrchADRsltPage{0};
    NationwideCityStore stNCity;
    SrchDistStore stSrchDist;
    PoiResultStore stSrchRslt;     // keyword, category and crossing results
    PoiResultStore stSrchRDRslt;   // road results
    PoiResultStore stSrchADRslt;   // around and along-route results
    KindStore stQuickKind;
    KindStore stBigKind;
    KindStore stMiddleKind;
    UserMarkStore stUserMark;
    HistoryDestStore stHistoryDest;
    TmcBarEntry *pTmcData = nullptr;   // traffic entries, set only during a fetch
    int iTmcDataCnt = 0;               // entries returned by the last traffic fetch
    CListModel *comListModel = nullptr;
    CListModel *roadListModel = nullptr;
    CListModel *srchardListModel = nullptr;
    CListModel *openMapListModel = nullptr;
    CListModel *srchdistListModel = nullptr;
    CListModel *addrNCityListModel = nullptr;
    CListModel *comPoiListModel = nullptr;
    CListModel *bigPoiListModel = nullptr;
    CListModel *midPoiListModel = nullptr;
    CListModel *userMarkListModel = nullptr;
    int iComPoiCount = 0;
    int iIndexLon = 0;
    int iIndexLat = 0;
    QString qsComTitle;
    QString qsComAdd;
    QString qsComTel;
    CListModel *historyListModel = nullptr;
    int iComhhCount = 0;
    int iLabelLanguage = 0;
    CListModel *tmcBarListModel = nullptr;

    // ---- state of the map view and guidance ----

    // ---- map view state ----
public:
    // One scale level of the map: the level, the length of the scale bar in metres and a tenth
    // of that length. The rows keep all three fields (three 4-byte words); the rules below read
    // the metres only, and the table is checked to hold each row's own level and tenth.
    struct ScaleRow {
        int iLevel;
        float fMetres;
        float fTenth;
    };
    static constexpr int iScaleLevelCount = 15;
    // Levels 0 (most detailed) to 14, in level order.
    static const ScaleRow stScaleTable[iScaleLevelCount];
    static bool isScaleLevel(int iLevel) { return iLevel >= 0 && iLevel < iScaleLevelCount; }
    // Text of a level's scale bar ("25m" ... "1km" ... "800km"); "200m" for any other value.
    static QString scaleLevelText(int iLevel);
    // The level a pinch asks for when it wants a scale bar of `q` metres, having started at
    // `start` metres: the gesture leaves a level once it has covered a tenth of the way to the
    // next one in its own direction. -1 when no interval holds `q` (only for 25 m).
    static int pinchLevelFor(float q, float start);
    // One pinch step with the gesture's cumulative factor: the level to set, or -1 when no pinch
    // has begun, the factor jumped by more than 0.1 from the last accepted one, or the factor is
    // not a positive number (then fPinchLastFactor stays). Accepting a step keeps its factor.
    int pinchStep(float fScale);
    // Next map orientation: 0 -> 1 -> 2 -> 0; any other mode -> 0.
    static int nextAzimuthMode(int iMode);
    // Image of the orientation button and of the compass ring.
    static QString azimuthImagePath(bool bIsValid, int iAzimuth);
    static QString directionRingImagePath(bool bIsValid, int iAzimuth);

    // Scale level when the current pinch began; outside 0..14 while no pinch has begun.
    int iPinchStartLevel = -1;
    // Last accepted factor of the current pinch.
    float fPinchLastFactor = 1.0f;

    // A stored place by its index in the user marks or the destination history: its position
    // and its name (UTF-8 bytes, read within the name's field). Outside the held entries: false,
    // a zero position and an empty name.
    bool markEntry(int index, int &iLon, int &iLat, QByteArray &name) const;
    bool historyEntry(int index, int &iLon, int &iLat, QByteArray &name) const;
};
