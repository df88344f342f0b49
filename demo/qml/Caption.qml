import QtQuick 2.15

// A text of the head unit's screens, light on the dark background. It ends in an ellipsis when
// it is longer than its width. 26 pixels on the 1280 x 720 design are 16 at 800 x 480, the
// smallest text a screen shows.
Text {
    color: "#e8eef4"
    font.pixelSize: 26
    font.family: "DejaVu Sans"
    elide: Text.ElideRight
}
