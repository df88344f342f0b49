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

// The three result stores, and what belongs to each: the page index of the store, the page
// global QML reads back, and the end signal of a page after the first.
enum ResultStore { PlainStore, RoadStore, AroundStore };

struct StoreLane {
    PoiResultStore CALLib_Tavrel::*store;
    std::atomic<int> CALLib_Tavrel::*page;
    int PoiSearchState::*moveIndex;
    tavrel::ControllerSignal laterPage;
};

const StoreLane kStoreLanes[] = {
    {&CALLib_Tavrel::stSrchRslt, &CALLib_Tavrel::iSrchRsltPage, &PoiSearchState::iSrchRsltMoveIndex,
     &CTavrelControl::searchPageEnd},
    {&CALLib_Tavrel::stSrchRDRslt, &CALLib_Tavrel::iSrchRDRsltPage, &PoiSearchState::iSrchRDRsltMoveIndex,
     &CTavrelControl::searchRDPageEnd},
    {&CALLib_Tavrel::stSrchADRslt, &CALLib_Tavrel::iSrchADRsltPage, &PoiSearchState::iSrchADRsltMoveIndex,
     &CTavrelControl::searchPageEnd},
};

// The rules of one kind of search, as the request of a result page and as the arrival of one
// see them. The two columns differ on purpose: kind 6 requests road pages whose pages arrive in
// the plain store (a page goes to the road store only when it was requested as a road page,
// btype), and kind 5 requests no pages but its pages arrive in the road store, even while an
// around search is set.
struct SearchRule {
    int kind;               // g_iSearchKind of the row
    // Request (QML_NIF_Poi_RequestPoiResult): the phone's request type, kNoPages for a kind
    // without result pages, and the store whose page index and page global it sets.
    int requestType;
    ResultStore requested;
    // Arrival (NIF_Poi_SearchFinishCB): the store a page goes to, whose page index also picks
    // the end signal; evenAround: this holds during an around search too.
    ResultStore arrives;
    bool evenAround;
};
constexpr int kNoPages = -1;

const SearchRule kSearchRules[] = {
    {0, 1, PlainStore, PlainStore, false},
    {1, 1, PlainStore, PlainStore, false},
    {4, 0, PlainStore, PlainStore, false},
    {5, kNoPages, PlainStore, RoadStore, true},
    {6, 3, RoadStore, PlainStore, false},
    {7, 4, PlainStore, PlainStore, false},
};
// Any other kind: no result pages to request; its pages arrive in the plain store.
constexpr SearchRule kOtherKindRule = {-1, kNoPages, PlainStore, PlainStore, false};
// An around search and one along the route, which come before the kind's own rule unless that
// holds even then.
constexpr SearchRule kAroundRule = {-1, 2, AroundStore, AroundStore, false};
constexpr SearchRule kAlongRouteRule = {-1, 5, AroundStore, AroundStore, false};

const SearchRule &kindRule(int kind)
{
    for (const SearchRule &rule : kSearchRules)
        if (rule.kind == kind)
            return rule;
    return kOtherKindRule;
}

// The rule a result page request follows, with the search state of now.
const SearchRule &requestRule()
{
    if (poiSearchState.isAround())
        return iClickAlongBtn == kAlongRouteButton ? kAlongRouteRule : kAroundRule;
    return kindRule(g_iSearchKind);
}

// The rule an arriving page follows, with the search state of its arrival.
const SearchRule &arrivalRule(bool around)
{
    const SearchRule &rule = kindRule(g_iSearchKind);
    return around && !rule.evenAround ? kAroundRule : rule;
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

    const SearchRule &rule = requestRule();
    if (rule.requestType == kNoPages)
        return 0;
    std::atomic<int> &page = pALLib->*kStoreLanes[rule.requested].page;
    int &moveIndex = poiSearchState.*kStoreLanes[rule.requested].moveIndex;

    // Wide arithmetic: a page index from QML must not overflow. A page that starts beyond the
    // total (or before the int range) does not exist.
    const long long start = static_cast<long long>(iStartIdxnum) * kPageSize;
    if (start >= total || start < INT_MIN) {
        const int previous = iStartIdxnum == INT_MIN ? INT_MIN : iStartIdxnum - 1;
        page = previous;
        moveIndex = previous;
        btype = false;
        emit signal_updateStartIdx(page);
        return 0;
    }
    page = iStartIdxnum;
    moveIndex = iStartIdxnum;
    const long long left = total - start;
    const int count = left <= kPageSize ? static_cast<int>(left) : kPageSize;
    return NIF_Poi_RequestPoiResult(rule.requestType, static_cast<int>(start), count);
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
    const SearchRule &rule = arrivalRule(around);
    // A page requested as a road page goes to the road store; its end signal stays the rule's.
    const ResultStore which = btype.exchange(false) ? RoadStore : rule.arrives;
    const int pageIndex = lib.*kStoreLanes[which].page;

    tavrel::ControllerSignal end = &CTavrelControl::searchEndNoResult;
    if (count > 0) {
        const StoreLane &signalled = kStoreLanes[rule.arrives];
        end = lib.*signalled.page == 0 ? &CTavrelControl::searchEnd : signalled.laterPage;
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
        (CALLib_Tavrel::instance()->*kStoreLanes[which].store).storePage(pageIndex, header);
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
