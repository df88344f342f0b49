import QtQuick 2.15
import ".."

// History, marks and home: the phone's user marks and destination history, the remembered
// search keywords, and home. A mark or a history entry is taken as the destination and the
// route to it calculated; the route home is calculated by the phone alone.
Item {
    id: places
    property Item unit
    property bool homeExists: false
    property int routeState: 0      // 0 none, 1 calculating, 2 found, 3 failed
    property string routeTarget: ""
    property bool routeHome: false

    function refresh() {
        tavrelControl.QML_NIF_Poi_GetMark()
        tavrelControl.QML_NIF_Poi_GetHistoryDest()
        homeExists = tavrelControl.QML_NIF_Poi_IsHomeExist()
        keywordList.model = tavrelControl.memoryListModel
    }
    // Destination from mark (type 0) or history entry (type 1) `index`, then the route to it.
    function goTo(index, type, name) {
        tavrelControl.QML_NIF_Cus_SetDestByPos(Number(index), type)
        if (tavrelControl.QML_NIF_Cus_StartCalc() === 0) {
            routeState = 1
            routeTarget = name
            routeHome = false
            unit.showPrompt(1)
        }
    }
    function saveMark(name) {
        if (name.length === 0)
            return
        if (tavrelControl.compoiCount >= 100) {
            unit.showPrompt(18)
            return
        }
        if (tavrelControl.QML_NIF_Poi_SetMark(name) === 0)
            unit.showPrompt(2)
        else
            unit.showPrompt(19)
    }
    function deleteMark(id) {
        if (tavrelControl.QML_NIF_Poi_DelMark(Number(id)) === 0)
            unit.showPrompt(16)
    }
    function deleteHistory(id) {
        tavrelControl.QML_NIF_Poi_DelHistoryDest(Number(id))
        unit.showPrompt(14)
    }
    function clearMarks() {
        if (tavrelControl.QML_NIF_Poi_ClearMark() === 0)
            unit.showPrompt(15)
    }
    function clearHistory() {
        tavrelControl.QML_NIF_Poi_ClearHistoryDest()
        unit.showPrompt(13)
    }
    // A home the phone accepted is shown as set; the phone is asked again when the screen opens.
    function setHome(name) {
        if (tavrelControl.QML_NIF_Poi_SetHome(name) === 0) {
            homeExists = true
            unit.showPrompt(12)
        }
    }
    function goHome() {
        if (!homeExists) {
            unit.showPrompt(8)
            return
        }
        tavrelControl.QML_NIF_Poi_GoHome()
        routeState = 1
        routeHome = true
        unit.showPrompt(1)
    }

    onVisibleChanged: if (visible) refresh()

    Connections {
        target: tavrelControl
        function onUserMarkEnd() { markList.model = tavrelControl.userMarkListModel }
        function onHistoryEnd() { historyList.model = tavrelControl.historyListModel }
        function onSignal_CalcRouteFinish(bIsCalcSuccess) {
            if (places.routeState !== 0)
                places.routeState = bIsCalcSuccess ? 2 : 3
        }
    }

    // ---- home ----
    Caption {
        objectName: "homeState"
        x: 40; y: 16; width: 240
        text: places.homeExists ? places.unit.tr("Home is set", "已设定家") : places.unit.tr("No home set", "未设定家")
    }
    HuButton { x: 290; y: 6; text: places.unit.tr("Set home here", "设为家"); onClicked: places.setHome("Home") }
    HuButton {
        objectName: "goHome"
        x: 520; y: 6
        text: places.unit.tr("Go home", "回家")
        enabled: places.homeExists
        onClicked: places.goHome()
    }
    Caption {
        objectName: "placesStatus"
        x: 720; y: 16; width: 520
        font.family: "WenQuanYi Zen Hei"
        text: places.routeState === 0 ? ""
              : places.routeState === 1 ? (places.routeHome ? places.unit.tr("Calculating the route home", "正在计算回家路线")
                                                             : places.unit.tr("Calculating the route to ", "正在计算路线：") + places.routeTarget)
              : places.routeState === 2 ? places.unit.tr("Route found", "已找到路线")
              : places.unit.tr("No route found", "未找到路线")
    }

    // ---- user marks ----
    Caption { x: 40; y: 84; width: 170; text: places.unit.tr("Marks (" + markList.count + ")", "收藏 (" + markList.count + ")") }
    Rectangle {
        x: 210; y: 76; width: 200; height: 52
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: markName
            objectName: "markName"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 26
            color: "#101820"
            clip: true
            onAccepted: places.saveMark(text)
        }
    }
    HuButton {
        x: 420; y: 72; implicitWidth: 100
        text: places.unit.tr("Save", "保存")
        enabled: markName.text.length > 0
        onClicked: places.saveMark(markName.text)
    }
    HuButton {
        x: 530; y: 72; implicitWidth: 100
        text: places.unit.tr("Clear", "清空")
        enabled: markList.count > 0
        onClicked: places.clearMarks()
    }
    ScreenList {
        id: markList
        objectName: "markList"
        x: 40; y: 140; width: 590; height: 300
        spacing: 6
        delegate: Rectangle {
            width: markList.width; height: 52
            radius: 8
            color: "#26323e"
            Caption {
                x: 12; anchors.verticalCenter: parent.verticalCenter
                width: 330
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            HuButton {
                anchors.right: goMark.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 110
                text: places.unit.tr("Delete", "删除")
                onClicked: places.deleteMark(cell1)
            }
            HuButton {
                id: goMark
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 90
                text: places.unit.tr("Go", "前往")
                onClicked: places.goTo(index, 0, cell0)
            }
        }
    }

    // ---- destination history ----
    Caption { x: 660; y: 84; width: 400; text: places.unit.tr("History (" + historyList.count + ")", "历史目的地 (" + historyList.count + ")") }
    HuButton {
        x: 1140; y: 72; implicitWidth: 100
        text: places.unit.tr("Clear", "清空")
        enabled: historyList.count > 0
        onClicked: places.clearHistory()
    }
    ScreenList {
        id: historyList
        objectName: "historyList"
        x: 660; y: 140; width: 580; height: 300
        spacing: 6
        delegate: Rectangle {
            width: historyList.width; height: 52
            radius: 8
            color: "#26323e"
            Caption {
                x: 12; anchors.verticalCenter: parent.verticalCenter
                width: 200
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            Caption {
                x: 220; anchors.verticalCenter: parent.verticalCenter
                width: 150
                color: "#b8c8d8"
                text: String(cell2).split(" ")[0]
            }
            HuButton {
                anchors.right: goHistory.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 110
                text: places.unit.tr("Delete", "删除")
                onClicked: places.deleteHistory(cell1)
            }
            HuButton {
                id: goHistory
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 90
                text: places.unit.tr("Go", "前往")
                onClicked: places.goTo(index, 1, cell0)
            }
        }
    }

    // ---- remembered search keywords ----
    Caption { x: 40; y: 470; width: 250; text: places.unit.tr("Recent searches", "最近搜索") }
    HuButton {
        x: 300; y: 460; implicitWidth: 100; text: places.unit.tr("Clear", "清空")
        enabled: keywordList.count > 0
        onClicked: tavrelControl.QML_cleanHistroyMemoryListModel()
    }
    ScreenList {
        id: keywordList
        objectName: "keywordList"
        x: 420; y: 470; width: 820; height: 40
        orientation: ListView.Horizontal
        spacing: 24
        delegate: Caption { font.family: "WenQuanYi Zen Hei"; text: cell0 }
    }
}
