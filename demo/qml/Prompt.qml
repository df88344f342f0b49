import QtQuick 2.15

// A prompt message of the prompt table, shown for its display time (a time of -1 keeps it
// until it is cleared), in the library's language: the library's text through its translation
// (headunit/translatorfile), read again when the language changes.
Rectangle {
    id: prompt
    property int messageId: 0
    readonly property alias text: label.text
    width: label.implicitWidth + 60
    height: 64
    radius: 12
    color: "#e0b040"
    visible: text.length > 0
    function show(id) {
        messageId = id
        var ms = tavrelControl.QML_getMessageTime(id)
        hide.stop()
        if (ms > 0) {
            hide.interval = ms
            hide.start()
        }
    }
    function clear() {
        hide.stop()
        messageId = 0
    }
    Caption {
        id: label
        anchors.centerIn: parent
        color: "#101820"
        font.family: "WenQuanYi Zen Hei"
        font.pixelSize: 28
        text: prompt.messageId > 0 ? qsTranslate("tavrel", tavrelControl.QML_getMessageString(prompt.messageId))
                                     + tavrelControl.qsEmptyString : ""
    }
    Timer {
        id: hide
        onTriggered: prompt.clear()
    }
}
