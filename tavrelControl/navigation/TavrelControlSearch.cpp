// Place search on the phone's map data: by keyword, by category, around the car or along the
// route, roads by keyword and the crossings of a road. The phone answers a page of at most 20
// results at a time through the search-finished notification; the pages land in the result
// stores of CALLib_Tavrel, from which the result models are built when QML reads them.
#include "controller/TavrelControl.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "core/ControllerThread.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "navigation/NaviListArrival.h"

PoiSearchState poiSearchState;

PoiSearchState &PoiSearchState::operator=(const PoiSearchState &other)
{
    g_iSearchKind = other.g_iSearchKind.load();
    iSrchArd = other.iSrchArd.load();
    bSrhRoad = other.bSrhRoad;
    btype = other.btype.load();
    ucSrhArdflag = other.ucSrhArdflag;
    iClickAlongBtn = other.iClickAlongBtn;
    iSrchTolnum = other.iSrchTolnum.load();
    iSrchArdTolnum = other.iSrchArdTolnum.load();
    iSrchRsltMoveIndex = other.iSrchRsltMoveIndex;
    iSrchRDRsltMoveIndex = other.iSrchRDRsltMoveIndex;
    iSrchADRsltMoveIndex = other.iSrchADRsltMoveIndex;
    g_iSearchMode = other.g_iSearchMode;
    iSearchType = other.iSearchType;
    iToKeyCrossMain = other.iToKeyCrossMain;
    iToSrchArea = other.iToSrchArea;
    iToOpenMap = other.iToOpenMap;
    return *this;
}

namespace {

constexpr int kPageSize = PoiResultStore::iPageSize;
// Results of one kind after which every further page ends without results.
constexpr int kMaxReceivedResults = 100;
// The around-range button along the route, and the ranges of the other four, in order.
constexpr int kAlongRouteButton = 5;
constexpr int kAroundRanges[] = {500, 1000, 5000, 10000};

// Code of entry `index` of a category store; 0 outside the held entries.
int kindCode(const KindStore &store, int index)
{
    const KindEntry *entry = store.entryAt(index);
    return entry ? entry->iCode : 0;
}

// Category code of a search: entry `index` of the quick list for selector `quick`, of the
// middle list for `middle`, else 0.
int categoryCode(const CALLib_Tavrel &lib, int selector, int quick, int middle, int index)
{
    if (selector == quick)
        return kindCode(lib.stQuickKind, index);
    if (selector == middle)
        return kindCode(lib.stMiddleKind, index);
    return 0;
}

// Code of an around search's category (iSrchArd 2 quick, 3 middle).
int aroundCategoryCode(const CALLib_Tavrel &lib, int index)
{
    return categoryCode(lib, iSrchArd, 2, 3, index);
}

// Button 1..4 of an around range, 0 for a range no button has.
int aroundButtonOf(int range)
{
    const int *it = std::find(std::begin(kAroundRanges), std::end(kAroundRanges), range);
    return it == std::end(kAroundRanges) ? 0 : int(it - std::begin(kAroundRanges)) + 1;
}

int readAroundRange()
{
    int range = 0;
    NIF_Poi_GetAroundSrchRange(&range);
    return range;
}

// Where a result page is requested: the phone's request type, the store's page member and the
// page global QML reads back.
struct PageTarget {
    int iType;
    std::atomic<int> *piPage;
    int *piMoveIndex;
};

// The target of the current search; false for a search kind that has no result pages.
bool pageTarget(CALLib_Tavrel &lib, PageTarget &target)
{
    if (poiSearchState.isAround()) {
        target = {iClickAlongBtn == kAlongRouteButton ? 5 : 2, &lib.iSrchADRsltPage, &iSrchADRsltMoveIndex};
        return true;
    }
    switch (g_iSearchKind) {
    case 0:
    case 1: target = {1, &lib.iSrchRsltPage, &iSrchRsltMoveIndex}; return true;
    case 4: target = {0, &lib.iSrchRsltPage, &iSrchRsltMoveIndex}; return true;
    case 7: target = {4, &lib.iSrchRsltPage, &iSrchRsltMoveIndex}; return true;
    case 6: target = {3, &lib.iSrchRDRsltPage, &iSrchRDRsltMoveIndex}; return true;
    default: return false;
    }
}

// Which store an arriving result page goes to.
enum class ResultStore { Plain, Road, Around };

PoiResultStore &resultStore(CALLib_Tavrel &lib, ResultStore which)
{
    switch (which) {
    case ResultStore::Road: return lib.stSrchRDRslt;
    case ResultStore::Around: return lib.stSrchADRslt;
    case ResultStore::Plain: break;
    }
    return lib.stSrchRslt;
}

void emitOnControllerThread(tavrel::ControllerSignal signal)
{
    tavrel::onControllerThread([signal] { emit (tavrel::controller()->*signal)(); });
}

} // namespace

// ---- search state ----

void CTavrelControl::QML_SSPLink_vSetSearchMode(int iflag) { g_iSearchMode = iflag; }
int CTavrelControl::QML_SSPLink_iGetSearchMode() { return g_iSearchMode; }
void CTavrelControl::QML_SSPLink_SetSearchType(int iflag) { iSearchType = iflag; }
int CTavrelControl::QML_SSPLink_GetSearchType() { return iSearchType; }
void CTavrelControl::QML_SSPLink_ToKeyCrossMain(int iflag) { iToKeyCrossMain = iflag; }
int CTavrelControl::QML_SSPLink_iGetToKeyCrossMain() { return iToKeyCrossMain; }
void CTavrelControl::QML_SSPLink_ToSrchArea(int iflag) { iToSrchArea = iflag; }
int CTavrelControl::QML_SSPLink_iGetToSrchArea() { return iToSrchArea; }
void CTavrelControl::QML_SSPLink_ToOpenMap(int iflag) { iToOpenMap = iflag; }
int CTavrelControl::QML_SSPLink_iGetToOpenMap() { return iToOpenMap; }
void CTavrelControl::QML_SSPLink_SetSrchRsltMove(int iIndex) { iSrchRsltMoveIndex = iIndex; }
void CTavrelControl::QML_SSPLink_SetSrchRDRsltMove(int iIndex) { iSrchRDRsltMoveIndex = iIndex; }
void CTavrelControl::QML_SSPLink_SetSrchADRsltMove(int iIndex) { iSrchADRsltMoveIndex = iIndex; }
int CTavrelControl::QML_SSPLink_GetSrchRsltMove() { return iSrchRsltMoveIndex; }
int CTavrelControl::QML_SSPLink_GetSrchRDRsltMove() { return iSrchRDRsltMoveIndex; }
int CTavrelControl::QML_SSPLink_GetSrchADRsltMove() { return iSrchADRsltMoveIndex; }

void CTavrelControl::QML_SSPLink_iSetSearchKind(int iKind, bool bSrchRd)
{
    g_iSearchKind = iKind;
    bSrhRoad = bSrchRd;
}

void CTavrelControl::QML_SSPLink_iSetSrchArdflag(int iSrchArdflag, bool bSrchRd)
{
    iSrchArd = iSrchArdflag;
    bSrhRoad = bSrchRd;
}

void CTavrelControl::QML_SSPLink_iSetSrchKind(bool bSrchRd) { bSrhRoad = bSrchRd; }
int CTavrelControl::QML_SSPLink_igetSearchKind() { return g_iSearchKind; }
void CTavrelControl::QML_SSPLink_iSetSrhArdMode(uchar ucSearchArdtype) { ucSrhArdflag = ucSearchArdtype; }
void CTavrelControl::QML_setClickAlongBtn(int iClick) { iClickAlongBtn = iClick; }
void CTavrelControl::QML_SSPLink_vsetiSrchTolnum() { iSrchTolnum = 0; }
void CTavrelControl::QML_SSPLink_vsetiSrchArdTolnum() { iSrchArdTolnum = 0; }

void CTavrelControl::QML_SSPLink_ToSrchRslt(int iflag)
{
    if (iflag != 0)
        pALLib->iCrossRoadIndex = -1;
}

// ---- searches ----

int CTavrelControl::QML_NIF_Poi_SrchByKeyword(QString strData)
{
    pALLib->iSrchRsltPage = 0;
    const QByteArray text = strData.toUtf8();
    // A single byte (one Latin letter or digit) is too little to search for.
    if (text.size() == 1) {
        emit signal_SrchInPutNoValid();
        return 0;
    }
    return NIF_Poi_SrchByKeyword(iAreaCode, text.constData(), text.size());
}

int CTavrelControl::QML_NIF_Poi_SrchByKindCode(int iIndex)
{
    pALLib->iSrchRsltPage = 0;
    return NIF_Poi_SrchByKindCode(iAreaCode, categoryCode(*pALLib, g_iSearchKind, 0, 1, iIndex));
}

int CTavrelControl::QML_NIF_Poi_SrchAroundByKindCode(int iIndex)
{
    qDebug() << "QML_NIF_Poi_SrchAroundByKindCode()";
    const int range = readAroundRange();
    pALLib->iSrchADRsltPage = 0;
    const int code = aroundCategoryCode(*pALLib, iIndex);
    if (aroundButtonOf(range) == 0)
        return 0;
    return NIF_Poi_SrchAroundByKindCode(ucSrhArdflag, range, code);
}

int CTavrelControl::QML_NIF_Poi_SrchAlongRouteByKindCode(int iIndex)
{
    pALLib->iSrchADRsltPage = 0;
    return NIF_Poi_SrchAlongRouteByKindCode(aroundCategoryCode(*pALLib, iIndex));
}

int CTavrelControl::QML_NIF_Poi_SrchRoadCross(int iIndex)
{
    // Only a road of the road results held has crossings to ask for.
    if (!pALLib->stSrchRDRslt.entryAt(iIndex))
        return -1;
    pALLib->iSrchRsltPage = 0;
    const int result = NIF_Poi_SrchRoadCross(iIndex);
    pALLib->iCrossRoadIndex = iIndex;
    return result;
}

int CTavrelControl::QML_NIF_Poi_SrchRoadByKeyword(QString strData)
{
    pALLib->iSrchRDRsltPage = 0;
    const QByteArray text = strData.toUtf8();
    return NIF_Poi_SrchRoadByKeyword(iAreaCode, text.constData(), text.size());
}

int CTavrelControl::QML_NIF_Poi_GetQuickKind() { return NIF_Poi_GetQuickKind(); }
int CTavrelControl::QML_NIF_Poi_GetBigKind() { return NIF_Poi_GetBigKind(); }

int CTavrelControl::QML_NIF_Poi_GetMiddleKind(int iIndex)
{
    return NIF_Poi_GetMiddleKind(kindCode(pALLib->stBigKind, iIndex));
}

int CTavrelControl::QML_NIF_Poi_SetAroundSrchRange(int iRange) { return NIF_Poi_SetAroundSrchRange(iRange); }
int CTavrelControl::QML_NIF_Poi_GetAroundSrchRange() { return readAroundRange(); }

int CTavrelControl::QML_getClickAlongBtn()
{
    if (iClickAlongBtn == kAlongRouteButton)
        return kAlongRouteButton;
    iClickAlongBtn = std::max(aroundButtonOf(readAroundRange()), 1);
    return iClickAlongBtn;
}

// ---- result pages ----

int CTavrelControl::QML_NIF_Poi_RequestPoiResult(int iStartIdxnum)
{
    int total;
    if (bSrhRoad) {
        btype = true;
        total = pALLib->stSrchRDRslt.iTotal;
    } else {
        total = (poiSearchState.isAround() ? pALLib->stSrchADRslt : pALLib->stSrchRslt).iTotal;
    }

    PageTarget target{};
    if (!pageTarget(*pALLib, target))
        return 0;

    // Wide arithmetic: a page index from QML must not overflow. A page that starts beyond the
    // total (or before the int range) does not exist.
    const long long start = static_cast<long long>(iStartIdxnum) * kPageSize;
    if (start >= total || start < INT_MIN) {
        const int previous = iStartIdxnum == INT_MIN ? INT_MIN : iStartIdxnum - 1;
        *target.piPage = previous;
        *target.piMoveIndex = previous;
        btype = false;
        emit signal_updateStartIdx(*target.piPage);
        return 0;
    }
    *target.piPage = iStartIdxnum;
    *target.piMoveIndex = iStartIdxnum;
    const long long left = total - start;
    const int count = left <= kPageSize ? static_cast<int>(left) : kPageSize;
    return NIF_Poi_RequestPoiResult(target.iType, static_cast<int>(start), count);
}

// ---- phone-link callbacks (service threads) ----

void NIF_Poi_SearchFinishCB(void *, int ok, tagNIF_PoiResult_t *page)
{
    if (!tavrel::controllerThreadAnchor())
        return;   // nobody to hand the page to yet
    // Everything about the page is decided now, with the search state of its arrival.
    if (ok == 0 || !page) {
        emitOnControllerThread(&CTavrelControl::searchEndNoResult);
        return;
    }
    // A page without entries is an empty page whatever count it gives: otherwise the store would
    // show the entries an earlier page left as this page's results.
    const int count = page->pstEntry ? std::clamp(page->iCount, 0, PoiResultStore::iCapacity) : 0;
    const bool around = poiSearchState.isAround();
    (around ? iSrchArdTolnum : iSrchTolnum) += count;
    if (iSrchTolnum > kMaxReceivedResults || iSrchArdTolnum > kMaxReceivedResults) {
        emitOnControllerThread(&CTavrelControl::searchEndNoResult);
        return;
    }

    CALLib_Tavrel &lib = *CALLib_Tavrel::instance();
    const int kind = g_iSearchKind;
    const bool roadPage = btype.exchange(false);
    ResultStore which = ResultStore::Plain;
    int pageIndex = lib.iSrchRsltPage;
    if (kind == 5 || roadPage) {
        which = ResultStore::Road;
        pageIndex = lib.iSrchRDRsltPage;
    } else if (around) {
        which = ResultStore::Around;
        pageIndex = lib.iSrchADRsltPage;
    }

    tavrel::ControllerSignal end = &CTavrelControl::searchEndNoResult;
    if (count > 0) {
        const int signalPage = kind == 5 ? lib.iSrchRDRsltPage.load()
                               : around  ? lib.iSrchADRsltPage.load()
                                         : lib.iSrchRsltPage.load();
        const tavrel::ControllerSignal later = kind == 5 ? &CTavrelControl::searchRDPageEnd
                                                         : &CTavrelControl::searchPageEnd;
        end = signalPage == 0 ? &CTavrelControl::searchEnd : later;
    }

    // Only the entries the store has room for at that page are copied.
    const PoiResultStore::PageSpan span = PoiResultStore::spanOf(pageIndex, count);
    std::vector<PoiEntry> entries = tavrel::copyEntries(page->pstEntry, span.iCount, span.iCount);
    tagNIF_PoiResult_t header{};
    header.iCount = count;
    header.iTotal = page->iTotal;
    header.iReserved = page->iReserved;
    tavrel::onControllerThread([which, pageIndex, header, entries = std::move(entries), end]() mutable {
        header.pstEntry = entries.empty() ? nullptr : entries.data();
        resultStore(*CALLib_Tavrel::instance(), which).storePage(pageIndex, header);
        emit (tavrel::controller()->*end)();
    });
}

void NIF_Poi_GetPOICommonCateoryCB(void *, tagNIF_PoiKindList_t *list)
{
    // The quick list is kept with its last entry first.
    tavrel::keepListOnArrival(list, &CALLib_Tavrel::stQuickKind, tavrel::ListOrder::LastFirst,
                              &CTavrelControl::comPoiEnd, &CTavrelControl::comPoiEndNoResult);
}

void NIF_Poi_GetPOIBigCateoryCB(void *, tagNIF_PoiKindList_t *list)
{
    tavrel::keepListOnArrival(list, &CALLib_Tavrel::stBigKind, tavrel::ListOrder::AsSent, &CTavrelControl::bigPoiEnd,
                              &CTavrelControl::bigPoiEndNoResult);
}

void NIF_Poi_GetPOIMiddleCateoryCB(void *, tagNIF_PoiKindList_t *list)
{
    tavrel::keepListOnArrival(list, &CALLib_Tavrel::stMiddleKind, tavrel::ListOrder::AsSent,
                              &CTavrelControl::midPoiEnd, &CTavrelControl::midPoiEndNoResult);
}
