import QtQuick 2.15

// A request the screen waits for the phone to answer. start() when asking, answered() when the
// answer's signal came; while waiting, label(waitingText) is the waiting text, and once the
// phone has left the request unanswered for `timeoutMs` it is "No answer from the phone".
//
//     PhoneWait { id: weatherWait; unit: screen.unit }
//     Caption { text: weatherWait.label(unit.tr("Loading the weather…", "正在获取天气…")) }
Item {
    id: wait
    property Item unit
    property int timeoutMs: 4000
    readonly property bool waiting: pending
    property bool unanswered: false
    property bool pending: false

    function start() {
        pending = true
        unanswered = false
        timer.restart()
    }
    function answered() {
        pending = false
        unanswered = false
        timer.stop()
    }
    // The text to show for this request: "" once answered.
    function label(waitingText) {
        if (unanswered)
            return unit.tr("No answer from the phone", "手机没有应答")
        return pending ? waitingText : ""
    }

    Timer {
        id: timer
        interval: wait.timeoutMs
        onTriggered: {
            wait.pending = false
            wait.unanswered = true
        }
    }
}
