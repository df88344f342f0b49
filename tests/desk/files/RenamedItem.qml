import QtQuick 2.15
import TavrelImageLibrary 1.0
import TavrelImageLibrary2 1.0

// An HMI file whose root is an Item, which reaches the controller under the name its HMI host
// gives it (hmiControl), shows both display items, and holds one mistake of its own.
Item {
    Rectangle { anchors.fill: parent; color: "white" }
    Text { x: 40; y: 40; font.pixelSize: 48; text: "Scale " + hmiControl.QML_converScaleLevelToString(9) }
    // The mistake: reported with its file and line; the run goes on.
    Text { x: 40; y: 120; font.pixelSize: 48; text: "Missing " + noSuchName }
    TavrelImageViewer { x: 700; y: 40 }
    TavrelImageViewer2 { x: 40; y: 300 }
}
