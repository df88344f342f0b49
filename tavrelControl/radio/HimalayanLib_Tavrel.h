// HiamlayanLib_Tavrel: the online radio: the records of the radio answers, the fifteen radio
// list models, and the values the radio screens keep.
//
// The catalogue (on-demand list, categories, tags, albums, the tracks of an album, live
// provinces, cities and stations, rank lists and their albums) and what the phone's player
// reports (the track or station started or playing, progress, a player's state) arrive as
// records of the JSON message library; each is kept in its member until the next answer of its
// kind parses; the catalogue's are turned into rows by the builders below, the player's read as
// typed values. Controller's thread only.
//
// The search (albums and single tracks found for a keyword) arrives the same way; its result
// lists grow page by page, and the track results are copied into a playing list that the
// listening history looks tracks up in. The keyword history persists in
// "/var/cache/xmsearchkeywordlist", the listening history (RadioHistory.cpp) in
// "/var/cache/himalayanhistorylist".
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/FeatureSingleton.h"
#include "core/KeywordHistory.h"
#include "core/ParsedRecords.h"
#include "core/StoredFiles.h"

class CListModel;

// One entry of the listening history.
struct trackInfo_s {
    QString name;       // the album title of a track, the name of a station
    QString id;         // the track played last, or the station
    QString url;        // the cover
    QString type;       // "0" a track of an album, "1" a live station
    QString alubumId;   // the album of a track; the station id again for a station
    QString playtime;   // the position reached, in whole seconds ("0" for a station)
};

class HiamlayanLib_Tavrel : public QObject, public FeatureSingleton<HiamlayanLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<HiamlayanLib_Tavrel>;

public:
    ~HiamlayanLib_Tavrel() override;

    // ---- record kinds of the catalogue answers (their words are named in the .cpp) ----
    static const tavrel::RecordKind kOnDemandList;      // 6002
    static const tavrel::RecordKind kCategories;        // 5
    static const tavrel::RecordKind kTags;              // 6
    static const tavrel::RecordKind kAlbums;            // 7
    static const tavrel::RecordKind kAlbumsBrowse;      // 8
    static const tavrel::RecordKind kLiveProvince;      // 9
    static const tavrel::RecordKind kLiveCity;          // 10
    static const tavrel::RecordKind kLiveRadioOfCity;   // 11
    static const tavrel::RecordKind kRankList;          // 12
    static const tavrel::RecordKind kRankAlbums;        // 13
    // ---- record kinds of playback ----
    static const tavrel::RecordKind kCurrentRadio;      // 16: the station started or playing
    static const tavrel::RecordKind kPlayProcess;       // 17: track or station progress
    static const tavrel::RecordKind kStartPlayTrack;    // 18: the track started or playing
    static const tavrel::RecordKind kPlayerStatus;      // 30: a player's state
    // ---- record kinds of the search ----
    static const tavrel::RecordKind kSearchAlbums;      // 14: albums found
    static const tavrel::RecordKind kSearchTracks;      // 15: single tracks found

    // ---- the fifteen models, made at construction and kept for the object's life ----
    enum Model {
        OnDemandListModel,
        CategoriesListModel,
        TagListModel,
        AlbumsListModel,
        AlbumsBrowseListModel,
        LiveProvinceListModel,
        LiveCityListModel,
        LiveRadioOfCityListModel,
        RankListModel,
        RankAlbumListModel,
        SearchAlbumsListModel,
        SearchTracksListModel,
        HistoryTracksListModel,
        SearchKeywordListModel,
        PlayingSearchTracksListModel,
        ModelCount
    };
    // The model as it is (no rebuilding).
    CListModel *model(Model which) const { return m_models[which]; }

    // ---- values kept for the screens (the names their designs use) ----
    bool bIsNeedShowLoading = false;
    bool bPlayBtnStates = true;
    int iAlbumsListTotalNum = 0;        // albums of the last album-list answer
    int iAlbumsBrowseListTotalNum = 0;  // tracks of the album of the last album-browse answer
    int iRankAlbumsListTotalNum = 0;    // albums of the rank of the last rank-album answer
    int iCategoriesId = 0;
    int iAlbumsId = 0;
    QList<trackInfo_s> lstHistoryTracks;    // newest first, at most kMaxHistory entries
    int iSrchAblumscnt = 0;     // total of the last album results built; 0 starts a new list
    int iSrchSoundcnt = 0;      // total of the last track results built; 0 starts a new list
    bool bRemoveRankAlbumListView = true;   // the next rank-album build replaces the list
    int iPlayType = 2;          // what the history saves: 0 a track, 1 a station, 2 nothing
    QMap<QString, QString> mapHistoryAlbumId;   // album id of each track id read from the file
    bool bSearchSoundPlay = false;              // the track playing was chosen from the results
    QString qsTrackPlayTime;
    double dPercentage = 0;
    QString qsRadioPlayTime;
    tavrel::KeywordHistory lstSearchKeyword{tavrel::kRadioSearchKeywordFile};
    int iRaidoPlayIndex = 0;
    QString qsRaidoPlayId;
    int iTrackPlayIndex = 0;
    int iAlbumsBrowseLoadedNum = 0;     // album tracks received over all pages so far
    bool bIsHistoryPlay = false;

    // ---- parsing: 0 parsed, -1 parse failure (held record kept) or failed status, -2 the
    // status "-1" of kinds 12 and 13 ----
    void paraseOnDemandListData(const char *json);
    int parseCategoriesInfoJsonData(const char *json);
    int parseTagInfoJsonData(const char *json);
    int parseAlbumsInfoJsonData(const char *json);
    int parseAlbumsBrowseInfoJsonData(const char *json);
    int parseLiveProvinceInfoJsonData(const char *json);
    int parseLiveCityJsonData(const char *json);
    int parseLiveRadioOfCityInfoJsonData(const char *json);
    int parseRankInfoJsonData(const char *json);
    int parseRankAlbumInfoJsonData(const char *json);

    // ---- parsing of the player answers: 0 parsed, -1 parse failure (held record kept) or failed
    // status; the live-station progress reports a failed status as -2 ----
    int parseStartPlayTrackPlugInJsonData(const char *json);
    int parseCurrentRadioData(const char *json);
    int parseTrackProcessPlugInJsonData(const char *json);
    int parseRadioProcessPlugInJsonData(const char *json);
    int parseTrackStatusInfoJsonData(const char *json);
    int parseRadioStatusInfoJsonData(const char *json);

    // The members of the player answers, for the answer routes (the progress and the state of
    // the track and of the station are members of their own, each of one kind).
    static tavrel::HeldRecord &startPlayTrackRecord() { return instance()->pstStartPlayTrackInfo; }
    static tavrel::HeldRecord &currentRadioRecord() { return instance()->pstCurrentRadioInfo; }
    static tavrel::HeldRecord &trackProcessRecord() { return instance()->pstXMTrackProcess; }
    static tavrel::HeldRecord &radioProcessRecord() { return instance()->pstRadioProcessInfo; }
    static tavrel::HeldRecord &trackStatusRecord() { return instance()->pstTrackStatusInfo; }
    static tavrel::HeldRecord &radioStatusRecord() { return instance()->pstRadioStatusInfo; }

    // The member that holds records of `kind` (one of the ten catalogue kinds above).
    tavrel::HeldRecord &heldRecord(const tavrel::RecordKind &kind);
    // What a fresh record of `kind` changes besides itself: the totals of kinds 7, 8 and 13 and
    // the count of album tracks received. Run once the record is kept.
    void recordKept(const tavrel::RecordKind &kind);

    // ---- typed values of the held records ----
    // Entries of the held record of `kind` by its count word; 0 without one.
    int itemCount(const tavrel::RecordKind &kind) const;
    // Name of the first tag of the held tag record; empty without one.
    QString firstTagName() const;
    // Total (head word 6) of the held album-browse record; 0 without one.
    int albumsBrowseTotal() const;
    // Album id of the first track of the held album-browse record; 0 without one.
    int firstTrackAlbumId() const;
    int getAlbumsListtotalnum() const { return iAlbumsListTotalNum; }
    int getAlbumsBrowseListtotalnum() const { return iAlbumsBrowseListTotalNum; }
    int getRankAlbumsListtotalnum() const { return iRankAlbumsListTotalNum; }
    // Page of the held album-browse record; 1 without one.
    int getAlbumCurrentPage() const;

    // ---- typed values of the player answers: empty texts and 0 while none is held ----
    // The track started or playing (kind 18).
    struct PlayingTrack {
        QString id;
        QString title;
        QString tag;
        QString intro;
        QString coverUrl;
        int duration = 0;   // seconds
    };
    bool holdsPlayingTrack() const { return pstStartPlayTrackInfo.holds(kStartPlayTrack); }
    PlayingTrack playingTrack() const;
    // The live station started or playing (kind 16).
    struct PlayingStation {
        QString name;
        QString programme;
        QString coverUrl;
    };
    bool holdsPlayingStation() const { return pstCurrentRadioInfo.holds(kCurrentRadio); }
    PlayingStation playingStation() const;
    // The last progress of the track: its position in milliseconds and the share played.
    int trackPosition() const;
    double trackPercentage() const;
    // The last progress of the live station: its position in milliseconds.
    long stationPosition() const;
    // The last state answers of the two players.
    int trackPlayerState() const;
    int radioPlayerState() const;

    // ---- search ----
    // The members of the search answers, for the answer routes.
    static tavrel::HeldRecord &searchAlbumsRecord() { return instance()->pstSrhAlbums; }
    static tavrel::HeldRecord &searchTracksRecord() { return instance()->pstSrhSound; }
    // Total number of results (head word 6) of the held album or track results; 0 without one.
    int searchAlbumsTotal() const;
    int searchTracksTotal() const;
    // Builders of the result lists: with the result count at 0 the list is emptied, otherwise
    // the held page is added after the rows shown; then the count becomes the held total.
    void setSearchAlbumsListModel();
    void setSearchTracksListModel();
    // The result lists, built first, or as they are (the RE properties).
    CListModel *searchAlbumsListModel();
    CListModel *searchTracksListModel();
    CListModel *searchAlbumsREListModel() const { return m_models[SearchAlbumsListModel]; }
    CListModel *searchTracksREListModel() const { return m_models[SearchTracksListModel]; }
    int getSearchAlbumsCount() const;
    int getSearchTracksCount() const;
    void removeSearchAlbumsListModel();
    void removeSearchTracksListModel();
    // The playing list: a copy of the track results as they are now.
    void setPlaySearchTrackListModel();
    CListModel *playingSearchTracksListModel() const { return m_models[PlayingSearchTracksListModel]; }
    // Album id and album title of the track `id` of the playing list (the last row of that
    // track id); empty when it holds no such track.
    QString searchSoundAlbum(const QString &id) const;
    QString searchSoundAlbumTitle(const QString &id) const;

    // ---- keyword history ----
    void addSearchKeyword(const QString &keyword) { lstSearchKeyword.add(keyword); }
    void deleteSearchKeyword(const QString &keyword) { lstSearchKeyword.remove(keyword); }
    void loadSearchKeywordList() { lstSearchKeyword.load(); }
    void clearSearchKeywordList() { lstSearchKeyword.clear(); }
    int getSearchKeywordListSize() const { return lstSearchKeyword.size(); }
    // Rebuilds the keyword list from the history, then returns it.
    CListModel *searchKeywordListModel();

    // ---- listening history (RadioHistory.cpp) ----
    static constexpr int kMaxHistory = 100;
    // Adds an entry at the front: nothing when `name` or `id` is empty; an entry of the same
    // album goes, and the oldest beyond kMaxHistory; then the file is rewritten. The file is
    // read first when this run has not read it yet.
    void addHistoryItem(const QString &name, const QString &id, const QString &url, const QString &type,
                        const QString &alubumId, const QString &playtime);
    // Reads the file once per run (clears g_bFirstLoad, RadioCallbacks.h); later calls do
    // nothing.
    void loadHistoryListOnce();
    // Keeps the item playing as the newest entry, by iPlayType: 0 the track the phone reported
    // last (its album's title and id from the search results played, the album tracks held or
    // the file), 1 the live station; nothing for any other type, or when its title or album
    // cannot be found. (The controller's QML_SaveHistoryList calls it only when
    // historySaveAllowed(), RadioCallbacks.h.)
    void saveHistoryList();
    // Appends the file's entries (at most kMaxHistory lines) to the list; see RadioHistory.cpp.
    void loadHistoryList();
    void setPlayType(int type);
    int getPlayType() const { return iPlayType; }
    // Rebuilds the history list from the entries, then returns it.
    CListModel *historyTracksListModel();
    // Album title of the first track of the held album-track answer, when that answer is held
    // and its total is not 0; else empty.
    QString albumsBrowseAlbumTitle() const;
    // Whether the held album-track answer holds the track `trackId`.
    bool albumsBrowseHoldsTrack(long long trackId) const;
    // What the history keeps of the item playing besides: the second cover of the track, the id
    // and the second cover of the station (empty and 0 while none is held).
    QString playingTrackHistoryCover() const;
    int playingStationId() const;
    QString playingStationHistoryCover() const;

    // ---- rank albums ----
    void Lib_XM_SetRemoveRankAlbumListView(bool bRemove) { bRemoveRankAlbumListView = bRemove; }
    // The rank key of rank `index` of the held rank list (empty when the rank has none); false
    // without a rank list or with an index outside it.
    bool Lib_NIF_XM_GetRankAlbum(int index, QByteArray &rankKey) const;
    // True when the held rank-album record holds albums.
    bool Lib_XM_IsRankAlbumContentExist() const;

    // ---- builders: each does nothing while no record of its kind is held ----
    void setOnDemandListModel();
    void setCategoriesListModel();
    void setTagListModel();
    void setAlbumsList();
    void setAlbumsBrowseList();
    void setLiveProvinceListModel();
    void setLiveCityListModel();
    void setLiveRadioOfCityListModel();
    void setRankListModel();
    void setRankAlbumListModel();

    // ---- accessors: those of the on-demand, tag, province, city, station and rank lists run
    // their builder first ----
    CListModel *onDemandListModel();
    CListModel *categoriesListModel() const { return m_models[CategoriesListModel]; }
    CListModel *tagListModel();
    CListModel *albumsListModel() const { return m_models[AlbumsListModel]; }
    CListModel *albumsBrowseListModel() const { return m_models[AlbumsBrowseListModel]; }
    CListModel *liveProvinceListModel();
    CListModel *liveCityListModel();
    CListModel *liveRadioOfCityListModel();
    CListModel *rankListModel();
    CListModel *rankAlbumListModel() const { return m_models[RankAlbumListModel]; }
    int getRadioChannelcount() const;
    void RemoveRadioChannelListModel();

    // ---- covers: the cover URL of every entry of the held record of a list that shows covers
    // (categories, albums, album tracks, live stations, rank albums, the album and track
    // results), in record order; a missing URL is empty. None while no record of the list's kind
    // is held.
    QStringList coverUrls(Model list) const;

private:
    HiamlayanLib_Tavrel();

    // The member that holds records of `kind`.
    static tavrel::HeldRecord HiamlayanLib_Tavrel::*memberOf(const tavrel::RecordKind &kind);
    // The held record of `kind`, or null (also when its member holds another kind).
    const void *held(const tavrel::RecordKind &kind) const;
    // Builds `list` (one of the ten catalogue lists or the two result lists) from its held
    // record, by its row of the list table (.cpp).
    void build(Model list);

    CListModel *m_models[ModelCount] = {};

    // ---- held records: each releases its record when a newer one replaces it ----
    tavrel::HeldRecord pstStartPlayTrackInfo;    // kind 18
    tavrel::HeldRecord pstLiveProvinceInfo;      // kind 9
    tavrel::HeldRecord pstLiveCityInfo;          // kind 10
    tavrel::HeldRecord pstLiveRadioOfCityInfo;   // kind 11
    tavrel::HeldRecord pstCategoriesInfo;        // kind 5 or 6002, whichever answer came last
    tavrel::HeldRecord pstTagInfo;               // kind 6
    tavrel::HeldRecord pstAlbumsInfo;            // kind 7
    tavrel::HeldRecord pstAlbumsBrowseInfo;      // kind 8
    tavrel::HeldRecord pstCurrentRadioInfo;      // kind 16
    tavrel::HeldRecord pstXMRankAlbumListInfo;   // kind 13
    tavrel::HeldRecord pstTrackStatusInfo;       // kind 30
    tavrel::HeldRecord pstRadioStatusInfo;       // kind 30
    tavrel::HeldRecord pstRankInfo;              // kind 12
    tavrel::HeldRecord pstSrhAlbums;             // kind 14
    tavrel::HeldRecord pstSrhSound;              // kind 15
    tavrel::HeldRecord pstRadioProcessInfo;      // kind 17
    tavrel::HeldRecord pstXMTrackProcess;        // kind 17
};
