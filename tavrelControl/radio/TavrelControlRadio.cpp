// Online radio on the controller: the catalogue requests, their answers, the catalogue lists and
// their covers, and the values the browse screens keep.
//
// Every answer is a row of kRadioRoutes (the road of core/AnswerRoutes.h); HiamlayanLib_Tavrel
// keeps the records and reads their words.
#include "controller/TavrelControl.h"

#include <QByteArray>

#include <cstdio>

#include "core/AnswerRoutes.h"
#include "core/RequestIds.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"

// The one definition behind the extern in RadioCallbacks.h. iAlbumid, qSCityName and the other
// short names are references to its fields, so they stay bound when the whole struct is assigned,
// and a change made through either is seen through the other.
RadioState radioState;

namespace {

using Lib = HiamlayanLib_Tavrel;

// The free functions below have no pHiamlayanLib member to go through, so they reach the library
// by its instance.
Lib *radio() { return Lib::instance(); }

// The service takes the fixed length 4 after a category or album id, whatever the id's length;
// an id shorter than that is padded with NUL bytes so that the four bytes it reads are ours.
constexpr int kIdLength = 4;

// Works on its own copy of the bytes and returns it. The caller keeps the result in a local while
// the service call uses the pointer from constData.
QByteArray idArgument(QByteArray id)
{
    // "12" gains two NUL bytes and an empty id becomes four of them, while an id of four bytes or
    // more passes unchanged.
    if (id.size() < kIdLength)
        id.append(QByteArray(kIdLength - id.size(), '\0'));
    return id;
}

// ---- finish functions, on the controller's thread ----

using tavrel::AnswerOutcome;
using tavrel::AnswerRoute;
using tavrel::EndCount;
using tavrel::Gate;
using tavrel::RowBound;

// Finish functions are not members, so they emit the controller's signals through this pointer;
// signals are public members in Qt 5, which permits that.
CTavrelControl *ctrl() { return tavrel::controller(); }

// A record kept by an answer first updates what it changes besides itself (totals, tracks
// received), whatever its status.
void take(const AnswerOutcome &o, const tavrel::RecordKind &kind)
{
    // Finish functions call this before they emit, so that a slot reading the totals finds those
    // of the new record. An answer that kept nothing leaves the library's figures as they were.
    if (o.kept())
        radio()->recordKept(kind);
}

void onDemandAnswered(const AnswerOutcome &o)
{
    // The signal that follows has no argument, so it is sent alike after a good and a failed
    // answer.
    take(o, Lib::kOnDemandList);
    emit ctrl()->signal_OnDemandListEnd();
}

// The lists whose end signal carries the result (0, or -1 for a text that did not parse or a
// failed status) and the entries of the record held afterwards.
template <const tavrel::RecordKind &Kind, void (CTavrelControl::*End)(int, int)>
void listAnswered(const AnswerOutcome &o)
{
    take(o, Kind);
    // End is a pointer to a signal, chosen per route as a template argument. The inner parentheses
    // are needed because a call binds tighter than "->*".
    emit (ctrl()->*End)(o.result, o.count);
}

// The first tag's name is read only when entries are held. Result 0 with three entries sends (0,
// 3, name), result 0 with none sends (0, 0, no name), and any other result sends (-1, 0, no name),
// whatever o.count says.
void tagsAnswered(const AnswerOutcome &o)
{
    take(o, Lib::kTags);
    if (o.result != 0)
        emit ctrl()->signal_TagListEnd(-1, 0, QString());
    else if (o.count > 0)
        emit ctrl()->signal_TagListEnd(0, o.count, radio()->firstTagName());
    else
        emit ctrl()->signal_TagListEnd(0, 0, QString());
}

void albumsBrowseAnswered(const AnswerOutcome &o)
{
    take(o, Lib::kAlbumsBrowse);
    // The total is read after take, which may just have changed it. A failed or empty answer
    // leaves iAlbumid alone, so after a request for page 1 it stays 0. It is set before the signal
    // so that a slot calling QML_getAlbumid gets this album.
    if (o.result == 0 && radio()->albumsBrowseTotal() > 0 && o.count > 0)
        iAlbumid = radio()->firstTrackAlbumId();
    emit ctrl()->signal_AlbumsBrowseListEnd(o.result, o.count);
}

void rankListAnswered(const AnswerOutcome &o)
{
    // This list does not go through take, so keeping its record does not call recordKept here, and
    // the signal carries the result without a count.
    emit ctrl()->signal_RankListEnd(o.result);
}

// An empty rank-album answer reports -2; without albums held, "no result" follows.
void rankAlbumsAnswered(const AnswerOutcome &o)
{
    take(o, Lib::kRankAlbums);
    emit ctrl()->signal_RankAlbumListEnd(o.result);
    // The test asks what the library holds, not what o.result says, so one answer can send both
    // signals, in this order. That is why its route counts its end signals as OneOrMore.
    if (!radio()->Lib_XM_IsRankAlbumContentExist())
        emit ctrl()->signal_RankAlbumListEndNoResult();
}

// Makes one plain function per record kind, so that its address can stand in a route row. It
// returns a reference, which gives the route the library's own record and not a copy.
template <const tavrel::RecordKind &Kind>
tavrel::HeldRecord &held()
{
    return radio()->heldRecord(Kind);
}

// ---- the routes: one row per answer ----

#define RADIO_LOG(callback) \
    "-------[Tavrel]----" callback "---return reqID is %d, location ID is %d, jsonLength is %d,context: %s.\n"

// The values are indices into kRadioRoutes and must follow the order of its rows:
// AlbumsBrowseRoute is 4, the fifth row. Nothing checks this when compiling, so a row added or
// moved in one place must be added or moved in the other, or a callback would use another answer's
// route.
enum RadioRoute {
    OnDemandRoute,
    CategoriesRoute,
    TagsRoute,
    AlbumsRoute,
    AlbumsBrowseRoute,
    LiveProvinceRoute,
    LiveCityRoute,
    LiveRadioOfCityRoute,
    RankListRoute,
    RankAlbumsRoute,
};

// A row ties a callback to its log text, gate, record, finish function, end signals and list. The
// signals and the list are named as text, so renaming one in the controller, or emitting another
// in a finish function, means changing the row too. Only the on-demand and rank-album rows use
// Gate::Current; the others use Gate::CurrentAndData.
const AnswerRoute kRadioRoutes[] = {
    {"NIF_XM_OnDemandListDataCB", RADIO_LOG("NIF_XM_OnDemandListDataCB"), Gate::Current, tavrel::FullPrologue,
     &Lib::kOnDemandList, held<Lib::kOnDemandList>, onDemandAnswered,
     {EndCount::One, "signal_OnDemandListEnd"},
     {"xmOnDemandListModel", RowBound::Fixed, 50}},   // the head's text, 50 times (the library's kOnDemandRows)
    {"NIF_XM_CategoriesListDataCB", RADIO_LOG("NIF_XM_CategoriesListDataCB"), Gate::CurrentAndData,
     tavrel::FullPrologue, &Lib::kCategories, held<Lib::kCategories>,
     listAnswered<Lib::kCategories, &CTavrelControl::signal_CategoriesListEnd>,
     {EndCount::One, "signal_CategoriesListEnd"}, {"xmCategoriesListModel", RowBound::RecordOrBefore}},
    {"NIF_XM_TagListDataCB", RADIO_LOG("NIF_XM_TagListDataCB"), Gate::CurrentAndData, tavrel::FullPrologue,
     &Lib::kTags, held<Lib::kTags>, tagsAnswered,
     {EndCount::One, "signal_TagListEnd"}, {"xmTagListModel", RowBound::RecordOrBefore}},
    {"NIF_XM_AlbumsListDataCB", RADIO_LOG("NIF_XM_AlbumsListDataCB"), Gate::CurrentAndData, tavrel::FullPrologue,
     &Lib::kAlbums, held<Lib::kAlbums>, listAnswered<Lib::kAlbums, &CTavrelControl::signal_AlbumsListEnd>,
     {EndCount::One, "signal_AlbumsListEnd"}, {"xmAlbumsListModel", RowBound::Page}},
    {"NIF_XM_AlbumsBrowseDataCB", RADIO_LOG("NIF_XM_AlbumsBrowseDataCB"), Gate::CurrentAndData, tavrel::FullPrologue,
     &Lib::kAlbumsBrowse, held<Lib::kAlbumsBrowse>, albumsBrowseAnswered,
     {EndCount::One, "signal_AlbumsBrowseListEnd"}, {"xmAlbumsBrowseListModel", RowBound::Page}},
    {"NIF_XM_LiveProvinceListDataCB", RADIO_LOG("NIF_XM_LiveProvinceListDataCB"), Gate::CurrentAndData,
     tavrel::FullPrologue, &Lib::kLiveProvince, held<Lib::kLiveProvince>,
     listAnswered<Lib::kLiveProvince, &CTavrelControl::signal_LiveProvinceListEnd>,
     {EndCount::One, "signal_LiveProvinceListEnd"}, {"xmLiveProvinceListModel", RowBound::RecordOrBefore}},
    {"NIF_XM_LiveCityListDataCB", RADIO_LOG("NIF_XM_LiveCityListDataCB"), Gate::CurrentAndData, tavrel::FullPrologue,
     &Lib::kLiveCity, held<Lib::kLiveCity>, listAnswered<Lib::kLiveCity, &CTavrelControl::signal_LiveCityListEnd>,
     {EndCount::One, "signal_LiveCityListEnd"}, {"xmLiveCityListModel", RowBound::RecordOrBefore}},
    {"NIF_XM_LiveRadioOfCityListDataCB", RADIO_LOG("NIF_XM_LiveRadioOfCityListDataCB"), Gate::CurrentAndData,
     tavrel::FullPrologue, &Lib::kLiveRadioOfCity, held<Lib::kLiveRadioOfCity>,
     listAnswered<Lib::kLiveRadioOfCity, &CTavrelControl::signal_LiveRadioOfCityListEnd>,
     {EndCount::One, "signal_LiveRadioOfCityListEnd"}, {"xmLiveRadioOfCityListModel", RowBound::RecordOrBefore}},
    {"NIF_XM_RankListDataCB", RADIO_LOG("NIF_XM_RankListDataCB"), Gate::CurrentAndData, tavrel::FullPrologue,
     &Lib::kRankList, held<Lib::kRankList>, rankListAnswered,
     {EndCount::One, "signal_RankListEnd"}, {"xmRankListModel", RowBound::RecordOrBefore}},
    {"NIF_XM_RankAlbumListDataCB", RADIO_LOG("NIF_XM_RankAlbumListDataCB"), Gate::Current, tavrel::FullPrologue,
     &Lib::kRankAlbums, held<Lib::kRankAlbums>, rankAlbumsAnswered,
     {EndCount::OneOrMore, "signal_RankAlbumListEnd signal_RankAlbumListEndNoResult"},
     {"xmRankAlbumListModel", RowBound::Page}},
};

// Nothing here reads this object by name; it exists for what its constructor does with the table.
// It stands after kRadioRoutes because objects of one source file are initialised in the order of
// their definitions.
const tavrel::RegisteredRoutes kRadioRoutesRegistered("radio", kRadioRoutes);

#undef RADIO_LOG

} // namespace

// ---- callbacks, on a service thread ----

void NIF_XM_OnDemandListDataCB(void *c, int reqID, char *json, int len)
{
    // Nothing but the hand-over happens on the service thread. The records, radioState and the
    // signals are left to the finish function, which runs on the controller's thread.
    tavrel::postAnswer(kRadioRoutes[OnDemandRoute], c, reqID, json, len);
}
void NIF_XM_CategoriesListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[CategoriesRoute], c, reqID, json, len);
}
void NIF_XM_TagListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[TagsRoute], c, reqID, json, len);
}
void NIF_XM_AlbumsListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[AlbumsRoute], c, reqID, json, len);
}
void NIF_XM_AlbumsBrowseDataCB(void *c, int reqID, char *json, int len)
{
    // QML_NIF_XM_PlayHistory passes this callback too, so the answer to a replay enters by the
    // same route as a page of album tracks.
    tavrel::postAnswer(kRadioRoutes[AlbumsBrowseRoute], c, reqID, json, len);
}
void NIF_XM_LiveProvinceListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[LiveProvinceRoute], c, reqID, json, len);
}
void NIF_XM_LiveCityListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[LiveCityRoute], c, reqID, json, len);
}
void NIF_XM_LiveRadioOfCityListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[LiveRadioOfCityRoute], c, reqID, json, len);
}
void NIF_XM_RankListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[RankListRoute], c, reqID, json, len);
}
void NIF_XM_RankAlbumListDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kRadioRoutes[RankAlbumsRoute], c, reqID, json, len);
}

// ---- requests ----

int CTavrelControl::qml_XM_RefreshDemandList()
{
    // The same service call as for the categories: only the callback differs, and it decides which
    // record, finish function and end signal the answer gets.
    return NIF_XM_GetCategoriesList(tavrel::takeRequestId(), nullptr, NIF_XM_OnDemandListDataCB);
}

int CTavrelControl::QML_NIF_XM_RequestCategoriesList()
{
    // The value returned is that of the service call itself; the outcome of the answer comes
    // later, with signal_CategoriesListEnd.
    return NIF_XM_GetCategoriesList(tavrel::takeRequestId(), nullptr, NIF_XM_CategoriesListDataCB);
}

int CTavrelControl::QML_NIF_XM_RequestTagList(QString iCategoriesId)
{
    const int reqID = tavrel::takeRequestId();
    // The padding matches the kIdLength passed below: without it, the service would be told of
    // four bytes where a short id has fewer.
    const QByteArray id = idArgument(iCategoriesId.toLatin1());
    return NIF_XM_GetTagList(reqID, id.constData(), kIdLength, nullptr, NIF_XM_TagListDataCB);
}

// The tag name goes with its length in characters, as the service expects it.
int CTavrelControl::QML_NIF_XM_RequestAlbumsList(QString iCategoriesId, QString tagName, int page, int count)
{
    const int reqID = tavrel::takeRequestId();
    const QByteArray id = idArgument(iCategoriesId.toUtf8());
    const QByteArray tag = tagName.toUtf8();
    // The two lengths count different things: a tag of two Chinese characters usually takes six
    // bytes in UTF-8 but is passed with length 2.
    return NIF_XM_GetAlbumsList(reqID, id.constData(), kIdLength, tag.constData(), tagName.size(), page, count,
                                nullptr, NIF_XM_AlbumsListDataCB);
}

int CTavrelControl::QML_NIF_XM_RequestAlbumsBrowseList(QString albumId, int page, int count)
{
    const int reqID = tavrel::takeRequestId();
    // Page 1 starts a new album, so the id of the former one is dropped before the request goes
    // out. Later pages keep the id already found.
    if (page == 1)
        iAlbumid = 0;
    const QByteArray id = idArgument(albumId.toUtf8());
    return NIF_XM_GetAlbumsBrowse(reqID, id.constData(), kIdLength, page, count, nullptr, NIF_XM_AlbumsBrowseDataCB);
}

int CTavrelControl::QML_NIF_XM_RequestRankList()
{
    return NIF_XM_GetRankList(tavrel::takeRequestId(), nullptr, NIF_XM_RankListDataCB);
}

int CTavrelControl::QML_NIF_XM_GetRankAlbum(int index, int page, int count, bool bRemoveList)
{
    QByteArray key;
    // An index without a key ends here with -1, before a request identifier is taken, so no
    // identifier is used up for a request that is not sent.
    if (!pHiamlayanLib->Lib_NIF_XM_GetRankAlbum(index, key))
        return -1;
    const int reqID = tavrel::takeRequestId();
    // Stored before the request is sent, so that it is in place when the answer is handled.
    pHiamlayanLib->Lib_XM_SetRemoveRankAlbumListView(bRemoveList);
    // The key goes with its real length in bytes, unlike the category and album ids with their
    // fixed four.
    return NIF_XM_GetRankAlbum(reqID, key.constData(), key.size(), page, count, nullptr, NIF_XM_RankAlbumListDataCB);
}

int CTavrelControl::QML_NIF_XM_RequestLiveProvince()
{
    return NIF_XM_GetLiveProvince(tavrel::takeRequestId(), nullptr, NIF_XM_LiveProvinceListDataCB);
}

int CTavrelControl::QML_NIF_XM_RequestLiveCity(int provinceCode)
{
    // Province and city codes travel as plain integers, so they need neither the padding nor the
    // length of the text ids.
    return NIF_XM_GetLiveCity(tavrel::takeRequestId(), provinceCode, nullptr, NIF_XM_LiveCityListDataCB);
}

int CTavrelControl::QML_NIF_XM_RequestLiveRadioOfCity(int cityCode, int page, int count)
{
    return NIF_XM_GetLiveRadioOfCity(tavrel::takeRequestId(), cityCode, page, count, nullptr,
                                     NIF_XM_LiveRadioOfCityListDataCB);
}

// ---- totals and kept values ----

int CTavrelControl::QML_GetAlbumsListtotalnum() { return pHiamlayanLib->getAlbumsListtotalnum(); }
int CTavrelControl::QML_GetAlbumsBrowseListtotalnum() { return pHiamlayanLib->getAlbumsBrowseListtotalnum(); }
int CTavrelControl::QML_GetRankAlbumsListtotalnum() { return pHiamlayanLib->getRankAlbumsListtotalnum(); }
int CTavrelControl::QML_GetAlbumCurrentPage() { return pHiamlayanLib->getAlbumCurrentPage(); }
// This id comes from the tracks received, or is -1 after the replay of a live station;
// QML_NIF_XM_GetAlbumsId returns the one QML stored itself.
int CTavrelControl::QML_getAlbumid() { return iAlbumid; }

void CTavrelControl::QML_NIF_XM_SetCategoriesId(int iCateriesId) { pHiamlayanLib->iCategoriesId = iCateriesId; }
int CTavrelControl::QML_NIF_XM_GetCategoriesId() { return pHiamlayanLib->iCategoriesId; }
// The listening history depends on this value: for a track from the album list whose album it does
// not know yet, saveHistoryList uses it as the album and saves nothing while it is 0.
void CTavrelControl::QML_NIF_XM_SetAlbumsId(int iAlbumsId) { pHiamlayanLib->iAlbumsId = iAlbumsId; }
int CTavrelControl::QML_NIF_XM_GetAlbumsId() { return pHiamlayanLib->iAlbumsId; }
// City name, city code and province code are kept independently: setting one does not change the
// others, and the live requests above take their codes as arguments instead of reading these.
void CTavrelControl::QML_SetCityName(QString qCityName) { qSCityName = qCityName; }
QString CTavrelControl::QML_GetCityName() { return qSCityName; }
void CTavrelControl::QML_SetCityCode(int iCityCodeN) { iCityCodeNum = iCityCodeN; }
int CTavrelControl::QML_GetCityCode() { return iCityCodeNum; }
void CTavrelControl::QML_SetProvinceCode(int iProvinceCodeN) { iProvinceCodeNum = iProvinceCodeN; }
int CTavrelControl::QML_GetProvinceCode() { return iProvinceCodeNum; }
void CTavrelControl::QML_NIF_XM_SetIsNeedShowLoading(bool iShowType) { pHiamlayanLib->bIsNeedShowLoading = iShowType; }
bool CTavrelControl::QML_NIF_XM_GetIsNeedShowLoading() { return pHiamlayanLib->bIsNeedShowLoading; }

// ---- catalogue lists ----

void CTavrelControl::QML_SetCategoriesListModel() { pHiamlayanLib->setCategoriesListModel(); }
void CTavrelControl::QML_SetAlbumsList() { pHiamlayanLib->setAlbumsList(); }
void CTavrelControl::QML_SetAlbumsBrowseList() { pHiamlayanLib->setAlbumsBrowseList(); }
void CTavrelControl::QML_SetRankAlbumListModel() { pHiamlayanLib->setRankAlbumListModel(); }
int CTavrelControl::QML_GetRadiocount() { return pHiamlayanLib->getRadioChannelcount(); }
void CTavrelControl::QML_RemoveRadioChannel() { pHiamlayanLib->RemoveRadioChannelListModel(); }

// The rows of kRadioRoutes name these getters as text, so a getter renamed here must be renamed in
// its row as well.
QObject *CTavrelControl::xmOnDemandListModel() { return pHiamlayanLib->onDemandListModel(); }
QObject *CTavrelControl::xmCategoriesListModel() { return pHiamlayanLib->categoriesListModel(); }
QObject *CTavrelControl::xmTagListModel() { return pHiamlayanLib->tagListModel(); }
QObject *CTavrelControl::xmAlbumsListModel() { return pHiamlayanLib->albumsListModel(); }
QObject *CTavrelControl::xmAlbumsBrowseListModel() { return pHiamlayanLib->albumsBrowseListModel(); }
QObject *CTavrelControl::xmLiveProvinceListModel() { return pHiamlayanLib->liveProvinceListModel(); }
QObject *CTavrelControl::xmLiveCityListModel() { return pHiamlayanLib->liveCityListModel(); }
QObject *CTavrelControl::xmLiveRadioOfCityListModel() { return pHiamlayanLib->liveRadioOfCityListModel(); }
QObject *CTavrelControl::xmRankListModel() { return pHiamlayanLib->rankListModel(); }
QObject *CTavrelControl::xmRankAlbumListModel() { return pHiamlayanLib->rankAlbumListModel(); }

// ---- covers ----

namespace {

// One download per cover URL of `list`, with the URL's length in characters.
void requestCovers(CTavrelControl *c, Lib::Model list)
{
    // Takes the URLs once, as the library gives them at this moment. With none, nothing is
    // requested.
    for (const QString &url : radio()->coverUrls(list))
        c->QML_NIF_NET_GetImage(url, url.size());
}

} // namespace

// These belong after the end signal of their list, and again after a further page, since a call
// covers only the entries known when it is made.
void CTavrelControl::QML_NIF_XM_RequestCategoriesIcon() { requestCovers(this, Lib::CategoriesListModel); }
void CTavrelControl::QML_NIF_XM_RequestAlbumsIcon() { requestCovers(this, Lib::AlbumsListModel); }
void CTavrelControl::QML_NIF_XM_RequestAlbumsBrowseIcon() { requestCovers(this, Lib::AlbumsBrowseListModel); }
void CTavrelControl::QML_NIF_XM_RequestLiveRadioOfCityIcon() { requestCovers(this, Lib::LiveRadioOfCityListModel); }
void CTavrelControl::QML_NIF_XM_RequestRankAlbumIcon() { requestCovers(this, Lib::RankAlbumListModel); }
