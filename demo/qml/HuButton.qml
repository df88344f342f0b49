import QtQuick 2.15

// A touch button of the head unit: a label on a rounded plate.
Rectangle {
    id: button
    property alias text: label.text
    property bool enabled: true
    signal clicked()
    implicitWidth: Math.max(120, label.implicitWidth + 40)
    implicitHeight: 56
    radius: 10
    color: !enabled ? "#2a3440" : area.pressed ? "#4a7fd0" : "#2d5c9f"
    Caption {
        id: label
        anchors.centerIn: parent
        font.pixelSize: 26
        color: button.enabled ? "white" : "#7a8894"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
