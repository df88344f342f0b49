import QtQuick 2.15
import QtTest 1.15

// The news screens after the scripted phone's answers: the channels and the first page of the
// first channel, further pages until there are no more, another channel, an item's laid-out
// body with its picture, and reading it aloud to its end (also after a pause).
Item {
    id: root
    width: 1280
    height: 720

    SignalSpy { id: finishSpy; target: tavrelControl; signalName: "signal_News_PlayFinished" }

    TestCase {
        name: "News"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
        }
        function titlesOf(list) {
            var titles = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                titles.push(list.currentItem.children[0].text)
            }
            return titles
        }
        function firstBodyLine() {
            var body = findChild(unit, "newsBody")
            body.currentIndex = 0
            return body.currentItem.children[0].text
        }

        function test_1_channelsAndTheFirstPageOfTheFirst() {
            unit.openScreen("news")
            tryCompare(findChild(unit, "newsChannels"), "count", 4)
            var titles = findChild(unit, "newsTitles")
            tryCompare(titles, "count", 4)
            compare(titlesOf(titles)[0], "Harbour Park opens its new pier")
            compare(findChild(unit, "newsHeader").text, "Local  ·  " + unit.tr("4 items", "4 条新闻"))
            compare(findChild(unit, "moreNews").enabled, true)
        }

        // Page 2 follows page 1; page 3 is beyond the channel's two pages: no more news.
        function test_2_morePagesUntilThereAreNoMore() {
            var news = unit.screen("news")
            var titles = findChild(unit, "newsTitles")
            news.more()
            tryCompare(titles, "count", 6)
            compare(titlesOf(titles)[4], "Riverside Gym adds a pool")
            compare(news.noMore, false)
            news.more()
            tryCompare(news, "noMore", true)
            compare(findChild(unit, "newsPageState").text, unit.tr("No more news in this channel", "此频道没有更多新闻"))
            compare(findChild(unit, "moreNews").enabled, false)
            wait(400)
            compare(titles.count, 6)
        }

        function test_3_anotherChannelReplacesTheTitles() {
            var news = unit.screen("news")
            news.chooseChannel(1)
            var titles = findChild(unit, "newsTitles")
            tryCompare(titles, "count", 2)
            compare(titlesOf(titles), ["Harbour FC wins the derby 2-1", "City marathon opens its entries"])
            compare(news.noMore, false)
            compare(findChild(unit, "moreNews").enabled, true)
        }

        function test_4_anItemsBodyInLinesWithItsPicture() {
            var news = unit.screen("news")
            news.chooseChannel(0)
            tryCompare(findChild(unit, "newsTitles"), "count", 4)
            news.open(0)
            compare(unit.current, "newsDetail")
            var detail = unit.screen("newsDetail")
            compare(findChild(unit, "newsTitle").text, "Harbour Park opens its new pier")
            // The library's lines: one character short of the first length wider than 675 pixels.
            compare(firstBodyLine(), "The new pier at Harbour Park opened on Mo")
            compare(detail.pictureCount, 1)
            tryVerify(function () { return detail.pictureSource("harbour-pier").length > 0 }, 3000)
            unit.back()

            // A Chinese body: 22 wide characters a line.
            news.chooseChannel(3)
            tryCompare(findChild(unit, "newsTitles"), "count", 2)
            news.open(0)
            compare(firstBodyLine(), "港湾公园的新码头于周一上午正式开放。新码头向")
            unit.back()
        }

        function test_5_readingAloudToItsEnd() {
            unit.screen("news").open(1)
            var detail = unit.screen("newsDetail")
            var state = findChild(unit, "readingState")
            compare(state.text, unit.tr("Not reading", "未朗读"))
            finishSpy.clear()
            detail.read()
            compare(tavrelControl.QML_GetCurrentPlayApp(), 1)
            compare(state.text, unit.tr("The phone is reading", "手机正在朗读"))
            compare(findChild(unit, "readButton").enabled, false)
            tryCompare(detail, "reading", "finished", 6000)
            compare(state.text, unit.tr("Finished reading", "朗读完毕"))
            compare(finishSpy.count, 1)
            compare(findChild(unit, "readButton").enabled, true)
            compare(findChild(unit, "stopButton").enabled, false)
        }

        // Paused past the reading's length, the phone does not finish; resumed, it does.
        function test_6_pausedReadingEndsOnlyAfterItResumes() {
            var detail = unit.screen("newsDetail")
            finishSpy.clear()
            detail.read()
            detail.pause()
            compare(findChild(unit, "pauseButton").text, unit.tr("Resume", "继续"))
            wait(3400)
            compare(finishSpy.count, 0)
            compare(detail.reading, "paused")
            detail.resume()
            tryCompare(detail, "reading", "finished", 4000)
            compare(finishSpy.count, 1)

            detail.read()
            detail.stop()
            compare(detail.reading, "stopped")
            compare(tavrelControl.QML_GetCurrentPlayApp(), 0)
            unit.home()
        }
    }
}
