import QtQuick 2.15

// One cover: the picture of `name` from `covers` (RadioCovers) on a plain panel.
Rectangle {
    property RadioCovers covers
    property string name: ""
    radius: 8
    color: "#34495e"
    clip: true
    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: covers ? covers.source(name) : ""
    }
}
