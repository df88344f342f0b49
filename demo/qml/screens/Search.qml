import QtQuick 2.15
import ".."

// Place search: a keyword typed in, or a category of the quick list, searched in the current
// search district; the results come a page of 20 at a time, "More" asks for the next page. A
// result opens its preview.
Item {
    id: search
    property Item unit
    property int shown: 0          // results listed
    property int page: 0           // last page asked for
    property bool morePossible: false
    property string status: ""
    property bool askedKinds: false

    function start() {
        shown = 0
        page = 0
        morePossible = false
        status = "Searching..."
        tavrelControl.QML_SSPLink_vsetiSrchTolnum()
        tavrelControl.QML_SSPLink_ToSrchRslt(1)
        unit.showPrompt(5)
    }
    function searchKeyword(keyword) {
        keywordInput.text = keyword
        tavrelControl.QML_SSPLink_iSetSearchKind(4, false)
        tavrelControl.QML_SSPLink_iSetSrchArdflag(0, false)
        start()
        tavrelControl.QML_NIF_Poi_SrchByKeyword(keyword)
    }
    function searchCategory(index) {
        tavrelControl.QML_SSPLink_iSetSearchKind(0, false)
        tavrelControl.QML_SSPLink_iSetSrchArdflag(0, false)
        start()
        tavrelControl.QML_NIF_Poi_SrchByKindCode(index)
    }
    function more() {
        if (!morePossible)
            return
        page = page + 1
        status = "Asking for page " + (page + 1) + "..."
        tavrelControl.QML_NIF_Poi_RequestPoiResult(page)
    }
    function choose(index) {
        unit.openScreen("preview")
        unit.screen("preview").show(index)
    }
    function listed() {
        unit.prompt.clear()
        resultList.model = tavrelControl.comListModel
        shown = resultList.count
        morePossible = true
        status = shown + " results listed"
    }

    onVisibleChanged: {
        if (visible && !askedKinds) {
            askedKinds = true
            tavrelControl.QML_NIF_Poi_GetQuickKind()
        }
        if (visible)
            district.text = "District " + tavrelControl.QML_SSPLink_strGetAreaName()
    }

    Connections {
        target: tavrelControl
        function onSearchEnd() { search.listed() }
        function onSearchPageEnd() { search.listed() }
        function onSearchEndNoResult() {
            search.morePossible = false
            search.status = search.shown > 0 ? search.shown + " results listed, no more" : "No results"
            search.unit.showPrompt(4)
        }
        function onSignal_SrchInPutNoValid() {
            search.status = "Type two letters or more"
            search.unit.showPrompt(21)
        }
        function onSignal_updateStartIdx(iStartIdxnum) {
            search.page = iStartIdxnum
            search.morePossible = false
            search.status = search.shown + " results listed, no more"
        }
        function onComPoiEnd() { kindRow.model = tavrelControl.comPoiListModel }
        function onComPoiEndNoResult() { search.askedKinds = false }
    }

    Caption { x: 40; y: 24; text: "Keyword" }
    Rectangle {
        x: 180; y: 16; width: 520; height: 48
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: keywordInput
            objectName: "keywordInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 24
            color: "#101820"
            clip: true
            onAccepted: search.searchKeyword(text)
        }
    }
    HuButton { x: 720; y: 12; text: "Search"; onClicked: search.searchKeyword(keywordInput.text) }
    Caption {
        id: district
        objectName: "searchDistrict"
        x: 880; y: 24; width: 220
        font.pixelSize: 22
    }
    HuButton { x: 1110; y: 12; implicitWidth: 140; text: "District"; onClicked: search.unit.openScreen("district") }

    Row {
        x: 40; y: 84
        spacing: 12
        Repeater {
            id: kindRow
            objectName: "kindButtons"
            HuButton {
                height: 48
                text: cell0
                onClicked: search.searchCategory(index)
            }
        }
    }

    ListView {
        id: resultList
        objectName: "searchResults"
        x: 40; y: 150; width: 1200; height: 420
        clip: true
        spacing: 6
        delegate: Rectangle {
            width: resultList.width; height: 56
            radius: 8
            color: "#26323e"
            Caption { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 480; text: cell0 }
            Caption { x: 500; anchors.verticalCenter: parent.verticalCenter; width: 560; color: "#b8c8d8"; font.pixelSize: 20; text: cell4 }
            Caption { x: 1080; anchors.verticalCenter: parent.verticalCenter; width: 110; font.pixelSize: 22; text: cell1 }
            MouseArea { anchors.fill: parent; onClicked: search.choose(index) }
        }
    }

    Caption {
        objectName: "searchStatus"
        x: 40; y: 590; width: 700
        text: search.status
    }
    HuButton {
        objectName: "moreButton"
        x: 1080; y: 580
        text: "More"
        enabled: search.morePossible
        onClicked: search.more()
    }
}
