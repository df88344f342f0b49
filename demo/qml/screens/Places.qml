import QtQuick 2.15
import ".."

// History, marks and home: the phone's user marks and destination history, the remembered
// search keywords, and home. A mark or a history entry is taken as the destination and the
// route to it calculated; the route home is calculated by the phone alone.
Item {
    id: places
    property Item unit
    property bool homeExists: false
    property string status: ""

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
            status = "Calculating the route to " + name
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
        status = "Calculating the route home"
        unit.showPrompt(1)
    }

    onVisibleChanged: if (visible) refresh()

    Connections {
        target: tavrelControl
        function onUserMarkEnd() { markList.model = tavrelControl.userMarkListModel }
        function onHistoryEnd() { historyList.model = tavrelControl.historyListModel }
        function onSignal_CalcRouteFinish(bIsCalcSuccess) {
            if (places.status.length)
                places.status = bIsCalcSuccess ? "Route found" : "Route calculation failed"
        }
    }

    // ---- home ----
    Caption {
        objectName: "homeState"
        x: 40; y: 16
        text: places.homeExists ? "Home is set" : "No home set"
    }
    HuButton { x: 300; y: 6; text: "Set home here"; onClicked: places.setHome("Home") }
    HuButton { objectName: "goHome"; x: 520; y: 6; text: "Go home"; onClicked: places.goHome() }
    Caption {
        objectName: "placesStatus"
        x: 720; y: 16; width: 520
        text: places.status
    }

    // ---- user marks ----
    Caption { x: 40; y: 84; text: "Marks (" + markList.count + ")" }
    Rectangle {
        x: 220; y: 76; width: 200; height: 48
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: markName
            objectName: "markName"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 22
            color: "#101820"
            clip: true
            onAccepted: places.saveMark(text)
        }
    }
    HuButton { x: 430; y: 72; implicitWidth: 100; text: "Save"; onClicked: places.saveMark(markName.text) }
    HuButton { x: 540; y: 72; implicitWidth: 90; text: "Clear"; onClicked: places.clearMarks() }
    ListView {
        id: markList
        objectName: "markList"
        x: 40; y: 140; width: 590; height: 300
        clip: true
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
                text: "Delete"
                onClicked: places.deleteMark(cell1)
            }
            HuButton {
                id: goMark
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 90
                text: "Go"
                onClicked: places.goTo(index, 0, cell0)
            }
        }
    }

    // ---- destination history ----
    Caption { x: 660; y: 84; text: "History (" + historyList.count + ")" }
    HuButton { x: 1150; y: 72; implicitWidth: 90; text: "Clear"; onClicked: places.clearHistory() }
    ListView {
        id: historyList
        objectName: "historyList"
        x: 660; y: 140; width: 580; height: 300
        clip: true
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
                font.pixelSize: 18
                color: "#b8c8d8"
                text: cell2
            }
            HuButton {
                anchors.right: goHistory.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 110
                text: "Delete"
                onClicked: places.deleteHistory(cell1)
            }
            HuButton {
                id: goHistory
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 90
                text: "Go"
                onClicked: places.goTo(index, 1, cell0)
            }
        }
    }

    // ---- remembered search keywords ----
    Caption { x: 40; y: 470; text: "Recent searches" }
    HuButton {
        x: 300; y: 460; implicitWidth: 100; text: "Clear"
        onClicked: tavrelControl.QML_cleanHistroyMemoryListModel()
    }
    ListView {
        id: keywordList
        objectName: "keywordList"
        x: 420; y: 470; width: 820; height: 40
        orientation: ListView.Horizontal
        spacing: 24
        clip: true
        delegate: Caption { font.family: "WenQuanYi Zen Hei"; text: cell0 }
    }
}
