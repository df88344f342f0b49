/*
 * Copies navigation entries into fixed stores and turns what they hold into rows of list models. A
 * page of search results comes in through storePage; the matching getter later builds rows from
 * the store and returns a model that the class goes on owning. The three search result lists grow
 * page by page, so their getters depend on the page index and on being called once per stored
 * later page. The other getters empty their model and rebuild it on each call. The rows of
 * buildTmcBarListModel come straight from the caller's array, without a store.
 */
#include "ALLib_Tavrel.h"

#include <algorithm>
#include <initializer_list>

#include "FixedText.h"
#include "ModelRows.h"
#include "hmi/ListModel.h"

namespace tavrel {

// The target is zeroed first, so no bytes of a former, longer text or of padding remain. For the
// same reason `to` and `from` must be different objects: copying an entry onto itself would wipe
// it.
void copyEntry(PoiEntry &to, const PoiEntry &from)
{
    std::memset(&to, 0, sizeof to);
    copyFixedText(to.acName, from.acName);
    copyFixedText(to.acAddress, from.acAddress);
    copyFixedText(to.acTel, from.acTel);
    to.iDistance = from.iDistance;
    to.iLon = from.iLon;
    to.iLat = from.iLat;
}

void copyEntry(KindEntry &to, const KindEntry &from)
{
    std::memset(&to, 0, sizeof to);
    copyFixedText(to.acName, from.acName);
    to.iCode = from.iCode;
}

void copyEntry(SrchDistEntry &to, const SrchDistEntry &from)
{
    // No memset is needed here, as the KindEntry overload clears each level before filling it.
    for (int level = 0; level < 3; ++level)
        copyEntry(to.stLevel[level], from.stLevel[level]);
}

void copyEntry(MarkEntry &to, const MarkEntry &from)
{
    std::memset(&to, 0, sizeof to);
    to.iId = from.iId;
    copyFixedText(to.acName, from.acName);
    to.iLon = from.iLon;
    to.iLat = from.iLat;
}

void copyEntry(HistoryDestEntry &to, const HistoryDestEntry &from)
{
    std::memset(&to, 0, sizeof to);
    to.iId = from.iId;
    copyFixedText(to.acName, from.acName);
    copyFixedText(to.acTime, from.acTime);
    to.iLon = from.iLon;
    to.iLat = from.iLat;
}

} // namespace tavrel

// Takes over one page and returns its entry count after clamping, which is also the count given
// when the result carries no entry array.
int PoiResultStore::storePage(int page, const tagNIF_PoiResult_t &result)
{
    // The count comes from outside and is forced into 0..iCapacity, so -3 becomes 0. iTotal is
    // taken as it is and must not serve as an index bound for astEntry.
    iCount = std::clamp(result.iCount, 0, iCapacity);
    iTotal = result.iTotal;
    iReserved = result.iReserved;
    // Without an entry array the counters above are already updated, while astEntry keeps its
    // former contents.
    if (!result.pstEntry)
        return iCount;
    // The source array starts at 0 for every page, while the target is shifted by the page's first
    // index. With a span starting at 10, pstEntry[0] lands in astEntry[10] and earlier pages stay
    // in place.
    const PageSpan span = pageSpan(page);
    for (int i = 0; i < span.iCount; ++i)
        tavrel::copyEntry(astEntry[span.iFirst + i], result.pstEntry[i]);
    return iCount;
}

namespace {

using tavrel::kOwnLength;

template <int N>
void buildKindList(const EntryStore<KindEntry, N> &store, CListModel *model)
{
    if (!model)
        return;
    model->removeAll();
    for (int i = 0; i < store.heldCount(); ++i) {
        const KindEntry &entry = store.astEntry[i];
        tavrel::appendRow(model, {{tavrel::fixedText(entry.acName), 15}, {QString::number(entry.iCode), 15}});
    }
}

// Which levels of a district entry make its place text, by the levels present (bit i: level
// i + 1 has a non-zero code). Level numbers are 0-based; the text runs from the most precise
// level to the least. Combinations not listed (1 and 3 without 2, none) give no place.
struct DistrictRule {
    int iPresent;
    int iLevelCount;
    int aiLevels[3];
    // Level whose code is reported with the text; in each rule it equals aiLevels[0], the most
    // precise level present.
    int iCodeLevel;
};

// Every iPresent value occurs once, so the order of the rules does not matter. Unused places of
// aiLevels are zero-filled and would read as level 0, which is why iLevelCount must match the
// levels listed.
const DistrictRule kDistrictRules[] = {
    {0b111, 3, {2, 1, 0}, 2},
    {0b011, 2, {1, 0}, 1},
    {0b110, 2, {2, 1}, 2},
    {0b001, 1, {0}, 0},
    {0b010, 1, {1}, 1},
    {0b100, 1, {2}, 2},
};

// Takes the pointer by reference so that the caller's member becomes null; a second call then does
// nothing, and the null checks of the getters hold.
void deleteModel(CListModel *&model)
{
    if (!model)
        return;
    model->removeAll();
    delete model;
    model = nullptr;
}

} // namespace

CALLib_Tavrel::CALLib_Tavrel()
{
    stNCity.clear();
    stSrchDist.clear();
    stSrchRslt.clear();
    stSrchRDRslt.clear();
    stSrchADRslt.clear();
    stQuickKind.clear();
    stBigKind.clear();
    stMiddleKind.clear();
    stUserMark.clear();
    stHistoryDest.clear();

    // The number given to each model equals the cells per row appended to it below, for example
    // five in buildResultList and three for the history. Change both together.
    comListModel = new CListModel(5);
    roadListModel = new CListModel(5);
    srchardListModel = new CListModel(5);
    openMapListModel = new CListModel(2);
    srchdistListModel = new CListModel(2);
    addrNCityListModel = new CListModel(2);
    comPoiListModel = new CListModel(2);
    bigPoiListModel = new CListModel(2);
    midPoiListModel = new CListModel(2);
    userMarkListModel = new CListModel(2);
    historyListModel = new CListModel(3);
    tmcBarListModel = new CListModel(3);
}

CALLib_Tavrel::~CALLib_Tavrel()
{
    // The list holds addresses of the members, not their values, so that deleteModel can reset the
    // members themselves.
    for (CListModel **model : {&comListModel, &roadListModel, &srchardListModel, &openMapListModel,
                               &srchdistListModel, &addrNCityListModel, &comPoiListModel,
                               &bigPoiListModel, &midPoiListModel, &userMarkListModel,
                               &historyListModel, &tmcBarListModel})
        deleteModel(*model);
}

QString CALLib_Tavrel::distanceText(int iDistance)
{
    // The integer division cuts to whole hundreds of metres before the decimal is made, so
    // distances are never rounded up: 999 gives "999m", 1000 gives "1km", 1550 gives "1.5km" and
    // 1999 gives "1.9km".
    if (iDistance > 999)
        return QString::number((iDistance / 100) / 10.0, 'g', 6) + QStringLiteral("km");
    return QString::number(iDistance) + QStringLiteral("m");
}

QString CALLib_Tavrel::crossingText(const QString &road, const QString &name)
{
    return road + QStringLiteral("与") + name + QStringLiteral("的交叉口");
}

QString CALLib_Tavrel::districtPlaceText(const SrchDistEntry &entry, QString *code)
{
    // Example: codes at levels 0 and 1 only give 0b011, so the text is the name of level 1, " - ",
    // the name of level 0, and the code is that of level 1. Codes at levels 0 and 2 give 0b101,
    // which matches no rule and leaves text and code empty.
    int present = 0;
    for (int level = 0; level < 3; ++level)
        if (entry.stLevel[level].iCode != 0)
            present |= 1 << level;

    for (const DistrictRule &rule : kDistrictRules) {
        if (rule.iPresent != present)
            continue;
        QString text;
        for (int i = 0; i < rule.iLevelCount; ++i) {
            if (i > 0)
                text += QStringLiteral(" - ");
            text += tavrel::fixedText(entry.stLevel[rule.aiLevels[i]].acName);
        }
        if (code)
            *code = QString::number(entry.stLevel[rule.iCodeLevel].iCode);
        return text;
    }
    if (code)
        code->clear();
    return QString();
}

QString CALLib_Tavrel::historyDateText(const QString &time)
{
    // Keeps what precedes the first space: "2024-05-06 10:00" becomes "2024/05/06". A text without
    // a space is used whole.
    QString date = time.section(QLatin1Char(' '), 0, 0);
    date.replace(QLatin1Char('-'), QLatin1Char('/'));
    return date;
}

void CALLib_Tavrel::buildResultList(PoiResultStore &store, int page, CListModel *model, bool crossing)
{
    if (!model)
        return;
    // Only page 0 starts a new list; a later page adds its rows below those already there, so
    // pages must be built in order.
    if (page == 0)
        model->removeAll();

    QString road;
    if (crossing) {
        const PoiEntry *roadEntry = stSrchRDRslt.entryAt(iCrossRoadIndex);
        // When iCrossRoadIndex matches no stored road, the rows are still built, with an empty
        // road name in the crossing text.
        road = roadEntry ? tavrel::fixedText(roadEntry->acName) : QString();
    }

    // A page index outside the store (negative, or starting beyond its last entry) gives no rows.
    const PoiResultStore::PageSpan span = store.pageSpan(page);
    for (int i = span.iFirst; i < span.iFirst + span.iCount; ++i) {
        const PoiEntry &entry = store.astEntry[i];
        const QString name = tavrel::fixedText(entry.acName);
        tavrel::appendRow(model, {{crossing ? crossingText(road, name) : name, 15},
                                  {distanceText(entry.iDistance), 15},
                                  {QString::number(entry.iLon), 15},
                                  {QString::number(entry.iLat), 15},
                                  {tavrel::fixedText(entry.acAddress), 15}});
    }

    // Rows of a later page are never cleared by its own build, so its count is dropped once they
    // are appended. Page 0 keeps its count because building it again empties the model first.
    if (page != 0)
        store.iCount = 0;
}

CListModel *CALLib_Tavrel::getComListModel()
{
    // An iCrossRoadIndex of -1 means a plain search; with any other value the names are shown as
    // crossings with the road chosen from stSrchRDRslt.
    buildResultList(stSrchRslt, iSrchRsltPage, comListModel, iCrossRoadIndex != -1);
    return comListModel;
}

CListModel *CALLib_Tavrel::getRoadListModel()
{
    buildResultList(stSrchRDRslt, iSrchRDRsltPage, roadListModel, false);
    return roadListModel;
}

CListModel *CALLib_Tavrel::getSrchardListModel()
{
    buildResultList(stSrchADRslt, iSrchADRsltPage, srchardListModel, false);
    return srchardListModel;
}

CListModel *CALLib_Tavrel::getSrchdistListModel()
{
    if (!srchdistListModel)
        return nullptr;
    srchdistListModel->removeAll();
    for (int i = 0; i < stSrchDist.heldCount(); ++i) {
        QString code;
        const QString place = districtPlaceText(stSrchDist.astEntry[i], &code);
        tavrel::appendRow(srchdistListModel, {{place, 45}, {code, 30}});
    }
    return srchdistListModel;
}

CListModel *CALLib_Tavrel::getAddrNCityListModel()
{
    buildKindList(stNCity, addrNCityListModel);
    return addrNCityListModel;
}

CListModel *CALLib_Tavrel::getComPoiListModel()
{
    buildKindList(stQuickKind, comPoiListModel);
    return comPoiListModel;
}

CListModel *CALLib_Tavrel::getBigPoiListModel()
{
    buildKindList(stBigKind, bigPoiListModel);
    return bigPoiListModel;
}

CListModel *CALLib_Tavrel::getMidPoiListModel()
{
    buildKindList(stMiddleKind, midPoiListModel);
    return midPoiListModel;
}

CListModel *CALLib_Tavrel::getUserMarkListModel()
{
    // Refreshed before the model check, so iComPoiCount is current even when null is returned. It
    // keeps the unclamped number, which can differ from the rows built.
    iComPoiCount = NIF_Poi_GetUserMarkCount();
    if (!userMarkListModel)
        return nullptr;
    userMarkListModel->removeAll();
    // The phone's count may exceed the marks it sent (at most 100 are kept): rows only for
    // marks held.
    const int held = stUserMark.heldCount();
    // With 100 marks held, a count of 120 gives 100 rows, a count of 3 gives 3 and a negative
    // count gives none.
    const int rows = std::clamp(iComPoiCount, 0, held);
    for (int i = 0; i < rows; ++i) {
        const MarkEntry &mark = stUserMark.astEntry[i];
        tavrel::appendRow(userMarkListModel, {{tavrel::fixedText(mark.acName), kOwnLength},
                                   {QString::number(mark.iId), kOwnLength}});
    }
    return userMarkListModel;
}

CListModel *CALLib_Tavrel::getHistoryListModel()
{
    if (!historyListModel)
        return nullptr;
    historyListModel->removeAll();
    for (int i = 0; i < stHistoryDest.heldCount(); ++i) {
        const HistoryDestEntry &dest = stHistoryDest.astEntry[i];
        tavrel::appendRow(historyListModel, {{tavrel::fixedText(dest.acName), kOwnLength},
                                  {QString::number(dest.iId), kOwnLength},
                                  {historyDateText(tavrel::fixedText(dest.acTime)), kOwnLength}});
    }
    // Taken from the model after the rebuild, so it counts the rows really there; without a model
    // the former value stays.
    iComhhCount = historyListModel->rowCount();
    return historyListModel;
}

// Reads `entries` only during the call, so the caller keeps ownership. A null array or a count of
// 0 or less leaves the list empty.
void CALLib_Tavrel::buildTmcBarListModel(const TmcBarEntry *entries, int count)
{
    if (!tmcBarListModel)
        return;
    tmcBarListModel->removeAll();
    if (!entries)
        return;
    for (int i = 0; i < count; ++i) {
        const TmcBarEntry &entry = entries[i];
        // Entries with another status get no row, so a row's index in the model can differ from
        // its index in `entries`.
        if (entry.iStatus != 1 && entry.iStatus != 2)
            continue;
        tavrel::appendRow(tmcBarListModel, {{QString::number(entry.uiFirst), kOwnLength},
                                 {QString::number(entry.uiSecond), kOwnLength},
                                 {QString::number(entry.iStatus), kOwnLength}});
    }
}

// Empties the displayed rows only; stSrchRslt keeps its entries and count, so getComListModel can
// build page 0 again.
void CALLib_Tavrel::cleanComListModel()
{
    if (comListModel)
        comListModel->removeAll();
}
