import QtQuick 2.15
import ".."

// News: the phone's channels on the left, the news of the chosen channel on the right, page by
// page ("More news" adds the next page below the ones shown); a news item opens its page
// (NewsDetail.qml). The channel and title models are built from the phone's answer when their
// property is read, so each is read once per answer, in the answer's signal.
Item {
    id: news
    property Item unit
    property int channel: -1
    property string channelName: ""
    property int page: 1
    property bool noMore: false
    property bool askedChannels: false

    function askChannels() {
        askedChannels = true
        channelWait.start()
        tavrelControl.QML_NIF_NEWS_RequestNewsChannels()
    }
    function chooseChannel(index) {
        if (index < 0 || index >= channelList.count)
            return
        channel = index
        page = 1
        noMore = false
        titleList.model = null
        tavrelControl.QML_SET_NEWS_Page(1)
        titleWait.start()
        tavrelControl.QML_NIF_NEWS_RequestNewsDetail(index, 1)
        channelName = tavrelControl.QML_GET_NEWS_NewsClass()
    }
    function more() {
        if (noMore || titleWait.waiting || channel < 0)
            return
        page = page + 1
        titleWait.start()
        tavrelControl.QML_NIF_NEWS_RequestNewsDetailPage(page)
    }
    function open(index) {
        if (index < 0 || index >= tavrelControl.QML_GetNewsTitlecount())
            return
        tavrelControl.QML_SET_NewsDataIndex(index)
        unit.openScreen("newsDetail")
    }

    onVisibleChanged: {
        if (visible && !askedChannels)
            askChannels()
    }

    PhoneWait { id: channelWait; unit: news.unit }
    PhoneWait { id: titleWait; unit: news.unit }

    Connections {
        target: tavrelControl
        function onSignal_GetChannelsDataEnd() {
            channelWait.answered()
            channelList.model = tavrelControl.news_GetchannelListModel
            if (channelList.count > 0)
                news.chooseChannel(0)
        }
        function onSignal_GetChannelsDataNoRes() {
            channelWait.answered()
            news.askedChannels = false
        }
        function onSignal_GetNewsTitleDataEnd() {
            titleWait.answered()
            var shown = titleList.count
            titleList.model = tavrelControl.news_GetnewsTitleListModel
            // A later page without news: there is no more.
            if (news.page > 1 && titleList.count === shown)
                news.noMore = true
        }
        function onSignal_GetNewsTitleDataNoRes() {
            titleWait.answered()
            if (news.page > 1)
                news.page = news.page - 1
        }
        // The page asked for is beyond the pages the phone has: it is asked for all the same and
        // answered without news.
        function onSignal_GetNewsDataPageNoRes() { news.noMore = true }
    }

    // ---- channels ----
    Caption { x: 24; y: 16; text: news.unit.tr("Channels", "频道") }
    Caption {
        objectName: "channelWait"
        x: 24; y: 60; width: 250
        color: "#a8c0d8"
        text: channelWait.label(news.unit.tr("Loading...", "正在加载…"))
    }
    ScreenList {
        id: channelList
        objectName: "newsChannels"
        x: 24; y: 60; width: 250; height: 580
        spacing: 8
        model: null
        delegate: Rectangle {
            width: channelList.width; height: 64
            radius: 10
            color: index === news.channel ? "#2d5c9f" : "#26323e"
            Caption {
                x: 16; width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            MouseArea { anchors.fill: parent; onClicked: news.chooseChannel(index) }
        }
    }

    // ---- the chosen channel's news ----
    Caption {
        objectName: "newsHeader"
        x: 310; y: 16; width: 620
        font.family: "WenQuanYi Zen Hei"
        text: news.channel < 0 ? ""
                               : news.channelName + "  ·  " + news.unit.tr(titleList.count + (titleList.count === 1 ? " item" : " items"),
                                                                          titleList.count + " 条新闻")
    }
    Caption {
        objectName: "titleWait"
        x: 950; y: 16; width: 306
        horizontalAlignment: Text.AlignRight
        color: "#a8c0d8"
        text: titleWait.label(news.unit.tr("Loading the news...", "正在加载新闻…"))
    }
    ScreenList {
        id: titleList
        objectName: "newsTitles"
        x: 310; y: 60; width: 946; height: 500
        spacing: 8
        model: null
        delegate: Rectangle {
            width: titleList.width; height: 96
            radius: 10
            color: "#26323e"
            Caption {
                x: 20; y: 10; width: parent.width - 40
                font.pixelSize: 28
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            Caption {
                x: 20; y: 54; width: parent.width - 40
                color: "#b8c8d8"
                font.family: "WenQuanYi Zen Hei"
                text: cell1 + "   " + cell2 + (Number(cell4) > 0
                                                ? "   " + news.unit.tr(cell4 + (Number(cell4) === 1 ? " picture" : " pictures"),
                                                                       cell4 + " 张图片")
                                                : "")
            }
            MouseArea { anchors.fill: parent; onClicked: news.open(index) }
        }
    }
    HuButton {
        objectName: "moreNews"
        x: 310; y: 576
        text: news.unit.tr("More news", "更多新闻")
        enabled: news.channel >= 0 && !news.noMore && !titleWait.waiting
        onClicked: news.more()
    }
    Caption {
        objectName: "newsPageState"
        x: 560; y: 588; width: 696
        color: "#a8c0d8"
        text: news.noMore ? news.unit.tr("No more news in this channel", "此频道没有更多新闻")
                          : news.channel < 0 ? "" : news.unit.tr("Page " + news.page, "第 " + news.page + " 页")
    }
}
