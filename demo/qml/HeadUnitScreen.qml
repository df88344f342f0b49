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
        { name: "guidance", title: "Guidance", app: "Navi", file: "screens/Guidance.qml" },
        { name: "route", title: "Route", app: "", file: "screens/Route.qml" },
        { name: "map", title: "Map", app: "", file: "screens/MapState.qml" },
        { name: "weather", title: "Weather", app: "Weather", file: "screens/Weather.qml" },
        { name: "cities", title: "Cities", app: "", file: "screens/Cities.qml" },
        { name: "link", title: "Link", app: "", file: "screens/Link.qml" },
        { name: "search", title: "Search", app: "", file: "screens/Search.qml" },
        { name: "places", title: "Places", app: "", file: "screens/Places.qml" },
        { name: "traffic", title: "Traffic", app: "", file: "screens/Traffic.qml" },
        { name: "preview", title: "Result", app: "", file: "screens/Preview.qml", home: false },
        { name: "district", title: "District", app: "", file: "screens/District.qml", home: false }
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
                text: "< Back"
                onClicked: unit.back()
            }
            Caption {
                x: 200; y: 14
                font.pixelSize: 30
                text: unit.current === "home" ? "Phone link" + tavrelControl.qsEmptyString
                                              : unit.screens[unit.indexOf(unit.current)].title
            }
            Rectangle {
                x: 960; y: 25
                width: 14; height: 14; radius: 7
                color: unit.linkConnected ? "#3fbf5f" : "#bf3f3f"
            }
            Caption {
                x: 984; y: 16
                font.pixelSize: 22
                text: unit.linkConnected ? "phone connected" : "phone not connected"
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
                    source: modelData.file
                    visible: unit.current === modelData.name
                    onLoaded: item.unit = unit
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
