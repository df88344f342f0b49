/*
 * Keeps the radio answers as parsed records and turns them into list models and typed values. A
 * parse method stores the record in the member for its kind and, for albums, album tracks and rank
 * albums, updates the running totals. It leaves the models alone: a set method must follow, which
 * finds the record through the model's row in kCatalogueLists and replaces or appends rows. Page
 * words, the count of loaded tracks, the result counts and bRemoveRankAlbumListView steer that
 * choice. Player answers have members of their own, read directly by small getters, and the tracks
 * being played from a search live in a separate copied model.
 */
#include "radio/HimalayanLib_Tavrel.h"

#include <climits>
#include <cstdlib>

#include "core/ModelColumns.h"
#include "hmi/ListModel.h"
#include "q51tmsg.h"

namespace {

// ---- words of the radio records: nothing outside this file reads them ----

// Head of every radio kind: the status code text in word 1, the entry count in word 3.
constexpr int kStatusWord = 1;
constexpr int kCountWord = 3;
// Kinds 7, 8, 11 and 13: the page in word 5, the total in word 6, the entries in word 7.
constexpr int kPageWord = 5;
// The total is what the service reports over all pages, while the count in word 3 covers the
// entries of this record alone.
constexpr int kTotalWord = 6;
constexpr int kPagedItemsWord = 7;
// Kinds 5, 6, 9, 10 and 12: the entries in word 4.
constexpr int kItemsWord = 4;

// Kind 6002 (on-demand list): one text in word 2.
constexpr int kOnDemandTextWord = 2;
// The kind has no count word, so the number of rows is fixed here.
constexpr int kOnDemandRows = 50;

// Kind 5 (categories): 5 words an entry.
constexpr int kCategoryWords = 5;
// These and the entry words below count from the start of an entry, not of the record. With 5
// words an entry, the id of the third category is word 2 * 5 + 4 = 14 of the entries.
constexpr int kCategoryName = 0, kCategoryCover = 3, kCategoryId = 4;

// Kind 6 (tags): one word an entry, the tag name.
constexpr int kTagWords = 1;
constexpr int kTagName = 0;

// Kind 7 (albums): 7 words an entry.
constexpr int kAlbumWords = 7;
constexpr int kAlbumId = 0, kAlbumIntro = 1, kAlbumCover = 4, kAlbumTrackCount = 5, kAlbumTitle = 6;

// Kind 8 (tracks of an album): 11 words an entry.
constexpr int kTrackWords = 11;
constexpr int kTrackCover = 2, kTrackDuration = 3, kTrackAlbumTitle = 4, kTrackAlbumId = 8, kTrackId = 9,
              kTrackTitle = 10;

// Kind 9 (live provinces): 3 words an entry.
constexpr int kProvinceWords = 3;
constexpr int kProvinceName = 0, kProvinceCode = 1, kProvinceId = 2;

// Kind 10 (live cities): 3 words an entry.
constexpr int kCityWords = 3;
// Same size as a province entry but in another order: the code comes first here and the name
// second, so the two sets of constants cannot stand in for each other.
constexpr int kCityCode = 0, kCityName = 1, kCityProvince = 2;

// Kind 11 (live stations of a city): 5 words an entry.
constexpr int kStationWords = 5;
constexpr int kStationProgramme = 0, kStationCover = 1, kStationDesc = 2, kStationName = 3, kStationId = 4;

// Kind 12 (rank lists): 14 words an entry.
constexpr int kRankWords = 14;
// The key is not a column of the rank model; Lib_NIF_XM_GetRankAlbum reads it from the held record
// by row.
constexpr int kRankName = 0, kRankKey = 8;

// Kind 13 (albums of a rank): 6 words an entry.
constexpr int kRankAlbumWords = 6;
constexpr int kRankAlbumTitle = 2, kRankAlbumCover = 3, kRankAlbumId = 5;

// ---- playback kinds: no count word; the status code text in word 1 as above ----

// Kind 18 (the track started or playing).
constexpr int kPlayTrackId = 3, kPlayTrackTitle = 4, kPlayTrackTag = 5, kPlayTrackIntro = 6, kPlayTrackCover = 7,
              kPlayTrackDuration = 10;
// Kind 16 (the live station started or playing).
constexpr int kPlayStationName = 3, kPlayStationCover = 5, kPlayStationProgramme = 11;
// Kind 17 (progress): the position in milliseconds, the share played (tracks only).
constexpr int kProgressPosition = 3, kProgressPercentage = 4;
// Kind 30 (a player's state).
constexpr int kPlayerState = 3;
// What the listening history reads besides: the second cover of kind 18, and the second cover
// and the station id (a number) of kind 16.
constexpr int kPlayTrackHistoryCover = 9;
// The id is read as a number word through intWord, unlike the positions and durations of the
// playback kinds, which are decimal texts.
constexpr int kPlayStationHistoryCover = 6, kPlayStationId = 14;

// Kind 14 (albums found): the head of the paged kinds; 8 words an entry.
constexpr int kFoundAlbumWords = 8;
constexpr int kFoundAlbumIntro = 0, kFoundAlbumTitle = 2, kFoundAlbumCover = 5, kFoundAlbumId = 7;

// Kind 15 (single tracks found): the head of the paged kinds; 10 words an entry.
constexpr int kFoundTrackWords = 10;
constexpr int kFoundTrackTitle = 0, kFoundTrackIntro = 2, kFoundTrackCover = 5, kFoundTrackId = 7,
              kFoundTrackAlbumId = 8, kFoundTrackAlbumTitle = 9;

// The result lists show at most this many characters of an introduction.
constexpr int kIntroCharacters = 40;

// Column counts of the fifteen models, in the order of HiamlayanLib_Tavrel::Model.
constexpr int kModelColumns[HiamlayanLib_Tavrel::ModelCount] = {1, 3, 1, 5, 5, 3, 3, 5, 1, 3, 4, 6, 6, 1, 6};

} // namespace

// This and the kinds below are told apart by address in memberOf and recordKept, never by number,
// so each must stay a single object and be passed by reference. A copy would match no entry there.
const tavrel::RecordKind HiamlayanLib_Tavrel::kOnDemandList = {6002, tavrel::StatusRule::None, 0, tavrel::kNoCount,
                                                               nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kCategories = {5, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                             kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kTags = {6, tavrel::StatusRule::NonZeroText, kStatusWord, kCountWord,
                                                       nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kAlbums = {7, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                         kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kAlbumsBrowse = {8, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                               kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kLiveProvince = {9, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                               kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kLiveCity = {10, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                           kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kLiveRadioOfCity = {11, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                                  kCountWord, nullptr};
// The two rank kinds use ExactMinusOneText where the other lists use NonZeroText, so they cannot
// simply take over a neighbour's row.
const tavrel::RecordKind HiamlayanLib_Tavrel::kRankList = {12, tavrel::StatusRule::ExactMinusOneText, kStatusWord,
                                                           kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kRankAlbums = {13, tavrel::StatusRule::ExactMinusOneText, kStatusWord,
                                                             kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kSearchAlbums = {14, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                               kCountWord, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kSearchTracks = {15, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                               kCountWord, nullptr};

const tavrel::RecordKind HiamlayanLib_Tavrel::kCurrentRadio = {16, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                               tavrel::kNoCount, nullptr};
// One kind serves both progress answers; a track's and a station's are told apart only by the
// member that keeps them, pstXMTrackProcess or pstRadioProcessInfo.
const tavrel::RecordKind HiamlayanLib_Tavrel::kPlayProcess = {17, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                              tavrel::kNoCount, nullptr};
const tavrel::RecordKind HiamlayanLib_Tavrel::kStartPlayTrack = {18, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                                 tavrel::kNoCount, nullptr};
// Shared in the same way by the track player and the radio player, each with its own status
// member.
const tavrel::RecordKind HiamlayanLib_Tavrel::kPlayerStatus = {30, tavrel::StatusRule::NonZeroText, kStatusWord,
                                                               tavrel::kNoCount, nullptr};

// ---- the lists built from a record: one row per model ----

namespace {

using tavrel::decimalColumn;
using tavrel::imageNameColumn;
using tavrel::ModelColumn;
using tavrel::textColumn;

// How a build treats the rows already shown.
enum class Fill {
    Replace,          // empties the model first
    FirstPage,        // page 1 replaces, any other page is appended
    NewTracks,        // page 1 empties the model; the page is appended unless already shown
    RemoveFlag,       // replaces while bRemoveRankAlbumListView is set, else appended
    Results,          // a result count of 0 empties the model first (also while no record is
                      // held), else the page is appended; the count then takes the held total
};

// The entries of a list whose rows all show the record's head, kOnDemandRows times.
constexpr int kHeadRows = -1;
// Negative because 0 is a usable entry word.
constexpr int kNoCover = -1;

// A column's place in its table is its column number in the model. The table's length therefore
// has to agree with the model's entry in kModelColumns, such as 5 for the album tracks, and
// reordering it moves cells under whoever reads them by number.
const ModelColumn kOnDemandColumns[] = {textColumn(kOnDemandTextWord)};
// The cover goes into the model through imageNameColumn, while coverUrls gives out the same word
// as text.
const ModelColumn kCategoryColumns[] = {textColumn(kCategoryName), decimalColumn(kCategoryId),
                                        imageNameColumn(kCategoryCover)};
const ModelColumn kTagColumns[] = {textColumn(kTagName)};
const ModelColumn kAlbumColumns[] = {textColumn(kAlbumTitle), decimalColumn(kAlbumId), imageNameColumn(kAlbumCover),
                                     textColumn(kAlbumTrackCount), textColumn(kAlbumIntro)};
const ModelColumn kTrackColumns[] = {textColumn(kTrackTitle), decimalColumn(kTrackId), decimalColumn(kTrackDuration),
                                     imageNameColumn(kTrackCover), textColumn(kTrackAlbumTitle)};
const ModelColumn kProvinceColumns[] = {decimalColumn(kProvinceId), decimalColumn(kProvinceCode),
                                        textColumn(kProvinceName)};
const ModelColumn kCityColumns[] = {decimalColumn(kCityCode), textColumn(kCityName), decimalColumn(kCityProvince)};
const ModelColumn kStationColumns[] = {decimalColumn(kStationId), textColumn(kStationName), textColumn(kStationDesc),
                                       imageNameColumn(kStationCover), textColumn(kStationProgramme)};
const ModelColumn kRankColumns[] = {textColumn(kRankName)};
const ModelColumn kRankAlbumColumns[] = {textColumn(kRankAlbumTitle), decimalColumn(kRankAlbumId),
                                         imageNameColumn(kRankAlbumCover)};
const ModelColumn kFoundAlbumColumns[] = {textColumn(kFoundAlbumTitle), decimalColumn(kFoundAlbumId),
                                          imageNameColumn(kFoundAlbumCover),
                                          textColumn(kFoundAlbumIntro, kIntroCharacters)};
// lastTrackCell reads copies of these rows by position: the track id in column 1, the album id in
// 4 and the album title in 5. Moving a column here means changing kPlayingTrackId and its
// neighbours too.
const ModelColumn kFoundTrackColumns[] = {textColumn(kFoundTrackTitle),          decimalColumn(kFoundTrackId),
                                          imageNameColumn(kFoundTrackCover),
                                          textColumn(kFoundTrackIntro, kIntroCharacters),
                                          decimalColumn(kFoundTrackAlbumId),    textColumn(kFoundTrackAlbumTitle)};

using Lib = HiamlayanLib_Tavrel;

// Pairs a table with its length, so that tables of different sizes fit the same field of
// CatalogueList.
struct Columns {
    const ModelColumn *first;
    int count;
};
template <int N>
constexpr Columns columns(const ModelColumn (&table)[N])
{
    // N comes from the array itself, so a column added to a table is counted without a second
    // edit.
    return {table, N};
}

// Everything build needs to know about one model. The kind is held by reference, not by value,
// because memberOf finds the record's member by the kind's address.
struct CatalogueList {
    Lib::Model model;
    const tavrel::RecordKind &kind;
    int itemsWord;     // word of the entries, or kHeadRows
    int itemWords;
    Columns cells;
    Fill fill;
    int coverWord;     // entry word of the cover URL, or kNoCover
    // Null in every row that is not Fill::Results; build follows it only after checking the fill.
    int Lib::*resultCount = nullptr;   // Fill::Results: the count of results built
};

// The row number is the Model value, which inModelOrder checks at compile time. A new list needs
// its row at the matching place.
constexpr CatalogueList kCatalogueLists[] = {
    {Lib::OnDemandListModel, Lib::kOnDemandList, kHeadRows, 0, columns(kOnDemandColumns), Fill::Replace, kNoCover},
    {Lib::CategoriesListModel, Lib::kCategories, kItemsWord, kCategoryWords, columns(kCategoryColumns), Fill::Replace,
     kCategoryCover},
    {Lib::TagListModel, Lib::kTags, kItemsWord, kTagWords, columns(kTagColumns), Fill::Replace, kNoCover},
    {Lib::AlbumsListModel, Lib::kAlbums, kPagedItemsWord, kAlbumWords, columns(kAlbumColumns), Fill::FirstPage,
     kAlbumCover},
    {Lib::AlbumsBrowseListModel, Lib::kAlbumsBrowse, kPagedItemsWord, kTrackWords, columns(kTrackColumns),
     Fill::NewTracks, kTrackCover},
    {Lib::LiveProvinceListModel, Lib::kLiveProvince, kItemsWord, kProvinceWords, columns(kProvinceColumns),
     Fill::Replace, kNoCover},
    {Lib::LiveCityListModel, Lib::kLiveCity, kItemsWord, kCityWords, columns(kCityColumns), Fill::Replace, kNoCover},
    {Lib::LiveRadioOfCityListModel, Lib::kLiveRadioOfCity, kPagedItemsWord, kStationWords, columns(kStationColumns),
     Fill::Replace, kStationCover},
    {Lib::RankListModel, Lib::kRankList, kItemsWord, kRankWords, columns(kRankColumns), Fill::Replace, kNoCover},
    {Lib::RankAlbumListModel, Lib::kRankAlbums, kPagedItemsWord, kRankAlbumWords, columns(kRankAlbumColumns),
     Fill::RemoveFlag, kRankAlbumCover},
    {Lib::SearchAlbumsListModel, Lib::kSearchAlbums, kPagedItemsWord, kFoundAlbumWords, columns(kFoundAlbumColumns),
     Fill::Results, kFoundAlbumCover, &Lib::iSrchAblumscnt},
    {Lib::SearchTracksListModel, Lib::kSearchTracks, kPagedItemsWord, kFoundTrackWords, columns(kFoundTrackColumns),
     Fill::Results, kFoundTrackCover, &Lib::iSrchSoundcnt},
};

const CatalogueList &catalogueList(Lib::Model model)
{
    // No range check: only models up to SearchTracksListModel have a row. The playing list and the
    // keyword list have none and must not be asked for here.
    return kCatalogueLists[model];
}

// The loop catches a row out of place, and the final comparison catches rows missing or added at
// the end: after the 12 rows, row must be SearchTracksListModel + 1.
constexpr bool inModelOrder()
{
    int row = 0;
    for (const CatalogueList &list : kCatalogueLists)
        if (list.model != row++)
            return false;
    return row == Lib::SearchTracksListModel + 1;
}
static_assert(inModelOrder(), "one list per model up to the track results, in the order of the models");

// Sum of two entry counts, held at the largest int.
int addCount(int a, int b)
{
    // The test subtracts instead of adding, so it cannot overflow itself as long as b is not
    // negative. With a = INT_MAX - 10 and b = 20, a is above INT_MAX - 20 and the sum is held at
    // INT_MAX.
    return a > INT_MAX - b ? INT_MAX : a + b;
}

int intWord(const void *record, int word)
{
    // Narrows the word to int. albumsBrowseHoldsTrack calls q51t_int directly instead, to compare
    // track ids at full width.
    return static_cast<int>(q51t_int(record, word));
}

} // namespace

// ---- the object ----

HiamlayanLib_Tavrel::HiamlayanLib_Tavrel()
{
    // The library owns the models and makes them all up front. Builds empty and refill these same
    // objects, so a pointer given to a view stays good across answers, until the destructor
    // deletes them.
    for (int m = 0; m < ModelCount; ++m)
        m_models[m] = new CListModel(kModelColumns[m]);
}

HiamlayanLib_Tavrel::~HiamlayanLib_Tavrel()
{
    for (CListModel *m : m_models)
        delete m;
}

// Returns a pointer to member, not a reference, so that the const readers and the parsing side can
// share one table.
tavrel::HeldRecord HiamlayanLib_Tavrel::*HiamlayanLib_Tavrel::memberOf(const tavrel::RecordKind &kind)
{
    struct Member {
        const tavrel::RecordKind &kind;
        tavrel::HeldRecord HiamlayanLib_Tavrel::*member;
    };
    // The on-demand list and the categories share one member, so an answer of either kind takes
    // the place of the other's record. The player kinds are absent because their methods name
    // their members directly.
    static const Member kMembers[] = {
        {kOnDemandList, &HiamlayanLib_Tavrel::pstCategoriesInfo},
        {kCategories, &HiamlayanLib_Tavrel::pstCategoriesInfo},
        {kTags, &HiamlayanLib_Tavrel::pstTagInfo},
        {kAlbums, &HiamlayanLib_Tavrel::pstAlbumsInfo},
        {kAlbumsBrowse, &HiamlayanLib_Tavrel::pstAlbumsBrowseInfo},
        {kLiveProvince, &HiamlayanLib_Tavrel::pstLiveProvinceInfo},
        {kLiveCity, &HiamlayanLib_Tavrel::pstLiveCityInfo},
        {kLiveRadioOfCity, &HiamlayanLib_Tavrel::pstLiveRadioOfCityInfo},
        {kRankList, &HiamlayanLib_Tavrel::pstRankInfo},
        {kRankAlbums, &HiamlayanLib_Tavrel::pstXMRankAlbumListInfo},
        {kSearchAlbums, &HiamlayanLib_Tavrel::pstSrhAlbums},
        {kSearchTracks, &HiamlayanLib_Tavrel::pstSrhSound},
    };
    // Compares addresses, so the caller has to pass one of the static kinds themselves.
    for (const Member &m : kMembers)
        if (&m.kind == &kind)
            return m.member;
    return &HiamlayanLib_Tavrel::pstCategoriesInfo;
}

tavrel::HeldRecord &HiamlayanLib_Tavrel::heldRecord(const tavrel::RecordKind &kind)
{
    return this->*memberOf(kind);
}

const void *HiamlayanLib_Tavrel::held(const tavrel::RecordKind &kind) const
{
    // The kind is handed on to of() because a member can hold the record of another kind, as the
    // one shared by the on-demand list and the categories does.
    return (this->*memberOf(kind)).of(kind);
}

// ---- parsing ----

void HiamlayanLib_Tavrel::recordKept(const tavrel::RecordKind &kind)
{
    // Runs after each successful parse. When no record of this kind can be read, the totals of the
    // last good answer stay.
    const void *record = held(kind);
    if (!record)
        return;
    if (&kind == &kAlbums) {
        iAlbumsListTotalNum = intWord(record, kTotalWord);
    } else if (&kind == &kAlbumsBrowse) {
        iAlbumsBrowseListTotalNum = intWord(record, kTotalWord);
        const int received = itemCount(kAlbumsBrowse);
        // Page 1 starts the count afresh and later pages add to it: 20 tracks, then 20 more, give
        // 40, and page 1 again gives 20. build compares this count with the rows shown to tell a
        // new page from one already appended.
        iAlbumsBrowseLoadedNum = intWord(record, kPageWord) == 1 ? received : addCount(iAlbumsBrowseLoadedNum, received);
    } else if (&kind == &kRankAlbums) {
        iRankAlbumsListTotalNum = intWord(record, kTotalWord);
    }
}

namespace {

// Parses `json` into the member of `kind`, then takes what the fresh record changes.
int keepRecord(HiamlayanLib_Tavrel *lib, const tavrel::RecordKind &kind, const char *json)
{
    tavrel::HeldRecord &held = lib->heldRecord(kind);
    // Text that does not parse ends here, before any total is touched.
    if (!held.parse(json, kind))
        return tavrel::ParseFailed;
    // Must come after the parse, since it reads the totals from the record just stored.
    lib->recordKept(kind);
    return held.status();
}

} // namespace

// Returns nothing, unlike the other parsers: the kind has StatusRule::None, so there is no status
// to report.
void HiamlayanLib_Tavrel::paraseOnDemandListData(const char *json) { keepRecord(this, kOnDemandList, json); }
int HiamlayanLib_Tavrel::parseCategoriesInfoJsonData(const char *json) { return keepRecord(this, kCategories, json); }
int HiamlayanLib_Tavrel::parseTagInfoJsonData(const char *json) { return keepRecord(this, kTags, json); }
int HiamlayanLib_Tavrel::parseAlbumsInfoJsonData(const char *json) { return keepRecord(this, kAlbums, json); }
int HiamlayanLib_Tavrel::parseAlbumsBrowseInfoJsonData(const char *json)
{
    return keepRecord(this, kAlbumsBrowse, json);
}
int HiamlayanLib_Tavrel::parseLiveProvinceInfoJsonData(const char *json)
{
    return keepRecord(this, kLiveProvince, json);
}
int HiamlayanLib_Tavrel::parseLiveCityJsonData(const char *json) { return keepRecord(this, kLiveCity, json); }
int HiamlayanLib_Tavrel::parseLiveRadioOfCityInfoJsonData(const char *json)
{
    return keepRecord(this, kLiveRadioOfCity, json);
}
int HiamlayanLib_Tavrel::parseRankInfoJsonData(const char *json) { return keepRecord(this, kRankList, json); }
int HiamlayanLib_Tavrel::parseRankAlbumInfoJsonData(const char *json) { return keepRecord(this, kRankAlbums, json); }

// ---- parsing of the player answers ----

int HiamlayanLib_Tavrel::parseStartPlayTrackPlugInJsonData(const char *json)
{
    // The player answers go straight to their members without recordKept, as no list total depends
    // on them.
    return pstStartPlayTrackInfo.keep(json, kStartPlayTrack);
}
int HiamlayanLib_Tavrel::parseCurrentRadioData(const char *json)
{
    return pstCurrentRadioInfo.keep(json, kCurrentRadio);
}
int HiamlayanLib_Tavrel::parseTrackProcessPlugInJsonData(const char *json)
{
    return pstXMTrackProcess.keep(json, kPlayProcess);
}
int HiamlayanLib_Tavrel::parseRadioProcessPlugInJsonData(const char *json)
{
    if (!pstRadioProcessInfo.parse(json, kPlayProcess))
        return tavrel::ParseFailed;
    // Folds every status other than RecordKept into AnswerFailed, so a caller sees just three
    // results, ParseFailed included.
    return pstRadioProcessInfo.status() == tavrel::RecordKept ? tavrel::RecordKept : tavrel::AnswerFailed;
}
int HiamlayanLib_Tavrel::parseTrackStatusInfoJsonData(const char *json)
{
    return pstTrackStatusInfo.keep(json, kPlayerStatus);
}
int HiamlayanLib_Tavrel::parseRadioStatusInfoJsonData(const char *json)
{
    return pstRadioStatusInfo.keep(json, kPlayerStatus);
}

// ---- typed values ----

HiamlayanLib_Tavrel::PlayingTrack HiamlayanLib_Tavrel::playingTrack() const
{
    const void *record = pstStartPlayTrackInfo.of(kStartPlayTrack);
    // Filled by position, so the order must follow the fields of PlayingTrack.
    return {tavrel::recordText(record, kPlayTrackId),     tavrel::recordText(record, kPlayTrackTitle),
            tavrel::recordText(record, kPlayTrackTag),    tavrel::recordText(record, kPlayTrackIntro),
            tavrel::recordText(record, kPlayTrackCover),  tavrel::recordDecimal(record, kPlayTrackDuration)};
}

HiamlayanLib_Tavrel::PlayingStation HiamlayanLib_Tavrel::playingStation() const
{
    const void *record = pstCurrentRadioInfo.of(kCurrentRadio);
    // Also by position: name, programme, cover, which is not the order of the words in the record.
    return {tavrel::recordText(record, kPlayStationName), tavrel::recordText(record, kPlayStationProgramme),
            tavrel::recordText(record, kPlayStationCover)};
}

int HiamlayanLib_Tavrel::trackPosition() const
{
    return tavrel::recordDecimal(pstXMTrackProcess.of(kPlayProcess), kProgressPosition);
}

// Read as atof reads it, through strtod (which holds a number beyond a double at infinity).
double HiamlayanLib_Tavrel::trackPercentage() const
{
    // A missing text gives 0. strtod stops at the first character that is not part of a number, so
    // a text like "37.5%" reads as 37.5.
    const char *text = q51t_text(pstXMTrackProcess.of(kPlayProcess), kProgressPercentage);
    return text ? std::strtod(text, nullptr) : 0.0;
}

long HiamlayanLib_Tavrel::stationPosition() const
{
    // Read as a long, where trackPosition reads the same word of a track's progress as an int.
    return tavrel::recordDecimalLong(pstRadioProcessInfo.of(kPlayProcess), kProgressPosition);
}

int HiamlayanLib_Tavrel::trackPlayerState() const
{
    return tavrel::recordDecimal(pstTrackStatusInfo.of(kPlayerStatus), kPlayerState);
}

int HiamlayanLib_Tavrel::radioPlayerState() const
{
    return tavrel::recordDecimal(pstRadioStatusInfo.of(kPlayerStatus), kPlayerState);
}


int HiamlayanLib_Tavrel::itemCount(const tavrel::RecordKind &kind) const
{
    // Passes the kind along for the same reason as held(): the member may be shared. The result is
    // the bound given to q51t_item wherever an entry is picked by index.
    return (this->*memberOf(kind)).count(kind);
}

QString HiamlayanLib_Tavrel::firstTagName() const
{
    const void *record = held(kTags);
    // Steps from record to entries to entry 0, with the item count as the bound, so that the first
    // entry is looked for only among those the record has.
    return tavrel::recordText(q51t_item(q51t_items(record, kItemsWord), 0, kTagWords, itemCount(kTags)), kTagName);
}

int HiamlayanLib_Tavrel::albumsBrowseTotal() const
{
    return intWord(held(kAlbumsBrowse), kTotalWord);
}

int HiamlayanLib_Tavrel::firstTrackAlbumId() const
{
    const void *record = held(kAlbumsBrowse);
    return intWord(q51t_item(q51t_items(record, kPagedItemsWord), 0, kTrackWords, itemCount(kAlbumsBrowse)),
                   kTrackAlbumId);
}

int HiamlayanLib_Tavrel::getAlbumCurrentPage() const
{
    const void *record = held(kAlbumsBrowse);
    // Page 1 is the answer while no track page is held.
    return record ? intWord(record, kPageWord) : 1;
}

bool HiamlayanLib_Tavrel::Lib_NIF_XM_GetRankAlbum(int index, QByteArray &rankKey) const
{
    const void *rank = q51t_item(q51t_items(held(kRankList), kItemsWord), index, kRankWords, itemCount(kRankList));
    // Null when the rank list has no entry at this index; the caller then gets false and rankKey
    // keeps its old value.
    if (!rank)
        return false;
    // Makes a copy of its own, so the key outlives the record. A rank without a key text gives an
    // empty array and still returns true.
    rankKey = QByteArray(q51t_text(rank, kRankKey));
    return true;
}

bool HiamlayanLib_Tavrel::Lib_XM_IsRankAlbumContentExist() const
{
    // Both tests are needed: the entries must be there, and there must be at least one of them.
    return q51t_items(held(kRankAlbums), kPagedItemsWord) && itemCount(kRankAlbums) > 0;
}

// ---- builders ----

void HiamlayanLib_Tavrel::build(Model which)
{
    const CatalogueList &list = catalogueList(which);
    CListModel *model = m_models[list.model];
    // Stands before the record check so that a search without a usable answer still clears the old
    // rows. Whoever starts a new search has to bring the count to 0 first; with any other count
    // the page is added below the rows already there.
    if (list.fill == Fill::Results && this->*list.resultCount == 0)
        model->removeAll();
    const void *record = held(list.kind);
    if (!record)
        return;
    // With a stride of 0 every on-demand row reads the record itself, so all 50 rows show the same
    // text. The other lists step from entry to entry.
    const tavrel::ModelEntries entries =
        list.itemsWord == kHeadRows
            ? tavrel::ModelEntries{record, kOnDemandRows, 0}
            : tavrel::heldEntries(this->*memberOf(list.kind), list.kind, list.itemsWord, list.itemWords);
    // The page word is read only from the paged kinds that have one.
    const auto firstPage = [record] { return intWord(record, kPageWord) == 1; };
    tavrel::ModelFill fill = tavrel::ModelFill::Replace;
    switch (list.fill) {
    case Fill::Replace: break;
    // Going by the page word makes page 1 restart the list, while any later page is added each
    // time it is built.
    case Fill::FirstPage: fill = firstPage() ? tavrel::ModelFill::Replace : tavrel::ModelFill::Append; break;
    case Fill::NewTracks:
        // Emptying first brings the row count to 0, so the test below lets page 1 through whenever
        // it has tracks; an empty page 1 leaves an empty list.
        if (firstPage())
            model->removeAll();
        // With 20 rows shown and page 2 just parsed, 40 tracks are loaded and the page is
        // appended. A second build finds 40 rows against 40 loaded and adds nothing.
        if (iAlbumsBrowseLoadedNum <= model->rowCount())
            return;   // the page is shown already
        fill = tavrel::ModelFill::Append;
        break;
    case Fill::RemoveFlag:
        // The flag is only read here, never reset, so it is up to its owner to clear it before the
        // next page is to be appended.
        fill = bRemoveRankAlbumListView ? tavrel::ModelFill::Replace : tavrel::ModelFill::Append;
        break;
    case Fill::Results: fill = tavrel::ModelFill::Append; break;
    }
    tavrel::buildModel(model, entries, list.cells.first, list.cells.count, fill);
    // The count takes the service's total, not the rows built: a first page of 20 out of 57 stores
    // 57. Being non-zero, it makes the next build append; a total of 0 makes it clear the list
    // again.
    if (list.fill == Fill::Results)
        this->*list.resultCount = intWord(record, kTotalWord);
}

void HiamlayanLib_Tavrel::setOnDemandListModel() { build(OnDemandListModel); }
void HiamlayanLib_Tavrel::setCategoriesListModel() { build(CategoriesListModel); }
void HiamlayanLib_Tavrel::setTagListModel() { build(TagListModel); }
// Call once per parsed page: a repeated call for page 2 or later appends its rows again.
// setAlbumsBrowseList has the loaded count to prevent that.
void HiamlayanLib_Tavrel::setAlbumsList() { build(AlbumsListModel); }
void HiamlayanLib_Tavrel::setAlbumsBrowseList() { build(AlbumsBrowseListModel); }
void HiamlayanLib_Tavrel::setLiveProvinceListModel() { build(LiveProvinceListModel); }
void HiamlayanLib_Tavrel::setLiveCityListModel() { build(LiveCityListModel); }
void HiamlayanLib_Tavrel::setLiveRadioOfCityListModel() { build(LiveRadioOfCityListModel); }
void HiamlayanLib_Tavrel::setRankListModel() { build(RankListModel); }
void HiamlayanLib_Tavrel::setRankAlbumListModel() { build(RankAlbumListModel); }

// The rebuilding accessors.
namespace {

// Runs the builder before handing out the model, so the caller gets rows that match the record
// held at that moment.
CListModel *rebuilt(HiamlayanLib_Tavrel *lib, void (HiamlayanLib_Tavrel::*builder)(), Lib::Model model)
{
    (lib->*builder)();
    return lib->model(model);
}

} // namespace

// This and the five accessors below it build with Fill::Replace, so calling one twice in a row
// leaves the same rows.
CListModel *HiamlayanLib_Tavrel::onDemandListModel()
{
    return rebuilt(this, &HiamlayanLib_Tavrel::setOnDemandListModel, OnDemandListModel);
}
CListModel *HiamlayanLib_Tavrel::tagListModel() { return rebuilt(this, &HiamlayanLib_Tavrel::setTagListModel, TagListModel); }
CListModel *HiamlayanLib_Tavrel::liveProvinceListModel()
{
    return rebuilt(this, &HiamlayanLib_Tavrel::setLiveProvinceListModel, LiveProvinceListModel);
}
CListModel *HiamlayanLib_Tavrel::liveCityListModel()
{
    return rebuilt(this, &HiamlayanLib_Tavrel::setLiveCityListModel, LiveCityListModel);
}
CListModel *HiamlayanLib_Tavrel::liveRadioOfCityListModel()
{
    return rebuilt(this, &HiamlayanLib_Tavrel::setLiveRadioOfCityListModel, LiveRadioOfCityListModel);
}
CListModel *HiamlayanLib_Tavrel::rankListModel()
{
    return rebuilt(this, &HiamlayanLib_Tavrel::setRankListModel, RankListModel);
}

int HiamlayanLib_Tavrel::getRadioChannelcount() const
{
    return m_models[LiveRadioOfCityListModel]->rowCount();
}

// Clears the rows but not the held record, so the next build of this list brings the stations
// back.
void HiamlayanLib_Tavrel::RemoveRadioChannelListModel()
{
    m_models[LiveRadioOfCityListModel]->removeAll();
}

// ---- covers ----

QStringList HiamlayanLib_Tavrel::coverUrls(Model list) const
{
    QStringList urls;
    // The first test must come first: models after the track results have no row in the table. The
    // second also keeps out the on-demand list, whose kHeadRows is no word that heldEntries could
    // use.
    if (list > SearchTracksListModel || catalogueList(list).coverWord == kNoCover)
        return urls;
    const CatalogueList &l = catalogueList(list);
    // Reads the record, not the model, so the URLs are those of the page held now, even when the
    // model has gathered several pages.
    const tavrel::ModelEntries entries = tavrel::heldEntries(this->*memberOf(l.kind), l.kind, l.itemsWord, l.itemWords);
    const char *base = static_cast<const char *>(entries.first);
    for (int i = 0; i < entries.count; ++i)
        urls << tavrel::recordText(base + static_cast<long>(i) * entries.stride, l.coverWord);
    return urls;
}

// ---- search ----

int HiamlayanLib_Tavrel::searchAlbumsTotal() const { return intWord(held(kSearchAlbums), kTotalWord); }
int HiamlayanLib_Tavrel::searchTracksTotal() const { return intWord(held(kSearchTracks), kTotalWord); }

void HiamlayanLib_Tavrel::setSearchAlbumsListModel() { build(SearchAlbumsListModel); }
void HiamlayanLib_Tavrel::setSearchTracksListModel() { build(SearchTracksListModel); }

// Not a plain getter: while the result count is not 0, each call appends the held page to the
// model. Call it once per answer, and use getSearchAlbumsCount for the number of rows.
CListModel *HiamlayanLib_Tavrel::searchAlbumsListModel()
{
    return rebuilt(this, &HiamlayanLib_Tavrel::setSearchAlbumsListModel, SearchAlbumsListModel);
}
CListModel *HiamlayanLib_Tavrel::searchTracksListModel()
{
    return rebuilt(this, &HiamlayanLib_Tavrel::setSearchTracksListModel, SearchTracksListModel);
}

// Counts the rows gathered so far, whereas searchAlbumsTotal gives what the service reports: 20
// against 57 after the first page of the example in build.
int HiamlayanLib_Tavrel::getSearchAlbumsCount() const { return m_models[SearchAlbumsListModel]->rowCount(); }
int HiamlayanLib_Tavrel::getSearchTracksCount() const { return m_models[SearchTracksListModel]->rowCount(); }
// Leaves the result count alone, so the next build appends to the emptied model.
void HiamlayanLib_Tavrel::removeSearchAlbumsListModel() { m_models[SearchAlbumsListModel]->removeAll(); }
void HiamlayanLib_Tavrel::removeSearchTracksListModel() { m_models[SearchTracksListModel]->removeAll(); }

void HiamlayanLib_Tavrel::setPlaySearchTrackListModel()
{
    // Playback gets its own copy of the rows, so a later search can refill the result list while
    // the album of a playing track can still be looked up.
    tavrel::copyModelRows(m_models[PlayingSearchTracksListModel], m_models[SearchTracksListModel]);
}

namespace {

// Cells of a row of the playing list (the columns of the track results).
constexpr int kPlayingTrackId = 1, kPlayingAlbumId = 4, kPlayingAlbumTitle = 5;

// Cell `column` of the last row of `model` whose track id is `id`; empty without one.
QString lastTrackCell(const CListModel *model, const QString &id, int column)
{
    // Goes from the last row upwards, so of several rows with the same id the latest added wins.
    // Ids are compared as text and must be written the same way: "007" does not find "7".
    for (int row = model->rowCount() - 1; row >= 0; --row)
        if (tavrel::modelCell(model, row, kPlayingTrackId) == id)
            return tavrel::modelCell(model, row, column);
    return QString();
}

} // namespace

QString HiamlayanLib_Tavrel::searchSoundAlbum(const QString &id) const
{
    // Looks in the playing copy, not in the current results, so setPlaySearchTrackListModel has to
    // have run first; an unknown id gives an empty text.
    return lastTrackCell(m_models[PlayingSearchTracksListModel], id, kPlayingAlbumId);
}

QString HiamlayanLib_Tavrel::searchSoundAlbumTitle(const QString &id) const
{
    return lastTrackCell(m_models[PlayingSearchTracksListModel], id, kPlayingAlbumTitle);
}

CListModel *HiamlayanLib_Tavrel::searchKeywordListModel()
{
    // Filled anew at each call, so the model follows the keywords as they stand when it is asked
    // for.
    lstSearchKeyword.fillModel(m_models[SearchKeywordListModel]);
    return m_models[SearchKeywordListModel];
}

// ---- what the listening history reads of the album tracks ----

QString HiamlayanLib_Tavrel::albumsBrowseAlbumTitle() const
{
    // Besides an answer without tracks, this catches the total that setPlayType sets to 0.
    if (albumsBrowseTotal() == 0)
        return QString();
    const void *record = held(kAlbumsBrowse);
    return tavrel::recordText(q51t_item(q51t_items(record, kPagedItemsWord), 0, kTrackWords, itemCount(kAlbumsBrowse)),
                              kTrackAlbumTitle);
}

bool HiamlayanLib_Tavrel::albumsBrowseHoldsTrack(long long trackId) const
{
    // Only the page held now is searched; tracks of earlier pages are found in the model but not
    // here.
    const tavrel::ModelEntries tracks =
        tavrel::heldEntries(pstAlbumsBrowseInfo, kAlbumsBrowse, kPagedItemsWord, kTrackWords);
    const char *base = static_cast<const char *>(tracks.first);
    for (int i = 0; i < tracks.count; ++i)
        if (q51t_int(base + static_cast<long>(i) * tracks.stride, kTrackId) == trackId)
            return true;
    return false;
}

QString HiamlayanLib_Tavrel::playingTrackHistoryCover() const
{
    // Taken from word 9, while playingTrack() takes its cover from word 7, so the two covers may
    // differ.
    return tavrel::recordText(pstStartPlayTrackInfo.of(kStartPlayTrack), kPlayTrackHistoryCover);
}

int HiamlayanLib_Tavrel::playingStationId() const
{
    return intWord(pstCurrentRadioInfo.of(kCurrentRadio), kPlayStationId);
}

QString HiamlayanLib_Tavrel::playingStationHistoryCover() const
{
    return tavrel::recordText(pstCurrentRadioInfo.of(kCurrentRadio), kPlayStationHistoryCover);
}

// For type 2 only the total word of the held track page is overwritten; its entries stay. Until
// the next album-track answer albumsBrowseTotal() gives 0 and albumsBrowseAlbumTitle() is empty,
// while iAlbumsBrowseListTotalNum and the rows shown do not change.
void HiamlayanLib_Tavrel::setPlayType(int type)
{
    iPlayType = type;
    // A track saved before the next album-track answer finds no album title there.
    if (type == 2)
        pstAlbumsBrowseInfo.setInt(kAlbumsBrowse, kTotalWord, 0);
}
