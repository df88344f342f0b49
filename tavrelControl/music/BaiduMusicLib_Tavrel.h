// BaiduMusicLib_Tavrel: online music: the records of the music answers and notices, the search
// result, keyword, playing and recommended song list models, the compact list texts that tell the
// phone which list to play, and the position of the song playing.
//
// The phone plays; a list is chosen for playing by sending it back to the phone as the JSON array
// of songs its answer held (the compact list text). The keyword history persists in
// "/var/cache/baidumusicsearchkeywordlist". Controller's thread only, but for iPageNum, which the
// search answers read when they arrive.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

#include "core/FeatureSingleton.h"
#include "core/KeywordHistory.h"
#include "core/ParsedRecords.h"

class CListModel;

class BaiduMusicLib_Tavrel : public QObject, public FeatureSingleton<BaiduMusicLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<BaiduMusicLib_Tavrel>;

public:
    ~BaiduMusicLib_Tavrel() override;

    // Record kinds of the music answers and notices (their words are named in
    // BaiduMusicLib_Tavrel.cpp): song lists (search results and the recommended list), the play
    // notice, the player status and the play progress.
    static const tavrel::RecordKind kSongList, kPlayItem, kStatus, kPlayProgress;
    // The members that keep the records, for the answer routes.
    static tavrel::HeldRecord &searchMusicRecord() { return instance()->pSearchMusicRecord; }
    static tavrel::HeldRecord &requestSongListRecord() { return instance()->pRequestSongListRecord; }
    static tavrel::HeldRecord &playItemRecord() { return instance()->pPlayItemRecord; }
    static tavrel::HeldRecord &statusRecord() { return instance()->pStatusRecord; }
    static tavrel::HeldRecord &playProgressRecord() { return instance()->pPlayProgressRecord; }

    // ---- search ----
    // How a search answer enters what is held, by the page number of the search last requested
    // when the answer arrived: page 1 starts anew, a page of 1 or less empties the result model,
    // a page other than 1 adds its songs to the compact list text.
    enum class SearchPage { First, NotPaged, Later };
    static SearchPage searchPageOf(int pageNum);
    void setPageNum(int page) { iPageNum = page; }
    int getPageNum() const { return iPageNum; }
    // Takes the held search record (just parsed, result code 0) in as the answer to a search of
    // `page`: its song count, its songs into the compact list text and the result model.
    void takeSearchAnswer(const QByteArray &json, SearchPage page);
    // Song count of the last accepted search answer.
    int searchResultNum() const { return iSearchResultNum; }
    const QString &searchMusicList() const { return qsSearchMusicList; }
    CListModel *getSearchMusicListModel() const { return pSearchMusicListModel; }

    // ---- keyword history ----
    void addSearchKeyword(const QString &keyword) { lstSearchKeyword.add(keyword); }
    void deleteSearchKeyword(const QString &keyword) { lstSearchKeyword.remove(keyword); }
    void loadSearchKeywordList() { lstSearchKeyword.load(); }
    void clearSearchKeywordList() { lstSearchKeyword.clear(); }
    int getSearchKeywordListSize() const { return lstSearchKeyword.size(); }
    // Rebuilds the keyword model from the history, then returns it.
    CListModel *getSearchKeywordListModel();

    // ---- the list to play ----
    // The list text to play, by the list QML chose: 0 the search results (the playing list
    // becomes a copy of them), 1 the list playing now, any other the recommended songs (the
    // playing list becomes a copy of them).
    QString playingListFor(int type);
    const QString &playingMusicList() const { return qsPlayingMusicList; }
    CListModel *getPlayingMusicListModel() const { return pPlayingMusicListModel; }

    // ---- recommended songs ----
    // Takes the held song list record (just parsed, result code 0) in: its compact list text
    // and its model.
    void takeSongListAnswer(const QByteArray &json);
    const QString &requestSongList() const { return qsRequestSongList; }
    CListModel *getRequestSongListModel() const { return pRequestSongListModel; }
    // The cover addresses of the held song list, in song order (none without a record).
    QStringList songListCovers() const;

    // ---- the song playing ----
    // Takes the held play record (just parsed, result code 0) in: the index of the song now
    // playing and its duration.
    void takePlayItem();
    // Takes the held progress record (just parsed, result code 0) in: the position, its time
    // text and its fraction of the duration.
    void takePlayProgress();
    // The player status of the held status record.
    int playerStatus() const;
    // Title, artist and picture of the song playing (row iCurIndex of the playing list): empty
    // when that row does not exist. The picture is the larger one, else the smaller one.
    QString getMusicTitle() const;
    QString getArtist() const;
    QString getPlayIcon() const;
    void setCurIndex(int index) { iCurIndex = index; }
    int getCurIndex() const { return iCurIndex; }
    int getDuration() const { return iDuration; }
    int getCurPositon() const { return iCurPosition; }
    void setPlayTime(const QString &time) { qsMusicPlayTime = time; }
    const QString &getPlayTime() const { return qsMusicPlayTime; }
    void setPercentage(double percentage) { dPercentage = percentage; }
    double getPercentage() const { return dPercentage; }
    void setPlayBtnStates(bool play) { bPlayBtnStates = play ? 1 : 0; }
    int getPlayBtnStates() const { return bPlayBtnStates ? 1 : 0; }

    // ---- texts ----
    // The compact list text of an answer: the text without line breaks, tabs and spaces (also
    // those inside quoted values, as the phone expects the list back), cut to its first array
    // of objects when there is one after the text's start.
    static QString compactListText(const QByteArray &json);
    // Milliseconds as minutes and seconds, "mm:ss", each of at least two digits; a negative time
    // reads as 00:00.
    static QString minutesAndSeconds(int ms);

private:
    BaiduMusicLib_Tavrel();

    quint8 bPlayBtnStates = 1;
    tavrel::HeldRecord pSearchMusicRecord;        // kind 21
    tavrel::HeldRecord pPlayProgressRecord;       // kind 25
    tavrel::HeldRecord pPlayItemRecord;           // kind 22
    tavrel::HeldRecord pStatusRecord;             // kind 23
    tavrel::HeldRecord pRequestSongListRecord;    // kind 21
    int iSearchResultNum = 0;
    CListModel *pSearchMusicListModel = nullptr;
    CListModel *pSearchKeywordListModel = nullptr;
    CListModel *pPlayingMusicListModel = nullptr;
    CListModel *pRequestSongListModel = nullptr;
    // Written by QML's requests, read by the search answers on their arrival.
    std::atomic<int> iPageNum{0};
    tavrel::KeywordHistory lstSearchKeyword;
    QString qsSearchMusicList;
    QString qsPlayingMusicList;
    QString qsRequestSongList;
    int iCurIndex = 0;
    int iDuration = 0;
    int iCurPosition = 0;
    QString qsMusicPlayTime = QStringLiteral("00:00");
    double dPercentage = 0;
};
