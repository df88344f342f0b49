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
    property int position: -1

    // The library's labels of the rows, in the screen's language; a row continuing the one
    // above has none.
    readonly property var labels: ({ "名称:": ["Name", "名称"], "地址:": ["Address", "地址"], "电话:": ["Phone", "电话"],
                                     "Name:": ["Name", "名称"], "Add:": ["Address", "地址"], "Tel:": ["Phone", "电话"] })
    function label(text) {
        var l = labels[text]
        return l ? unit.tr(l[0], l[1]) : text
    }

    function show(index) {
        tavrelControl.QML_SetIndexOpenMap(index)
        tavrelControl.QML_changeIndexOpenMap(0, 0, true)
        tavrelControl.QML_NIF_Map_ShowOpenMapMark()
    }
    function step(itype) { tavrelControl.QML_changeIndexOpenMap(itype, 0, true) }
    function refresh() {
        rows.model = tavrelControl.openMapListModel
        position = tavrelControl.QML_GetIndexOpenMap()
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
        objectName: "previewPosition"
        x: 40; y: 24; width: 1200
        font.pixelSize: 30
        text: preview.position < 0 ? ""
              : preview.unit.tr("Result " + (preview.position + 1) + ", shown on the phone's map",
                                "第 " + (preview.position + 1) + " 个结果，已在手机地图上标出")
    }
    ScreenList {
        id: rows
        objectName: "previewRows"
        x: 40; y: 90; width: 1200; height: 470
        spacing: 4
        delegate: Item {
            width: rows.width; height: 44
            Caption { x: 0; width: 160; color: "#b8c8d8"; text: preview.label(cell0) }
            Caption { x: 170; width: 1020; font.family: "WenQuanYi Zen Hei"; text: cell1 }
        }
    }
    HuButton {
        objectName: "previewPrevious"
        x: 40; y: 580
        text: preview.unit.tr("Previous", "上一个")
        enabled: preview.upEnabled
        onClicked: preview.step(1)
    }
    HuButton {
        objectName: "previewNext"
        x: 240; y: 580
        text: preview.unit.tr("Next", "下一个")
        enabled: preview.downEnabled
        onClicked: preview.step(2)
    }
}
