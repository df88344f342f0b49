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
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 78; height: 78
        visible: tile.icon.toString().length > 0
        source: area.pressed && tile.pressedIcon.toString().length ? tile.pressedIcon : tile.icon
    }
    // The name on a dark band, so that it reads on any tile colour.
    Rectangle {
        visible: tile.icon.toString().length > 0
        y: 96; width: tile.width; height: tile.height - 96
        radius: tile.radius
        color: "#a0101820"
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.icon.toString().length ? 104 : 54
        width: tile.width - 16
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: tile.icon.toString().length ? 28 : 32
        text: tile.title
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: tile.available
        onClicked: tile.opened()
    }
}
