import QtQuick 2.15

// A tile of the home screen: the big name, a second name, a note and its key.
Rectangle {
    id: tile
    property string title
    property string subtitle
    property string note
    property string key
    property bool available: true
    signal opened()
    width: 196
    height: 150
    radius: 16
    opacity: available ? 1.0 : 0.45
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        font.pixelSize: 40
        font.family: "WenQuanYi Zen Hei"
        text: tile.subtitle
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.subtitle.length ? 84 : 48
        font.pixelSize: tile.subtitle.length ? 24 : 32
        text: tile.title
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        font.pixelSize: 14
        color: "#dde4ea"
        text: (tile.key.length ? "key " + tile.key + "  " : "") + tile.note
    }
    MouseArea {
        anchors.fill: parent
        enabled: tile.available
        onClicked: tile.opened()
    }
}
