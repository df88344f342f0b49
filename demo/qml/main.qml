import QtQuick 2.15
import QtQuick.Window 2.15
import TavrelImageLibrary 1.0
import TavrelImageLibrary2 1.0

Window {
    id: headUnit
    width: 1280
    height: 720
    visible: true
    color: "#101820"
    title: "tavrel head unit"

    Text {
        x: 24; y: 16
        color: "white"
        font.pixelSize: 28
        text: "Phone link" + tavrelControl.qsEmptyString
    }

    Text {
        x: 24; y: 56
        color: "#a0b0c0"
        font.pixelSize: 18
        text: "language type " + tavrelControl.bLanguageType
    }

    Rectangle {
        x: 960; y: 400; width: 300; height: 300
        color: "white"
        TavrelImageViewer2 {
            anchors.centerIn: parent
        }
    }

    TavrelImageViewer {
        x: 24; y: 120
        visible: false
    }
}
