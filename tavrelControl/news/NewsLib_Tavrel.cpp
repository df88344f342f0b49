#include "news/NewsLib_Tavrel.h"

#include <algorithm>

#include "core/ImageFiles.h"
#include "core/ModelColumns.h"
#include "core/ModelRows.h"
#include "hmi/ListModel.h"
#include "q51tmsg.h"

namespace {

// ---- words of the news records: nothing outside this file reads them ----

// Result code text of kinds 1 and 2.
constexpr int kResultCodeWord = 2;

// Kind 1 (channels): the count in word 4, the channels in word 5, two texts each.
constexpr int kChannelCountWord = 4;
constexpr int kChannelsWord = 5;
constexpr int kChannelWords = 2;
constexpr int kChannelKey = 0, kChannelName = 1;

// Kind 2 (a page of news): total pages as text, the count of items and the items.
constexpr int kTotalPageWord = 5;
constexpr int kItemCountWord = 7;
constexpr int kItemsWord = 8;
constexpr int kItemWords = 11;
// An item: a text for the title model, its pieces, its images, time, source and title.
constexpr int kItemCode = 2;
constexpr int kPieceCountWord = 4, kPiecesWord = 5;
constexpr int kImageCountWord = 6, kImagesWord = 7;
constexpr int kItemTime = 8, kItemSource = 9, kItemTitle = 10;
// A piece: four texts; an image: three words, its address in word 2.
constexpr int kPieceWords = 4;
constexpr int kPieceInfo = 0, kPieceMark = 1, kPieceImage = 2, kPieceText = 3;
constexpr int kImageWords = 3;
constexpr int kImageAddress = 2;

// Entries of an array of `entry`, by its count word `countWord`: the count as the record gives
// it, none for a negative one.
int entryCount(const void *entry, int countWord)
{
    return tavrel::recordCount(entry, tavrel::RecordKind{0, tavrel::StatusRule::None, 0, countWord, nullptr});
}

const void *entryAt(const void *record, int itemsWord, int itemWords, int countWord, int index)
{
    return q51t_item(q51t_items(record, itemsWord), index, itemWords, entryCount(record, countWord));
}

QString text(const void *entry, int word)
{
    return tavrel::recordText(entry, word);
}

QString imageCountText(const void *item)
{
    return QString::number(entryCount(item, kImageCountWord));
}

const tavrel::ModelColumn kChannelColumns[] = {
    tavrel::textColumn(kChannelName),
    tavrel::textColumn(kChannelKey),
};

const tavrel::ModelColumn kTitleColumns[] = {
    tavrel::textColumn(kItemTitle),
    tavrel::textColumn(kItemSource),
    tavrel::textColumn(kItemTime),
    tavrel::textColumn(kItemCode),
    tavrel::ruleColumn(imageCountText),
};

// The image row of an item: each image's address, as many as the model has columns; an item
// without images has one empty entry.
QStringList imageRow(const void *item)
{
    const int images = std::min(entryCount(item, kImageCountWord), NewsLib_Tavrel::kImageColumns);
    QStringList cells;
    for (int i = 0; i < images; ++i)
        cells << text(entryAt(item, kImagesWord, kImageWords, kImageCountWord, i), kImageAddress);
    if (cells.isEmpty())
        cells << QString();
    return cells;
}

// The body of an item: its pieces in order.
QList<sNewsContent> itemContent(const void *item)
{
    QList<sNewsContent> content;
    const int pieces = entryCount(item, kPieceCountWord);
    for (int i = 0; i < pieces; ++i) {
        const void *piece = entryAt(item, kPiecesWord, kPieceWords, kPieceCountWord, i);
        sNewsContent c;
        c.qsImgMark = text(piece, kPieceMark);
        c.qsPieceInfo = text(piece, kPieceInfo);
        if (!c.qsImgMark.isEmpty())
            c.qsImgName = tavrel::imageFileName(text(piece, kPieceImage));
        else
            c.qsPieceText = text(piece, kPieceText);
        content << c;
    }
    return content;
}

} // namespace

const tavrel::RecordKind NewsLib_Tavrel::kChannels = {1, tavrel::StatusRule::NonZeroText, kResultCodeWord,
                                                      kChannelCountWord, nullptr};
const tavrel::RecordKind NewsLib_Tavrel::kNewsPage = {2, tavrel::StatusRule::NonZeroText, kResultCodeWord,
                                                      kItemCountWord, "[news]parse Json data failed %d.\n"};

NewsLib_Tavrel::NewsLib_Tavrel()
{
    pChannelListModel = new CListModel(2);
    pNewsTitleListModel = new CListModel(5);
    pNewsImageListModel = new CListModel(kImageColumns);
    pNewsDetailModel = new CListModel(4);
}

NewsLib_Tavrel::~NewsLib_Tavrel()
{
    delete pChannelListModel;
    delete pNewsTitleListModel;
    delete pNewsImageListModel;
    delete pNewsDetailModel;
}

CListModel *NewsLib_Tavrel::GetchannelListModel()
{
    setChannelListModel();
    return pChannelListModel;
}

CListModel *NewsLib_Tavrel::GetnewTitleListModel()
{
    setNewTitleListModel();
    return pNewsTitleListModel;
}

CListModel *NewsLib_Tavrel::GetNewsDetailModel()
{
    setNewsDetailModel();
    return pNewsDetailModel;
}

void NewsLib_Tavrel::setChannelListModel()
{
    pChannelListModel->removeAll();
    if (!pChannelsRecord.holds(kChannels))
        return;
    iChannelNum = pChannelsRecord.count(kChannels);
    tavrel::buildModel(pChannelListModel, tavrel::heldEntries(pChannelsRecord, kChannels, kChannelsWord, kChannelWords),
                       kChannelColumns, 2);
    pChannelsRecord.release();
}

void NewsLib_Tavrel::setNewTitleListModel()
{
    if (iNewsListNum <= 1) {
        pNewsTitleListModel->removeAll();
        pNewsImageListModel->removeAll();
        vecNewsContent.clear();
    }
    const void *record = pNewsRecord.of(kNewsPage);
    if (!record)
        return;
    iNewsNum = pNewsRecord.count(kNewsPage);
    for (int i = 0; i < iNewsNum; ++i) {
        const void *item = entryAt(record, kItemsWord, kItemWords, kItemCountWord, i);
        tavrel::appendTextRow(pNewsImageListModel, imageRow(item));
        vecNewsContent.push_back(itemContent(item));
    }
    tavrel::buildModel(pNewsTitleListModel, tavrel::heldEntries(pNewsRecord, kNewsPage, kItemsWord, kItemWords),
                       kTitleColumns, 5, tavrel::ModelFill::Append);
    iTotalPageNum = tavrel::recordDecimal(record, kTotalPageWord);
    pNewsRecord.release();
}

void NewsLib_Tavrel::setNewsDetailModel()
{
    pNewsDetailModel->removeAll();
    qsNewsContent.clear();
    if (iNewsIndex < 0 || iNewsIndex >= static_cast<int>(vecNewsContent.size()))
        return;
    for (const sNewsContent &piece : vecNewsContent[static_cast<std::size_t>(iNewsIndex)]) {
        if (!piece.qsImgMark.isEmpty()) {
            tavrel::appendTextRow(pNewsDetailModel, {piece.qsImgMark, piece.qsPieceInfo, piece.qsImgName, piece.qsPieceText});
            continue;
        }
        qsNewsContent += piece.qsPieceText;
        for (const QString &line : m_layout.lines(piece.qsPieceText))
            tavrel::appendTextRow(pNewsDetailModel, {piece.qsImgMark, piece.qsPieceInfo, piece.qsImgName, line});
    }
}

void NewsLib_Tavrel::RemoveNewTitleListModel() { pNewsTitleListModel->removeAll(); }
void NewsLib_Tavrel::RemoveNewChannelListModel() { pChannelListModel->removeAll(); }
int NewsLib_Tavrel::QML_GetNewsTitlecount() const { return pNewsTitleListModel->rowCount(); }
int NewsLib_Tavrel::QML_GetNewsChannelcount() const { return pChannelListModel->rowCount(); }
