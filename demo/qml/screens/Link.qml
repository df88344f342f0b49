import QtQuick 2.15
import ".."

// The phone link: connection and warning state, the link versions, the package check and
// download, and a picture downloaded from the phone.
Item {
    id: link
    property Item unit
    property bool connected: tavrelControl.QML_GetSppLinkStatus()
    property string upgrade: "Not checked"
    property string upgradeVersion: ""
    property real progress: 0
    property string picture: ""
    property string pictureState: ""

    readonly property string pictureUrl: "http://phone.example/pic/link-phone.png"
    function checkUpgrade() { tavrelControl.QML_NIF_Ver_CheckUpgradePkg(tavrelControl.GetLocalVersion()) }

    onVisibleChanged: {
        if (visible && picture.length === 0)
            tavrelControl.QML_NIF_NET_GetImage(pictureUrl, pictureUrl.length)
    }

    Connections {
        target: tavrelControl
        function onSignal_sspLinkStatusChanged(bIsConnectPhone) { link.connected = bIsConnectPhone }
        function onSignal_Ver_CheckUpgradePkgEnd(bHasUpgradePkg, iProdKind, upgradeVerNo, iPkgSize, bIsLocal) {
            link.upgradeVersion = bHasUpgradePkg ? upgradeVerNo : ""
            link.upgrade = bHasUpgradePkg ? "Package " + upgradeVerNo + " available, " + Math.round(iPkgSize / 1024) + " KB"
                                            + (bIsLocal ? ", on the head unit" : ", on the phone")
                                          : "Up to date"
        }
        function onSignal_Ver_GetUpgradePkgEnd(iProdKind, upgradeVerNo, fProgress, bSucc, bFinish) {
            link.progress = fProgress
            link.upgrade = !bSucc ? "Download of " + upgradeVerNo + " failed"
                                  : bFinish ? "Downloaded " + upgradeVerNo : "Downloading " + upgradeVerNo
        }
        function onSignal_Ver_DownloadComplete() { link.upgrade = "Package ready to install" }
        function onSignal_ImageSaveFinished(iRslt, strFileName) {
            link.pictureState = iRslt === 0 ? "" : "picture not fetched (" + iRslt + ")"
            if (iRslt === 0)
                link.picture = strFileName
        }
    }

    Column {
        x: 40; y: 24
        spacing: 18
        Caption {
            objectName: "linkState"
            font.pixelSize: 34
            text: link.connected ? "Phone connected" : "Phone not connected"
        }
        Caption { text: "Warning status " + tavrelControl.QML_GetSppLinkWarningStatus() }
        Caption { objectName: "linkVersion"; text: "Link version " + (headUnit.linkVersion.length ? headUnit.linkVersion : "(none)") }
        Caption { text: "Installed package " + (tavrelControl.GetLocalVersion() || "(none)") }
        Row {
            spacing: 16
            HuButton { text: "Check for update"; onClicked: link.checkUpgrade() }
            HuButton {
                text: "Download"
                enabled: link.upgradeVersion.length > 0
                onClicked: tavrelControl.QML_NIF_Ver_GetUpgradePkg(link.upgradeVersion)
            }
        }
        Caption { objectName: "upgradeState"; text: link.upgrade }
        Rectangle {
            width: 600; height: 16
            color: "#26323e"
            Rectangle { width: parent.width * Math.max(0, Math.min(1, link.progress)); height: parent.height; color: "#5fb0ff" }
        }
        Caption { text: "VIN " + (headUnit.vin.length ? headUnit.vin : "(none)") }
    }

    // The download of a picture from the phone: the file it was saved as, and whether it is there.
    Rectangle {
        x: 760; y: 24; width: 480; height: 180
        radius: 12
        color: "#26323e"
        Column {
            x: 20; y: 16
            spacing: 12
            Caption { font.pixelSize: 22; text: "Picture from the phone" }
            Caption {
                objectName: "pictureState"
                width: 440
                font.pixelSize: 20
                text: link.pictureState.length ? link.pictureState
                                               : link.picture.length ? "saved as " + link.picture.replace(/^.*\//, "")
                                                                     : "downloading..."
            }
            Caption {
                font.pixelSize: 20
                text: link.picture.length ? "file present: " + (tavrelControl.QML_UFS_CheckFileExists(link.picture) ? "yes" : "no") : ""
            }
        }
    }
}
