#include "music/BaiduMusicLib_Tavrel.h"

#include <QStringList>

#include <climits>

#include "core/ModelColumns.h"
#include "core/ModelRows.h"
#include "core/ParsedRecords.h"
#include "core/StoredFiles.h"
#include "hmi/ListModel.h"
#include "q51tmsg.h"

namespace {

// ---- words of the music records: nothing outside this file reads them ----

// Every kind: the result code, an integer, 0 on success.
constexpr int kResultCodeWord = 1;

// Kind 21 (song list): the count in word 4, the songs in word 5, nine texts each.
constexpr int kSongCountWord = 4;
constexpr int kSongsWord = 5;
constexpr int kSongWords = 9;
constexpr int kSongId = 0, kSongAlbum = 1, kSongArtist = 2, kSongAlbumId = 3, kSongArtistId = 4,
              kSongPictureSmall = 5, kSongPictureLarge = 6, kSongCover = 7, kSongTitle = 8;

// Kind 22 (play notice): the index of the song now playing and its duration in milliseconds.
constexpr int kPlayIndexWord = 4;
constexpr int kPlayDurationWord = 5;

// Kind 23 (player status): the phone's status value.
constexpr int kStatusWord = 3;

// Kind 25 (play progress): the position in milliseconds.
constexpr int kPositionWord = 3;

// The columns of every song model (search results, playing list, recommended songs).
constexpr int kSongColumns = 9;
constexpr int kTitleColumn = 0, kArtistColumn = 2, kSmallPictureColumn = 4, kLargePictureColumn = 5;

const tavrel::ModelColumn kSearchSongColumns[kSongColumns] = {
    tavrel::textColumn(kSongTitle),        tavrel::textColumn(kSongAlbum),        tavrel::textColumn(kSongArtist),
    tavrel::textColumn(kSongArtistId),     tavrel::textColumn(kSongPictureSmall), tavrel::textColumn(kSongPictureLarge),
    tavrel::textColumn(kSongCover),        tavrel::textColumn(kSongId),           tavrel::textColumn(kSongAlbumId),
};

// A number word of the record `held` holds of `kind`, as the 32-bit integer the phone meant: a
// value beyond the range of one (only possible with 64-bit words) is held at its nearest bound.
// 0 without such a record.
int int32Word(const tavrel::HeldRecord &held, const tavrel::RecordKind &kind, int word)
{
    const intptr_t value = q51t_int(held.of(kind), word);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

tavrel::ModelEntries songEntries(const tavrel::HeldRecord &held)
{
    return tavrel::heldEntries(held, BaiduMusicLib_Tavrel::kSongList, kSongsWord, kSongWords);
}

// The text of an answer (UTF-8) without its line breaks, tabs and spaces.
QString withoutBlanks(const QByteArray &json)
{
    QString text = QString::fromUtf8(json);
    QChar *to = text.data();
    for (const QChar c : qAsConst(text))
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('\t') && c != QLatin1Char(' '))
            *to++ = c;
    text.truncate(static_cast<int>(to - text.constData()));
    return text;
}

// Where the first array of objects of a text without blanks lies: its "[{" and the first "}]".
// Only an array after the text's start counts.
struct ArraySpan {
    int start;
    int end;
    bool found() const { return start > 0 && start < end; }
};

ArraySpan firstObjectArray(const QString &text)
{
    return {text.indexOf(QLatin1String("[{")), text.indexOf(QLatin1String("}]"))};
}

bool isJsonArrayText(const QString &text)
{
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

} // namespace

const tavrel::RecordKind BaiduMusicLib_Tavrel::kSongList = {21, tavrel::StatusRule::IntegerCode, kResultCodeWord,
                                                            kSongCountWord, nullptr};
const tavrel::RecordKind BaiduMusicLib_Tavrel::kPlayItem = {22, tavrel::StatusRule::IntegerCode, kResultCodeWord,
                                                            tavrel::kNoCount, nullptr};
const tavrel::RecordKind BaiduMusicLib_Tavrel::kStatus = {23, tavrel::StatusRule::IntegerCode, kResultCodeWord,
                                                          tavrel::kNoCount, nullptr};
const tavrel::RecordKind BaiduMusicLib_Tavrel::kPlayProgress = {25, tavrel::StatusRule::IntegerCode,
                                                                kResultCodeWord, tavrel::kNoCount, nullptr};

BaiduMusicLib_Tavrel::BaiduMusicLib_Tavrel() : lstSearchKeyword(tavrel::kMusicSearchKeywordFile)
{
    pSearchMusicListModel = new CListModel(kSongColumns);
    pSearchKeywordListModel = new CListModel(1);
    pPlayingMusicListModel = new CListModel(kSongColumns);
    pRequestSongListModel = new CListModel(kSongColumns);
}

// The held records go with their members.
BaiduMusicLib_Tavrel::~BaiduMusicLib_Tavrel()
{
    delete pSearchMusicListModel;
    delete pSearchKeywordListModel;
    delete pPlayingMusicListModel;
    delete pRequestSongListModel;
}

// ---- texts ----

QString BaiduMusicLib_Tavrel::compactListText(const QByteArray &json)
{
    const QString text = withoutBlanks(json);
    const ArraySpan array = firstObjectArray(text);
    return array.found() ? text.mid(array.start, array.end + 2 - array.start) : text;
}

QString BaiduMusicLib_Tavrel::minutesAndSeconds(int ms)
{
    const int time = ms < 0 ? 0 : ms;
    return QStringLiteral("%1:%2")
        .arg(time / 60000, 2, 10, QLatin1Char('0'))
        .arg(time / 1000 % 60, 2, 10, QLatin1Char('0'));
}

// ---- search ----

BaiduMusicLib_Tavrel::SearchPage BaiduMusicLib_Tavrel::searchPageOf(int pageNum)
{
    return pageNum == 1 ? SearchPage::First : pageNum < 1 ? SearchPage::NotPaged : SearchPage::Later;
}

void BaiduMusicLib_Tavrel::takeSearchAnswer(const QByteArray &json, SearchPage page)
{
    iSearchResultNum = pSearchMusicRecord.count(kSongList);
    if (iSearchResultNum > 0) {
        if (page == SearchPage::First) {
            qsSearchMusicList = compactListText(json);
        } else {
            // The songs of this page join the array of the pages before: its objects from the "{"
            // after its "[{" through the "]" that closes them. A text that holds no array yet (no
            // page read so far, or a first page without one) starts one with them.
            const QString text = withoutBlanks(json);
            const ArraySpan array = firstObjectArray(text);
            if (array.found()) {
                const QString songs = text.mid(array.start + 1, array.end + 1 - array.start);
                if (isJsonArrayText(qsSearchMusicList)) {
                    qsSearchMusicList.chop(1);
                    qsSearchMusicList += QLatin1Char(',') + songs;
                } else {
                    qsSearchMusicList = QLatin1Char('[') + songs;
                }
            }
        }
    }
    // A page of 1 or less is a new search; a later page adds its rows after those before.
    tavrel::buildModel(pSearchMusicListModel, songEntries(pSearchMusicRecord), kSearchSongColumns, kSongColumns,
                       page == SearchPage::Later ? tavrel::ModelFill::Append : tavrel::ModelFill::Replace);
}

CListModel *BaiduMusicLib_Tavrel::getSearchKeywordListModel()
{
    lstSearchKeyword.fillModel(pSearchKeywordListModel);
    return pSearchKeywordListModel;
}

// ---- the list to play ----

QString BaiduMusicLib_Tavrel::playingListFor(int type)
{
    switch (type) {
    case 0:
        tavrel::copyModelRows(pPlayingMusicListModel, pSearchMusicListModel);
        qsPlayingMusicList = qsSearchMusicList;
        break;
    case 1: break;
    default:
        tavrel::copyModelRows(pPlayingMusicListModel, pRequestSongListModel);
        qsPlayingMusicList = qsRequestSongList;
        break;
    }
    return qsPlayingMusicList;
}

// ---- recommended songs ----

void BaiduMusicLib_Tavrel::takeSongListAnswer(const QByteArray &json)
{
    qsRequestSongList = compactListText(json);
    // As the search results, but the cover column holds the name of the cover's file, so that
    // the screens can show a downloaded cover.
    static const tavrel::ModelColumn columns[kSongColumns] = {
        kSearchSongColumns[0], kSearchSongColumns[1], kSearchSongColumns[2],
        kSearchSongColumns[3], kSearchSongColumns[4], kSearchSongColumns[5],
        tavrel::imageNameColumn(kSongCover),
        kSearchSongColumns[7], kSearchSongColumns[8],
    };
    tavrel::buildModel(pRequestSongListModel, songEntries(pRequestSongListRecord), columns, kSongColumns);
}

QStringList BaiduMusicLib_Tavrel::songListCovers() const
{
    QStringList covers;
    const int count = pRequestSongListRecord.count(kSongList);
    const q51t_word_t *songs = q51t_items(pRequestSongListRecord.of(kSongList), kSongsWord);
    for (int i = 0; i < count; ++i)
        covers << tavrel::recordText(q51t_item(songs, i, kSongWords, count), kSongCover);
    return covers;
}

// ---- the song playing ----

void BaiduMusicLib_Tavrel::takePlayItem()
{
    // The phone's index wins over the one set when the request was sent: next and previous
    // learn the song this way.
    iCurIndex = int32Word(pPlayItemRecord, kPlayItem, kPlayIndexWord);
    iDuration = int32Word(pPlayItemRecord, kPlayItem, kPlayDurationWord);
}

void BaiduMusicLib_Tavrel::takePlayProgress()
{
    iCurPosition = int32Word(pPlayProgressRecord, kPlayProgress, kPositionWord);
    setPlayTime(minutesAndSeconds(iCurPosition));
    setPercentage(iDuration == 0 ? 0.0 : static_cast<double>(iCurPosition) / iDuration);
}

int BaiduMusicLib_Tavrel::playerStatus() const
{
    return int32Word(pStatusRecord, kStatus, kStatusWord);
}

QString BaiduMusicLib_Tavrel::getMusicTitle() const
{
    return tavrel::modelCell(pPlayingMusicListModel, iCurIndex, kTitleColumn);
}

QString BaiduMusicLib_Tavrel::getArtist() const
{
    return tavrel::modelCell(pPlayingMusicListModel, iCurIndex, kArtistColumn);
}

QString BaiduMusicLib_Tavrel::getPlayIcon() const
{
    const QString large = tavrel::modelCell(pPlayingMusicListModel, iCurIndex, kLargePictureColumn);
    return large.isEmpty() ? tavrel::modelCell(pPlayingMusicListModel, iCurIndex, kSmallPictureColumn) : large;
}
