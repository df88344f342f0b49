// Record kinds of the radio search answers: 14 the albums found for a keyword, 15 the single
// tracks found for it.
//
// Both open with the head of the radio lists (KindsRadio.cpp): word 0 the answer's name
// ("answer"), word 1 its status code as text ("code", "0" on success), word 2 a message
// ("message"), word 3 the number of entries built ("count", which may only lower it; see
// Q51tSchema.h); then word 4 the keyword searched, word 5 the page, word 6 the total number of
// results and word 7 the entries of the page.
#include "Q51tSchema.h"

namespace {

using q51tsim::Field;
using q51tsim::Schema;
using q51tsim::WordType;

#define SEARCH_HEAD(itemsKey, itemSchema)                  \
    {0, "answer", WordType::Text, nullptr},                \
    {1, "code", WordType::Text, nullptr},                  \
    {2, "message", WordType::Text, nullptr},               \
    {3, "count", WordType::Int, nullptr},                  \
    {4, "keyword", WordType::Text, nullptr},               \
    {5, "page", WordType::Int, nullptr},                   \
    {6, "total", WordType::Int, nullptr},                  \
    {7, itemsKey, WordType::Items, &itemSchema, 3}

// ---- kind 14: one page of the albums found ----
// {"answer": "search_albums", "code": "0", "message": "", "keyword": "三国", "page": 1,
//  "total": 45, "count": 20,
//  "albums": [{"album_intro": "...", "album_tags": "历史,评书", "album_title": "三国演义",
//              "cover_url_small": "http://img.radio/album/5001_small.jpg",
//              "cover_url_large": "http://img.radio/album/5001_large.jpg",
//              "cover_url_middle": "http://img.radio/album/5001_middle.jpg",
//              "include_track_count": "365", "id": 5001}, ...]}
const Field kFoundAlbum[] = {
    {0, "album_intro", WordType::Text, nullptr},
    {1, "album_tags", WordType::Text, nullptr},
    {2, "album_title", WordType::Text, nullptr},
    {3, "cover_url_small", WordType::Text, nullptr},
    {4, "cover_url_large", WordType::Text, nullptr},
    {5, "cover_url_middle", WordType::Text, nullptr},
    {6, "include_track_count", WordType::Text, nullptr},
    {7, "id", WordType::Int, nullptr},
};
const Schema kFoundAlbumSchema = Q51T_SCHEMA(0, 8, kFoundAlbum);

const Field kSearchAlbums[] = {
    SEARCH_HEAD("albums", kFoundAlbumSchema),
};
const Schema kSearchAlbumsSchema = Q51T_SCHEMA(14, 8, kSearchAlbums);

// ---- kind 15: one page of the single tracks found ----
// {"answer": "search_tracks", "code": "0", "message": "", "keyword": "三国", "page": 1,
//  "total": 60, "count": 20,
//  "tracks": [{"track_title": "第一回 宴桃园豪杰三结义", "track_tags": "评书",
//              "track_intro": "...", "duration": 1520,
//              "cover_url_small": "http://img.radio/track/7001_small.jpg",
//              "cover_url_middle": "http://img.radio/track/7001_middle.jpg", "play_count": 5200,
//              "id": 7001, "album_id": 5001, "album_title": "三国演义"}, ...]}
const Field kFoundTrack[] = {
    {0, "track_title", WordType::Text, nullptr},
    {1, "track_tags", WordType::Text, nullptr},
    {2, "track_intro", WordType::Text, nullptr},
    {3, "duration", WordType::Int, nullptr},
    {4, "cover_url_small", WordType::Text, nullptr},
    {5, "cover_url_middle", WordType::Text, nullptr},
    {6, "play_count", WordType::Int, nullptr},
    {7, "id", WordType::Int, nullptr},
    {8, "album_id", WordType::Int, nullptr},
    {9, "album_title", WordType::Text, nullptr},
};
const Schema kFoundTrackSchema = Q51T_SCHEMA(0, 10, kFoundTrack);

const Field kSearchTracks[] = {
    SEARCH_HEAD("tracks", kFoundTrackSchema),
};
const Schema kSearchTracksSchema = Q51T_SCHEMA(15, 8, kSearchTracks);

#undef SEARCH_HEAD

const Schema *const kRadioSearchKinds[] = {&kSearchAlbumsSchema, &kSearchTracksSchema};
const q51tsim::KindRegistrar kRegistrar(kRadioSearchKinds);

} // namespace
