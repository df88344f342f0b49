// NewsLib_Tavrel: news: the records of the channel and news page answers, the four news models
// (channels, titles, image addresses, the laid-out body of the selected item), the bodies of
// the items held and the reading text of the selected one.
//
// Rows of the title model, rows of the image model and entries of vecNewsContent belong to the
// same items, position by position: a first page replaces all three, a later page is appended
// to all three. A record is held until QML reads its model, which turns it into rows and
// releases it. Controller's thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

#include "core/FeatureSingleton.h"
#include "core/ParsedRecords.h"
#include "news/NewsTextLayout.h"

class CListModel;

// One piece of a news body: an image or a text.
struct sNewsContent {
    QString qsImgMark;     // not empty: an image piece
    QString qsPieceInfo;   // carried to the detail model
    QString qsImgName;     // image pieces: the name the picture is stored under in "/tmp/"
    QString qsPieceText;   // text pieces: the text
};

class NewsLib_Tavrel : public QObject, public FeatureSingleton<NewsLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<NewsLib_Tavrel>;

public:
    ~NewsLib_Tavrel() override;

    // Record kinds of the news answers (their words are named in NewsLib_Tavrel.cpp).
    static const tavrel::RecordKind kChannels, kNewsPage;
    // The held records, one accessor per member, for the answer routes.
    static tavrel::HeldRecord &channelsRecord() { return instance()->pChannelsRecord; }
    static tavrel::HeldRecord &newsRecord() { return instance()->pNewsRecord; }

    // Cells of one image row: the model's columns.
    static constexpr int kImageColumns = 9;

    // ---- models as they are ----
    CListModel *getchannelList() const { return pChannelListModel; }
    CListModel *getNewsDataInfo() const { return pNewsTitleListModel; }
    CListModel *getNewsUrlInfo() const { return pNewsImageListModel; }
    CListModel *newsDetailModel() const { return pNewsDetailModel; }

    // ---- models rebuilt from the held record (or the selected item) ----
    CListModel *GetchannelListModel();
    CListModel *GetnewTitleListModel();
    CListModel *GetNewsDetailModel();
    // Channel rows from the held channel record, which is then released; without one the model
    // stays empty.
    void setChannelListModel();
    // A first page (iNewsListNum 1 or less) empties the title and image models and the bodies;
    // the held news record's items are then appended to all three and the record released.
    void setNewTitleListModel();
    // The lines and images of the body of item iNewsIndex; its text pieces, joined, become the
    // reading text. An index without a body gives an empty model and an empty reading text.
    void setNewsDetailModel();

    void RemoveNewTitleListModel();
    void RemoveNewChannelListModel();
    int QML_GetNewsTitlecount() const;
    int QML_GetNewsChannelcount() const;

    // ---- state ----
    void setNewsListNum(int num) { iNewsListNum = num; }
    int QML_GetNewsPage() const { return iNewsListNum; }
    int QML_GetTotalPageNum() const { return iTotalPageNum; }
    void setNewsIndex(int index) { iNewsIndex = index; }
    int newsIndex() const { return iNewsIndex; }
    int channelNum() const { return iChannelNum; }
    int newsNum() const { return iNewsNum; }
    // The reading text (the text pieces of the item whose detail was built last) and its length
    // in characters.
    QString getNewsContent() const { return qsNewsContent; }
    int getNewsContentLen() const { return qsNewsContent.size(); }
    // The body of every item held, in the order of the title rows.
    const std::vector<QList<sNewsContent>> &newsContents() const { return vecNewsContent; }

    // Width of `text` in the news font, in pixels (the detail's lines are measured so too).
    qreal textWidth(const QString &text) const { return m_layout.width(text); }

private:
    NewsLib_Tavrel();

    tavrel::HeldRecord pChannelsRecord;   // kind 1
    tavrel::HeldRecord pNewsRecord;       // kind 2
    CListModel *pChannelListModel = nullptr;
    CListModel *pNewsTitleListModel = nullptr;
    CListModel *pNewsImageListModel = nullptr;
    CListModel *pNewsDetailModel = nullptr;
    int iChannelNum = 0;
    int iNewsNum = 0;
    int iNewsListNum = 0;
    int iTotalPageNum = 0;
    int iNewsIndex = 0;
    QString qsNewsContent;
    std::vector<QList<sNewsContent>> vecNewsContent;

    tavrel::NewsTextLayout m_layout;
};
