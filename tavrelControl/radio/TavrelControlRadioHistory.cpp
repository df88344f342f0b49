// The listening history on the controller: adding and loading entries, the list with its covers,
// the kind of item the history saves, and playing an entry again.
//
// HiamlayanLib_Tavrel keeps the entries and their file (RadioHistory.cpp). A replay is answered
// like an album-track request, through the album-track route (TavrelControlRadio.cpp).
#include "controller/TavrelControl.h"

#include <QByteArray>
#include <QRegularExpression>

#include <climits>

#include "core/LinkSessionState.h"
#include "core/RequestIds.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"

namespace {

// The live flag of a replay, and the applications playing (iCurrentPlayApp).
constexpr int kLiveStation = 1, kAlbumTrack = 0;
constexpr int kPlaysRadioTrack = 2, kPlaysLiveRadio = 3;

// The start of a replay in milliseconds: the whole seconds of `playtime` (as toInt reads a
// number: blanks around it and a sign allowed; 0 when it is no number) times 1000, held within
// the int the service takes: a start beyond it, at either end, becomes the nearest value it
// holds. A number of any length is a number.
int replayStartMs(const QString &playtime)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = playtime.trimmed();
    if (!integer.match(text).hasMatch())
        return 0;
    bool fits = false;
    const long long seconds = text.toLongLong(&fits);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (!fits)
        return negative ? INT_MIN : INT_MAX;
    if (seconds > INT_MAX / 1000)
        return INT_MAX;
    if (seconds < INT_MIN / 1000)
        return INT_MIN;
    return static_cast<int>(seconds * 1000);
}

} // namespace

void CTavrelControl::QML_AddHistoryItem(QString name, QString id, QString url, QString type, QString alubumId,
                                        QString playtime)
{
    pHiamlayanLib->addHistoryItem(name, id, url, type, alubumId, playtime);
}

void CTavrelControl::QML_LoadHistoryList() { pHiamlayanLib->loadHistoryListOnce(); }
void CTavrelControl::QML_SetPlayType(int type) { pHiamlayanLib->setPlayType(type); }
int CTavrelControl::QML_GetPlayType() { return pHiamlayanLib->getPlayType(); }
QObject *CTavrelControl::xmHistoryTracksListModel() { return pHiamlayanLib->historyTracksListModel(); }

// One download per entry, in list order, with the cover's length in characters.
void CTavrelControl::QML_GetHistoryListIcon()
{
    const QList<trackInfo_s> entries = pHiamlayanLib->lstHistoryTracks;
    for (const trackInfo_s &entry : entries)
        QML_NIF_NET_GetImage(entry.url, entry.url.size());
    emit signal_GetHistoryListIconEnd();
}

// The identifier is not waited for: the answer comes as an album-track answer.
void CTavrelControl::QML_NIF_XM_PlayHistory(QString Alubumids, QString SourceId, QString playtime, QString types)
{
    const int reqID = tavrel::takeRequestId(tavrel::Answer::NotExpected);
    int live = kAlbumTrack;
    int startMs = 0;
    if (types == QLatin1String("1")) {
        live = kLiveStation;
        iAlbumid = -1;
        iCurrentPlayApp = kPlaysLiveRadio;
    } else {
        startMs = replayStartMs(playtime);
        iCurrentPlayApp = kPlaysRadioTrack;
    }
    iPlayStatus = 0;
    const QByteArray albumIds = Alubumids.toUtf8();
    const QByteArray sourceId = SourceId.toUtf8();
    NIF_XM_PlayHistory(reqID, albumIds.constData(), Alubumids.size(), sourceId.constData(), SourceId.size(), startMs,
                       live, nullptr, NIF_XM_AlbumsBrowseDataCB);
}

// The track id the player keeps, as an integer (0 when it is none), among the album tracks held.
bool CTavrelControl::QML_IsTrackidInAlbum() { return pHiamlayanLib->albumsBrowseHoldsTrack(qsTrackId.toInt()); }
