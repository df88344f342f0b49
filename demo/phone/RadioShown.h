// What the phone's radio last showed the head unit, for its player: the tracks of the album
// shown (its pages in the order sent, a first page starting them afresh) and the live stations
// of the city shown. The catalogue's answers keep it (RadioEvents.cpp); the player plays the
// track or station of an index from it (RadioPlayerEvents.cpp), as the phone plays "the list
// shown". On the phone's thread only, as every feature's state.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "phone/PhoneEvents.h"

namespace radiophone {

struct Shown {
    QJsonArray tracks;
    QJsonArray stations;
};

// Keeps what the answer `text` to `call` shows, for the calls whose lists the player plays from.
inline void keepShown(phone::Phone &phone, const std::string &call, const QByteArray &text)
{
    const QJsonObject answer = QJsonDocument::fromJson(text).object();
    Shown &shown = phone.state<Shown>();
    if (call == "NIF_XM_GetAlbumsBrowse") {
        const QJsonArray tracks = answer.value(QStringLiteral("tracks")).toArray();
        if (answer.value(QStringLiteral("page")).toInt(1) <= 1)
            shown.tracks = QJsonArray();
        for (const QJsonValue &track : tracks)
            shown.tracks.append(track);
    } else if (call == "NIF_XM_GetLiveRadioOfCity") {
        shown.stations = answer.value(QStringLiteral("radios")).toArray();
    }
}

} // namespace radiophone
