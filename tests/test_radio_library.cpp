// The radio library on its own, before any answer and between answers: its fifteen models,
// the values it starts with, what its builders, covers and readers do while no record of their
// kind is held, and the release of every record it replaces. Each test makes a library object
// of its own (no controller in this program).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "hmi/ListModel.h"
#include "q51tmsg.h"
#include "Q51tSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "TestSupport.h"

namespace {

using Lib = HiamlayanLib_Tavrel;

class RadioLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { q51tsim::resetScript(); }
    void TearDown() override
    {
        Lib::destroyInstance();
        q51tsim::resetScript();
    }
    static Lib *lib() { return Lib::instance(); }
};

// Records handed to the library by hand, so that a test sees when each is released.
std::set<void *> g_live;

void *scripted(int kind, int words)
{
    auto *record = static_cast<q51t_word_t *>(std::calloc(std::size_t(words), sizeof(q51t_word_t)));
    g_live.insert(record);
    q51tsim::scriptRecord(kind, record, [](void *r) {
        g_live.erase(r);
        std::free(r);
    });
    return record;
}

} // namespace

TEST_F(RadioLibraryTest, FifteenModelsWithTheirColumnsExistFromTheStart)
{
    const int columns[Lib::ModelCount] = {1, 3, 1, 5, 5, 3, 3, 5, 1, 3, 4, 6, 6, 1, 6};
    std::set<CListModel *> distinct;
    for (int m = 0; m < Lib::ModelCount; ++m) {
        SCOPED_TRACE(m);
        CListModel *model = lib()->model(Lib::Model(m));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->columnCount(), columns[m]);
        EXPECT_EQ(model->rowCount(), 0);
        distinct.insert(model);
    }
    EXPECT_EQ(distinct.size(), std::size_t(Lib::ModelCount));
}

TEST_F(RadioLibraryTest, StartValues)
{
    EXPECT_TRUE(lib()->bPlayBtnStates);
    EXPECT_TRUE(lib()->bRemoveRankAlbumListView);
    EXPECT_EQ(lib()->iPlayType, 2);
    EXPECT_FALSE(lib()->bIsNeedShowLoading);
    EXPECT_EQ(lib()->getAlbumsListtotalnum(), 0);
    EXPECT_EQ(lib()->getAlbumsBrowseListtotalnum(), 0);
    EXPECT_EQ(lib()->getRankAlbumsListtotalnum(), 0);
    EXPECT_EQ(lib()->iAlbumsBrowseLoadedNum, 0);
    // No album-browse record: page 1.
    EXPECT_EQ(lib()->getAlbumCurrentPage(), 1);
    EXPECT_FALSE(lib()->Lib_XM_IsRankAlbumContentExist());
    QByteArray key = "unchanged";
    EXPECT_FALSE(lib()->Lib_NIF_XM_GetRankAlbum(0, key));
    EXPECT_EQ(key, QByteArray("unchanged"));
}

// While no record of its kind is held a builder leaves its model as it is (it does not empty
// it), a rebuilding accessor returns it unchanged, and a list has no covers.
TEST_F(RadioLibraryTest, WithoutARecordBuildersAndCoversDoNothing)
{
    for (int m = 0; m <= Lib::RankAlbumListModel; ++m) {
        CListModel *model = lib()->model(Lib::Model(m));
        auto *item = new CListItem;
        for (int c = 0; c < model->columnCount(); ++c)
            item->pushData(DATA_TYPE_STRING, u"kept", 4);
        model->addItem(item);
    }
    lib()->setOnDemandListModel();
    lib()->setCategoriesListModel();
    lib()->setAlbumsList();
    lib()->setAlbumsBrowseList();
    lib()->setRankAlbumListModel();
    for (CListModel *(Lib::*accessor)() : {&Lib::onDemandListModel, &Lib::tagListModel, &Lib::liveProvinceListModel,
                                            &Lib::liveCityListModel, &Lib::liveRadioOfCityListModel,
                                            &Lib::rankListModel})
        (lib()->*accessor)();
    for (int m = 0; m <= Lib::RankAlbumListModel; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(tavreltest::modelRows(lib()->model(Lib::Model(m)), "|", 1), QStringList{"kept"});
        EXPECT_TRUE(lib()->coverUrls(Lib::Model(m)).isEmpty());
    }
}

// Every record the library holds is released when a newer one of its member replaces it, and
// with the library; a text that does not parse releases nothing.
TEST_F(RadioLibraryTest, EveryHeldRecordIsReleasedWhenReplaced)
{
    struct Row {
        int kind;
        int words;
        int (Lib::*parse)(const char *);
    };
    const Row rows[] = {
        {5, 5, &Lib::parseCategoriesInfoJsonData},       {6, 5, &Lib::parseTagInfoJsonData},
        {7, 8, &Lib::parseAlbumsInfoJsonData},           {8, 8, &Lib::parseAlbumsBrowseInfoJsonData},
        {9, 5, &Lib::parseLiveProvinceInfoJsonData},     {10, 5, &Lib::parseLiveCityJsonData},
        {11, 8, &Lib::parseLiveRadioOfCityInfoJsonData}, {12, 5, &Lib::parseRankInfoJsonData},
        {13, 8, &Lib::parseRankAlbumInfoJsonData},
    };
    void *categories = nullptr;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.kind);
        void *first = scripted(r.kind, r.words);
        EXPECT_EQ((lib()->*r.parse)("{}"), 0);
        EXPECT_EQ((lib()->*r.parse)("not json"), -1);
        EXPECT_TRUE(g_live.count(first));
        void *second = scripted(r.kind, r.words);
        EXPECT_EQ((lib()->*r.parse)("{}"), 0);
        EXPECT_FALSE(g_live.count(first));
        EXPECT_TRUE(g_live.count(second));
        if (r.kind == 5)
            categories = second;
    }
    // The categories member also takes the on-demand record, releasing the categories.
    void *onDemand = scripted(6002, 3);
    lib()->paraseOnDemandListData("{}");
    EXPECT_FALSE(g_live.count(categories));
    EXPECT_TRUE(g_live.count(onDemand));
    Lib::destroyInstance();
    EXPECT_TRUE(g_live.empty());
}
