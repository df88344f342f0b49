// The JSON message library: JSON texts into records of pointer-sized words, driven by the
// schema table of each kind, read back with the word accessors; and the registered tables.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "q51tmsg.h"
#include "Q51tSchema.h"

namespace {

using q51tsim::Field;
using q51tsim::Schema;
using q51tsim::WordType;

// A kind of this test's own, with items that hold items:
// {"result": "0", "total": 2, "title": "...", "flag": true, "album_count": 2,
//  "albums": [{"name": "...", "tracks": 12, "tags": [{"tag": "..."}, ...]}, ...]}
// Word 4 belongs to no field and stays empty. Word 6 counts the albums, word 3 of an album its
// tags.
const Field kTagFields[] = {
    {0, "tag", WordType::Text, nullptr},
};
const Schema kTag = Q51T_SCHEMA(0, 1, kTagFields);

const Field kAlbumFields[] = {
    {0, "name", WordType::Text, nullptr},
    {1, "tracks", WordType::Int, nullptr},
    {2, "tags", WordType::Items, &kTag, 3},
};
const Schema kAlbum = Q51T_SCHEMA(0, 4, kAlbumFields);

const Field kTestFields[] = {
    {0, "result", WordType::Text, nullptr},
    {1, "total", WordType::Int, nullptr},
    {2, "albums", WordType::Items, &kAlbum, 6},
    {3, "title", WordType::Text, nullptr},
    {5, "flag", WordType::Text, nullptr},
    {6, "album_count", WordType::Int, nullptr},
};
const int kTestKind = 9001;
const Schema kTestSchema = Q51T_SCHEMA(kTestKind, 7, kTestFields);
const q51tsim::Schema *const kTestKinds[] = {&kTestSchema};
const q51tsim::KindRegistrar kRegistrar(kTestKinds);

enum Word { Result = 0, Total = 1, Albums = 2, Title = 3, Unused = 4, Flag = 5, AlbumCount = 6 };
constexpr int kTagCount = 3;

// A parsed record of the test kind, released when the object goes.
struct Record {
    explicit Record(const char *json) : result(q51t_parse_json_msg(json, &record, kTestKind)) {}
    ~Record() { q51t_delete_json_msg(record); }
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    std::string text(int word) const
    {
        const char *t = q51t_text(record, word);
        return t ? t : "<null>";
    }

    void *record = nullptr;
    int result;
};

TEST(JsonRecordTest, ParsesTextsIntegersAndNestedItems)
{
    Record r(R"({"result": "0", "total": 2, "title": "北京 Music", "flag": "yes",
                 "albums": [{"name": "第一", "tracks": 12, "tags": [{"tag": "pop"}, {"tag": "rock"}]},
                            {"name": "second", "tracks": 0}],
                 "ignored": [1, 2, 3]})");
    ASSERT_EQ(r.result, 0);
    ASSERT_NE(r.record, nullptr);
    EXPECT_EQ(r.text(Result), "0");
    EXPECT_EQ(q51t_int(r.record, Total), 2);
    EXPECT_EQ(r.text(Title), "北京 Music");
    EXPECT_EQ(r.text(Flag), "yes");
    EXPECT_EQ(q51t_int(r.record, Unused), 0);

    const q51t_word_t *albums = q51t_items(r.record, Albums);
    ASSERT_EQ(q51t_int(r.record, AlbumCount), 2);
    const void *first = q51t_item(albums, 0, kAlbum.words, 2);
    const void *second = q51t_item(albums, 1, kAlbum.words, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(q51t_text(first, 0), "第一");
    EXPECT_EQ(q51t_int(first, 1), 12);
    EXPECT_STREQ(q51t_text(second, 0), "second");
    EXPECT_EQ(q51t_items(second, 2), nullptr);   // no "tags" in the second album
    EXPECT_EQ(q51t_int(second, kTagCount), 0);

    const q51t_word_t *tags = q51t_items(first, 2);
    ASSERT_EQ(q51t_int(first, kTagCount), 2);
    EXPECT_STREQ(q51t_text(q51t_item(tags, 0, kTag.words, 2), 0), "pop");
    EXPECT_STREQ(q51t_text(q51t_item(tags, 1, kTag.words, 2), 0), "rock");
}

// One value under a Text key and under an Int key, and what each word then holds.
struct ValueCase {
    const char *name;
    const char *value;   // JSON text of the value; null: the key is missing
    const char *text;    // the Text word, "<null>" for a null word
    intptr_t integer;    // the Int word
};

void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.name; }

const ValueCase kValueCases[] = {
    {"String", R"("abc")", "abc", 0},
    {"NumericString", R"("42")", "42", 42},
    {"NegativeNumericString", R"("-7")", "-7", -7},
    {"StringWithTrailingText", R"("12km")", "12km", 12},
    {"Integer", "12", "12", 12},
    {"NegativeInteger", "-5", "-5", -5},
    {"Zero", "0", "0", 0},
    {"Fraction", "1.5", "1.5", 1},
    {"LargeUnsigned", "18446744073709551615", "18446744073709551615", 0},
    {"HugeFraction", "1e300", "1e+300", 0},
    {"NegativeHugeFraction", "-1e300", "-1e+300", 0},
    {"True", "true", "1", 1},
    {"False", "false", "0", 0},
    {"Null", "null", "<null>", 0},
    {"Missing", nullptr, "<null>", 0},
    {"Object", R"({"a": 1})", "<null>", 0},
    {"Array", "[1]", "<null>", 0},
    {"EmptyString", R"("")", "", 0},
    {"EscapedText", R"("a\"b\u00e9")", "a\"b\xc3\xa9", 0},
};

class ValueTest : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(ValueTest, TextAndIntWordsFollowTheValue)
{
    const ValueCase &c = GetParam();
    const std::string json = c.value ? std::string(R"({"title": )") + c.value + R"(, "total": )" + c.value + "}"
                                     : std::string("{}");
    Record r(json.c_str());
    ASSERT_EQ(r.result, 0) << json;
    EXPECT_EQ(r.text(Title), c.text);
    EXPECT_EQ(q51t_int(r.record, Total), c.integer);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTest, ::testing::ValuesIn(kValueCases),
                         [](const ::testing::TestParamInfo<ValueCase> &info) { return std::string(info.param.name); });

TEST(JsonRecordTest, MissingKeysGiveEmptyWords)
{
    Record r("{}");
    ASSERT_EQ(r.result, 0);
    for (int w = 0; w < kTestSchema.words; ++w)
        EXPECT_EQ(q51t_int(r.record, w), 0) << "word " << w;
    EXPECT_EQ(q51t_items(r.record, Albums), nullptr);
    EXPECT_EQ(q51t_int(r.record, AlbumCount), 0);
}

TEST(JsonRecordTest, ItemArraysHoldWhatTheyHaveAndNothingOutside)
{
    // An empty list is a list of 0 items, not a missing one.
    Record empty(R"({"albums": []})");
    ASSERT_EQ(empty.result, 0);
    EXPECT_NE(q51t_items(empty.record, Albums), nullptr);
    EXPECT_EQ(q51t_int(empty.record, AlbumCount), 0);
    EXPECT_EQ(q51t_item(q51t_items(empty.record, Albums), 0, kAlbum.words, 0), nullptr);

    // A list that is not an array is missing; an entry that is not an object is an empty item.
    // A missing list has no entries, whatever count the text gives.
    Record notArray(R"({"albums": {"name": "x"}, "album_count": 2})");
    ASSERT_EQ(notArray.result, 0);
    EXPECT_EQ(q51t_items(notArray.record, Albums), nullptr);
    EXPECT_EQ(q51t_int(notArray.record, AlbumCount), 0);
    Record noList(R"({"album_count": 4})");
    ASSERT_EQ(noList.result, 0);
    EXPECT_EQ(q51t_items(noList.record, Albums), nullptr);
    EXPECT_EQ(q51t_int(noList.record, AlbumCount), 0);

    // The count word counts the entries built, whatever other number the text holds.
    Record mixed(R"({"total": 9, "albums": [{"name": "a"}, 5, "b", null, {"name": "e"}]})");
    ASSERT_EQ(mixed.result, 0);
    const q51t_word_t *albums = q51t_items(mixed.record, Albums);
    const intptr_t count = q51t_int(mixed.record, AlbumCount);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(q51t_int(mixed.record, Total), 9);
    EXPECT_STREQ(q51t_text(q51t_item(albums, 0, kAlbum.words, count), 0), "a");
    for (int i = 1; i <= 3; ++i) {
        const void *item = q51t_item(albums, i, kAlbum.words, count);
        ASSERT_NE(item, nullptr);
        for (int w = 0; w < kAlbum.words; ++w)
            EXPECT_EQ(q51t_int(item, w), 0) << "item " << i << " word " << w;
    }
    EXPECT_STREQ(q51t_text(q51t_item(albums, 4, kAlbum.words, count), 0), "e");
    for (int outside : {-1, 5, 9, 1 << 30})
        EXPECT_EQ(q51t_item(albums, outside, kAlbum.words, count), nullptr) << outside;
}

// A count the text gives for a list may only lower the entries built; the count word always
// matches what was built.
TEST(JsonRecordTest, CountWordMatchesTheEntriesBuilt)
{
    struct Case {
        const char *count;   // "album_count" as JSON, or null for none
        int built;
    };
    const Case cases[] = {{nullptr, 3}, {"2", 2}, {"0", 0}, {"-4", 0}, {"7", 3}, {"\"1\"", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count ? c.count : "no count");
        std::string json = R"({"albums": [{"name": "a"}, {"name": "b"}, {"name": "c"}])";
        if (c.count)
            json += std::string(R"(, "album_count": )") + c.count;
        json += "}";
        Record r(json.c_str());
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(q51t_int(r.record, AlbumCount), c.built);
        const q51t_word_t *albums = q51t_items(r.record, Albums);
        for (int i = 0; i < c.built; ++i)
            EXPECT_STREQ(q51t_text(q51t_item(albums, i, kAlbum.words, c.built), 0), std::string(1, char('a' + i)).c_str());
    }
}

TEST(JsonRecordTest, AccessorsAcceptNull)
{
    EXPECT_EQ(q51t_text(nullptr, 3), nullptr);
    EXPECT_EQ(q51t_int(nullptr, 3), 0);
    EXPECT_EQ(q51t_items(nullptr, 3), nullptr);
    EXPECT_EQ(q51t_item(nullptr, 0, 3, 5), nullptr);
    q51t_delete_json_msg(nullptr);
}

// ---- failures: a non-zero result, nothing stored ----

struct FailureCase {
    const char *name;
    const char *json;
    int kind;
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

const FailureCase kFailureCases[] = {
    {"InvalidJson", R"({"result": "0")", kTestKind},
    {"TrailingGarbage", R"({"result": "0"} x)", kTestKind},
    {"EmptyText", "", kTestKind},
    {"ArrayRoot", R"([{"result": "0"}])", kTestKind},
    {"StringRoot", R"("result")", kTestKind},
    {"NumberRoot", "0", kTestKind},
    {"NullRoot", "null", kTestKind},
    {"InvalidUtf8", "{\"title\": \"\xff\xfe\"}", kTestKind},
    {"UnknownKind", R"({"result": "0"})", 424242},
    {"KindZero", R"({"result": "0"})", 0},
    {"NullText", nullptr, kTestKind},
};

class FailureTest : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(FailureTest, FailsAndStoresNothing)
{
    const FailureCase &c = GetParam();
    int marker = 0;
    void *record = &marker;
    EXPECT_NE(q51t_parse_json_msg(c.json, &record, c.kind), 0);
    EXPECT_EQ(record, &marker);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST(JsonRecordTest, NullRecordPointerFails)
{
    EXPECT_NE(q51t_parse_json_msg(R"({"result": "0"})", nullptr, kTestKind), 0);
}

// Every text, item array and nested array is released with its record; with leak detection
// on, the sanitizer build reports anything left behind.
TEST(JsonRecordTest, DeleteReleasesEverything)
{
    std::string json = R"({"result": "0", "title": "t", "flag": false, "albums": [)";
    for (int i = 0; i < 50; ++i) {
        json += (i ? "," : "");
        json += R"({"name": "album )" + std::to_string(i) + R"(", "tracks": "3", "tags": [{"tag": "a"}, {"tag": 1}, {}]})";
    }
    json += "]}";
    for (int round = 0; round < 20; ++round) {
        void *record = nullptr;
        ASSERT_EQ(q51t_parse_json_msg(json.c_str(), &record, kTestKind), 0);
        ASSERT_EQ(q51t_int(record, AlbumCount), 50);
        q51t_delete_json_msg(record);
    }
}

// ---- the reader against nlohmann-json's document ----

// The field of `schema` on word `w`, and the list whose count word `w` is (either may be null).
const Field *fieldOnWord(const Schema &schema, int w, const Field **countedList)
{
    const Field *field = nullptr;
    *countedList = nullptr;
    for (int f = 0; f < schema.fieldCount; ++f) {
        if (schema.fields[f].word == w)
            field = &schema.fields[f];
        if (schema.fields[f].type == WordType::Items && schema.fields[f].countWord == w)
            *countedList = &schema.fields[f];
    }
    return field;
}

// A number the pointer-sized word cannot hold (32 bits on the head unit) is 0.
long long expectedInt(const nlohmann::json &v)
{
    if (v.is_number_unsigned())
        return v.get<unsigned long long>() <= INTPTR_MAX ? static_cast<long long>(v.get<unsigned long long>()) : 0;
    if (v.is_number_integer()) {
        const long long i = v.get<long long>();
        return i >= INTPTR_MIN && i <= INTPTR_MAX ? i : 0;
    }
    if (v.is_number()) {
        const double d = v.get<double>();
        return d > static_cast<double>(INTPTR_MIN) - 1.0 && d < static_cast<double>(INTPTR_MAX) ? static_cast<long long>(d) : 0;
    }
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_string())
        return std::atoi(v.get<std::string>().c_str());
    return 0;
}

// The entries a list field keeps of `object`: the array's, lowered to a count the text gives.
std::size_t expectedEntries(const nlohmann::json &object, const Schema &schema, const Field &list)
{
    if (!object.is_object() || !object.contains(list.key) || !object.at(list.key).is_array())
        return 0;
    std::size_t n = object.at(list.key).size();
    for (int f = 0; f < schema.fieldCount; ++f) {
        const Field &c = schema.fields[f];
        if (c.type == WordType::Int && c.word == list.countWord && object.contains(c.key)) {
            const long long given = expectedInt(object.at(c.key));
            n = given < 0 ? 0 : std::min<std::size_t>(n, static_cast<std::size_t>(given));
        }
    }
    return n;
}

// What a record of `schema` must hold for a JSON value, read from nlohmann-json's document of
// the text: every word in order, "-" for a word of no field, "#n" for a count word.
std::string expectedWords(const nlohmann::json &object, const Schema &schema)
{
    std::string out = "{";
    for (int w = 0; w < schema.words; ++w) {
        const Field *list = nullptr;
        const Field *field = fieldOnWord(schema, w, &list);
        out += w ? " " : "";
        if (list) {
            out += "#" + std::to_string(expectedEntries(object, schema, *list));
            continue;
        }
        if (!field) {
            out += "-";
            continue;
        }
        const bool present = object.is_object() && object.contains(field->key);
        const nlohmann::json v = present ? object.at(field->key) : nlohmann::json();
        switch (field->type) {
        case WordType::Text:
            if (!present)
                out += "<null>";
            else if (v.is_string())   // read as C text, up to a NUL it may hold
                out += "'" + std::string(v.get<std::string>().c_str()) + "'";
            else if (v.is_boolean())
                out += v.get<bool>() ? "'1'" : "'0'";
            else if (v.is_number_unsigned())
                out += "'" + std::to_string(v.get<unsigned long long>()) + "'";
            else if (v.is_number_integer())
                out += "'" + std::to_string(v.get<long long>()) + "'";
            else if (v.is_number())
                out += "'" + v.dump() + "'";
            else
                out += "<null>";
            break;
        case WordType::Int: out += std::to_string(present ? expectedInt(v) : 0); break;
        case WordType::Items: {
            if (!present || !v.is_array()) {
                out += "<null>";
                break;
            }
            out += "[";
            const std::size_t n = expectedEntries(object, schema, *field);
            for (std::size_t i = 0; i < n; ++i)
                out += expectedWords(v[i], *field->items);
            out += "]";
            break;
        }
        case WordType::Entry:
            if (!present || (v.is_array() && v.empty()))
                out += "<null>";
            else
                out += "(" + expectedWords(v.is_array() ? v[0] : v, *field->items) + ")";
            break;
        }
    }
    return out + "}";
}

// What the words of a record of `schema` hold, written as expectedWords() writes them.
std::string recordWords(const void *record, const Schema &schema)
{
    std::string out = "{";
    for (int w = 0; w < schema.words; ++w) {
        const Field *list = nullptr;
        const Field *field = fieldOnWord(schema, w, &list);
        out += w ? " " : "";
        if (list) {
            out += "#" + std::to_string(q51t_int(record, w));
            continue;
        }
        if (!field) {
            out += q51t_int(record, w) == 0 ? "-" : "<set>";
            continue;
        }
        switch (field->type) {
        case WordType::Text: {
            const char *t = q51t_text(record, w);
            out += t ? "'" + std::string(t) + "'" : "<null>";
            break;
        }
        case WordType::Int: out += std::to_string(q51t_int(record, w)); break;
        case WordType::Items: {
            const q51t_word_t *items = q51t_items(record, w);
            if (!items) {
                out += "<null>";
                break;
            }
            out += "[";
            const intptr_t count = q51t_int(record, field->countWord);
            for (intptr_t i = 0; i < count; ++i)
                out += recordWords(q51t_item(items, static_cast<int>(i), field->items->words, count), *field->items);
            out += "]";
            break;
        }
        case WordType::Entry: {
            const q51t_word_t *entry = q51t_items(record, w);
            out += entry ? "(" + recordWords(entry, *field->items) + ")" : "<null>";
            break;
        }
        }
    }
    return out + "}";
}

// A second kind for the edges: a counted list whose count comes before or after it, a list
// without count key, and a single entry.
const Field kEdgeFields[] = {
    {0, "title", WordType::Text, nullptr},
    {1, "n", WordType::Int, nullptr},
    {2, "list", WordType::Items, &kAlbum, 1},
    {3, "first", WordType::Entry, &kTag},
    {4, "free", WordType::Items, &kTag, 5},
};
const int kEdgeKind = 9002;
const Schema kEdgeSchema = Q51T_SCHEMA(kEdgeKind, 6, kEdgeFields);
const q51tsim::Schema *const kEdgeKinds[] = {&kEdgeSchema};
const q51tsim::KindRegistrar kEdgeRegistrar(kEdgeKinds);

// Texts at the edges of JSON: each is read by the stand-in and by nlohmann-json, and the
// record holds what the document holds, or both refuse the text.
const char *const kEdgeTexts[] = {
    // keys given twice: the last value counts, whatever it is
    R"({"title": "a", "title": "b"})",
    R"({"title": "a", "title": null})",
    R"({"albums": [{"name": "x"}], "albums": null, "total": 1, "total": "7"})",
    R"({"albums": [{"name": "x", "name": "y", "tags": [{"tag": 1}], "tags": [{"tag": 2}, {"tag": 3}]}]})",
    // escapes and UTF-8
    R"({"title": "\u00e9\ud83d\ude00\n\t\/\\\"\b\f\r"})",
    R"({"title": "ab\u0000cd"})",
    R"({"title": "\ud800"})",
    R"({"title": "\udc00"})",
    R"({"title": "\ud800\u0041"})",
    R"({"title": "\x"})",
    R"({"title": "\u12G4"})",
    "{\"title\": \"\xf0\x9f\x98\x80 \xe4\xb8\xad \xc3\xa9\"}",
    "{\"title\": \"\xc0\xaf\"}",
    "{\"title\": \"\xed\xa0\x80\"}",
    "{\"title\": \"\xf4\x90\x80\x80\"}",
    "{\"title\": \"\xe4\xb8\"}",
    "{\"title\": \"a\x01\"}",
    "{\"title\": \"a\tb\"}",
    "{\"ti\\u0074le\": \"escaped key\"}",
    // numbers
    R"({"title": 0, "total": -0})",
    R"({"title": -0, "total": 0})",
    R"({"title": 01})",
    R"({"title": 1.})",
    R"({"title": .5})",
    R"({"title": 1e5, "total": 1E+2})",
    R"({"title": -1e-2, "total": -1.9})",
    R"({"title": 2.50, "total": 1.9})",
    R"({"title": 1e999, "total": 1e999})",
    R"({"title": -1e999, "total": -1e999})",
    R"({"title": 1e-999, "total": 1e-999})",
    R"({"title": 18446744073709551616, "total": 18446744073709551615})",
    R"({"title": -9223372036854775809, "total": -9223372036854775808})",
    R"({"title": 9223372036854775807, "total": 9223372036854775808})",
    R"({"title": 123456789012345678901234567890, "total": 0.1})",
    R"({"title": -, "total": 1})",
    R"({"title": +1})",
    R"({"title": 1.5e})",
    R"({"title": 1e+})",
    R"({"total": "  42", "title": "x"})",
    R"({"total": "abc"})",
    // literals and structure
    R"({"title": tru})",
    R"({"title": nul})",
    R"({"title": truex})",
    R"({"title": true, "flag": false})",
    " \t\r\n{\"title\": \"x\"} \n",
    "{\"title\": \"x\"}\f",
    "\xef\xbb\xbf{\"title\": \"bom\"}",
    "\xef\xbb{\"title\": \"bom\"}",
    "\xef\xbb\xbf \xef\xbb\xbf{}",
    "{}",
    "{} {}",
    R"({"other": [[[{"a": [1, {"b": null}]}]]], "title": "after"})",
    R"({"other": [1, 2}, "title": "x"})",
    R"({"other": {"a": ]}, "title": "x"})",
    R"({"title": "x",})",
    R"({"other": [1,], "title": "x"})",
    R"({"title" "x"})",
    R"({"title": "x" "flag": "y"})",
    R"({title: "x"})",
    R"({'title': 'x'})",
    R"({"other": {"k": 1, "k2": [true, false, null, "s", -1.5e3, {}]}, "flag": "y"})",
    R"({"other": {"k" 1}})",
    R"({"other": {"k": 1,}})",
    R"({"other": {,}})",
    R"({"title": {"a": 1}, "flag": [1, 2], "albums": "x", "total": {}})",
    R"({"albums": [{"name": "a", "tags": [{"tag": 1}, {"tag": true}, {"tag": [1]}, 7]}, [], "x", 3,
                   {"tracks": "12abc"}, {"tracks": 2.7, "tags": {}}]})",
    R"({"albums": [{"name": "a"} {"name": "b"}]})",
    R"({"albums": [{"name": "a"},]})",
    R"({"albums": [)",
    R"({"title": "unterminated)",
    // counts and single entries
    R"({"album_count": 1, "albums": [{"name": "a"}, {"name": "b"}]})",
    R"({"albums": [{"name": "a"}, {"name": "b"}, {"name": "c"}], "album_count": 2})",
    R"({"albums": [{"name": "a"}], "album_count": 5})",
    R"({"albums": [{"name": "a"}], "album_count": -1})",
    R"({"albums": [{"name": "a"}], "album_count": null})",
    R"({"albums": [{"name": "a"}], "album_count": "1x"})",
    R"({"album_count": 3})",
    R"({"albums": "x", "album_count": 3})",
    R"({"albums": [{"name": "a", "tags": [{"tag": "x"}, {"tag": "y"}]}], "albums": [{"name": "b"}], "album_count": 1})",
    R"({"n": 1, "list": [{"name": "a", "tags": [{"tag": "t"}]}, {"name": "b"}], "first": {"tag": "f"},
        "free": [{"tag": 1}, {"tag": 2}]})",
    R"({"list": [{"name": "a"}, {"name": "b"}], "n": 0, "first": [{"tag": "f"}, {"tag": "g"}]})",
    R"({"first": [], "free": []})",
    R"({"first": [5, {"tag": "g"}], "n": 2})",
    R"({"first": "text", "title": "t"})",
    R"({"first": null})",
    R"({"first": {"tag": "a"}, "first": [{"tag": "b"}]})",
    R"({"first": [{"tag": "a"}, ], "title": "t"})",
    R"({"first": [{"tag": "a"} {"tag": "b"}]})",
    R"({"list": [{"name": "a", "tags": [{"tag": "t"}, 7]}, {"name": "b", "tags": [)",
    R"({"first": {"tag": "a", "tag": }})",
    "{\"title\": \"x\"",
};

TEST(JsonRecordTest, ReadsEveryTextAsNlohmannJsonsDocumentHoldsIt)
{
    std::vector<std::string> texts(std::begin(kEdgeTexts), std::end(kEdgeTexts));
    // Item arrays that grow well past their first block, and deep nesting under an unknown key.
    std::string many = R"({"albums": [)";
    for (int i = 0; i < 100; ++i)
        many += (i ? ", " : "") + std::string(R"({"name": "n)") + std::to_string(i) + R"(", "tracks": )" +
                std::to_string(i) + R"(, "tags": [{"tag": "t"}]})";
    texts.push_back(many + "]}");
    texts.push_back(R"({"other": )" + std::string(2000, '[') + std::string(2000, ']') + R"(, "title": "deep"})");
    texts.push_back(R"({"other": )" + std::string(2000, '[') + std::string(1999, ']') + "}");

    for (const std::string &text : texts) {
        SCOPED_TRACE(text.size() < 300 ? text : text.substr(0, 300) + "...");
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        for (const Schema *schema : {&kTestSchema, &kEdgeSchema}) {
            void *record = nullptr;
            const int result = q51t_parse_json_msg(text.c_str(), &record, schema->kind);
            if (!document.is_object()) {
                EXPECT_NE(result, 0);
                EXPECT_EQ(record, nullptr);
                continue;
            }
            ASSERT_EQ(result, 0);
            EXPECT_EQ(recordWords(record, *schema), expectedWords(document, *schema)) << "kind " << schema->kind;
            q51t_delete_json_msg(record);
        }
    }
}

// ---- the registered tables ----

// Problems of one schema and the item schemas below it: a word outside the record, two fields
// on one word (the second would leak the first's memory), an item list without item schema.
void checkSchema(const Schema &schema, const std::string &where, std::vector<std::string> &problems)
{
    if (schema.words <= 0)
        problems.push_back(where + ": no words");
    if (!schema.fields && schema.fieldCount > 0)
        problems.push_back(where + ": no field table");
    std::set<int> used;
    for (int f = 0; f < schema.fieldCount && schema.fields; ++f) {
        const Field &field = schema.fields[f];
        const std::string name = where + "." + (field.key ? field.key : "<no key>");
        if (!field.key)
            problems.push_back(name + ": no key");
        if (field.word < 0 || field.word >= schema.words)
            problems.push_back(name + ": word " + std::to_string(field.word) + " outside " +
                               std::to_string(schema.words) + " words");
        if (!used.insert(field.word).second)
            problems.push_back(name + ": word " + std::to_string(field.word) + " used twice");
        if (field.type == WordType::Items && (field.countWord < 0 || field.countWord >= schema.words ||
                                              field.countWord == field.word))
            problems.push_back(name + ": item list without a count word of its own");
        if (field.type == WordType::Items || field.type == WordType::Entry) {
            if (!field.items)
                problems.push_back(name + ": item list without item schema");
            else if (field.items == &schema)
                problems.push_back(name + ": items of their own kind");
            else
                checkSchema(*field.items, name, problems);
        } else if (field.items) {
            problems.push_back(name + ": item schema on a word that is no item list");
        }
    }
}

TEST(JsonRecordTest, EveryRegisteredKindKeepsItsFieldsInsideItsWords)
{
    const std::vector<const Schema *> kinds = q51tsim::registeredKinds();
    bool sawTestKind = false;
    int previous = 0;
    std::vector<std::string> problems;
    for (const Schema *kind : kinds) {
        ASSERT_NE(kind, nullptr);
        const std::string where = "kind " + std::to_string(kind->kind);
        if (kind->kind <= 0)
            problems.push_back(where + ": not a kind number");
        if (kind->kind <= previous && kind != kinds.front())
            problems.push_back(where + ": out of order");
        previous = kind->kind;
        sawTestKind = sawTestKind || kind == &kTestSchema;
        checkSchema(*kind, where, problems);
    }
    EXPECT_TRUE(sawTestKind);
    EXPECT_EQ(problems, std::vector<std::string>());

    // The check itself finds a field beyond the words, a word used twice and a list without a
    // count word.
    const Field bad[] = {{0, "a", WordType::Text, nullptr}, {0, "b", WordType::Int, nullptr},
                         {2, "c", WordType::Items, &kTag}, {3, "d", WordType::Text, nullptr}};
    const Schema badSchema = Q51T_SCHEMA(1, 3, bad);
    std::vector<std::string> found;
    checkSchema(badSchema, "bad", found);
    EXPECT_EQ(found, (std::vector<std::string>{"bad.b: word 0 used twice",
                                               "bad.c: item list without a count word of its own",
                                               "bad.d: word 3 outside 3 words"}));
}

} // namespace
