import QtQuick 2.15
import QtQuick.Window 2.15
import TavrelImageLibrary 1.0
import TavrelImageLibrary2 1.0

// The head unit's screen as the host shows it: the home screen built from the control library's
// application list, the link version it reported, and the VIN's QR code.
Window {
    id: headUnitWindow
    width: 1280
    height: 720
    visible: true
    color: "#101820"
    title: "tavrel head unit"

    Text {
        x: 40; y: 24
        color: "white"
        font.pixelSize: 30
        text: "Phone link" + tavrelControl.qsEmptyString
    }

    Row {
        x: 40; y: 76
        spacing: 12
        Rectangle {
            width: 14; height: 14; radius: 7; y: 4
            color: headUnit.linkConnected ? "#3fbf5f" : "#bf3f3f"
        }
        Text {
            color: "#c0d0e0"
            font.pixelSize: 18
            text: (headUnit.linkConnected ? "phone connected" : "phone not connected")
                  + "   ·   link version " + (headUnit.linkVersion.length ? headUnit.linkVersion : "(none)")
                  + "   ·   language type " + tavrelControl.bLanguageType
        }
    }

    Row {
        x: 40; y: 140
        spacing: 24
        Repeater {
            model: headUnit.apps
            Rectangle {
                width: 200; height: 200; radius: 18
                color: ["#2d6cdf", "#2aa198", "#d33682", "#cb4b16", "#6c71c4"][index % 5]
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 46
                    color: "white"
                    font.pixelSize: 44
                    font.family: "WenQuanYi Zen Hei"
                    text: modelData.chineseName
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 118
                    color: "white"
                    font.pixelSize: 24
                    text: modelData.name
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 160
                    color: "#e0e0e0"
                    font.pixelSize: 13
                    text: "app " + modelData.id
                }
            }
        }
    }

    Text {
        x: 40; y: 372
        color: "#8090a0"
        font.pixelSize: 14
        text: "icons: " + headUnit.iconFolder
    }

    Rectangle {
        x: 40; y: 410; width: 300; height: 300
        color: "white"
        TavrelImageViewer2 {
            id: vinCode
            anchors.centerIn: parent
            // Setting the text repaints the item with the VIN the host sent.
            text: headUnit.vin
        }
    }
    Text {
        x: 360; y: 420
        color: "#c0d0e0"
        font.pixelSize: 18
        text: "VIN sent by the host: " + (headUnit.vin.length ? headUnit.vin : "(none)")
    }

    TavrelImageViewer {
        x: 800; y: 120
        visible: false
    }
}
