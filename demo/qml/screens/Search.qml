import QtQuick 2.15
import ".."

// Place search: a keyword typed in, or a category of the quick list, searched in the current
// search district; the results come a page of 20 at a time, "More" asks for the next page. A
// result opens its preview. "More" is offered while the pages so far were full ones.
Item {
    id: search
    property Item unit
    property int shown: 0          // results listed
    property int page: 0           // last page asked for
    property bool morePossible: false
    property int state: 0          // 0 nothing searched, 1 searching, 2 listed, 3 none found, 4 too short
    property bool askedKinds: false

    function start() {
        shown = 0
        page = 0
        morePossible = false
        state = 1
        resultList.model = null
        searching.start()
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
        searching.start()
        tavrelControl.QML_NIF_Poi_RequestPoiResult(page)
    }
    function choose(index) {
        unit.openScreen("preview")
        unit.screen("preview").show(index)
    }
    function listed() {
        searching.answered()
        unit.prompt.clear()
        var before = shown
        resultList.model = tavrelControl.comListModel
        shown = resultList.count
        // A page holds 20 results: a shorter one was the last.
        morePossible = shown - before >= 20
        state = 2
    }

    onVisibleChanged: {
        if (visible && !askedKinds) {
            askedKinds = true
            tavrelControl.QML_NIF_Poi_GetQuickKind()
        }
        if (visible)
            district.area = tavrelControl.QML_SSPLink_strGetAreaName()
    }

    Connections {
        target: tavrelControl
        function onSearchEnd() { search.listed() }
        function onSearchPageEnd() { search.listed() }
        function onSearchEndNoResult() {
            searching.answered()
            search.morePossible = false
            search.state = search.shown > 0 ? 2 : 3
            search.unit.showPrompt(4)
        }
        function onSignal_SrchInPutNoValid() {
            searching.answered()
            search.state = 4
            search.unit.showPrompt(21)
        }
        function onSignal_updateStartIdx(iStartIdxnum) {
            searching.answered()
            search.page = iStartIdxnum
            search.morePossible = false
        }
        function onComPoiEnd() { kindRow.model = tavrelControl.comPoiListModel }
        function onComPoiEndNoResult() { search.askedKinds = false }
    }

    PhoneWait { id: searching; unit: search.unit }

    Caption { x: 40; y: 24; text: search.unit.tr("Keyword", "关键字") }
    Rectangle {
        x: 190; y: 16; width: 500; height: 52
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: keywordInput
            objectName: "keywordInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 26
            color: "#101820"
            clip: true
            onAccepted: search.searchKeyword(text)
        }
    }
    HuButton {
        x: 710; y: 14
        text: search.unit.tr("Search", "搜索")
        enabled: keywordInput.text.length > 0
        onClicked: search.searchKeyword(keywordInput.text)
    }
    Caption {
        id: district
        property string area: ""
        objectName: "searchDistrict"
        x: 870; y: 24; width: 220
        font.family: "WenQuanYi Zen Hei"
        text: area.length ? search.unit.tr("In ", "范围 ") + area : ""
    }
    HuButton { x: 1100; y: 14; implicitWidth: 150; text: search.unit.tr("District", "区域"); onClicked: search.unit.openScreen("district") }

    Row {
        x: 40; y: 84
        spacing: 12
        Repeater {
            id: kindRow
            objectName: "kindButtons"
            HuButton {
                height: 52
                text: cell0
                onClicked: search.searchCategory(index)
            }
        }
    }

    ScreenList {
        id: resultList
        objectName: "searchResults"
        x: 40; y: 150; width: 1200; height: 420
        spacing: 6
        delegate: Rectangle {
            width: resultList.width; height: 56
            radius: 8
            color: "#26323e"
            Caption { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 470; font.family: "WenQuanYi Zen Hei"; text: cell0 }
            Caption { x: 500; anchors.verticalCenter: parent.verticalCenter; width: 540; color: "#b8c8d8"; font.family: "WenQuanYi Zen Hei"; text: cell4 }
            Caption { x: 1060; anchors.verticalCenter: parent.verticalCenter; width: 130; horizontalAlignment: Text.AlignRight; text: cell1 }
            MouseArea { anchors.fill: parent; onClicked: search.choose(index) }
        }
    }

    Caption {
        objectName: "searchStatus"
        x: 40; y: 592; width: 1000
        text: searching.unanswered ? searching.label("")
              : [ "", search.unit.tr("Searching…", "正在搜索…"),
                  search.unit.tr(search.shown + (search.morePossible ? " results listed, more to come" : " results listed"),
                                 "已列出 " + search.shown + " 个结果" + (search.morePossible ? "，还有更多" : "")),
                  search.unit.tr("Nothing found", "没有找到结果"),
                  search.unit.tr("Type two letters or more", "请输入两个以上字符") ][search.state]
    }
    HuButton {
        objectName: "moreButton"
        x: 1080; y: 580
        text: search.unit.tr("More", "更多")
        enabled: search.morePossible
        onClicked: search.more()
    }
}
