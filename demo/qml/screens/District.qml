import QtQuick 2.15
import ".."

// The search district: picked from the nationwide city list or from a district search by name.
// Keyword, category and road searches are confined to it.
Item {
    id: picker
    property Item unit
    property string current: ""
    property bool askedCities: false
    property int foundCount: -1

    function searchDistricts(keyword) {
        districtInput.text = keyword
        found.model = null
        foundCount = -1
        searching.start()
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
            searching.answered()
            found.model = tavrelControl.srchdistListModel
            picker.foundCount = found.count
        }
        function onSearchDistEndNoResult() {
            searching.answered()
            picker.foundCount = 0
            picker.unit.showPrompt(4)
        }
    }

    PhoneWait { id: searching; unit: picker.unit }

    Caption {
        objectName: "districtName"
        x: 40; y: 20; width: 1200
        font.pixelSize: 32
        font.family: "WenQuanYi Zen Hei"
        text: picker.unit.tr("Search district: ", "搜索区域：") + picker.current
    }

    Caption { x: 40; y: 80; text: picker.unit.tr("Cities", "城市") }
    ScreenList {
        id: cityList
        objectName: "cityList"
        x: 40; y: 120; width: 460; height: 480
        spacing: 6
        delegate: Rectangle {
            readonly property string name: cell0
            width: cityList.width; height: 48
            radius: 8
            color: "#26323e"
            Caption { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 430; font.family: "WenQuanYi Zen Hei"; text: cell0 }
            MouseArea { anchors.fill: parent; onClicked: picker.pickCity(index) }
        }
    }

    Caption { x: 560; y: 80; text: picker.unit.tr("District", "区域") }
    Rectangle {
        x: 680; y: 72; width: 380; height: 48
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: districtInput
            objectName: "districtInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 26
            color: "#101820"
            clip: true
            onAccepted: picker.searchDistricts(text)
        }
    }
    HuButton {
        x: 1080; y: 68
        text: picker.unit.tr("Find", "查找")
        enabled: districtInput.text.length > 0
        onClicked: picker.searchDistricts(districtInput.text)
    }
    Caption {
        id: foundState
        objectName: "districtFound"
        x: 560; y: 136; width: 680
        text: searching.waiting || searching.unanswered ? searching.label(picker.unit.tr("Searching…", "正在搜索…"))
              : picker.foundCount < 0 ? ""
              : picker.foundCount === 0 ? picker.unit.tr("No district found", "没有找到区域")
              : picker.unit.tr(picker.foundCount + (picker.foundCount === 1 ? " district found" : " districts found"),
                               "找到 " + picker.foundCount + " 个区域")
    }
    ScreenList {
        id: found
        objectName: "districtList"
        x: 560; y: 176; width: 680; height: 424
        spacing: 6
        delegate: Rectangle {
            readonly property string name: cell0
            width: found.width; height: 48
            radius: 8
            color: "#26323e"
            Caption { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 650; font.family: "WenQuanYi Zen Hei"; text: cell0 }
            MouseArea { anchors.fill: parent; onClicked: picker.pickDistrict(index) }
        }
    }
}
