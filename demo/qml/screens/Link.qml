import QtQuick 2.15
import ".."

// The phone link: the connection and its safety notice, the link versions, the package check
// and download, and a picture downloaded from the phone.
Item {
    id: link
    property Item unit
    property bool connected: tavrelControl.QML_GetSppLinkStatus()
    property bool noticeSeen: tavrelControl.QML_GetSppLinkWarningStatus() === 1
    // The package state: 0 not checked, 1 checking, 2 up to date, 3 available, 4 downloading,
    // 5 download failed, 6 downloaded, 7 ready to install.
    property int upgradeState: 0
    property string upgradeVersion: ""
    property int upgradeKB: 0
    property bool upgradeLocal: false
    property real progress: 0
    property string picture: ""
    property bool pictureFailed: false

    readonly property string pictureUrl: "http://phone.example/pic/link-phone.png"
    function checkUpgrade() {
        upgradeState = 1
        checking.start()
        tavrelControl.QML_NIF_Ver_CheckUpgradePkg(tavrelControl.GetLocalVersion())
    }
    function acknowledgeNotice() {
        tavrelControl.QML_SetSppLinkWarningStatus()
        noticeSeen = tavrelControl.QML_GetSppLinkWarningStatus() === 1
    }

    onVisibleChanged: {
        if (visible && picture.length === 0) {
            pictureFailed = false
            fetching.start()
            tavrelControl.QML_NIF_NET_GetImage(pictureUrl, pictureUrl.length)
        }
    }

    PhoneWait { id: checking; unit: link.unit }
    PhoneWait { id: fetching; unit: link.unit }

    Connections {
        target: tavrelControl
        function onSignal_sspLinkStatusChanged(bIsConnectPhone) {
            link.connected = bIsConnectPhone
            link.noticeSeen = tavrelControl.QML_GetSppLinkWarningStatus() === 1
        }
        function onSignal_Ver_CheckUpgradePkgEnd(bHasUpgradePkg, iProdKind, upgradeVerNo, iPkgSize, bIsLocal) {
            checking.answered()
            link.upgradeVersion = bHasUpgradePkg ? upgradeVerNo : ""
            link.upgradeKB = Math.round(iPkgSize / 1024)
            link.upgradeLocal = bIsLocal
            link.upgradeState = bHasUpgradePkg ? 3 : 2
        }
        function onSignal_Ver_GetUpgradePkgEnd(iProdKind, upgradeVerNo, fProgress, bSucc, bFinish) {
            link.progress = fProgress
            link.upgradeState = !bSucc ? 5 : bFinish ? 6 : 4
        }
        function onSignal_Ver_DownloadComplete() { link.upgradeState = 7 }
        function onSignal_ImageSaveFinished(iRslt, strFileName) {
            // Other screens' downloads (the music covers) are signalled here too: only this
            // picture's file, or a failure while it is awaited, is the answer.
            var name = strFileName.substring(strFileName.lastIndexOf("/") + 1)
            if (iRslt === 0 ? name !== "link-phone" : !fetching.waiting)
                return
            fetching.answered()
            link.pictureFailed = iRslt !== 0
            if (iRslt === 0)
                link.picture = strFileName
        }
    }

    Column {
        x: 40; y: 24
        spacing: 18
        Caption {
            objectName: "linkState"
            font.pixelSize: 36
            text: link.connected ? link.unit.tr("Phone connected", "手机已连接") : link.unit.tr("Phone not connected", "手机未连接")
        }
        Row {
            spacing: 16
            visible: link.connected && !link.noticeSeen
            Caption {
                objectName: "safetyNotice"
                width: 520
                anchors.verticalCenter: parent.verticalCenter
                color: "#f0c060"
                text: link.unit.tr("Do not use the phone while driving", "行车时请勿操作手机")
            }
            HuButton { text: link.unit.tr("OK", "知道了"); onClicked: link.acknowledgeNotice() }
        }
        Caption {
            objectName: "linkVersion"
            text: link.unit.tr("Link version ", "互联版本 ") + (headUnit.linkVersion.length ? headUnit.linkVersion : link.unit.tr("unknown", "未知"))
        }
        Caption {
            objectName: "installedPackage"
            text: link.unit.tr("Installed package ", "已安装的软件包 ")
                  + (tavrelControl.GetLocalVersion() || link.unit.tr("none", "无"))
        }
        Row {
            spacing: 16
            HuButton {
                objectName: "checkButton"
                text: link.unit.tr("Check for update", "检查更新")
                enabled: link.connected && link.upgradeState !== 1 && link.upgradeState !== 4
                onClicked: link.checkUpgrade()
            }
            HuButton {
                objectName: "downloadButton"
                text: link.unit.tr("Download", "下载")
                enabled: link.upgradeState === 3 || link.upgradeState === 5
                onClicked: tavrelControl.QML_NIF_Ver_GetUpgradePkg(link.upgradeVersion)
            }
        }
        Caption {
            objectName: "upgradeState"
            width: 680
            text: checking.unanswered ? checking.label("")
                  : [link.unit.tr("Not checked for updates", "尚未检查更新"),
                     link.unit.tr("Checking for updates…", "正在检查更新…"),
                     link.unit.tr("Up to date", "已是最新版本"),
                     link.unit.tr("Package " + link.upgradeVersion + " available, " + link.upgradeKB + " KB"
                                  + (link.upgradeLocal ? ", on the head unit" : ", on the phone"),
                                  "软件包 " + link.upgradeVersion + " 可用，" + link.upgradeKB + " KB"
                                  + (link.upgradeLocal ? "，在车机上" : "，在手机上")),
                     link.unit.tr("Downloading " + link.upgradeVersion + "…", "正在下载 " + link.upgradeVersion + "…"),
                     link.unit.tr("Download of " + link.upgradeVersion + " failed", link.upgradeVersion + " 下载失败"),
                     link.unit.tr("Downloaded " + link.upgradeVersion, "已下载 " + link.upgradeVersion),
                     link.unit.tr("Package ready to install", "软件包可以安装")][link.upgradeState]
        }
        Rectangle {
            width: 600; height: 16
            visible: link.upgradeState === 4
            color: "#26323e"
            Rectangle { width: parent.width * Math.max(0, Math.min(1, link.progress)); height: parent.height; color: "#5fb0ff" }
        }
        Caption {
            objectName: "linkVin"
            text: link.unit.tr("VIN ", "车辆识别码 ") + (headUnit.keptVin.length ? headUnit.keptVin : link.unit.tr("not received", "未收到"))
        }
    }

    // The picture the phone sent, drawn from the file the library saved it in.
    Rectangle {
        x: 760; y: 24; width: 480; height: 400
        radius: 12
        color: "#26323e"
        Caption {
            x: 20; y: 14; width: 440
            text: link.unit.tr("Picture from the phone", "来自手机的图片")
        }
        Picture {
            objectName: "phonePicture"
            x: 20; y: 60; width: 440; height: 320
            source: link.picture.length ? "file://" + link.picture : ""
        }
        Caption {
            objectName: "pictureState"
            x: 20; y: 200; width: 440
            horizontalAlignment: Text.AlignHCenter
            visible: link.picture.length === 0
            text: link.pictureFailed ? link.unit.tr("The picture could not be fetched", "无法获取图片")
                                     : fetching.label(link.unit.tr("Fetching the picture…", "正在获取图片…"))
        }
    }
}
