// The listening history of the online radio: at most 100 entries, newest first, one per album or
// station, kept by HiamlayanLib_Tavrel and rewritten whole into "/var/cache/himalayanhistorylist"
// after every change.
//
// The file holds one line per entry, in list order: the six fields of trackInfo_s joined by
// ",", ended by a line feed, as UTF-8. The title is written as it is, commas and all; a line of
// more than six parts reads back as a title holding commas when its last five parts are fields
// the system writes (a type "0" or "1", a decimal position). A comma in the cover address is
// written as "%2C" (the same address); an entry whose other fields hold a comma stays in the list
// but is left out of the file, which could not tell its fields apart. A line break in any field
// is written as a blank, so that every entry stays one line.
//
// The file is read once per run, before anything is added to it: the first QML_LoadHistoryList,
// or the first entry added, reads it (g_bFirstLoad), so that an entry added early does not
// overwrite the stored ones.
#include "radio/HimalayanLib_Tavrel.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include "core/ImageFiles.h"
#include "core/ModelRows.h"
#include "core/SavedFiles.h"
#include "core/SystemPaths.h"
#include "hmi/ListModel.h"
#include "radio/RadioCallbacks.h"

namespace {

const QLatin1Char kSeparator(',');
constexpr int kFields = 6;

// The text of a field as a line holds it: line breaks become blanks.
QString oneLine(QString field)
{
    return field.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The entry's line, or an empty text when a field other than the title or the cover holds a
// comma (the line could not be read back).
QString lineOf(const trackInfo_s &entry)
{
    const QString fixedFields[] = {oneLine(entry.id), oneLine(entry.type), oneLine(entry.alubumId),
                                   oneLine(entry.playtime)};
    for (const QString &field : fixedFields)
        if (field.contains(kSeparator))
            return QString();
    const QString url = oneLine(entry.url).replace(kSeparator, QLatin1String("%2C"));
    return QStringList{oneLine(entry.name), fixedFields[0], url, fixedFields[1], fixedFields[2], fixedFields[3]}.join(
        kSeparator);
}

// Whether the last five parts of a line of more than six are fields the system writes: the
// type of a track or a station, and a position in whole seconds.
bool writtenFields(const QStringList &parts)
{
    static const QRegularExpression position(QStringLiteral("^-?[0-9]+$"));
    const QString &type = parts.at(parts.size() - 3);
    return (type == QLatin1String("0") || type == QLatin1String("1")) && position.match(parts.last()).hasMatch();
}

// The entry a line of the file holds; false for a line the history skips.
bool readLine(const QString &line, trackInfo_s &entry)
{
    QStringList parts = line.split(kSeparator);
    if (parts.size() < kFields || (parts.size() > kFields && !writtenFields(parts)))
        return false;
    const QStringList fields = parts.mid(parts.size() - (kFields - 1));
    parts.erase(parts.end() - (kFields - 1), parts.end());
    entry = {parts.join(kSeparator), fields[0], fields[1], fields[2], fields[3], fields[4]};
    return !entry.name.isEmpty();
}

void writeHistory(const QList<trackInfo_s> &entries)
{
    QByteArray content;
    {
        QTextStream out(&content, QIODevice::WriteOnly);
        out.setCodec("UTF-8");
        for (const trackInfo_s &entry : entries) {
            const QString line = lineOf(entry);
            if (!line.isEmpty())
                out << line << '\n';
        }
    }
    tavrel::rewriteFile(tavrel::systemPath(tavrel::kRadioHistoryFile), content);   // errors are silent
}

} // namespace

void HiamlayanLib_Tavrel::addHistoryItem(const QString &name, const QString &id, const QString &url,
                                         const QString &type, const QString &alubumId, const QString &playtime)
{
    if (id.isEmpty() || name.isEmpty())
        return;
    loadHistoryListOnce();
    for (int i = 0; i < lstHistoryTracks.size(); ++i) {
        if (lstHistoryTracks.at(i).alubumId == alubumId) {
            lstHistoryTracks.removeAt(i);
            break;
        }
    }
    while (lstHistoryTracks.size() > kMaxHistory - 1)
        lstHistoryTracks.removeLast();
    lstHistoryTracks.prepend({name, id, url, type, alubumId, playtime});
    writeHistory(lstHistoryTracks);
}

namespace {

// The types of the entries, and what the history saves (iPlayType).
const QLatin1String kTrackEntry("0"), kStationEntry("1");
constexpr int kSavesTrack = 0, kSavesStation = 1;

} // namespace

void HiamlayanLib_Tavrel::saveHistoryList()
{
    if (iPlayType == kSavesStation) {
        if (!holdsPlayingStation())
            return;
        const QString id = QString::number(playingStationId());
        addHistoryItem(playingStation().name, id, playingStationHistoryCover(), kStationEntry, id,
                       QStringLiteral("0"));
        return;
    }
    if (iPlayType != kSavesTrack || !holdsPlayingTrack())
        return;
    // The album of a track read from the file comes first: read it before the first look-up.
    loadHistoryListOnce();
    const QString id = playingTrack().id;
    // Without a title or an album nothing is saved (an empty title is not added).
    const QString name = bSearchSoundPlay ? searchSoundAlbumTitle(id) : albumsBrowseAlbumTitle();
    QString album;
    if (mapHistoryAlbumId.contains(id)) {
        album = mapHistoryAlbumId.value(id);
    } else if (bSearchSoundPlay) {
        album = searchSoundAlbum(id);
        if (album.isEmpty())
            return;
    } else {
        if (iAlbumsId == 0)
            return;
        album = QString::number(iAlbumsId);
    }
    addHistoryItem(name, id, playingTrackHistoryCover(), kTrackEntry, album, QString::number(trackPosition() / 1000));
}

void HiamlayanLib_Tavrel::loadHistoryListOnce()
{
    if (!g_bFirstLoad)
        return;
    g_bFirstLoad = false;
    loadHistoryList();
}

// Read as UTF-8 whatever the process's locale, as it is written.
void HiamlayanLib_Tavrel::loadHistoryList()
{
    QFile file(tavrel::systemPath(tavrel::kRadioHistoryFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    mapHistoryAlbumId.clear();
    QSet<QString> albums;
    for (int line = 0; line < kMaxHistory && !in.atEnd(); ++line) {
        trackInfo_s entry;
        if (!readLine(in.readLine(), entry) || mapHistoryAlbumId.contains(entry.id) || albums.contains(entry.alubumId))
            continue;
        albums.insert(entry.alubumId);
        mapHistoryAlbumId.insert(entry.id, entry.alubumId);
        lstHistoryTracks.append(entry);
    }
}

CListModel *HiamlayanLib_Tavrel::historyTracksListModel()
{
    CListModel *model = m_models[HistoryTracksListModel];
    model->removeAll();
    for (const trackInfo_s &entry : lstHistoryTracks)
        tavrel::appendTextRow(model, {entry.name, entry.id, tavrel::imageFileName(entry.url), entry.type,
                                      entry.alubumId, entry.playtime});
    return model;
}
