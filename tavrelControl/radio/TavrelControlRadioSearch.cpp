// Radio search on the controller: the keyword, the album and track search requests with their
// paging, their answers, the result lists with their covers, the playing list copied from the
// track results, and the keyword history.
//
// The two answers are rows of kRadioSearchRoutes (the road of core/AnswerRoutes.h);
// HiamlayanLib_Tavrel keeps their records and builds the lists.
#include "controller/TavrelControl.h"

#include <cstring>

#include "core/AnswerRoutes.h"
#include "core/FixedText.h"
#include "core/RequestIds.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"

namespace {

using Lib = HiamlayanLib_Tavrel;
using tavrel::AnswerOutcome;
using tavrel::AnswerRoute;
using tavrel::EndCount;
using tavrel::Gate;
using tavrel::RowBound;

Lib *radio() { return Lib::instance(); }
CTavrelControl *ctrl() { return tavrel::controller(); }

// The page methods ask for pages of this many results.
constexpr int kResultsPerPage = 20;

// ---- finish functions, on the controller's thread ----

// An answer shows results only when it parsed, reports success and finds something: an empty
// answer, one that does not parse, a failed status and a total of 0 all end in "no result".
template <int (Lib::*Total)() const, void (CTavrelControl::*End)(), void (CTavrelControl::*NoResult)()>
void searchAnswered(const AnswerOutcome &o)
{
    if (o.succeeded() && (radio()->*Total)() != 0)
        emit (ctrl()->*End)();
    else
        emit (ctrl()->*NoResult)();
}

// ---- the routes: one row per answer ----

#define SEARCH_LOG(callback) \
    "-------[Tavrel]----" callback "---return reqID is %d, location ID is %d, jsonLength is %d,context: %s.\n"

enum SearchRoute { AlbumsRoute, TracksRoute };

// A stale answer is dropped; an empty one reaches its finish unparsed. Reading a result list
// adds the held page after the rows shown (or shows it alone at the start of a search).
const AnswerRoute kRadioSearchRoutes[] = {
    {"NIF_XM_SearchAlbumsListDataCB", SEARCH_LOG("NIF_XM_SearchAlbumsListDataCB"), Gate::Current,
     tavrel::FullPrologue, &Lib::kSearchAlbums, Lib::searchAlbumsRecord,
     searchAnswered<&Lib::searchAlbumsTotal, &CTavrelControl::signal_SearchAlbumsListEnd,
                    &CTavrelControl::signal_GetSearchAlbumsListNoRes>,
     {EndCount::One, "signal_SearchAlbumsListEnd signal_GetSearchAlbumsListNoRes"},
     {"xmSearchAlbumsListModel", RowBound::Page}},
    {"NIF_XM_SearchTracksListDataCB", SEARCH_LOG("NIF_XM_SearchTracksListDataCB"), Gate::Current,
     tavrel::FullPrologue, &Lib::kSearchTracks, Lib::searchTracksRecord,
     searchAnswered<&Lib::searchTracksTotal, &CTavrelControl::signal_SearchTracksListEnd,
                    &CTavrelControl::signal_SearchTracksListEndNoResult>,
     {EndCount::One, "signal_SearchTracksListEnd signal_SearchTracksListEndNoResult"},
     {"xmSearchTracksListModel", RowBound::Page}},
};

const tavrel::RegisteredRoutes kRadioSearchRoutesRegistered("radio search", kRadioSearchRoutes);

#undef SEARCH_LOG

// ---- requests ----

// The two searches: the call, the callback that answers it, the count of results built that
// the paging rule judges by, and the signal of a refused page.
struct Search {
    int (*call)(int reqID, const char *keyword, int len, int page, int count, void *context, NIF_JsonCB callback);
    NIF_JsonCB callback;
    int Lib::*results;
    void (CTavrelControl::*pageRefused)();
};
const Search kAlbumSearch = {NIF_XM_SearchAlbums, NIF_XM_SearchAlbumsListDataCB, &Lib::iSrchAblumscnt,
                             &CTavrelControl::signal_GetSearchAlbumsListPageNoRes};
const Search kTrackSearch = {NIF_XM_SearchVoice, NIF_XM_SearchTracksListDataCB, &Lib::iSrchSoundcnt,
                             &CTavrelControl::signal_SearchTracksLisPageNoRes};

// Sends the keyword kept with its length in bytes.
int searchKept(const Search &search, const char *keyword, int reqID, int page, int count)
{
    return search.call(reqID, keyword, static_cast<int>(std::strlen(keyword)), page, count, nullptr,
                       search.callback);
}

// Page `page` of 20. A page beyond the results is refused (-1 and the search's page signal, no
// call): when page × 20 passes the results by more than a page, in 64 bits, so that no page
// number QML gives overflows. The identifier is taken either way and stays pending.
int searchPage(CTavrelControl *c, const Search &search, const char *keyword, int page)
{
    const int reqID = tavrel::takeRequestId();
    const long long end = static_cast<long long>(page) * kResultsPerPage;
    const int results = radio()->*search.results;
    if (end > results && end - results > kResultsPerPage) {
        emit (c->*search.pageRefused)();
        return -1;
    }
    return searchKept(search, keyword, reqID, page, kResultsPerPage);
}

} // namespace

// ---- callbacks, on a service thread ----

void NIF_XM_SearchAlbumsListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioSearchRoutes[AlbumsRoute], c, reqID, json, len);
}
void NIF_XM_SearchTracksListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioSearchRoutes[TracksRoute], c, reqID, json, len);
}

// ---- requests ----

int CTavrelControl::QML_NIF_XM_RequestSearchAlbums(QString keyword, int page, int count)
{
    const int reqID = tavrel::takeRequestId();
    // At most 49 bytes, cut between characters, so that the phone never gets half of one.
    tavrel::copyFixedUtf8(acSearchKeyword, keyword.toUtf8());
    return searchKept(kAlbumSearch, acSearchKeyword, reqID, page, count);
}

int CTavrelControl::QML_NIF_XM_RequestSearchAlbumsNoKeywd(int page, int count)
{
    return searchKept(kAlbumSearch, acSearchKeyword, tavrel::takeRequestId(), page, count);
}

int CTavrelControl::QML_NIF_XM_RequestSearchTrack(int page, int count)
{
    return searchKept(kTrackSearch, acSearchKeyword, tavrel::takeRequestId(), page, count);
}

int CTavrelControl::QML_NIF_XM_RequestSearchAlbumspage(int page)
{
    return searchPage(this, kAlbumSearch, acSearchKeyword, page);
}

int CTavrelControl::QML_NIF_XM_RequestSearchTrackpage(int page)
{
    return searchPage(this, kTrackSearch, acSearchKeyword, page);
}

// ---- the result lists ----

void CTavrelControl::QML_RESearchAlbumsListModel() { emit signal_SearchAlbumsREListEnd(); }
int CTavrelControl::QML_GetXMsSrhAlbumscount() { return pHiamlayanLib->getSearchAlbumsCount(); }
int CTavrelControl::QML_GetXMSrhSoundcount() { return pHiamlayanLib->getSearchTracksCount(); }
void CTavrelControl::RemoveXMsSrhAlbumsListModel() { pHiamlayanLib->removeSearchAlbumsListModel(); }
void CTavrelControl::RemoveXMsSrhSoundListModel() { pHiamlayanLib->removeSearchTracksListModel(); }
void CTavrelControl::iSetSrchAblumscnt(int iCnt) { pHiamlayanLib->iSrchAblumscnt = iCnt; }
void CTavrelControl::iSetSrchSoundcnt(int iCnt) { pHiamlayanLib->iSrchSoundcnt = iCnt; }
void CTavrelControl::Set_XM_SrchSingleflag(int flag) { iSrchSingleflag = flag != 0; }
bool CTavrelControl::Get_XM_SrchSingleflag() { return iSrchSingleflag; }
void CTavrelControl::QML_setSearchSoundPlay(bool play) { pHiamlayanLib->bSearchSoundPlay = play; }
bool CTavrelControl::QML_getSearchSoundPlay() { return pHiamlayanLib->bSearchSoundPlay; }
void CTavrelControl::QML_SetPlaySearchTrackListModel() { pHiamlayanLib->setPlaySearchTrackListModel(); }

QObject *CTavrelControl::xmSearchAlbumsListModel() { return pHiamlayanLib->searchAlbumsListModel(); }
QObject *CTavrelControl::xmSearchAlbumsREListModel() { return pHiamlayanLib->searchAlbumsREListModel(); }
QObject *CTavrelControl::xmSearchTracksListModel() { return pHiamlayanLib->searchTracksListModel(); }
QObject *CTavrelControl::xmSearchTracksREListModel() { return pHiamlayanLib->searchTracksREListModel(); }
QObject *CTavrelControl::xmPlayingSearchTracksListModel() { return pHiamlayanLib->playingSearchTracksListModel(); }

// ---- covers ----

namespace {

// One download per cover URL of the results of `list`, with the URL's length in characters;
// the number of results held.
int requestResultCovers(CTavrelControl *c, Lib::Model list)
{
    const QStringList urls = radio()->coverUrls(list);
    for (const QString &url : urls)
        c->QML_NIF_NET_GetImage(url, url.size());
    return urls.size();
}

} // namespace

int CTavrelControl::QML_NIF_XM_RequestSrhAblumsIcon() { return requestResultCovers(this, Lib::SearchAlbumsListModel); }
int CTavrelControl::QML_NIF_XM_RequestSrhSoundIcon() { return requestResultCovers(this, Lib::SearchTracksListModel); }

// ---- keyword history ----

void CTavrelControl::QML_NIF_XM_AddSearchKeyword(QString keyword) { pHiamlayanLib->addSearchKeyword(keyword); }
void CTavrelControl::QML_NIF_XM_DeleteSearchKeyword(QString keyword) { pHiamlayanLib->deleteSearchKeyword(keyword); }
void CTavrelControl::QML_NIF_XM_LoadSearchKeywordList() { pHiamlayanLib->loadSearchKeywordList(); }
void CTavrelControl::QML_NIF_XM_ClearSearchKeywordList() { pHiamlayanLib->clearSearchKeywordList(); }
int CTavrelControl::QML_NIF_XM_GetSearchKeywordListSize() { return pHiamlayanLib->getSearchKeywordListSize(); }
QObject *CTavrelControl::xmSearchKeywordListModel() { return pHiamlayanLib->searchKeywordListModel(); }
