// News on the controller: channels, pages of titles, the selected item's details and pictures,
// reading aloud and the line count.
//
// Both answers take the road of AnswerRoutes.h: the two routes below are the whole of the answer
// handling; NewsLib_Tavrel keeps the records and reads their words.
#include "controller/TavrelControl.h"

#include <QByteArray>
#include <QDebug>

#include <climits>
#include <cmath>
#include <cstdio>

#include "core/AnswerRoutes.h"
#include "core/ControllerThread.h"
#include "core/LinkSessionState.h"
#include "core/ModelRows.h"
#include "core/RequestIds.h"
#include "hmi/ListModel.h"
#include "news/NewsCallbacks.h"
#include "news/NewsLib_Tavrel.h"

namespace {

using tavrel::AnswerOutcome;
using tavrel::AnswerRoute;
using tavrel::EndCount;
using tavrel::Gate;
using tavrel::RowBound;

// Looks the controller up at each use, so the finish functions and the callbacks below keep no
// pointer of their own.
CTavrelControl *ctrl() { return tavrel::controller(); }

// Columns of the title model QML reads for the selected item.
enum TitleColumn { TitleText, TitleSource, TitleTime, TitleCode, TitleImageCount };

// ---- finish functions, on the controller's thread ----

// Stale answers never get here; the channels show once QML reads the property.
void channelsAnswered(const AnswerOutcome &o)
{
    // One signal and no more goes out on either path, as the EndCount::One entry of this route
    // declares. A further way out would have to be named in the route's signal list too.
    if (o.succeeded())
        emit ctrl()->signal_GetChannelsDataEnd();
    else
        emit ctrl()->signal_GetChannelsDataNoRes();
}

// Stale and empty answers get here unparsed and end without a result, like those that fail.
void newsPageAnswered(const AnswerOutcome &o)
{
    // The console line comes on top of the signal, not in place of it: succeeded() below still
    // picks the signal, so a failed status ends in the no-result signal.
    if (o.statusFailed())
        std::puts("[news]net return error code.");
    if (o.succeeded())
        emit ctrl()->signal_GetNewsTitleDataEnd();
    else
        emit ctrl()->signal_GetNewsTitleDataNoRes();
}

// ---- the routes: one row per answer ----

enum NewsRoute { ChannelsRoute, NewsPageRoute };

// Rows are picked by the NewsRoute values, so their order must follow that enum. The gates differ
// on purpose: a stale channel answer is dropped before its finish function, while a stale or empty
// page still reaches newsPageAnswered.
const AnswerRoute kNewsRoutes[] = {
    {"NIF_NEWS_ChannelsDataCB", nullptr, Gate::Current, tavrel::FullPrologue, &NewsLib_Tavrel::kChannels,
     NewsLib_Tavrel::channelsRecord, channelsAnswered,
     {EndCount::One, "signal_GetChannelsDataEnd signal_GetChannelsDataNoRes"},
     {"news_GetchannelListModel", RowBound::Record}},
    {"NIF_NEWS_DetailNewsDataCB", nullptr, Gate::CurrentWithText, tavrel::FullPrologue, &NewsLib_Tavrel::kNewsPage,
     NewsLib_Tavrel::newsRecord, newsPageAnswered,
     {EndCount::One, "signal_GetNewsTitleDataEnd signal_GetNewsTitleDataNoRes"},
     {"news_GetnewsTitleListModel", RowBound::Page}},
};
const tavrel::RegisteredRoutes kNewsRoutesRegistered("news", kNewsRoutes);

// ---- reading aloud: commands without an answer ----

// A transport command and what it makes of the playing application (-1: leaves it).
struct VoiceCommand {
    // Pause, resume and stop share this signature, so one function can send them all. Starting to
    // read also takes the text and therefore has its own method below.
    int (*call)(int reqID, void *context, NIF_JsonCB callback);
    int playApp;
};
constexpr int kNewsReading = 1;
constexpr int kNothingPlaying = 0;
// Never stored in iCurrentPlayApp, only compared against; it must stay different from the two
// values above.
constexpr int kPlayAppUnchanged = -1;

// Pausing leaves the playing application as it is, so a paused reading still holds its place until
// kStop clears it.
const VoiceCommand kPause = {NIF_NEWS_PauseVoice, kPlayAppUnchanged};
const VoiceCommand kResume = {NIF_NEWS_ResumeVoice, kNewsReading};
const VoiceCommand kStop = {NIF_NEWS_StopVoice, kNothingPlaying};

int sendVoiceCommand(const VoiceCommand &command)
{
    // No callback is passed, so the id is taken as one for which no answer will come.
    const int result = command.call(tavrel::takeRequestId(tavrel::Answer::NotExpected), nullptr, nullptr);
    if (command.playApp != kPlayAppUnchanged)
        iCurrentPlayApp = command.playApp;
    return result;
}

} // namespace

// ---- callbacks, on a service thread ----

void NIF_NEWS_ChannelsDataCB(void *c, int reqID, char *json, int len)
{
    // Runs on a service thread and so touches no controller state itself; the route's finish
    // function does that later on the controller's thread.
    tavrel::postAnswer(kNewsRoutes[ChannelsRoute], c, reqID, json, len);
}
void NIF_NEWS_DetailNewsDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kNewsRoutes[NewsPageRoute], c, reqID, json, len);
}
void NIF_NEWS_PlayFinishCB(void *, int)
{
    // The lambda captures nothing and calls ctrl() only when it runs, so both the lookup and the
    // signal happen on the controller's thread.
    tavrel::onControllerThread([] { emit ctrl()->signal_News_PlayFinished(); });
}

// ---- requests ----

int CTavrelControl::QML_NIF_NEWS_RequestNewsChannels()
{
    // The id is drawn before the call because the request carries it; the callback receives a
    // request id with the answer.
    const int reqID = tavrel::takeRequestId();
    return NIF_NEWS_GetNewsChannels(reqID, nullptr, NIF_NEWS_ChannelsDataCB);
}

int CTavrelControl::QML_NIF_NEWS_RequestNewsDetail(int iIndex, int pageNum)
{
    // Remembered before the request, since QML_NIF_NEWS_RequestNewsDetailPage and
    // QML_GET_NEWS_NewsClass later read the channel from it.
    iNewsClassIndex = iIndex;
    // Column 1 of the channel row is the key sent to the service; column 0 is the name shown. The
    // local array keeps the bytes alive during the call, and size() counts UTF-8 bytes, so two Han
    // characters count as 6.
    const QByteArray key = tavrel::modelCell(pNewsLib->getchannelList(), iNewsClassIndex, 1).toUtf8();
    const int reqID = tavrel::takeRequestId();
    return NIF_NEWS_RequestNews(reqID, key.constData(), key.size(), pageNum, nullptr, NIF_NEWS_DetailNewsDataCB);
}

int CTavrelControl::QML_NIF_NEWS_RequestNewsDetailPage(int pageNum)
{
    if (pNewsLib->QML_GetTotalPageNum() < pageNum)
        emit signal_GetNewsDataPageNoRes();
    pNewsLib->setNewsListNum(pageNum);
    // The channel is the one last set by QML_NIF_NEWS_RequestNewsDetail, which has to come first.
    const QByteArray key = tavrel::modelCell(pNewsLib->getchannelList(), iNewsClassIndex, 1).toUtf8();
    const int reqID = tavrel::takeRequestId();
    return NIF_NEWS_RequestNews(reqID, key.constData(), key.size(), pageNum, nullptr, NIF_NEWS_DetailNewsDataCB);
}

void CTavrelControl::QML_SET_NEWS_Page(int pageNum) { pNewsLib->setNewsListNum(pageNum); }

void CTavrelControl::QML_SET_NewsDataIndex(int iIndex)
{
    // The index is kept twice: here for the cell getters below, and in the library. Setting both
    // together keeps them on the same item.
    iNewsDataIndex = iIndex;
    pNewsLib->setNewsIndex(iIndex);
}

// ---- the selected channel and item ----

QString CTavrelControl::QML_GET_NEWS_NewsClass()
{
    return tavrel::modelCell(pNewsLib->getchannelList(), iNewsClassIndex, 0);
}

QString CTavrelControl::QML_GET_NEWS_NewsDataTitle()
{
    return tavrel::modelCell(pNewsLib->getNewsDataInfo(), iNewsDataIndex, TitleText);
}

QString CTavrelControl::QML_GET_NEWS_NewsDatasource()
{
    return tavrel::modelCell(pNewsLib->getNewsDataInfo(), iNewsDataIndex, TitleSource);
}

QString CTavrelControl::QML_GET_NEWS_NewsDataTime()
{
    return tavrel::modelCell(pNewsLib->getNewsDataInfo(), iNewsDataIndex, TitleTime);
}

int CTavrelControl::QML_GET_ImgCnt()
{
    bool number = false;
    // A cell that is not a whole number, an empty one included, counts as no pictures.
    const int count = tavrel::modelCell(pNewsLib->getNewsDataInfo(), iNewsDataIndex, TitleImageCount).toInt(&number);
    return number ? count : 0;
}

void CTavrelControl::QML_GetNewsImage()
{
    CListModel *images = pNewsLib->getNewsUrlInfo();
    // Each item is a row and each of its pictures a column, so the loop runs along the selected
    // row for as many entries as the model reports for it.
    const int entries = images->getIndexColunm(images->index(iNewsDataIndex, 0));
    for (int column = 0; column < entries; ++column) {
        const QString url = tavrel::modelCell(images, iNewsDataIndex, column);
        qDebug().noquote() << "-------[tavrel]----------------QML_GetNewsImage----------------------" << url;
        QML_NIF_NET_GetImage(url, url.size());
    }
}

int CTavrelControl::QML_GetNewsTitlecount() { return pNewsLib->QML_GetNewsTitlecount(); }
int CTavrelControl::QML_GetNewsChannelcount() { return pNewsLib->QML_GetNewsChannelcount(); }
void CTavrelControl::QML_RemoveNewsTitle() { pNewsLib->RemoveNewTitleListModel(); }
void CTavrelControl::QML_RemoveNewsChannel() { pNewsLib->RemoveNewChannelListModel(); }
int CTavrelControl::QML_GetNewsClassIndex() { return iNewsClassIndex; }

QObject *CTavrelControl::GetchannelListModel() { return pNewsLib->GetchannelListModel(); }
QObject *CTavrelControl::GetnewTitleListModel() { return pNewsLib->GetnewTitleListModel(); }
QObject *CTavrelControl::GetNewsDetailModel() { return pNewsLib->GetNewsDetailModel(); }

// ---- reading aloud ----

int CTavrelControl::QML_NIF_NEWS_PlayVoice()
{
    const int reqID = tavrel::takeRequestId(tavrel::Answer::NotExpected);
    // The UTF-8 copy needs a name: a temporary would be gone before the call below used its
    // pointer.
    const QByteArray text = pNewsLib->getNewsContent().toUtf8();
    const int result = NIF_NEWS_PlayVoice(reqID, text.constData(), text.size(), nullptr, nullptr);
    iCurrentPlayApp = kNewsReading;
    return result;
}

int CTavrelControl::QML_NIF_NEWS_PauseVoice() { return sendVoiceCommand(kPause); }
int CTavrelControl::QML_NIF_NEWS_ResumeVoice() { return sendVoiceCommand(kResume); }
int CTavrelControl::QML_NIF_NEWS_StopVoice() { return sendVoiceCommand(kStop); }

// ---- line count ----

int CTavrelControl::QML_GetNewsLineCount(QString line, int width)
{
    // Keeps the division below away from zero and negative widths.
    if (width <= 0)
        return 1;
    // Adds half a line before rounding down, then one more line. For a width of 400, a text 100
    // wide gives floor(0.75) + 1 = 1 line, one 250 wide gives floor(1.125) + 1 = 2, and one 900
    // wide gives floor(2.75) + 1 = 3.
    const double lines = std::floor(pNewsLib->textWidth(line) / width + 0.5);
    // Compared while still a double, because casting a value beyond the int range is undefined.
    return lines >= INT_MAX - 1 ? INT_MAX : static_cast<int>(lines) + 1;
}
