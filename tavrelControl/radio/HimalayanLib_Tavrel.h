// HiamlayanLib_Tavrel: the online radio: the records of the radio answers, the fifteen radio
// list models, and the values the radio screens keep.
//
// The catalogue (on-demand list, categories, tags, albums, the tracks of an album, live
// provinces, cities and stations, rank lists and their albums) arrives as records of the JSON
// message library; each is kept in its member until the next answer of its kind parses, and
// turned into rows by the builders below. Controller's thread only.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/FeatureSingleton.h"
#include "core/ParsedRecords.h"

class CListModel;

// One entry of the listening history.
struct trackInfo_s {
    QString name;
    QString id;
    QString url;
    QString type;
    QString alubumId;
    QString playtime;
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
    QList<trackInfo_s> lstHistoryTracks;
    int iSrchAblumscnt = 0;
    int iSrchSoundcnt = 0;
    bool bRemoveRankAlbumListView = true;   // the next rank-album build replaces the list
    int iPlayType = 2;
    QMap<QString, QString> mapHistoryAlbumId;
    bool bSearchSoundPlay = false;
    QString qsTrackPlayTime;
    double dPercentage = 0;
    QString qsRadioPlayTime;
    QStringList lstSearchKeyword;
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

    // The member that holds records of `kind` (one of the ten above).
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
    // (categories, albums, album tracks, live stations, rank albums), in record order; a missing
    // URL is empty. None while no record of the list's kind is held.
    QStringList coverUrls(Model list) const;

private:
    HiamlayanLib_Tavrel();

    // The member that holds records of `kind`.
    static tavrel::HeldRecord HiamlayanLib_Tavrel::*memberOf(const tavrel::RecordKind &kind);
    // The held record of `kind`, or null (also when its member holds another kind).
    const void *held(const tavrel::RecordKind &kind) const;
    // Builds `list` (one of the ten catalogue lists) from its held record, by its row of the
    // catalogue table (.cpp).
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
