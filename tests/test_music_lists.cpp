// The music library on its own, without a controller (so that every test gets a library as a
// start makes it): the compact list text the phone is sent back, and a further page that is
// the first search answer a run takes in.
#include <gtest/gtest.h>

#include <string>

#include "core/ParsedRecords.h"
#include "MusicTestSupport.h"
#include "music/BaiduMusicLib_Tavrel.h"

namespace {

using musictest::compactTitles;
using musictest::songList;
using musictest::titlesOf;

TEST(MusicListText, CompactListTextIsTheFirstArrayOfSongsWithoutBlanks)
{
    struct Case {
        const char *name;
        const char *json;
        const char *text;
    };
    const Case cases[] = {
        {"blanks go, also inside values", "{\"result\": 0,\r\n\t\"songs\": [ {\"title\": \"a b\"}, {\"title\": \"c\"} ] }",
         R"([{"title":"ab"},{"title":"c"}])"},
        {"the first array of objects", R"({"x":[{"a":1}],"songs":[{"b":2}]})", R"([{"a":1}])"},
        {"no array of objects: the whole text", R"({"result":0,"songs":[]})", R"({"result":0,"songs":[]})"},
        {"an array at the very start: the whole text", R"([{"a":1}] )", R"([{"a":1}])"},
        {"its end before its start: the whole text", R"({"n":"}]","s":[{"a":1}]})", R"({"n":"}]","s":[{"a":1}]})"},
        {"an array never closed: the whole text", R"({"s":[{"a":1})", R"({"s":[{"a":1})"},
        {"UTF-8 kept", "{\"s\":[{\"t\":\"七里 香\"}]}", "[{\"t\":\"七里香\"}]"},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BaiduMusicLib_Tavrel::compactListText(c.json), QString::fromUtf8(c.text));
    }
}

// Before any first page the list text holds no array: a further page starts one, so that the
// phone is never sent a text that begins with ",".
TEST(MusicListText, AFurtherPageAsTheFirstAnswerStartsTheArray)
{
    tavreltest::TempRoot root;
    BaiduMusicLib_Tavrel *lib = BaiduMusicLib_Tavrel::instance();
    ASSERT_TRUE(lib->searchMusicList().isEmpty());
    for (int page = 0; page < 2; ++page) {
        const std::string json = songList(1 + page * 3, 3);
        ASSERT_TRUE(BaiduMusicLib_Tavrel::searchMusicRecord().parse(json.c_str(), BaiduMusicLib_Tavrel::kSongList));
        lib->takeSearchAnswer(QByteArray::fromStdString(json), BaiduMusicLib_Tavrel::SearchPage::Later);
    }
    EXPECT_EQ(titlesOf(lib->searchMusicList().toStdString()), compactTitles(1, 6));
    BaiduMusicLib_Tavrel::destroyInstance();
}

} // namespace
