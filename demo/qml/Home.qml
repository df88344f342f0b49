import QtQuick 2.15
import TavrelImageLibrary2 1.0

// The home screen: the applications the control library sent to the host (message 65), with
// their icons, each opening its screen; the head unit's other screens; the link version and the
// VIN as the library keeps it, with its QR code.
Item {
    id: home
    property Item unit

    // The screen of a home application, by the name the library gave it ("" when not built).
    function screenOfApp(name) {
        for (var i = 0; i < unit.screens.length; ++i)
            if (unit.screens[i].app === name)
                return unit.screens[i].name
        return ""
    }
    function icon(file) { return file.length ? headUnit.picture(headUnit.iconFolder + file) : "" }

    Row {
        x: 40; y: 24
        spacing: 16
        Repeater {
            model: headUnit.apps
            Tile {
                readonly property string target: home.screenOfApp(modelData.name)
                color: ["#2d6cdf", "#2aa198", "#d33682", "#cb4b16", "#6c71c4"][index % 5]
                title: home.unit.tr(modelData.name, modelData.chineseName)
                icon: home.icon(modelData.icon)
                pressedIcon: home.icon(modelData.pressedIcon)
                available: target.length > 0
                onOpened: home.unit.openScreen(target)
            }
        }
    }

    Row {
        x: 40; y: 196
        spacing: 16
        Repeater {
            id: otherScreens
            model: home.unit.screens.filter(function (s) { return s.app === "" && s.home !== false })
            Tile {
                // As many tiles as there are screens share the row's 1200 pixels.
                width: Math.min(196, (1200 - 16 * (otherScreens.count - 1)) / Math.max(1, otherScreens.count))
                height: 110
                color: "#34495e"
                title: home.unit.title(modelData.name)
                onOpened: home.unit.openScreen(modelData.name)
            }
        }
    }

    Rectangle {
        x: 40; y: 340; width: 250; height: 250
        color: "white"
        TavrelImageViewer2 {
            anchors.centerIn: parent
            scale: 230 / width
            // Setting the text repaints the item with the VIN the host sent.
            text: headUnit.vin
        }
    }
    Column {
        x: 320; y: 350
        spacing: 18
        Caption {
            objectName: "homeVin"
            text: home.unit.tr("VIN ", "车辆识别码 ") + (headUnit.keptVin.length ? headUnit.keptVin : home.unit.tr("not received", "未收到"))
        }
        Caption {
            objectName: "homeLinkVersion"
            color: "#c0d0e0"
            text: home.unit.tr("Link version ", "互联版本 ")
                  + (headUnit.linkVersion.length ? headUnit.linkVersion : home.unit.tr("unknown", "未知"))
        }
    }
}
