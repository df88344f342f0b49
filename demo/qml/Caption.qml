import QtQuick 2.15

// A text of the head unit's screens, light on the dark background.
Text {
    color: "#e8eef4"
    font.pixelSize: 24
    font.family: "DejaVu Sans"
    elide: Text.ElideRight
}
