// Online music on the controller: the search with its keyword history, playback on the phone
// with its transport commands, the recommended song list and the pictures.
//
// Every answer and notice is a row of kMusicRoutes; BaiduMusicLib_Tavrel keeps the records and
// reads their words. None of the music answers is judged stale: each is taken as it comes.
#include "controller/TavrelControl.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

#include "core/AnswerRoutes.h"
#include "core/FixedText.h"
#include "core/LinkSessionState.h"
#include "core/RequestIds.h"
#include "music/BaiduMusicLib_Tavrel.h"
#include "music/MusicCallbacks.h"

MusicState musicState;

namespace {

using tavrel::AnswerOutcome;
using tavrel::AnswerRoute;
using tavrel::AnswerState;
using tavrel::EndCount;
using tavrel::Gate;
using tavrel::RowBound;
using SearchPage = BaiduMusicLib_Tavrel::SearchPage;

BaiduMusicLib_Tavrel *music() { return BaiduMusicLib_Tavrel::instance(); }
CTavrelControl *ctrl() { return tavrel::controller(); }

// A page holds this many songs once the first page is there; a shorter page is the last.
constexpr int kSongsPerPage = 20;
// Fast forward and back step this far, in milliseconds.
constexpr int kSeekStep = 15000;

// ---- finish functions, on the controller's thread ----

// A search answer: empty, unparsable or failed shows no result and keeps what was shown.
void searchAnswered(const AnswerOutcome &o, SearchPage page)
{
    if (!o.succeeded()) {
        emit ctrl()->signal_Baidu_SearchMusicEndNoResult();
        return;
    }
    music()->takeSearchAnswer(o.answer.json, page);
    emit ctrl()->signal_Baidu_SearchMusicEnd();
}

// The play notices of success and failure alike: a failure is told apart by its result code.
void playItemNoticed(const AnswerOutcome &o)
{
    if (!o.succeeded()) {
        emit ctrl()->signal_Baidu_PlayItemFailed();
        return;
    }
    music()->takePlayItem();
    qsBaiduPlayTotaltime = BaiduMusicLib_Tavrel::minutesAndSeconds(music()->getDuration());
    bBaiduMusicPlay = true;
    emit ctrl()->signal_Baidu_PlayItemSuccess(music()->getMusicTitle(), music()->getArtist(), qsBaiduPlayTotaltime);
}

// Empty or failed progress notices are ignored.
void progressNoticed(const AnswerOutcome &o)
{
    if (!o.succeeded())
        return;
    music()->takePlayProgress();
    emit ctrl()->signal_Baidu_PlayProgressInfoEnd(music()->getPlayTime(), music()->getPercentage());
}

// An empty status answer shows no result; a failed one nothing.
void statusAnswered(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty)
        emit ctrl()->signal_MusicStatusNoResult();
    else if (o.succeeded())
        emit ctrl()->signal_MusicStatusInfoEnd(music()->playerStatus());
}

// Empty or failed song list answers are ignored.
void songListAnswered(const AnswerOutcome &o)
{
    if (!o.succeeded())
        return;
    music()->takeSongListAnswer(o.answer.json);
    emit ctrl()->signal_Baidu_RequestSongListEnd();
}

// ---- the routes: one row per answer ----

const char kSearchLog[] =
    "-----[Tavrel]------NIF_Baidu_SearchMusicCB---return reqID is %d, location ID is %d,jsonLength is %d,context %s\n";

// A search answer takes the row of the page number QML last asked for when it arrives; each
// ends in one of these.
constexpr tavrel::AnswerEnds kSearchEnds = {EndCount::One,
                                            "signal_Baidu_SearchMusicEnd signal_Baidu_SearchMusicEndNoResult"};

enum MusicRoute {
    SearchFirstPageRoute,
    SearchNotPagedRoute,
    SearchLaterPageRoute,
    PlayItemRoute,
    ProgressRoute,
    StatusRoute,
    SongListRoute,
};

const AnswerRoute kMusicRoutes[] = {
    {"NIF_Baidu_SearchMusicCB", kSearchLog, Gate::Any, tavrel::FullPrologue, &BaiduMusicLib_Tavrel::kSongList,
     BaiduMusicLib_Tavrel::searchMusicRecord, [](const AnswerOutcome &o) { searchAnswered(o, SearchPage::First); },
     kSearchEnds, {"bdmSearchMusicListModel", RowBound::RecordOrBefore}, "NIF_Baidu_SearchMusicCB, first page"},
    {"NIF_Baidu_SearchMusicCB", kSearchLog, Gate::Any, tavrel::FullPrologue, &BaiduMusicLib_Tavrel::kSongList,
     BaiduMusicLib_Tavrel::searchMusicRecord, [](const AnswerOutcome &o) { searchAnswered(o, SearchPage::NotPaged); },
     kSearchEnds, {"bdmSearchMusicListModel", RowBound::RecordOrBefore}, "NIF_Baidu_SearchMusicCB, not paged"},
    {"NIF_Baidu_SearchMusicCB", kSearchLog, Gate::Any, tavrel::FullPrologue, &BaiduMusicLib_Tavrel::kSongList,
     BaiduMusicLib_Tavrel::searchMusicRecord, [](const AnswerOutcome &o) { searchAnswered(o, SearchPage::Later); },
     kSearchEnds, {"bdmSearchMusicListModel", RowBound::Page}, "NIF_Baidu_SearchMusicCB, later page"},
    {"NIF_Baidu_PlayItemCB",
     "-----[Tavrel]------NIF_Baidu_PlayItemCB---return reqID is %d, location ID is %d,jsonLength is %d,context %s\n",
     Gate::Any, tavrel::FullPrologue, &BaiduMusicLib_Tavrel::kPlayItem, BaiduMusicLib_Tavrel::playItemRecord, playItemNoticed,
     {EndCount::One, "signal_Baidu_PlayItemSuccess signal_Baidu_PlayItemFailed"}},
    {"NIF_Baidu_ProcessPlugInDataCB",
     "-----[Tavrel]------NIF_Baidu_ProcessPlugInDataCB---return reqID is %d, location ID is %d,jsonLength is "
     "%d,context %s\n",
     Gate::Any, tavrel::KeepPending, &BaiduMusicLib_Tavrel::kPlayProgress, BaiduMusicLib_Tavrel::playProgressRecord, progressNoticed,
     {EndCount::AtMostOne, "signal_Baidu_PlayProgressInfoEnd"}},
    {"NIF_Baidu_StatusCB",
     "-----[Tavrel]------NIF_Baidu_StatusCB---return reqID is %d, location ID is %d,jsonLength is %d,context %s\n",
     Gate::Any, tavrel::KeepPending, &BaiduMusicLib_Tavrel::kStatus, BaiduMusicLib_Tavrel::statusRecord, statusAnswered,
     {EndCount::AtMostOne, "signal_MusicStatusInfoEnd signal_MusicStatusNoResult"}},
    {"NIF_Baidu_RequestSongListCB",
     "-----[Tavrel]------NIF_Baidu_RequestSongListCB---return reqID is %d, location ID is %d,jsonLength is "
     "%d,context %s\n",
     Gate::Any, tavrel::FullPrologue, &BaiduMusicLib_Tavrel::kSongList, BaiduMusicLib_Tavrel::requestSongListRecord, songListAnswered,
     {EndCount::AtMostOne, "signal_Baidu_RequestSongListEnd"}, {"bdmRequestSongListModel", RowBound::RecordOrBefore}},
};
const tavrel::RegisteredRoutes kMusicRoutesRegistered("music", kMusicRoutes);

MusicRoute searchRouteOf(SearchPage page)
{
    switch (page) {
    case SearchPage::First: return SearchFirstPageRoute;
    case SearchPage::NotPaged: return SearchNotPagedRoute;
    case SearchPage::Later: break;
    }
    return SearchLaterPageRoute;
}

} // namespace

// ---- callbacks, on a service thread ----

void NIF_Baidu_SearchMusicCB(void *c, int reqID, char *json, int len)
{
    const SearchPage page = BaiduMusicLib_Tavrel::searchPageOf(music()->getPageNum());
    tavrel::postAnswer(kMusicRoutes[searchRouteOf(page)], c, reqID, json, len);
}
void NIF_Baidu_PlayItemCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kMusicRoutes[PlayItemRoute], c, reqID, json, len);
}
void NIF_Baidu_ProcessPlugInDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kMusicRoutes[ProgressRoute], c, reqID, json, len);
}
void NIF_Baidu_StatusCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kMusicRoutes[StatusRoute], c, reqID, json, len);
}
void NIF_Baidu_RequestSongListCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kMusicRoutes[SongListRoute], c, reqID, json, len);
}

// ---- search ----

int CTavrelControl::QML_NIF_Baidu_RequestSearchMusic(QString keyword, int page, int count)
{
    const int reqID = tavrel::takeRequestId();
    // At most 49 bytes, cut between characters, so that the phone never gets half of one.
    tavrel::copyFixedUtf8(acMusicSearchKeyword, keyword.toUtf8());
    std::printf("-----------[Tavrel]--------NIF_Baidu_SearchMusicAsync-----reqID is %d.\n", reqID);
    pBaiduMusicLib->setPageNum(page);
    return NIF_Baidu_SearchMusicAsync(reqID, acMusicSearchKeyword, static_cast<int>(std::strlen(acMusicSearchKeyword)),
                                      page, count, nullptr, NIF_Baidu_SearchMusicCB);
}

int CTavrelControl::QML_NIF_Baidu_RequestSearchMusicPage(int page)
{
    // A page shorter than a full one was the last.
    if (page >= 2 && pBaiduMusicLib->searchResultNum() < kSongsPerPage) {
        emit signal_Baidu_SearchMusicEnd();
        return -1;
    }
    const int reqID = tavrel::takeRequestId();
    std::puts("--------[Tavrel]---------------NIF_Baidu_SearchMusicAsync--------------");
    pBaiduMusicLib->setPageNum(page);
    return NIF_Baidu_SearchMusicAsync(reqID, acMusicSearchKeyword, static_cast<int>(std::strlen(acMusicSearchKeyword)),
                                      page, kSongsPerPage, nullptr, NIF_Baidu_SearchMusicCB);
}

void CTavrelControl::QML_ReSearchMusicListModel() { emit signal_Baidu_SearchMusicEnd(); }

void CTavrelControl::QML_NIF_Baidu_AddSearchKeyword(QString keyword) { pBaiduMusicLib->addSearchKeyword(keyword); }
void CTavrelControl::QML_NIF_Baidu_DeleteSearchKeyword(QString keyword)
{
    pBaiduMusicLib->deleteSearchKeyword(keyword);
}
void CTavrelControl::QML_NIF_Baidu_LoadSearchKeywordList() { pBaiduMusicLib->loadSearchKeywordList(); }
void CTavrelControl::QML_NIF_Baidu_ClearSearchKeywordList() { pBaiduMusicLib->clearSearchKeywordList(); }
int CTavrelControl::QML_NIF_Baidu_GetSearchKeywordListSize() { return pBaiduMusicLib->getSearchKeywordListSize(); }

QObject *CTavrelControl::getSearchKeywordListModel() { return pBaiduMusicLib->getSearchKeywordListModel(); }
QObject *CTavrelControl::getSearchMusicListModel() { return pBaiduMusicLib->getSearchMusicListModel(); }

// ---- playback ----

int CTavrelControl::QML_NIF_Baidu_PlayItem(int iPlayIndex, int type)
{
    const int reqID = tavrel::takeRequestId();
    iCurrentPlayApp = 4;
    bPauseBaidu = false;
    const QByteArray list = pBaiduMusicLib->playingListFor(type).toUtf8();
    pBaiduMusicLib->setCurIndex(iPlayIndex);
    return NIF_Baidu_PlayItem(reqID, iPlayIndex, list.constData(), list.size(), nullptr, nullptr);
}

int CTavrelControl::QML_NIF_Baidu_StopMusic()
{
    const int reqID = tavrel::takeRequestId(tavrel::Answer::NotExpected);
    bBaiduMusicPlay = false;
    iCurrentPlayApp = 0;
    return NIF_Baidu_StopMusic(reqID, nullptr, nullptr);
}

int CTavrelControl::QML_NIF_Baidu_PausePlay()
{
    const int reqID = tavrel::takeRequestId(tavrel::Answer::NotExpected);
    bPauseBaidu = true;
    return NIF_Baidu_PausePlay(reqID, nullptr, nullptr);
}

int CTavrelControl::QML_NIF_Baidu_ResumePlay()
{
    const int reqID = tavrel::takeRequestId(tavrel::Answer::NotExpected);
    iCurrentPlayApp = 4;
    bPauseBaidu = false;
    return NIF_Baidu_ResumePlay(reqID, nullptr, nullptr);
}

// Next and previous stay pending: the play notice that follows tells the song.
int CTavrelControl::QML_NIF_Baidu_PlayNextImp()
{
    const int reqID = tavrel::takeRequestId();
    bPauseBaidu = false;
    return NIF_Baidu_PlayNextImp(reqID, nullptr, nullptr);
}

int CTavrelControl::QML_NIF_Baidu_PlayPreviousImp()
{
    const int reqID = tavrel::takeRequestId();
    bPauseBaidu = false;
    return NIF_Baidu_PlayPreviousImp(reqID, nullptr, nullptr);
}

int CTavrelControl::QML_NIF_Baidu_Seek(int iProgress)
{
    const int reqID = tavrel::takeRequestId(tavrel::Answer::NotExpected);
    return NIF_Baidu_Seek(reqID, iProgress, nullptr, nullptr);
}

// The steps work on the last reported position; the next progress notice tells the new one.
// The sum is taken in 64 bits: a position near the integer's limit seeks to the song's end.
int CTavrelControl::QML_NIF_Baidu_FastForword()
{
    const qint64 position = pBaiduMusicLib->getCurPositon();
    const int duration = pBaiduMusicLib->getDuration();
    if (position + kSeekStep > duration)
        return QML_NIF_Baidu_Seek(duration);
    if (position >= 0)
        return QML_NIF_Baidu_Seek(static_cast<int>(position + kSeekStep));
    return 0;
}

int CTavrelControl::QML_NIF_Baidu_FastBackword()
{
    const int position = pBaiduMusicLib->getCurPositon();
    if (position < 0)
        return 0;
    return QML_NIF_Baidu_Seek(position < kSeekStep ? 0 : position - kSeekStep);
}

int CTavrelControl::QML_NIF_Baidu_Status()
{
    const int reqID = tavrel::takeRequestId();
    return NIF_Baidu_Status(reqID, nullptr, NIF_Baidu_StatusCB);
}

int CTavrelControl::QML_NIF_Baidu_GetPlayerStates()
{
    const int reqID = tavrel::takeRequestId(tavrel::Answer::NotExpected);
    return NIF_Baidu_Status(reqID, nullptr, NIF_Baidu_StatusCB);
}

// These three send nothing; their identifiers make older answers stale all the same.
int CTavrelControl::QML_NIF_Baidu_Position()
{
    tavrel::takeRequestId();
    return 0;
}

int CTavrelControl::QML_NIF_Baidu_ResetPlay()
{
    tavrel::takeRequestId(tavrel::Answer::NotExpected);
    return 0;
}

int CTavrelControl::QML_NIF_Baidu_GetCurrentPosition()
{
    tavrel::takeRequestId(tavrel::Answer::NotExpected);
    return 0;
}

int CTavrelControl::QML_NIF_Baidu_RequestSongList()
{
    const int reqID = tavrel::takeRequestId();
    return NIF_Baidu_RequestSongList(reqID, nullptr, NIF_Baidu_RequestSongListCB);
}

QObject *CTavrelControl::getPlayingMusicListModel() { return pBaiduMusicLib->getPlayingMusicListModel(); }
QObject *CTavrelControl::getRequestSongListModel() { return pBaiduMusicLib->getRequestSongListModel(); }

// ---- pictures ----

int CTavrelControl::QML_Baidu_RequestSongListIcon()
{
    const QStringList covers = pBaiduMusicLib->songListCovers();
    for (const QString &cover : covers)
        QML_NIF_NET_GetImage(cover, cover.size());
    return covers.size();
}

void CTavrelControl::QML_Baidu_RequestPlayIcon()
{
    const QString picture = pBaiduMusicLib->getPlayIcon();
    if (!picture.isEmpty())
        QML_NIF_NET_GetImageForPlayer(picture, picture.size());
}

// ---- the song playing ----

void CTavrelControl::QML_Baidu_GetPlayInfo()
{
    emit signal_Baidu_PlayItemSuccess(pBaiduMusicLib->getMusicTitle(), pBaiduMusicLib->getArtist(),
                                      qsBaiduPlayTotaltime);
}

int CTavrelControl::QML_Baidu_GetCurIndex() { return pBaiduMusicLib->getCurIndex(); }
QString CTavrelControl::QML_Baidu_GetPlayTime() { return pBaiduMusicLib->getPlayTime(); }
double CTavrelControl::QML_Baidu_GetPercentage() { return pBaiduMusicLib->getPercentage(); }

// ---- values QML stores and reads back ----

void CTavrelControl::QML_Baidu_SetPlayBtnStates(bool isPlay) { pBaiduMusicLib->setPlayBtnStates(isPlay); }
int CTavrelControl::QML_Baidu_GetPlayBtnStates() { return pBaiduMusicLib->getPlayBtnStates(); }
void CTavrelControl::QML_Baidu_SetIsPlay(bool play) { bBaiduMusicPlay = play; }
bool CTavrelControl::QML_Baidu_GetIsPlay() { return bBaiduMusicPlay; }
bool CTavrelControl::QML_Baidu_GetSongPauseFlag() { return bPauseBaidu; }
void CTavrelControl::QML_Baidu_SetTitle(QString title) { qsBaiduTitle = title; }
QString CTavrelControl::QML_Baidu_GetTitle() { return qsBaiduTitle; }
void CTavrelControl::QML_Baidu_SetTagId(QString tagid) { qsBaiduTagId = tagid; }
QString CTavrelControl::QML_Baidu_GetTagId() { return qsBaiduTagId; }
void CTavrelControl::QML_Baidu_SetListId(QString listid) { qsBaiduListId = listid; }
QString CTavrelControl::QML_Baidu_GetListId() { return qsBaiduListId; }
void CTavrelControl::QML_Baidu_SetBillId(QString billid) { qsBaiduBillId = billid; }
QString CTavrelControl::QML_Baidu_GetBillId() { return qsBaiduBillId; }
