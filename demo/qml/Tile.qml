import QtQuick 2.15

// A tile of the home screen: a picture (the pressed one while pressed) above its name. A tile
// whose screen is not there is dimmed and does nothing.
Rectangle {
    id: tile
    property string title
    property url icon
    property url pressedIcon
    property bool available: true
    signal opened()
    width: 196
    height: 150
    radius: 16
    opacity: available ? 1.0 : 0.45
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 78; height: 78
        visible: tile.icon.toString().length > 0
        source: area.pressed && tile.pressedIcon.toString().length ? tile.pressedIcon : tile.icon
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.icon.toString().length ? 98 : 54
        width: tile.width - 16
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: tile.icon.toString().length ? 28 : 32
        font.family: "WenQuanYi Zen Hei"
        text: tile.title
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: tile.available
        onClicked: tile.opened()
    }
}
