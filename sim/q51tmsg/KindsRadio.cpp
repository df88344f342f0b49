// Record kinds of the radio catalogue answers: 5 categories, 6 tags, 7 albums, 8 the tracks of
// an album, 9 live provinces, 10 live cities, 11 the live stations of a city, 12 rank lists,
// 13 the albums of a rank, 6002 the on-demand list; and of playback: 16 the live station
// playing, 17 play progress, 18 the track playing, 30 a player's state.
//
// Every answer opens with the same head: word 0 the answer's name ("answer"), word 1 its status
// code as text ("code", "0" on success), word 2 a message ("message"), and, for the lists, word 3
// the number of entries built ("count", which may only lower it; see Q51tSchema.h).
#include "Q51tSchema.h"

namespace {

using q51tsim::Field;
using q51tsim::Schema;
using q51tsim::WordType;

#define RADIO_HEAD                                   \
    {0, "answer", WordType::Text, nullptr},          \
    {1, "code", WordType::Text, nullptr},            \
    {2, "message", WordType::Text, nullptr},         \
    {3, "count", WordType::Int, nullptr}

// ---- kind 6002: the on-demand list ----
// {"answer": "on_demand", "code": "0", "message": "每日精选"}
// Three words: the head without a count.
const Field kOnDemand[] = {
    {0, "answer", WordType::Text, nullptr},
    {1, "code", WordType::Text, nullptr},
    {2, "message", WordType::Text, nullptr},
};
const Schema kOnDemandSchema = Q51T_SCHEMA(6002, 3, kOnDemand);

// ---- kind 5: categories ----
// {"answer": "categories", "code": "0", "count": 2,
//  "categories": [{"category_name": "有声书", "kind": "category", "order_num": 1,
//                  "cover_url_small": "http://img.radio/cat/book_small.png", "id": 3}, ...]}
const Field kCategory[] = {
    {0, "category_name", WordType::Text, nullptr},
    {1, "kind", WordType::Text, nullptr},
    {2, "order_num", WordType::Int, nullptr},
    {3, "cover_url_small", WordType::Text, nullptr},
    {4, "id", WordType::Int, nullptr},
};
const Schema kCategorySchema = Q51T_SCHEMA(0, 5, kCategory);

const Field kCategories[] = {
    RADIO_HEAD,
    {4, "categories", WordType::Items, &kCategorySchema, 3},
};
const Schema kCategoriesSchema = Q51T_SCHEMA(5, 5, kCategories);

// ---- kind 6: the tags of a category ----
// {"answer": "tags", "code": "0", "count": 2, "tags": [{"tag_name": "悬疑"}, {"tag_name": "历史"}]}
const Field kTag[] = {
    {0, "tag_name", WordType::Text, nullptr},
};
const Schema kTagSchema = Q51T_SCHEMA(0, 1, kTag);

const Field kTags[] = {
    RADIO_HEAD,
    {4, "tags", WordType::Items, &kTagSchema, 3},
};
const Schema kTagsSchema = Q51T_SCHEMA(6, 5, kTags);

// ---- kind 7: one page of the albums of a category and tag ----
// {"answer": "albums", "code": "0", "tag_name": "悬疑", "page": 1, "total": 45, "count": 20,
//  "albums": [{"id": 4012, "album_intro": "...", "album_tags": "悬疑,推理",
//              "cover_url_small": "http://img.radio/album/4012_small.jpg",
//              "cover_url_middle": "http://img.radio/album/4012_middle.jpg",
//              "include_track_count": "120", "album_title": "大侦探"}, ...]}
const Field kAlbum[] = {
    {0, "id", WordType::Int, nullptr},
    {1, "album_intro", WordType::Text, nullptr},
    {2, "album_tags", WordType::Text, nullptr},
    {3, "cover_url_small", WordType::Text, nullptr},
    {4, "cover_url_middle", WordType::Text, nullptr},
    {5, "include_track_count", WordType::Text, nullptr},
    {6, "album_title", WordType::Text, nullptr},
};
const Schema kAlbumSchema = Q51T_SCHEMA(0, 7, kAlbum);

const Field kAlbums[] = {
    RADIO_HEAD,
    {4, "tag_name", WordType::Text, nullptr},
    {5, "page", WordType::Int, nullptr},
    {6, "total", WordType::Int, nullptr},
    {7, "albums", WordType::Items, &kAlbumSchema, 3},
};
const Schema kAlbumsSchema = Q51T_SCHEMA(7, 8, kAlbums);

// ---- kind 8: one page of the tracks of an album ----
// {"answer": "album_browse", "code": "0", "album_id": 4012, "page": 1, "total": 120, "count": 20,
//  "tracks": [{"announcer": "...", "track_intro": "...",
//              "cover_url_small": "http://img.radio/track/9001_small.jpg", "duration": 1325,
//              "album_title": "大侦探", "track_tags": "...", "play_count": 3021,
//              "cover_url_large": "http://img.radio/track/9001_large.jpg", "album_id": 4012,
//              "id": 9001, "track_title": "第一集"}, ...]}
const Field kTrack[] = {
    {0, "announcer", WordType::Text, nullptr},
    {1, "track_intro", WordType::Text, nullptr},
    {2, "cover_url_small", WordType::Text, nullptr},
    {3, "duration", WordType::Int, nullptr},
    {4, "album_title", WordType::Text, nullptr},
    {5, "track_tags", WordType::Text, nullptr},
    {6, "play_count", WordType::Int, nullptr},
    {7, "cover_url_large", WordType::Text, nullptr},
    {8, "album_id", WordType::Int, nullptr},
    {9, "id", WordType::Int, nullptr},
    {10, "track_title", WordType::Text, nullptr},
};
const Schema kTrackSchema = Q51T_SCHEMA(0, 11, kTrack);

const Field kAlbumBrowse[] = {
    RADIO_HEAD,
    {4, "album_id", WordType::Int, nullptr},
    {5, "page", WordType::Int, nullptr},
    {6, "total", WordType::Int, nullptr},
    {7, "tracks", WordType::Items, &kTrackSchema, 3},
};
const Schema kAlbumBrowseSchema = Q51T_SCHEMA(8, 8, kAlbumBrowse);

// ---- kind 9: live-radio provinces ----
// {"answer": "live_provinces", "code": "0", "count": 2,
//  "provinces": [{"province_name": "辽宁", "province_code": 210000, "id": 21}, ...]}
const Field kProvince[] = {
    {0, "province_name", WordType::Text, nullptr},
    {1, "province_code", WordType::Int, nullptr},
    {2, "id", WordType::Int, nullptr},
};
const Schema kProvinceSchema = Q51T_SCHEMA(0, 3, kProvince);

const Field kProvinces[] = {
    RADIO_HEAD,
    {4, "provinces", WordType::Items, &kProvinceSchema, 3},
};
const Schema kProvincesSchema = Q51T_SCHEMA(9, 5, kProvinces);

// ---- kind 10: live-radio cities of a province ----
// {"answer": "live_cities", "code": "0", "count": 2,
//  "cities": [{"city_code": 2101, "city_name": "沈阳市", "province_code": 210000}, ...]}
const Field kCity[] = {
    {0, "city_code", WordType::Int, nullptr},
    {1, "city_name", WordType::Text, nullptr},
    {2, "province_code", WordType::Int, nullptr},
};
const Schema kCitySchema = Q51T_SCHEMA(0, 3, kCity);

const Field kCities[] = {
    RADIO_HEAD,
    {4, "cities", WordType::Items, &kCitySchema, 3},
};
const Schema kCitiesSchema = Q51T_SCHEMA(10, 5, kCities);

// ---- kind 11: one page of the live stations of a city ----
// {"answer": "live_radios", "code": "0", "city_code": 2101, "page": 1, "total": 12, "count": 2,
//  "radios": [{"program_name": "早间新闻", "cover_url_small": "http://img.radio/live/88_small.png",
//              "radio_desc": "新闻综合", "radio_name": "辽宁之声", "id": 88}, ...]}
const Field kRadio[] = {
    {0, "program_name", WordType::Text, nullptr},
    {1, "cover_url_small", WordType::Text, nullptr},
    {2, "radio_desc", WordType::Text, nullptr},
    {3, "radio_name", WordType::Text, nullptr},
    {4, "id", WordType::Int, nullptr},
};
const Schema kRadioSchema = Q51T_SCHEMA(0, 5, kRadio);

const Field kRadios[] = {
    RADIO_HEAD,
    {4, "city_code", WordType::Int, nullptr},
    {5, "page", WordType::Int, nullptr},
    {6, "total", WordType::Int, nullptr},
    {7, "radios", WordType::Items, &kRadioSchema, 3},
};
const Schema kRadiosSchema = Q51T_SCHEMA(11, 8, kRadios);

// ---- kind 12: rank lists ----
// {"answer": "ranks", "code": "0", "count": 2,
//  "ranks": [{"rank_title": "热播榜", "rank_sub_title": "...", "cover_url": "http://...",
//             "rank_type": 1, "period_title": "本周", "rank_period": 7, "rank_item_num": 100,
//             "rank_order_num": 1, "rank_key": "hot_albums", "content_type": "album",
//             "first_item_title": "...", "first_item_id": 4012, "updated_at": "2024-05-06",
//             "rank_list_id": 7}, ...]}
const Field kRank[] = {
    {0, "rank_title", WordType::Text, nullptr},
    {1, "rank_sub_title", WordType::Text, nullptr},
    {2, "cover_url", WordType::Text, nullptr},
    {3, "rank_type", WordType::Int, nullptr},
    {4, "period_title", WordType::Text, nullptr},
    {5, "rank_period", WordType::Int, nullptr},
    {6, "rank_item_num", WordType::Int, nullptr},
    {7, "rank_order_num", WordType::Int, nullptr},
    {8, "rank_key", WordType::Text, nullptr},
    {9, "content_type", WordType::Text, nullptr},
    {10, "first_item_title", WordType::Text, nullptr},
    {11, "first_item_id", WordType::Int, nullptr},
    {12, "updated_at", WordType::Text, nullptr},
    {13, "rank_list_id", WordType::Int, nullptr},
};
const Schema kRankSchema = Q51T_SCHEMA(0, 14, kRank);

const Field kRanks[] = {
    RADIO_HEAD,
    {4, "ranks", WordType::Items, &kRankSchema, 3},
};
const Schema kRanksSchema = Q51T_SCHEMA(12, 5, kRanks);

// ---- kind 13: one page of the albums of a rank ----
// {"answer": "rank_albums", "code": "0", "rank_key": "hot_albums", "page": 1, "total": 100,
//  "count": 20,
//  "albums": [{"album_intro": "...", "album_tags": "...", "album_title": "大侦探",
//              "cover_url_middle": "http://img.radio/album/4012_middle.jpg", "play_count": 88000,
//              "id": 4012}, ...]}
const Field kRankAlbum[] = {
    {0, "album_intro", WordType::Text, nullptr},
    {1, "album_tags", WordType::Text, nullptr},
    {2, "album_title", WordType::Text, nullptr},
    {3, "cover_url_middle", WordType::Text, nullptr},
    {4, "play_count", WordType::Int, nullptr},
    {5, "id", WordType::Int, nullptr},
};
const Schema kRankAlbumSchema = Q51T_SCHEMA(0, 6, kRankAlbum);

const Field kRankAlbums[] = {
    RADIO_HEAD,
    {4, "rank_key", WordType::Text, nullptr},
    {5, "page", WordType::Int, nullptr},
    {6, "total", WordType::Int, nullptr},
    {7, "albums", WordType::Items, &kRankAlbumSchema, 3},
};
const Schema kRankAlbumsSchema = Q51T_SCHEMA(13, 8, kRankAlbums);

// ---- playback: the head without a count (words 0 to 2), then the answer's own words ----
#define PLAY_HEAD                                    \
    {0, "answer", WordType::Text, nullptr},          \
    {1, "code", WordType::Text, nullptr},            \
    {2, "message", WordType::Text, nullptr}

// ---- kind 18: the track that started, or the track playing ----
// {"answer": "track_start", "code": "0", "message": "", "track_id": "9001",
//  "track_title": "第一集", "track_tags": "悬疑", "track_intro": "...",
//  "cover_url_small": "http://img.radio/track/9001_small.jpg", "album_id": "4012",
//  "cover_url_large": "http://img.radio/track/9001_large.jpg", "duration": "1325"}
// The id, the album id and the duration are decimal texts (a number is stored as its text).
const Field kStartPlayTrack[] = {
    PLAY_HEAD,
    {3, "track_id", WordType::Text, nullptr},
    {4, "track_title", WordType::Text, nullptr},
    {5, "track_tags", WordType::Text, nullptr},
    {6, "track_intro", WordType::Text, nullptr},
    {7, "cover_url_small", WordType::Text, nullptr},
    {8, "album_id", WordType::Text, nullptr},
    {9, "cover_url_large", WordType::Text, nullptr},
    {10, "duration", WordType::Text, nullptr},
};
const Schema kStartPlayTrackSchema = Q51T_SCHEMA(18, 11, kStartPlayTrack);

// ---- kind 16: the live station that started, or the station playing ----
// {"answer": "radio_start", "code": "0", "message": "", "radio_name": "辽宁之声",
//  "radio_desc": "新闻综合", "cover_url_small": "http://img.radio/live/88_small.png",
//  "cover_url_large": "http://img.radio/live/88_large.png", "province_code": 210000,
//  "city_code": 2101, "start_time": "07:00", "program_name": "早间新闻", "end_time": "09:00",
//  "announcer": "...", "id": 88}
const Field kCurrentRadio[] = {
    PLAY_HEAD,
    {3, "radio_name", WordType::Text, nullptr},
    {4, "radio_desc", WordType::Text, nullptr},
    {5, "cover_url_small", WordType::Text, nullptr},
    {6, "cover_url_large", WordType::Text, nullptr},
    {7, "province_code", WordType::Int, nullptr},
    {8, "city_code", WordType::Int, nullptr},
    {9, "start_time", WordType::Text, nullptr},
    {10, "end_time", WordType::Text, nullptr},
    {11, "program_name", WordType::Text, nullptr},
    {12, "announcer", WordType::Text, nullptr},
    {13, "play_count", WordType::Int, nullptr},
    {14, "id", WordType::Int, nullptr},
};
const Schema kCurrentRadioSchema = Q51T_SCHEMA(16, 15, kCurrentRadio);

// ---- kind 17: play progress of a track or of a live station ----
// {"answer": "progress", "code": "0", "message": "", "position": "61500", "percentage": "0.46",
//  "duration": "1325"}
// The position is in milliseconds; a live station's progress has no share played.
const Field kPlayProcess[] = {
    PLAY_HEAD,
    {3, "position", WordType::Text, nullptr},
    {4, "percentage", WordType::Text, nullptr},
    {5, "duration", WordType::Text, nullptr},
};
const Schema kPlayProcessSchema = Q51T_SCHEMA(17, 6, kPlayProcess);

// ---- kind 30: the state of a player ----
// {"answer": "player_state", "code": "0", "message": "", "state": "1"}
const Field kPlayerState[] = {
    PLAY_HEAD,
    {3, "state", WordType::Text, nullptr},
};
const Schema kPlayerStateSchema = Q51T_SCHEMA(30, 4, kPlayerState);

#undef PLAY_HEAD
#undef RADIO_HEAD

const Schema *const kRadioKinds[] = {
    &kCategoriesSchema, &kTagsSchema,  &kAlbumsSchema, &kAlbumBrowseSchema,  &kProvincesSchema,
    &kCitiesSchema,     &kRadiosSchema, &kRanksSchema, &kRankAlbumsSchema, &kOnDemandSchema,
    &kCurrentRadioSchema, &kPlayProcessSchema, &kStartPlayTrackSchema, &kPlayerStateSchema,
};
const q51tsim::KindRegistrar kRegistrar(kRadioKinds);

} // namespace
