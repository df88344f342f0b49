import QtQuick 2.15

// One cover: the picture of `name` from `covers` (RadioCovers) on a plain panel. The picture is
// read from its file while the cover is shown and let go when its screen is hidden, so that no
// hidden screen keeps pictures (Qt Quick's cache would hold them to the process's end).
Rectangle {
    id: cover
    property RadioCovers covers
    property string name: ""
    radius: 8
    color: "#34495e"
    clip: true
    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        cache: false
        source: cover.visible && cover.covers ? cover.covers.source(cover.name) : ""
    }
}
