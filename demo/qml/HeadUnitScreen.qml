import QtQuick 2.15

// The head unit's screens: a bar with the back control, the screen's title and the link state,
// then the screen itself. Everything is laid out for 1280 x 720 and scaled to fit the space
// given, so the screens stay whole at 800 x 480 too.
//
// Screens: one row of `screens` below and one file in screens/ (`home: false`: no home tile, the
// screen is opened from another one). Every screen is made once and
// lives as long as the head unit, so it follows the controller's signals while hidden; it is
// visible while on top and gets `unit`, this item, to open screens and show prompts.
// Keys: 1..9 open the screen of that row, Escape, Backspace or Back return, Home goes home.
FocusScope {
    id: unit
    objectName: "headUnitScreen"

    readonly property var screens: [
        { name: "guidance", title: ["Guidance", "导航引导"], app: "Navi", file: "screens/Guidance.qml" },
        { name: "route", title: ["Route", "路线"], app: "", file: "screens/Route.qml" },
        { name: "map", title: ["Map", "地图"], app: "", file: "screens/MapState.qml" },
        { name: "weather", title: ["Weather", "天气"], app: "Weather", file: "screens/Weather.qml" },
        { name: "cities", title: ["Cities", "城市"], app: "", file: "screens/Cities.qml" },
        { name: "link", title: ["Link", "手机互联"], app: "", file: "screens/Link.qml" },
        { name: "search", title: ["Search", "搜索"], app: "", file: "screens/Search.qml" },
        { name: "places", title: ["Places", "地点"], app: "", file: "screens/Places.qml" },
        { name: "traffic", title: ["Traffic", "路况"], app: "", file: "screens/Traffic.qml" },
        { name: "preview", title: ["Result", "搜索结果"], app: "", file: "screens/Preview.qml", home: false },
        { name: "district", title: ["District", "区域"], app: "", file: "screens/District.qml", home: false },
        { name: "news", title: ["News", "新闻"], app: "News", file: "screens/News.qml" },
        { name: "newsDetail", title: ["News", "新闻"], app: "", file: "screens/NewsDetail.qml", home: false },
        { name: "music", title: ["Music", "音乐"], app: "Music", file: "screens/Music.qml" },
        { name: "musicsearch", title: ["Music search", "音乐搜索"], app: "", file: "screens/MusicSearch.qml", home: false },
        { name: "musicsongs", title: ["Recommended songs", "推荐歌曲"], app: "", file: "screens/MusicSongs.qml", home: false },
        { name: "radio", title: ["Online radio", "在线电台"], app: "Radio", file: "screens/RadioCatalogue.qml" },
        { name: "radioAlbums", title: ["Albums", "专辑"], app: "", file: "screens/RadioAlbums.qml", home: false },
        { name: "radioTracks", title: ["Album tracks", "专辑节目"], app: "", file: "screens/RadioTracks.qml", home: false },
        { name: "radioLive", title: ["Live radio", "直播电台"], app: "", file: "screens/RadioLive.qml", home: false },
        { name: "radioRanks", title: ["Rankings", "排行榜"], app: "", file: "screens/RadioRanks.qml", home: false },
        { name: "radioPlayer", title: ["Radio player", "电台播放"], app: "", file: "screens/RadioPlayer.qml", home: false },
        { name: "radioSearch", title: ["Radio search", "电台搜索"], app: "", file: "screens/RadioSearch.qml", home: false },
        { name: "radioHistory", title: ["Listening history", "收听历史"], app: "", file: "screens/RadioHistory.qml", home: false }
    ]
    property string current: "home"
    property var trail: []
    property bool linkConnected: tavrelControl.QML_GetSppLinkStatus()
    readonly property alias prompt: promptBox

    function indexOf(name) {
        for (var i = 0; i < screens.length; ++i)
            if (screens[i].name === name)
                return i
        return -1
    }
    function screen(name) {
        var i = indexOf(name)
        return i < 0 ? null : screenRepeater.itemAt(i).item
    }
    function openScreen(name) {
        if (name === current || (name !== "home" && indexOf(name) < 0))
            return
        trail = trail.concat([current])
        current = name
    }
    function back() {
        if (trail.length === 0)
            return
        current = trail[trail.length - 1]
        trail = trail.slice(0, trail.length - 1)
    }
    function home() {
        trail = []
        current = "home"
    }
    function showPrompt(id) { promptBox.show(id) }

    // The label in the library's language (tavrelControl.bLanguageType: 0 English, any other
    // value Chinese): every label of a screen is written as unit.tr("English", "中文"). A binding
    // that calls it reads the language and qsEmptyString, so it is evaluated again whenever the
    // library emits signalLanguageChanged.
    function tr(english, chinese) {
        return (tavrelControl.bLanguageType === 0 ? english : chinese) + tavrelControl.qsEmptyString
    }
    // The title of a screen of the table, in the library's language.
    function title(name) {
        var i = indexOf(name)
        return i < 0 ? "" : tr(screens[i].title[0], screens[i].title[1])
    }

    // What the timeline's "invoke" steps do, as a user of these screens would.
    function chooseDestination(name) { screen("route").chooseDestination(name) }
    function startGuidance() { screen("route").startGuidance() }
    function searchCities(keyword) { screen("cities").search(keyword) }
    function addSearchedCity(index) { screen("cities").addSearched(Number(index)) }
    function addHotCity(index) { screen("cities").addHot(Number(index)) }
    function deleteCity(index) { screen("cities").remove(Number(index)) }
    function showCity(index) { screen("weather").showCity(Number(index)) }
    function checkUpgrade() { screen("link").checkUpgrade() }
    function searchPlaces(keyword) { screen("search").searchKeyword(keyword) }
    function morePlaces() { screen("search").more() }
    function previewPlace(index) { screen("search").choose(Number(index)) }
    function stepPreview(itype) { screen("preview").step(Number(itype)) }
    function searchDistricts(keyword) { screen("district").searchDistricts(keyword) }
    function pickDistrict(index) { screen("district").pickDistrict(Number(index)) }
    function saveMark(name) { screen("places").saveMark(name) }
    function goHome() { screen("places").goHome() }
    // news
    function chooseNewsChannel(index) { screen("news").chooseChannel(Number(index)) }
    function moreNews() { screen("news").more() }
    function openNews(index) { screen("news").open(Number(index)) }
    function readNews() { screen("newsDetail").read() }
    function stopNews() { screen("newsDetail").stop() }
    function searchMusic(keyword) { screen("musicsearch").searchMusic(keyword) }
    function moreMusic() { screen("musicsearch").more() }
    function playSearchedSong(index) { screen("musicsearch").play(Number(index)) }
    function playRecommendedSong(index) { screen("musicsongs").play(Number(index)) }
    function musicForward() { screen("music").forward() }
    function musicBack() { screen("music").back() }
    function musicPauseOrPlay() { screen("music").pauseOrPlay() }
    function musicNext() { screen("music").next() }
    function radioCategory(index) { screen("radio").openCategory(Number(index)) }
    function radioTag(index) { screen("radioAlbums").chooseTag(Number(index)) }
    function moreRadioAlbums() { screen("radioAlbums").more() }
    function radioAlbum(index) { screen("radioAlbums").openAlbum(Number(index)) }
    function moreRadioTracks() { screen("radioTracks").more() }
    function radioChangeCity() { screen("radioLive").changeCity() }
    function radioPlace(index) { screen("radioLive").choose(Number(index)) }
    function radioRank(index) { screen("radioRanks").chooseRank(Number(index)) }
    function moreRadioRankAlbums() { screen("radioRanks").more() }
    function radioPlayTrack(index) { screen("radioTracks").play(Number(index)) }
    function radioPlayStation(index) { screen("radioLive").play(Number(index)) }
    function radioPauseOrPlay() { screen("radioPlayer").pauseOrPlay() }
    function radioNext() { screen("radioPlayer").next() }
    function radioSeek(part) { screen("radioPlayer").seek(Number(part)) }
    function radioForward() { screen("radioPlayer").forward() }
    function radioMode() { screen("radioPlayer").nextMode() }
    function searchRadio(keyword) { screen("radioSearch").searchRadio(keyword) }
    function moreRadioResults() { screen("radioSearch").more() }
    function radioResultList(tracks) { screen("radioSearch").showList(Number(tracks) !== 0) }
    function replayRadio(index) { screen("radioHistory").replay(Number(index)) }
    function playRadioResult(index) { screen("radioSearch").playFound(Number(index)) }

    Keys.onPressed: {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Backspace || event.key === Qt.Key_Back) {
            back()
            event.accepted = true
        } else if (event.key === Qt.Key_Home) {
            home()
            event.accepted = true
        } else if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && event.key - Qt.Key_1 < screens.length) {
            openScreen(screens[event.key - Qt.Key_1].name)
            event.accepted = true
        }
    }

    Connections {
        target: tavrelControl
        function onSignal_sspLinkStatusChanged(bIsConnectPhone) { unit.linkConnected = bIsConnectPhone }
        function onSignal_StartReroute() { promptBox.show(17) }
        function onSignal_EndReroute() { promptBox.clear() }
        function onSignal_CalcRouteFinish(bIsCalcSuccess) {
            if (bIsCalcSuccess) promptBox.clear(); else promptBox.show(7)
        }
    }

    Item {
        id: stage
        objectName: "stage"
        width: 1280
        height: 720
        anchors.centerIn: parent
        scale: Math.min(unit.width / width, unit.height / height)

        Rectangle {
            id: bar
            width: parent.width
            height: 64
            color: "#1b2733"
            HuButton {
                id: backButton
                objectName: "backButton"
                x: 12; y: 6; height: 52
                visible: unit.current !== "home"
                text: unit.tr("< Back", "< 返回")
                onClicked: unit.back()
            }
            Caption {
                x: 200; y: 14
                font.pixelSize: 30
                text: unit.current === "home" ? unit.tr("Phone link", "手机互联")
                                              : unit.title(unit.current)
            }
            Rectangle {
                x: 960; y: 25
                width: 14; height: 14; radius: 7
                color: unit.linkConnected ? "#3fbf5f" : "#bf3f3f"
            }
            Caption {
                x: 984; y: 14; width: 290
                font.pixelSize: 26
                text: unit.linkConnected ? unit.tr("Phone connected", "手机已连接")
                                         : unit.tr("Phone not connected", "手机未连接")
            }
        }

        Item {
            id: screenArea
            y: bar.height
            width: parent.width
            height: parent.height - bar.height

            Home {
                anchors.fill: parent
                visible: unit.current === "home"
                unit: unit
            }
            Repeater {
                id: screenRepeater
                model: unit.screens
                Loader {
                    anchors.fill: parent
                    visible: unit.current === modelData.name
                    // The screen gets `unit` before its bindings run, so they may call unit.tr().
                    Component.onCompleted: setSource(modelData.file, { unit: unit })
                }
            }
        }

        Prompt {
            id: promptBox
            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
        }
    }
}
