// Steps of the online radio's listening history: the phone plays an entry again.
//
// {"event": "radioReplay", "album": "{0}", "source": "{1}", "start": "{#2}", "live": "{#3}",
//  "tracks": {"4001": "radio/tracks-4001-1.json", "*": "radio/tracks-short.json"},
//  "stations": ["radio/stations-2101.json", ...]}
//
// In the answer to NIF_XM_PlayHistory (after a radioStop of the phone's player): a track of an
// album (live 0) is answered with the album's tracks ("tracks" chosen by the album id, "*" for
// any other), which become the list the phone's player plays from, then the phone reports the
// position it resumes at and, a moment later, that the track started, with the texts of the
// track of that id in the file (the first track when the file has none of that id). A live
// station (live 1) is answered with nothing, then its start is reported with the texts of the
// station of that id in "stations".
#include "phone/PhoneEvents.h"
#include "phone/RadioShown.h"

#include <QJsonDocument>

#include <algorithm>
#include <vector>

namespace {

using phone::Phone;
using phone::Step;

// The start report follows the answer after this long.
constexpr int kStartAfterMs = 300;

// The newest request through NIF_XM_PlayHistory, while it awaits its answer; -1 without one.
int replayRequest()
{
    const int reqID = nifsim::lastRequestId("NIF_XM_PlayHistory");
    const std::vector<int> pending = nifsim::pendingRequests();
    return reqID >= 0 && std::find(pending.begin(), pending.end(), reqID) != pending.end() ? reqID : -1;
}

// The entry of `list` whose "id" is `id` (a number or its text); the first entry when `orFirst`
// and none is; else an empty object.
QJsonObject entryOf(const QJsonArray &list, const QString &id, bool orFirst)
{
    for (const QJsonValue &v : list) {
        const QJsonValue entryId = v.toObject().value(QLatin1String("id"));
        if ((entryId.isDouble() ? QString::number(qint64(entryId.toDouble())) : entryId.toString()) == id)
            return v.toObject();
    }
    return orFirst && !list.isEmpty() ? list.first().toObject() : QJsonObject();
}

QByteArray compact(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

void replayTrack(Phone &phone, const Step &s, int reqID)
{
    const QJsonObject files = s.value("tracks").toObject();
    const QString album = s.text("album");
    const QString file = files.value(files.contains(album) ? album : QStringLiteral("*")).toString();
    if (file.isEmpty()) {
        phone.report(QStringLiteral("%1: no tracks for album \"%2\" and no \"*\", left unanswered").arg(s.where, album));
        return;
    }
    const QByteArray text = phone.readDataFile(file, true);
    if (text.isEmpty())
        return;   // reported by the reading
    nifsim::answer(reqID, text.toStdString());
    radiophone::keepShown(phone, "NIF_XM_GetAlbumsBrowse", text);
    const QJsonObject track =
        entryOf(QJsonDocument::fromJson(text).object().value(QLatin1String("tracks")).toArray(), s.text("source"), true);
    const QString id = QString::number(qint64(track.value(QLatin1String("id")).toDouble()));
    const QString cover = track.value(QLatin1String("cover_url_small")).toString();
    const int startMs = s.number("start");
    const int durationMs = track.value(QLatin1String("duration")).toInt() * 1000;
    phone.notifyJson("NIF_XM_TrackProcessPlugIn", 0,
                     compact({{"code", "0"},
                              {"position", QString::number(startMs)},
                              {"percentage", QString::number(durationMs > 0 ? double(startMs) / durationMs : 0.0)}}));
    const QJsonObject start{{"code", "0"},
                            {"track_id", id},
                            {"track_title", track.value(QLatin1String("track_title"))},
                            {"track_tags", track.value(QLatin1String("track_tags"))},
                            {"track_intro", track.value(QLatin1String("track_intro"))},
                            {"cover_url_small", cover},
                            {"cover_url_large", cover},
                            {"album_id", album},
                            {"duration", QString::number(track.value(QLatin1String("duration")).toInt())}};
    phone.schedule(kStartAfterMs, [&phone, start] { phone.notifyJson("NIF_XM_StartPlayTrackPlugIn", 0, compact(start)); });
}

void replayStation(Phone &phone, const Step &s, int reqID)
{
    nifsim::answerEmpty(reqID);
    QJsonObject station;
    for (const QJsonValue &file : s.list("stations")) {
        const QByteArray text = phone.readDataFile(file.toString(), true);
        station = entryOf(QJsonDocument::fromJson(text).object().value(QLatin1String("radios")).toArray(),
                          s.text("source"), false);
        if (!station.isEmpty())
            break;
    }
    if (station.isEmpty()) {
        phone.report(QStringLiteral("%1: no station \"%2\" in \"stations\", no start reported").arg(s.where, s.text("source")));
        return;
    }
    const QString cover = station.value(QLatin1String("cover_url_small")).toString();
    const QJsonObject start{{"code", "0"},
                            {"radio_name", station.value(QLatin1String("radio_name"))},
                            {"radio_desc", station.value(QLatin1String("radio_desc"))},
                            {"cover_url_small", cover},
                            {"cover_url_large", cover},
                            {"program_name", station.value(QLatin1String("program_name"))},
                            {"id", station.value(QLatin1String("id"))}};
    phone.schedule(kStartAfterMs, [&phone, start] { phone.notifyJson("NIF_XM_StartPlayRadioPlugIn", 0, compact(start)); });
}

void radioReplay(Phone &phone, const Step &s)
{
    const int reqID = replayRequest();
    if (reqID < 0)
        return;   // answered already
    if (s.number("live") == 1)
        replayStation(phone, s, reqID);
    else
        replayTrack(phone, s, reqID);
}

const phone::EventKind kRadioHistoryEvents[] = {
    {"radioReplay", {"album", "source", "tracks", "stations"}, &radioReplay},
};
const phone::EventRegistrar kRegistrar(kRadioHistoryEvents);

} // namespace
