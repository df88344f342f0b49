import QtQuick 2.15
import TavrelImageLibrary2 1.0

// The home screen: the applications the control library sent to the host (message 65), each
// opening its screen, the head unit's other screens, the link version and the VIN's QR code.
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
    function keyOf(name) { return name.length ? String(unit.indexOf(name) + 1) : "" }

    Caption {
        x: 40; y: 12
        font.pixelSize: 18
        color: "#c0d0e0"
        text: "link version " + (headUnit.linkVersion.length ? headUnit.linkVersion : "(none)")
              + "   ·   language type " + tavrelControl.bLanguageType
    }

    Row {
        x: 40; y: 48
        spacing: 16
        Repeater {
            model: headUnit.apps
            Tile {
                readonly property string target: home.screenOfApp(modelData.name)
                color: ["#2d6cdf", "#2aa198", "#d33682", "#cb4b16", "#6c71c4"][index % 5]
                title: modelData.name
                subtitle: modelData.chineseName
                note: target.length ? "app " + modelData.id : "app " + modelData.id + ", not built"
                key: home.keyOf(target)
                available: target.length > 0
                onOpened: home.unit.openScreen(target)
            }
        }
    }

    Row {
        x: 40; y: 216
        spacing: 16
        Repeater {
            id: otherScreens
            model: home.unit ? home.unit.screens.filter(function (s) { return s.app === "" && s.home !== false }) : []
            Tile {
                // As many tiles as there are screens share the row's 1200 pixels.
                width: Math.min(196, (1200 - 16 * (otherScreens.count - 1)) / Math.max(1, otherScreens.count))
                color: "#34495e"
                title: home.unit.title(modelData.name)
                key: home.keyOf(modelData.name)
                onOpened: home.unit.openScreen(modelData.name)
            }
        }
    }

    Caption {
        x: 40; y: 384
        color: "#8090a0"
        font.pixelSize: 14
        text: "icons: " + headUnit.iconFolder
    }

    Rectangle {
        x: 40; y: 410; width: 236; height: 236
        color: "white"
        TavrelImageViewer2 {
            anchors.centerIn: parent
            scale: 200 / width
            // Setting the text repaints the item with the VIN the host sent.
            text: headUnit.vin
        }
    }
    Caption {
        x: 300; y: 420
        color: "#c0d0e0"
        font.pixelSize: 18
        text: "VIN sent by the host: " + (headUnit.vin.length ? headUnit.vin : "(none)")
    }
}
