import QtQuick 2.15
import ".."

// The search district: picked from the nationwide city list or from a district search by name.
// Keyword, category and road searches are confined to it.
Item {
    id: picker
    property Item unit
    property string current: ""
    property bool askedCities: false

    function searchDistricts(keyword) {
        districtInput.text = keyword
        found.model = null
        tavrelControl.QML_NIF_Poi_SrchDistInfo(keyword)
    }
    function pickCity(index) {
        tavrelControl.QML_SSPLink_strSetAreaInfoByNCityList(index)
        current = cityList.itemAtIndex(index) ? cityList.itemAtIndex(index).name : current
    }
    function pickDistrict(index) {
        tavrelControl.QML_SSPLink_strSetAreaInfoBySrchdistList(index)
        current = found.itemAtIndex(index) ? found.itemAtIndex(index).name : current
    }

    onVisibleChanged: {
        if (!visible)
            return
        if (current.length === 0)
            current = tavrelControl.QML_SSPLink_strGetAreaName()
        if (!askedCities) {
            askedCities = true
            tavrelControl.QML_NIF_Poi_GetNationwideCityList()
        }
    }

    Connections {
        target: tavrelControl
        function onAddrNCityEnd() { cityList.model = tavrelControl.addrNCityListModel }
        function onSearchDistEnd() {
            found.model = tavrelControl.srchdistListModel
            foundState.text = found.count + " found"
        }
        function onSearchDistEndNoResult() {
            foundState.text = "No district found"
            picker.unit.showPrompt(4)
        }
    }

    Caption {
        objectName: "districtName"
        x: 40; y: 20; width: 1200
        font.pixelSize: 30
        text: "Search district: " + picker.current
    }

    Caption { x: 40; y: 80; text: "Cities" }
    ListView {
        id: cityList
        objectName: "cityList"
        x: 40; y: 120; width: 460; height: 480
        clip: true
        spacing: 6
        delegate: Rectangle {
            readonly property string name: cell0
            width: cityList.width; height: 48
            radius: 8
            color: "#26323e"
            Caption { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 300; text: cell0 }
            Caption { x: 320; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 20; color: "#b8c8d8"; text: cell1 }
            MouseArea { anchors.fill: parent; onClicked: picker.pickCity(index) }
        }
    }

    Caption { x: 560; y: 80; text: "District" }
    Rectangle {
        x: 680; y: 72; width: 380; height: 48
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: districtInput
            objectName: "districtInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 24
            color: "#101820"
            clip: true
            onAccepted: picker.searchDistricts(text)
        }
    }
    HuButton { x: 1080; y: 68; text: "Find"; onClicked: picker.searchDistricts(districtInput.text) }
    Caption { id: foundState; objectName: "districtFound"; x: 560; y: 136 }
    ListView {
        id: found
        objectName: "districtList"
        x: 560; y: 176; width: 680; height: 424
        clip: true
        spacing: 6
        delegate: Rectangle {
            readonly property string name: cell0
            width: found.width; height: 48
            radius: 8
            color: "#26323e"
            Caption { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 480; text: cell0 }
            Caption { x: 500; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 20; color: "#b8c8d8"; text: cell1 }
            MouseArea { anchors.fill: parent; onClicked: picker.pickDistrict(index) }
        }
    }
}
