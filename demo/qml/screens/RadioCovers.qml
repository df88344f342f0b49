import QtQuick 2.15

// The cover pictures of the radio screens. The lists name a cover by the name its download is
// stored under; once the phone's picture is saved (signal_ImageSaveFinished, with the file), the
// cover is shown from that file. Before, a cover shows its plain panel.
Item {
    id: covers
    property var files: ({})

    // The picture of a cover name: the saved file's URL, or "" while it is not saved.
    function source(name) { return name.length > 0 && files[name] !== undefined ? files[name] : "" }

    Connections {
        target: tavrelControl
        function onSignal_ImageSaveFinished(iRslt, strFileName) {
            if (iRslt !== 0)
                return
            var name = strFileName.replace(/^.*\//, "")
            if (name.length === 0 || covers.files[name] !== undefined)
                return
            var saved = Object.assign({}, covers.files)
            saved[name] = "file://" + strFileName
            covers.files = saved
        }
    }
}
