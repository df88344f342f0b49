// Record kinds of the online music answers and notices: 21 song list (search results and the
// recommended list), 22 play notice, 23 player status, 25 play progress. Every result code is an
// integer; the words a kind does not name stay 0.
#include "Q51tSchema.h"

namespace {

using q51tsim::Field;
using q51tsim::Schema;
using q51tsim::WordType;

// ---- kind 21: a list of songs ----
// {"result": 0, "count": 2,
//  "songs": [{"id": "s1001", "album": "七里香", "artist": "周杰伦", "album_id": "a17",
//             "artist_id": "p3", "picture_small": "http://img/s1001_s.jpg",
//             "picture_large": "http://img/s1001_l.jpg", "cover": "http://img/cover1001.jpg",
//             "title": "七里香"}, ...]}
// The songs are the text's first array of objects: the phone is sent that array back to play
// one of its songs. Word 4 counts the songs built; "count" may lower it (see Q51tSchema.h).
const Field kSong[] = {
    {0, "id", WordType::Text, nullptr},
    {1, "album", WordType::Text, nullptr},
    {2, "artist", WordType::Text, nullptr},
    {3, "album_id", WordType::Text, nullptr},
    {4, "artist_id", WordType::Text, nullptr},
    {5, "picture_small", WordType::Text, nullptr},
    {6, "picture_large", WordType::Text, nullptr},
    {7, "cover", WordType::Text, nullptr},
    {8, "title", WordType::Text, nullptr},
};
const Schema kSongSchema = Q51T_SCHEMA(0, 9, kSong);

const Field kSongList[] = {
    {1, "result", WordType::Int, nullptr},
    {4, "count", WordType::Int, nullptr},
    {5, "songs", WordType::Items, &kSongSchema, 4},
};
const Schema kSongListSchema = Q51T_SCHEMA(21, 6, kSongList);

// ---- kind 22: a song started, or could not be played ----
// {"result": 0, "message": "playing", "index": 2, "duration": 245000}
// A failure notice carries a result other than 0 and says why in "message".
const Field kPlayItem[] = {
    {1, "result", WordType::Int, nullptr},
    {2, "message", WordType::Text, nullptr},
    {4, "index", WordType::Int, nullptr},
    {5, "duration", WordType::Int, nullptr},
};
const Schema kPlayItemSchema = Q51T_SCHEMA(22, 6, kPlayItem);

// ---- kind 23: the player's status ----
// {"result": 0, "status": 1}
// The status value is the phone's own; it is passed on as it stands.
const Field kStatus[] = {
    {1, "result", WordType::Int, nullptr},
    {3, "status", WordType::Int, nullptr},
};
const Schema kStatusSchema = Q51T_SCHEMA(23, 4, kStatus);

// ---- kind 25: the play position ----
// {"result": 0, "position": 30000}
// The position of the song playing, in milliseconds.
const Field kPlayProgress[] = {
    {1, "result", WordType::Int, nullptr},
    {3, "position", WordType::Int, nullptr},
};
const Schema kPlayProgressSchema = Q51T_SCHEMA(25, 4, kPlayProgress);

const Schema *const kMusicKinds[] = {
    &kSongListSchema, &kPlayItemSchema, &kStatusSchema, &kPlayProgressSchema,
};
const q51tsim::KindRegistrar kRegistrar(kMusicKinds);

} // namespace
