import QtQuick 2.15
import ".."

// Preview of a chosen result: its name, address and telephone numbers as the library lays them
// out, the place shown on the phone's map with a marker, and stepping to the previous or next
// result without going back to the list.
Item {
    id: preview
    property Item unit
    property bool upEnabled: false
    property bool downEnabled: false

    function show(index) {
        tavrelControl.QML_SetIndexOpenMap(index)
        tavrelControl.QML_changeIndexOpenMap(0, 0, true)
        tavrelControl.QML_NIF_Map_ShowOpenMapMark()
    }
    function step(itype) { tavrelControl.QML_changeIndexOpenMap(itype, 0, true) }
    function refresh() {
        rows.model = tavrelControl.openMapListModel
        position.text = "Result " + (tavrelControl.QML_GetIndexOpenMap() + 1) + ", map shown with a marker"
    }

    onVisibleChanged: if (!visible) tavrelControl.QML_NIF_Map_ClearOpenMapMark()

    Connections {
        target: tavrelControl
        function onSignal_sspLinksrchresultup(bIsUpEnable, bIsDownEnable) {
            preview.upEnabled = bIsUpEnable
            preview.downEnabled = bIsDownEnable
            preview.refresh()
        }
    }

    Caption {
        id: position
        objectName: "previewPosition"
        x: 40; y: 24; width: 900
        font.pixelSize: 30
    }
    ListView {
        id: rows
        objectName: "previewRows"
        x: 40; y: 90; width: 1200; height: 470
        clip: true
        spacing: 4
        delegate: Item {
            width: rows.width; height: 44
            Caption { x: 0; width: 140; color: "#b8c8d8"; text: cell0 }
            Caption { x: 150; width: 1040; text: cell1 }
        }
    }
    HuButton {
        objectName: "previewPrevious"
        x: 40; y: 580
        text: "Previous"
        enabled: preview.upEnabled
        onClicked: preview.step(1)
    }
    HuButton {
        objectName: "previewNext"
        x: 220; y: 580
        text: "Next"
        enabled: preview.downEnabled
        onClicked: preview.step(2)
    }
}
